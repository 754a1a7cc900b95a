#include "Solver/Assignment.h"

#include <algorithm>
#include <limits>

namespace lodrin {

namespace {
constexpr std::int64_t Infinite = std::numeric_limits<std::int64_t>::max() / 4;
}

void TAssignment::Reset(int n) {
    N_ = n;
    const auto size = static_cast<std::size_t>(n);
    Cost_.assign(size * size, Unmatchable);
    U_.assign(size + 1, 0);
    V_.assign(size + 1, 0);
    MinV_.assign(size + 1, 0);
    P_.assign(size + 1, 0);
    Way_.assign(size + 1, 0);
    RowCol_.assign(size, -1);
    Used_.assign(size + 1, 0);
}

// Row r (zero-based) enters the matching along the cheapest augmenting path.
void TAssignment::AddRow(int r) {
    const int n = N_;
    P_[0] = r + 1;
    int j0 = 0;
    std::fill(MinV_.begin(), MinV_.end(), Infinite);
    std::fill(Used_.begin(), Used_.end(), 0);
    do {
        Used_[static_cast<std::size_t>(j0)] = 1;
        const int i0 = P_[static_cast<std::size_t>(j0)];
        const std::int32_t* row = Row(i0 - 1);
        const std::int64_t ui0 = U_[static_cast<std::size_t>(i0)];
        std::int64_t delta = Infinite;
        int j1 = 0;
        for (int j = 1; j <= n; ++j) {
            if (Used_[static_cast<std::size_t>(j)]) {
                continue;
            }
            const std::int64_t cur = row[j - 1] - ui0 - V_[static_cast<std::size_t>(j)];
            if (cur < MinV_[static_cast<std::size_t>(j)]) {
                MinV_[static_cast<std::size_t>(j)] = cur;
                Way_[static_cast<std::size_t>(j)] = j0;
            }
            if (MinV_[static_cast<std::size_t>(j)] < delta) {
                delta = MinV_[static_cast<std::size_t>(j)];
                j1 = j;
            }
        }
        for (int j = 0; j <= n; ++j) {
            if (Used_[static_cast<std::size_t>(j)]) {
                U_[static_cast<std::size_t>(P_[static_cast<std::size_t>(j)])] += delta;
                V_[static_cast<std::size_t>(j)] -= delta;
            } else {
                MinV_[static_cast<std::size_t>(j)] -= delta;
            }
        }
        j0 = j1;
    } while (P_[static_cast<std::size_t>(j0)] != 0);
    do {
        const int j1 = Way_[static_cast<std::size_t>(j0)];
        P_[static_cast<std::size_t>(j0)] = P_[static_cast<std::size_t>(j1)];
        j0 = j1;
    } while (j0 != 0);
    for (int j = 1; j <= n; ++j) {
        if (P_[static_cast<std::size_t>(j)] != 0) {
            RowCol_[static_cast<std::size_t>(P_[static_cast<std::size_t>(j)] - 1)] = j - 1;
        }
    }
}

std::int64_t TAssignment::Total() const {
    std::int64_t total = 0;
    for (int r = 0; r < N_; ++r) {
        total += Cost_[static_cast<std::size_t>(r) * static_cast<std::size_t>(N_) +
                       static_cast<std::size_t>(RowCol_[static_cast<std::size_t>(r)])];
    }
    return total;
}

std::int64_t TAssignment::Solve() {
    std::fill(U_.begin(), U_.end(), 0);
    std::fill(V_.begin(), V_.end(), 0);
    std::fill(P_.begin(), P_.end(), 0);
    for (int r = 0; r < N_; ++r) {
        AddRow(r);
    }
    return N_ == 0 ? 0 : Total();
}

void TAssignment::Keep() {
    KeptU_ = U_;
    KeptV_ = V_;
    KeptP_ = P_;
    KeptRowCol_ = RowCol_;
}

std::int64_t TAssignment::Rematch(int r) {
    const int column = RowCol_[static_cast<std::size_t>(r)];
    // When the row's own column is still its cheapest against the columns'
    // potentials, the matching stays optimal with only the row's potential moved:
    // no augmenting path is needed. Most moves of one box are of this kind.
    const std::int32_t* row = Row(r);
    const std::int64_t own = row[column] - V_[static_cast<std::size_t>(column + 1)];
    bool cheapest = row[column] < Unmatchable;
    for (int j = 0; j < N_ && cheapest; ++j) {
        cheapest = row[j] - V_[static_cast<std::size_t>(j + 1)] >= own;
    }
    if (cheapest) {
        U_[static_cast<std::size_t>(r + 1)] = own;
        return Total();
    }
    P_[static_cast<std::size_t>(column + 1)] = 0;
    AddRow(r);
    return Total();
}

std::int64_t TAssignment::Raise(int r) {
    Unmatched_.clear();
    for (int row = 0; row < N_; ++row) {
        const int column = RowCol_[static_cast<std::size_t>(row)];
        if (row == r || Row(row)[column] != U_[static_cast<std::size_t>(row + 1)] +
                                                V_[static_cast<std::size_t>(column + 1)]) {
            P_[static_cast<std::size_t>(column + 1)] = 0;
            Unmatched_.push_back(row);
        }
    }
    for (const int row : Unmatched_) {
        AddRow(row);
    }
    return Total();
}

void TAssignment::Restore() {
    U_ = KeptU_;
    V_ = KeptV_;
    P_ = KeptP_;
    RowCol_ = KeptRowCol_;
}

} // namespace lodrin
