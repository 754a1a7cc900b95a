#pragma once

#include "Solver/PushDistances.h"
#include "Solver/SolverLevel.h"

#include <cstdint>
#include <vector>

namespace lodrin {

// Which squares a box standing on one square cuts off from every goal: a box on
// square `at` blocks square `other` when a box alone on `other` can reach a goal,
// but no longer once `at` is a wall. A box that blocks others is a hotspot; moving
// it away, or moving a box out of its shadow, opens the way for them.
//
// The keeper's walk round a pushed box is taken from the level without the
// blocker, so a blocker that only narrows the keeper's way is not seen: the
// table guides the search, it proves nothing.
class THotspots {
public:
    THotspots(const SolverLevel& level, const SideGroups& sides, const PushDistances& distances);

    // False for levels too large to tabulate; then nothing blocks.
    bool Known() const { return Words_ > 0; }

    bool Blocks(int at, int other) const {
        const std::uint64_t word =
            Bits_[static_cast<std::size_t>(at) * Words_ + static_cast<std::size_t>(other) / 64];
        return ((word >> (static_cast<unsigned>(other) % 64)) & 1u) != 0;
    }

private:
    std::size_t Words_ = 0;
    std::vector<std::uint64_t> Bits_; // square * Words_: the squares it blocks
};

} // namespace lodrin
