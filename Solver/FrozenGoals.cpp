#include "Solver/FrozenGoals.h"

#include <algorithm>

namespace lodrin {

TFrozenGoals::TFrozenGoals(const SolverLevel& level, const PushDistances& plain,
                           std::size_t maxBytes)
    : Level_(level), Plain_(plain), MaxBytes_(maxBytes),
      TableBytes_(plain.Dist.size() * sizeof(std::uint16_t) + plain.Nearest.size() * 3) {}

std::uint16_t TFrozenGoals::Add(std::uint16_t set, const std::vector<int>& frozen) {
    // Most calls find the squares in the set already: a look before any copy.
    const int* begin = set == 0 ? nullptr : Squares_[set - 1u]->data();
    const int* end = set == 0 ? nullptr : begin + Squares_[set - 1u]->size();
    std::vector<int> squares;
    for (const int square : frozen) {
        if (!std::binary_search(begin, end, square)) {
            squares.push_back(square);
        }
    }
    if (squares.empty()) {
        return set;
    }
    squares.insert(squares.end(), begin, end);
    std::sort(squares.begin(), squares.end());
    if (const auto found = Index_.find(squares); found != Index_.end()) {
        return found->second;
    }
    if (Tables_.size() >= MaxSets || MemoryBytes() + TableBytes_ > MaxBytes_) {
        return set;
    }
    // The level with the frozen squares cut off from their neighbours: a box there
    // stays on its own goal, and no other box passes.
    SolverLevel walled = Level_;
    for (const int square : squares) {
        for (int dir = 0; dir < DirectionCount; ++dir) {
            const int next = walled.Next(square, dir);
            if (next != NoSquare) {
                walled.Neighbours[static_cast<std::size_t>(next * 4 + OppositeDirection(dir))] =
                    NoSquare;
                walled.Neighbours[static_cast<std::size_t>(square * 4 + dir)] = NoSquare;
            }
        }
    }
    const SideGroups sides = ComputeSideGroups(walled);
    Tables_.push_back(std::make_unique<PushDistances>(ComputePushDistances(walled, sides)));
    const auto id = static_cast<std::uint16_t>(Tables_.size());
    Squares_.push_back(&Index_.emplace(std::move(squares), id).first->first);
    return id;
}

} // namespace lodrin
