#pragma once

#include "Solver/PushDistances.h"
#include "Solver/SolverLevel.h"

#include <cstdint>
#include <vector>

namespace lodrin {

// Finds positions from which the level can no longer be solved, whatever the
// keeper does: boxes frozen off their goals (alone against walls, through chains
// and groups of boxes that block one another, 2 x 2 blocks).
class TDeadlockDetector {
public:
    TDeadlockDetector(const SolverLevel& level, const PushDistances& distances);

    // Whether the box just moved to `square` froze a box that is not on a goal.
    // boxAt holds, per square, a non-negative number where a box stands.
    bool IsFreezeDeadlock(const int* boxAt, int square);
    // After IsFreezeDeadlock: the squares of the boxes that are frozen (after a
    // deadlock, some off their goals; otherwise all on goals, or none).
    std::vector<int> FrozenBoxes() const;

private:
    bool AxisFree(int square, int axis) const;
    bool Blocks(int square) const;

    const SolverLevel& Level_;
    const PushDistances& Distances_;
    const int* BoxAt_ = nullptr;
    std::vector<std::uint32_t> InGroup_; // stamp: the box belongs to the group checked
    std::vector<std::uint32_t> Frozen_;  // stamp: the box is still taken as frozen
    std::uint32_t Stamp_ = 0;
    std::vector<int> Group_, Work_; // Group_ is empty when the moved box was free
};

} // namespace lodrin
