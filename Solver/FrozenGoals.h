#pragma once

#include "Solver/PushDistances.h"
#include "Solver/SolverLevel.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace lodrin {

// Boxes frozen on their goals never move again: for the boxes still to come they
// are walls. Each set of such boxes gets the push distances of the level with
// those squares walled in, so that the lower bound sees the ways the frozen boxes
// close, and a box that can no longer reach a free goal makes the position a
// deadlock. Sets are numbered from 1 as they are met; 0 is the level itself.
class TFrozenGoals {
public:
    // At most `maxBytes` of tables; beyond it, new sets are not told apart.
    TFrozenGoals(const SolverLevel& level, const PushDistances& plain, std::size_t maxBytes);

    // The set of `set` with the squares of `frozen` added (each holds a box frozen
    // on a goal); `set` itself when they add nothing or the tables are full.
    std::uint16_t Add(std::uint16_t set, const std::vector<int>& frozen);
    const PushDistances& Distances(std::uint16_t set) const {
        return set == 0 ? Plain_ : *Tables_[static_cast<std::size_t>(set) - 1];
    }
    std::size_t MemoryBytes() const { return Tables_.size() * TableBytes_; }
    std::size_t SetCount() const { return Tables_.size(); }

    // Sets that fit in a position's flags.
    static constexpr std::uint16_t MaxSets = 0x7FFF;

private:
    const SolverLevel& Level_;
    const PushDistances& Plain_;
    std::size_t MaxBytes_;
    std::size_t TableBytes_; // one set's table
    std::vector<std::unique_ptr<PushDistances>> Tables_;
    // The squares of each set above 0 (ascending) and the set they make.
    std::map<std::vector<int>, std::uint16_t> Index_;
    std::vector<const std::vector<int>*> Squares_; // per set above 0: its key in Index_
};

} // namespace lodrin
