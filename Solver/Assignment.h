#pragma once

#include <cstdint>
#include <vector>

namespace lodrin {

// The cost of a pair that cannot be matched; a total at or above it means that
// no assignment pairs every box with a goal of its own.
inline constexpr std::int32_t Unmatchable = 1 << 20;

// Minimum-cost assignment of n boxes (rows) to n goals (columns), by shortest
// augmenting paths with potentials (the Hungarian method). After a solve, one
// changed row is matched again with one augmenting path: Keep the state, Change
// the row, read the total, Restore.
class TAssignment {
public:
    // n rows and columns; every cost Unmatchable.
    void Reset(int n);
    int Size() const { return N_; }
    // Row r's costs: n of them.
    std::int32_t* Row(int r) {
        return Cost_.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(N_);
    }
    // Matches every row from scratch; returns the total cost.
    std::int64_t Solve();
    // Keeps the matching, so that Restore brings it back.
    void Keep();
    // Row r got new costs (already written through Row): matches it again and
    // returns the new total.
    std::int64_t Rematch(int r);
    // Every row but r got costs never lower than before, row r any new costs (all
    // written through Row): the potentials stay feasible, so only row r and the
    // rows whose matched pair is no longer tight are matched again. Returns the
    // new total. The state is not kept: a copy of the assignment serves for this.
    std::int64_t Raise(int r);
    // Back to the kept matching; the caller writes the row's old costs back.
    void Restore();
    // The column matched with row r.
    int ColumnOf(int r) const { return RowCol_[static_cast<std::size_t>(r)]; }

private:
    void AddRow(int r);
    std::int64_t Total() const;

    int N_ = 0;
    std::vector<std::int32_t> Cost_;
    // One-based columns; column 0 is the augmenting path's root.
    std::vector<std::int64_t> U_, V_, MinV_;
    std::vector<int> P_, Way_, RowCol_;
    std::vector<std::uint8_t> Used_;
    std::vector<std::int64_t> KeptU_, KeptV_;
    std::vector<int> KeptP_, KeptRowCol_;
    std::vector<int> Unmatched_;
};

} // namespace lodrin
