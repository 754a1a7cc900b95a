#include "Solver/Assignment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace lodrin {
namespace {

// The cheapest assignment by trying every permutation: the reference.
std::int64_t CheapestByPermutations(const std::vector<std::vector<std::int32_t>>& cost) {
    std::vector<int> columns(cost.size());
    std::iota(columns.begin(), columns.end(), 0);
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    do {
        std::int64_t total = 0;
        for (std::size_t r = 0; r < cost.size(); ++r) {
            total += cost[r][static_cast<std::size_t>(columns[r])];
        }
        best = std::min(best, total);
    } while (std::next_permutation(columns.begin(), columns.end()));
    return best;
}

void Load(TAssignment& assignment, const std::vector<std::vector<std::int32_t>>& cost) {
    for (std::size_t r = 0; r < cost.size(); ++r) {
        std::copy(cost[r].begin(), cost[r].end(), assignment.Row(static_cast<int>(r)));
    }
}

TEST(Assignment, AgreesWithEveryPermutationAlsoAfterOneRowChanges) {
    std::mt19937 random(12345);
    for (int round = 0; round < 300; ++round) {
        const int n = 1 + round % 7;
        std::uniform_int_distribution<std::int32_t> value(0, 20);
        std::bernoulli_distribution blocked(0.2);
        auto row = [&] {
            std::vector<std::int32_t> r(static_cast<std::size_t>(n));
            for (auto& v : r) {
                v = blocked(random) ? Unmatchable : value(random);
            }
            return r;
        };
        std::vector<std::vector<std::int32_t>> cost(static_cast<std::size_t>(n));
        std::generate(cost.begin(), cost.end(), row);
        TAssignment assignment;
        assignment.Reset(n);
        Load(assignment, cost);
        ASSERT_EQ(assignment.Solve(), CheapestByPermutations(cost)) << "round " << round;
        assignment.Keep();
        // Each row in turn gets new costs and is matched again from the kept matching.
        for (int r = 0; r < n; ++r) {
            auto changed = cost;
            changed[static_cast<std::size_t>(r)] = row();
            std::copy(changed[static_cast<std::size_t>(r)].begin(),
                      changed[static_cast<std::size_t>(r)].end(), assignment.Row(r));
            ASSERT_EQ(assignment.Rematch(r), CheapestByPermutations(changed))
                << "round " << round << " row " << r;
            assignment.Restore();
            std::copy(cost[static_cast<std::size_t>(r)].begin(),
                      cost[static_cast<std::size_t>(r)].end(), assignment.Row(r));
        }
    }
}

// Walls that appear raise costs (some to Unmatchable) while one row changes as it
// will: a copy of the matching, raised, agrees with every permutation.
TEST(Assignment, AgreesWithEveryPermutationAfterCostsRise) {
    std::mt19937 random(54321);
    for (int round = 0; round < 300; ++round) {
        const int n = 1 + round % 7;
        std::uniform_int_distribution<std::int32_t> value(0, 20);
        std::uniform_int_distribution<int> pick(0, n - 1);
        std::bernoulli_distribution rise(0.3), blocked(0.3);
        std::vector<std::vector<std::int32_t>> cost(static_cast<std::size_t>(n));
        for (auto& r : cost) {
            r.resize(static_cast<std::size_t>(n));
            std::generate(r.begin(), r.end(), [&] { return value(random); });
        }
        TAssignment assignment;
        assignment.Reset(n);
        Load(assignment, cost);
        assignment.Solve();
        TAssignment raised = assignment;
        auto changed = cost;
        const int moved = pick(random);
        for (std::size_t r = 0; r < changed.size(); ++r) {
            for (auto& v : changed[r]) {
                if (static_cast<int>(r) == moved) {
                    v = blocked(random) ? Unmatchable : value(random);
                } else if (rise(random)) {
                    v = blocked(random) ? Unmatchable : v + value(random);
                }
            }
        }
        Load(raised, changed);
        ASSERT_EQ(raised.Raise(moved), CheapestByPermutations(changed)) << "round " << round;
    }
}

TEST(Assignment, TellsWhenNoAssignmentExists) {
    // Both boxes can reach only the first goal.
    TAssignment assignment;
    assignment.Reset(2);
    Load(assignment, {{3, Unmatchable}, {4, Unmatchable}});
    EXPECT_GE(assignment.Solve(), Unmatchable);
    TAssignment empty;
    empty.Reset(0);
    EXPECT_EQ(empty.Solve(), 0);
}

} // namespace
} // namespace lodrin
