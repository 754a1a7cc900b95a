#include "Solver/Hotspots.h"

#include <algorithm>

namespace lodrin {

namespace {

// Larger levels go without the table: it holds squares² bits and takes a backward
// search per square.
constexpr int MaxSquares = 2500;

} // namespace

THotspots::THotspots(const SolverLevel& level, const SideGroups& sides,
                     const PushDistances& distances) {
    const int count = level.SquareCount();
    if (count > MaxSquares || level.Goals.empty()) {
        return;
    }
    Words_ = (static_cast<std::size_t>(count) + 63) / 64;
    Bits_.assign(Words_ * static_cast<std::size_t>(count), 0);
    std::vector<std::uint32_t> seen(static_cast<std::size_t>(count) * 4, 0);
    std::vector<std::uint32_t> reached(static_cast<std::size_t>(count), 0);
    std::vector<int> queue;
    std::uint32_t stamp = 0;
    for (int wall = 0; wall < count; ++wall) {
        if (distances.IsDead(wall)) {
            continue; // no box ever stands there
        }
        ++stamp;
        queue.clear();
        // Every box that can reach a goal past the wall: pulled back from the goals.
        for (const int goal : level.Goals) {
            if (goal == wall) {
                continue;
            }
            reached[static_cast<std::size_t>(goal)] = stamp;
            for (int side = 0; side < 4; ++side) {
                const int keeper = level.Next(goal, side);
                if (keeper != NoSquare && keeper != wall) {
                    seen[static_cast<std::size_t>(goal * 4 + side)] = stamp;
                    queue.push_back(goal * 4 + side);
                }
            }
        }
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int square = queue[head] / 4;
            const int side = queue[head] % 4;
            for (int other = 0; other < 4; ++other) {
                const int state = square * 4 + other;
                if (level.Next(square, other) != wall && sides.Linked(square, side, other) &&
                    seen[static_cast<std::size_t>(state)] != stamp) {
                    seen[static_cast<std::size_t>(state)] = stamp;
                    queue.push_back(state);
                }
            }
            const int pulledTo = level.Next(square, side);
            const int keeper = level.Next(pulledTo, side);
            if (keeper == NoSquare || keeper == wall) {
                continue;
            }
            const int state = pulledTo * 4 + side;
            if (seen[static_cast<std::size_t>(state)] != stamp) {
                seen[static_cast<std::size_t>(state)] = stamp;
                reached[static_cast<std::size_t>(pulledTo)] = stamp;
                queue.push_back(state);
            }
        }
        std::uint64_t* row = Bits_.data() + static_cast<std::size_t>(wall) * Words_;
        for (int square = 0; square < count; ++square) {
            if (square != wall && !distances.IsDead(square) &&
                reached[static_cast<std::size_t>(square)] != stamp) {
                row[static_cast<std::size_t>(square) / 64] |=
                    std::uint64_t{1} << (static_cast<unsigned>(square) % 64);
            }
        }
    }
}

} // namespace lodrin
