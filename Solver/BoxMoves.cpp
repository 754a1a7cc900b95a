#include "Solver/BoxMoves.h"
#include "Solver/StampedMarks.h"

#include <algorithm>
#include <limits>

namespace lodrin {

namespace {
constexpr int NoPart = -1;
} // namespace

TBoxMoves::TBoxMoves(const SolverLevel& level, const PushDistances& distances)
    : Level_(level), Distances_(distances) {
    const auto count = static_cast<std::size_t>(level.SquareCount());
    Seen_.assign(count, 0);
    Disc_.assign(count, 0);
    Low_.assign(count, 0);
    End_.assign(count, 0);
    Parent_.assign(count, NoSquare);
    SubMin_.assign(count, 0);
    Children_.assign(count * 4, -1);
    StateDist_.assign(count * 4, -1);
    StateFirst_.assign(count * 4, 0);
    Emitted_.assign(count, 0);
}

// Depth first over the floor from the box's square: discovery order, low points,
// subtree extents and lowest squares, and the tree's children of each square.
void TBoxMoves::WalkFloor(int start) {
    MakeStampRoom(Stamp_, {&Seen_});
    ++Stamp_;
    Order_.clear();
    std::vector<Frame>& stack = Stack_;
    stack.clear();
    auto discover = [&](int square, int parent) {
        Seen_[static_cast<std::size_t>(square)] = Stamp_;
        Disc_[static_cast<std::size_t>(square)] = static_cast<int>(Order_.size());
        Low_[static_cast<std::size_t>(square)] = static_cast<int>(Order_.size());
        SubMin_[static_cast<std::size_t>(square)] = square;
        Parent_[static_cast<std::size_t>(square)] = parent;
        std::fill_n(Children_.begin() + static_cast<std::ptrdiff_t>(square) * 4, 4, -1);
        Order_.push_back(square);
        stack.push_back({square, 0});
    };
    discover(start, NoSquare);
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const int square = frame.Square;
        if (frame.Dir == 4) {
            stack.pop_back();
            End_[static_cast<std::size_t>(square)] = static_cast<int>(Order_.size());
            const int parent = Parent_[static_cast<std::size_t>(square)];
            if (parent != NoSquare) {
                auto& low = Low_[static_cast<std::size_t>(parent)];
                low = std::min(low, Low_[static_cast<std::size_t>(square)]);
                auto& min = SubMin_[static_cast<std::size_t>(parent)];
                min = std::min(min, SubMin_[static_cast<std::size_t>(square)]);
            }
            continue;
        }
        const int next = Level_.Next(square, frame.Dir++);
        if (next == NoSquare || (BoxAt_[next] >= 0 && next != Box_)) {
            continue;
        }
        if (Seen_[static_cast<std::size_t>(next)] != Stamp_) {
            int* children = &Children_[static_cast<std::size_t>(square) * 4];
            *std::find(children, children + 4, -1) = next;
            discover(next, square);
        } else if (next != Parent_[static_cast<std::size_t>(square)]) {
            auto& low = Low_[static_cast<std::size_t>(square)];
            low = std::min(low, Disc_[static_cast<std::size_t>(next)]);
        }
    }
    const std::size_t n = Order_.size();
    PrefixMin_.resize(n);
    SuffixMin_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        PrefixMin_[i] = i == 0 ? Order_[i] : std::min(PrefixMin_[i - 1], Order_[i]);
    }
    for (std::size_t i = n; i-- > 0;) {
        SuffixMin_[i] = i + 1 == n ? Order_[i] : std::min(SuffixMin_[i + 1], Order_[i]);
    }
}

// The index (0 to 3) of the child of `square` whose subtree holds `inside`.
int TBoxMoves::ChildHolding(int square, int inside) const {
    const int at = Disc_[static_cast<std::size_t>(inside)];
    for (int k = 0; k < 4; ++k) {
        const int child =
            Children_[static_cast<std::size_t>(square) * 4 + static_cast<std::size_t>(k)];
        if (child < 0) {
            break;
        }
        if (Disc_[static_cast<std::size_t>(child)] <= at &&
            at < End_[static_cast<std::size_t>(child)]) {
            return k;
        }
    }
    return -1;
}

// The part of the floor, with the box on `square`, that holds the neighbour on
// `side`: 0 for the part above the square in the walk, 1 + k for the subtree of
// its child k when nothing but the square joins that subtree to the rest.
int TBoxMoves::Part(int square, int side) const {
    const int neighbour = Level_.Next(square, side);
    const bool root = Parent_[static_cast<std::size_t>(square)] == NoSquare;
    const int disc = Disc_[static_cast<std::size_t>(square)];
    const int at = Disc_[static_cast<std::size_t>(neighbour)];
    if (neighbour == Parent_[static_cast<std::size_t>(square)] || at < disc ||
        at >= End_[static_cast<std::size_t>(square)]) {
        return 0;
    }
    const int k = ChildHolding(square, neighbour);
    const int child = Children_[static_cast<std::size_t>(square) * 4 + static_cast<std::size_t>(k)];
    return root || Low_[static_cast<std::size_t>(child)] >= disc ? 1 + k : 0;
}

