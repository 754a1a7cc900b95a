#pragma once

#include "Solver/SolverLevel.h"
#include "Solver/StampedMarks.h"

#include <cstdint>
#include <vector>

namespace lodrin {

// Whether the keeper can walk from one square to another round a box and the
// squares a predicate calls taken (the other boxes): a breadth-first walk that
// stops at the target, its marks stamped so that no walk clears them.
class TKeeperWalk {
public:
    explicit TKeeperWalk(const SolverLevel& level)
        : Level_(level), Mark_(static_cast<std::size_t>(level.SquareCount()), 0) {}

    template <class Taken> bool Walks(const Taken& taken, int box, int from, int to) {
        if (from == to) {
            return true;
        }
        MakeStampRoom(Stamp_, {&Mark_});
        ++Stamp_;
        Mark_[static_cast<std::size_t>(from)] = Stamp_;
        Queue_.assign(1, from);
        for (std::size_t head = 0; head < Queue_.size(); ++head) {
            for (int dir = 0; dir < 4; ++dir) {
                const int next = Level_.Next(Queue_[head], dir);
                if (next == NoSquare || next == box || taken(next) ||
                    Mark_[static_cast<std::size_t>(next)] == Stamp_) {
                    continue;
                }
                if (next == to) {
                    return true;
                }
                Mark_[static_cast<std::size_t>(next)] = Stamp_;
                Queue_.push_back(next);
            }
        }
        return false;
    }

private:
    const SolverLevel& Level_;
    std::vector<std::uint32_t> Mark_;
    std::uint32_t Stamp_ = 0;
    std::vector<int> Queue_;
};

} // namespace lodrin
