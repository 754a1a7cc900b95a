#include "Solver/DeadlockDetector.h"
#include "Solver/StampedMarks.h"

namespace lodrin {

TDeadlockDetector::TDeadlockDetector(const SolverLevel& level, const PushDistances& distances)
    : Level_(level), Distances_(distances),
      InGroup_(static_cast<std::size_t>(level.SquareCount()), 0),
      Frozen_(static_cast<std::size_t>(level.SquareCount()), 0) {}

// A wall, or a box still taken as frozen.
bool TDeadlockDetector::Blocks(int square) const {
    return square == NoSquare || Frozen_[static_cast<std::size_t>(square)] == Stamp_;
}

// Whether the box can still move along the axis (0 left-right, 1 up-down):
// neither side blocks and not both sides are dead squares.
bool TDeadlockDetector::AxisFree(int square, int axis) const {
    const int a = Level_.Next(square, axis);
    const int b = Level_.Next(square, axis + 2);
    return !Blocks(a) && !Blocks(b) && !(Distances_.IsDead(a) && Distances_.IsDead(b));
}

// The boxes touching the moved box, directly or through other boxes, are first all
// taken as frozen; then every box with a free axis is set free, and its
// neighbours looked at again, until nothing changes. What stays frozen can never
// move: each of its boxes is held by walls or by boxes that are held themselves.
bool TDeadlockDetector::IsFreezeDeadlock(const int* boxAt, int square) {
    BoxAt_ = boxAt;
    MakeStampRoom(Stamp_, {&InGroup_, &Frozen_});
    ++Stamp_;
    auto freeOfBoxes = [&](int axis) {
        const int a = Level_.Next(square, axis);
        const int b = Level_.Next(square, axis + 2);
        return a != NoSquare && b != NoSquare && BoxAt_[a] < 0 && BoxAt_[b] < 0 &&
               !(Distances_.IsDead(a) && Distances_.IsDead(b));
    };
    if (freeOfBoxes(0) || freeOfBoxes(1)) {
        Group_.clear();
        return false; // free even if every other box were frozen
    }
    Group_.assign(1, square);
    InGroup_[static_cast<std::size_t>(square)] = Stamp_;
    for (std::size_t i = 0; i < Group_.size(); ++i) {
        for (int dir = 0; dir < 4; ++dir) {
            const int next = Level_.Next(Group_[i], dir);
            if (next != NoSquare && BoxAt_[next] >= 0 &&
                InGroup_[static_cast<std::size_t>(next)] != Stamp_) {
                InGroup_[static_cast<std::size_t>(next)] = Stamp_;
                Group_.push_back(next);
            }
        }
    }
    for (const int box : Group_) {
        Frozen_[static_cast<std::size_t>(box)] = Stamp_;
    }
    Work_ = Group_;
    while (!Work_.empty()) {
        const int box = Work_.back();
        Work_.pop_back();
        if (Frozen_[static_cast<std::size_t>(box)] != Stamp_ ||
            (!AxisFree(box, 0) && !AxisFree(box, 1))) {
            continue;
        }
        Frozen_[static_cast<std::size_t>(box)] = 0;
        for (int dir = 0; dir < 4; ++dir) {
            const int next = Level_.Next(box, dir);
            if (next != NoSquare && Frozen_[static_cast<std::size_t>(next)] == Stamp_) {
                Work_.push_back(next);
            }
        }
    }
    for (const int box : Group_) {
        if (Frozen_[static_cast<std::size_t>(box)] == Stamp_ && !Level_.IsGoal(box)) {
            return true;
        }
    }
    return false;
}

} // namespace lodrin

namespace lodrin {

std::vector<int> TDeadlockDetector::FrozenBoxes() const {
    std::vector<int> frozen;
    for (const int box : Group_) {
        if (Frozen_[static_cast<std::size_t>(box)] == Stamp_) {
            frozen.push_back(box);
        }
    }
    return frozen;
}

} // namespace lodrin