// The lowest square of a part of the floor with the box on `square`.
int TBoxMoves::PartLow(int square, int part) const {
    const int* children = &Children_[static_cast<std::size_t>(square) * 4];
    if (part > 0) {
        return SubMin_[static_cast<std::size_t>(children[part - 1])];
    }
    const int disc = Disc_[static_cast<std::size_t>(square)];
    const int end = End_[static_cast<std::size_t>(square)];
    int low = std::numeric_limits<int>::max();
    if (disc > 0) {
        low = PrefixMin_[static_cast<std::size_t>(disc - 1)];
    }
    if (static_cast<std::size_t>(end) < Order_.size()) {
        low = std::min(low, SuffixMin_[static_cast<std::size_t>(end)]);
    }
    for (int k = 0; k < 4 && children[k] >= 0; ++k) {
        if (Low_[static_cast<std::size_t>(children[k])] < disc) {
            low = std::min(low, SubMin_[static_cast<std::size_t>(children[k])]);
        }
    }
    return low;
}

int TBoxMoves::PartsAround(int square) const {
    const int* children = &Children_[static_cast<std::size_t>(square) * 4];
    const bool root = Parent_[static_cast<std::size_t>(square)] == NoSquare;
    const int disc = Disc_[static_cast<std::size_t>(square)];
    int parts = root ? 0 : 1;
    for (int k = 0; k < 4 && children[k] >= 0; ++k) {
        parts += root || Low_[static_cast<std::size_t>(children[k])] >= disc;
    }
    return parts;
}

const std::vector<TBoxMoves::Destination>& TBoxMoves::Compute(const int* boxAt, int box, int keeper,
                                                              unsigned firstDirs) {
    BoxAt_ = boxAt;
    Emitted_[static_cast<std::size_t>(Box_ == NoSquare ? box : Box_)] = 0;
    for (const Destination& done : Out_) {
        Emitted_[static_cast<std::size_t>(done.Square)] = 0;
    }
    Out_.clear();
    Box_ = box;
    for (const int state : States_) {
        StateDist_[static_cast<std::size_t>(state)] = -1;
    }
    States_.clear();
    WalkFloor(box);
    if (Seen_[static_cast<std::size_t>(keeper)] != Stamp_ || keeper == box) {
        return Out_;
    }
    auto free = [&](int square) {
        return square != NoSquare && (BoxAt_[square] < 0 || square == Box_);
    };
    // Reaches a state and every other side of the square in the same part.
    auto reach = [&](int square, int side, int dist, int first) {
        const int part = Part(square, side);
        for (int other = 0; other < 4; ++other) {
            const int state = square * 4 + other;
            if (!free(Level_.Next(square, other)) ||
                StateDist_[static_cast<std::size_t>(state)] >= 0 || Part(square, other) != part) {
                continue;
            }
            StateDist_[static_cast<std::size_t>(state)] = dist;
            StateFirst_[static_cast<std::size_t>(state)] = first;
            States_.push_back(state);
        }
        return part;
    };
    // The keeper's part around the box where it stands now.
    const int root =
        Children_[static_cast<std::size_t>(box) * 4] >= 0 ? ChildHolding(box, keeper) : -1;
    if (root < 0) {
        return Out_;
    }
    for (int side = 0; side < 4; ++side) {
        if (free(Level_.Next(box, side)) && Part(box, side) == 1 + root) {
            reach(box, side, 0, 0);
            break;
        }
    }
    Emitted_[static_cast<std::size_t>(box)] = static_cast<std::uint8_t>(1u << (1 + root));
    for (std::size_t i = 0; i < States_.size(); ++i) {
        const int state = States_[i];
        const int square = state / 4;
        const int side = state % 4;
        const int dist = StateDist_[static_cast<std::size_t>(state)];
        const int dir = OppositeDirection(side);
        const int to = Level_.Next(square, dir);
        if (!free(to) || Distances_.IsDead(to) || (dist == 0 && (firstDirs & (1u << dir)) == 0)) {
            continue;
        }
        const int first = dist == 0 ? dir : StateFirst_[static_cast<std::size_t>(state)];
        if (StateDist_[static_cast<std::size_t>(to * 4 + side)] >= 0) {
            continue;
        }
        const int part = reach(to, side, dist + 1, first);
        auto& mask = Emitted_[static_cast<std::size_t>(to)];
        if ((mask & (1u << part)) == 0) {
            mask = static_cast<std::uint8_t>(mask | (1u << part));
            Out_.push_back({to, dist + 1, square, PartLow(to, part), first, PartsAround(to)});
        }
    }
    return Out_;
}

} // namespace lodrin
