#include "Solver/BoxMoves.h"
#include "Solver/StampedMarks.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace lodrin {

namespace {
// The part of the keeper's floor that holds the moved box's old square.
constexpr int Joined = 5;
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
    Piece_.assign(count, -1);
    Children_.assign(count * 4, -1);
    Around_.assign(count, Around{});
    AroundSeen_.assign(count, 0);
    StateDist_.assign(count * 4, -1);
    StateFirst_.assign(count * 4, 0);
    Emitted_.assign(count, 0);
}

// Depth first over every piece of the floor: discovery order, low points, subtree
// extents and lowest squares, and the tree's children of each square.
void TBoxMoves::Prepare(const int* boxAt) {
    BoxAt_ = boxAt;
    MakeStampRoom(Stamp_, {&Seen_});
    ++Stamp_;
    Order_.clear();
    PieceFirst_.clear();
    PieceLast_.clear();
    PieceMin_.clear();
    std::vector<Frame>& stack = Stack_;
    auto discover = [&](int square, int parent) {
        const auto at = static_cast<std::size_t>(square);
        Seen_[at] = Stamp_;
        Disc_[at] = static_cast<int>(Order_.size());
        Low_[at] = static_cast<int>(Order_.size());
        SubMin_[at] = square;
        Parent_[at] = parent;
        Piece_[at] = static_cast<int>(PieceFirst_.size()) - 1;
        std::fill_n(Children_.begin() + static_cast<std::ptrdiff_t>(square) * 4, 4, -1);
        Order_.push_back(square);
        stack.push_back({square, 0});
    };
    for (int start = 0; start < Level_.SquareCount(); ++start) {
        if (BoxAt_[start] >= 0 || Seen_[static_cast<std::size_t>(start)] == Stamp_) {
            continue;
        }
        PieceFirst_.push_back(static_cast<int>(Order_.size()));
        stack.clear();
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
            if (next == NoSquare || BoxAt_[next] >= 0) {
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
        PieceLast_.push_back(static_cast<int>(Order_.size()));
    }
    const std::size_t n = Order_.size();
    PrefixMin_.resize(n);
    SuffixMin_.resize(n);
    for (std::size_t piece = 0; piece < PieceFirst_.size(); ++piece) {
        const auto first = static_cast<std::size_t>(PieceFirst_[piece]);
        const auto last = static_cast<std::size_t>(PieceLast_[piece]);
        for (std::size_t i = first; i < last; ++i) {
            PrefixMin_[i] = i == first ? Order_[i] : std::min(PrefixMin_[i - 1], Order_[i]);
        }
        for (std::size_t i = last; i-- > first;) {
            SuffixMin_[i] = i + 1 == last ? Order_[i] : std::min(SuffixMin_[i + 1], Order_[i]);
        }
        PieceMin_.push_back(PrefixMin_[last - 1]);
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

// The part of the walked floor without `square` that holds `inside`, a square of
// the same piece: 0 for the part above the square in the walk, 1 + k for the
// subtree of its child k when nothing but the square joins that subtree to the rest.
int TBoxMoves::PartInFloor(int square, int inside) const {
    const int disc = Disc_[static_cast<std::size_t>(square)];
    const int at = Disc_[static_cast<std::size_t>(inside)];
    if (at < disc || at >= End_[static_cast<std::size_t>(square)]) {
        return 0;
    }
    const int k = ChildHolding(square, inside);
    const int child = Children_[static_cast<std::size_t>(square) * 4 + static_cast<std::size_t>(k)];
    const bool root = Parent_[static_cast<std::size_t>(square)] == NoSquare;
    return root || Low_[static_cast<std::size_t>(child)] >= disc ? 1 + k : 0;
}

// The lowest square of a part of the walked floor without `square`.
int TBoxMoves::PartLowInFloor(int square, int part) const {
    const int* children = &Children_[static_cast<std::size_t>(square) * 4];
    if (part > 0) {
        return SubMin_[static_cast<std::size_t>(children[part - 1])];
    }
    const int piece = Piece_[static_cast<std::size_t>(square)];
    const int disc = Disc_[static_cast<std::size_t>(square)];
    const int end = End_[static_cast<std::size_t>(square)];
    int low = std::numeric_limits<int>::max();
    if (disc > PieceFirst_[static_cast<std::size_t>(piece)]) {
        low = PrefixMin_[static_cast<std::size_t>(disc - 1)];
    }
    if (end < PieceLast_[static_cast<std::size_t>(piece)]) {
        low = std::min(low, SuffixMin_[static_cast<std::size_t>(end)]);
    }
    for (int k = 0; k < 4 && children[k] >= 0; ++k) {
        if (Low_[static_cast<std::size_t>(children[k])] < disc) {
            low = std::min(low, SubMin_[static_cast<std::size_t>(children[k])]);
        }
    }
    return low;
}

// How many parts the piece of the walked floor holding `square` falls into without it.
int TBoxMoves::PartsInFloor(int square) const {
    const int* children = &Children_[static_cast<std::size_t>(square) * 4];
    const bool root = Parent_[static_cast<std::size_t>(square)] == NoSquare;
    const int disc = Disc_[static_cast<std::size_t>(square)];
    int parts = root ? 0 : 1;
    for (int k = 0; k < 4 && children[k] >= 0; ++k) {
        parts += root || Low_[static_cast<std::size_t>(children[k])] >= disc;
    }
    return parts;
}

// The keeper's parts around `square` with the moved box on it. On the box's old
// square they are the pieces of the walked floor, named by the first side that
// touches each. Elsewhere they are the parts of the walked floor without the square,
// where the parts that the old square touches make one (Joined).
const TBoxMoves::Around& TBoxMoves::AroundOf(int square) {
    const auto at = static_cast<std::size_t>(square);
    Around& around = Around_[at];
    if (AroundSeen_[at] == AroundStamp_) {
        return around;
    }
    AroundSeen_[at] = AroundStamp_;
    around.Touched = 0;
    if (square == Box_) {
        for (int side = 0; side < 4; ++side) {
            const int next = Level_.Next(square, side);
            around.Group[static_cast<std::size_t>(side)] = -1;
            if (!Free(next)) {
                continue;
            }
            int group = side;
            for (int before = 0; before < side; ++before) {
                const int other = Level_.Next(square, before);
                if (Free(other) && Piece_[static_cast<std::size_t>(other)] ==
                                       Piece_[static_cast<std::size_t>(next)]) {
                    group = before;
                    break;
                }
            }
            around.Group[static_cast<std::size_t>(side)] = static_cast<std::int8_t>(group);
        }
        return around;
    }
    const int piece = Piece_[at];
    for (const int next : Origin_) {
        if (next != square && Piece_[static_cast<std::size_t>(next)] == piece) {
            around.Touched =
                static_cast<std::uint8_t>(around.Touched | (1u << PartInFloor(square, next)));
        }
    }
    for (int side = 0; side < 4; ++side) {
        const int next = Level_.Next(square, side);
        int group = -1;
        if (next == Box_) {
            group = Joined;
        } else if (Free(next)) {
            const int part = PartInFloor(square, next);
            group = (around.Touched & (1u << part)) != 0 ? Joined : part;
        }
        around.Group[static_cast<std::size_t>(side)] = static_cast<std::int8_t>(group);
    }
    return around;
}

// The lowest square of a part of the keeper's floor around `square` (see AroundOf).
int TBoxMoves::GroupLow(int square, int group) {
    if (square == Box_) {
        const int next = Level_.Next(square, group);
        return PieceMin_[static_cast<std::size_t>(Piece_[static_cast<std::size_t>(next)])];
    }
    if (group != Joined) {
        return PartLowInFloor(square, group);
    }
    const Around& around = AroundOf(square);
    const int piece = Piece_[static_cast<std::size_t>(square)];
    int low = Box_;
    for (int part = 0; part < Joined; ++part) {
        if ((around.Touched & (1u << part)) != 0) {
            low = std::min(low, PartLowInFloor(square, part));
        }
    }
    for (const int next : Origin_) {
        const int other = Piece_[static_cast<std::size_t>(next)];
        if (other != piece) {
            low = std::min(low, PieceMin_[static_cast<std::size_t>(other)]);
        }
    }
    return low;
}

// How many parts the floor the box moves on (the other boxes walls) falls into
// with the box on `square`: 0 when the square is all of it.
int TBoxMoves::GroupsAround(int square) {
    if (square == Box_) {
        int pieces = 0;
        const Around& around = AroundOf(square);
        for (int side = 0; side < 4; ++side) {
            pieces += around.Group[static_cast<std::size_t>(side)] == side;
        }
        return pieces;
    }
    // The old square's part is always one: it holds the old square at least.
    return PartsInFloor(square) - std::popcount(AroundOf(square).Touched) + 1;
}

const std::vector<TBoxMoves::Destination>& TBoxMoves::Compute(int box, int keeper,
                                                              unsigned firstDirs) {
    Emitted_[static_cast<std::size_t>(Box_ == NoSquare ? box : Box_)] = 0;
    for (const Destination& done : Out_) {
        Emitted_[static_cast<std::size_t>(done.Square)] = 0;
    }
    Out_.clear();
    for (const int state : States_) {
        StateDist_[static_cast<std::size_t>(state)] = -1;
    }
    States_.clear();
    Box_ = box;
    if (AroundStamp_ == std::numeric_limits<std::uint32_t>::max()) {
        std::fill(AroundSeen_.begin(), AroundSeen_.end(), 0u);
        AroundStamp_ = 0;
    }
    ++AroundStamp_;
    Origin_.clear();
    int start = -1;
    for (int side = 0; side < 4; ++side) {
        const int next = Level_.Next(box, side);
        if (next == NoSquare || BoxAt_[next] >= 0) {
            continue;
        }
        Origin_.push_back(next);
        if (start < 0 && keeper != box && BoxAt_[keeper] < 0 &&
            Piece_[static_cast<std::size_t>(next)] == Piece_[static_cast<std::size_t>(keeper)]) {
            start = side;
        }
    }
    if (start < 0) {
        return Out_;
    }
    // Reaches a state and every other side of the square in the same part.
    auto reach = [&](int square, int side, int dist, int first) {
        const Around& around = AroundOf(square);
        const int part = around.Group[static_cast<std::size_t>(side)];
        for (int other = 0; other < 4; ++other) {
            const int state = square * 4 + other;
            if (around.Group[static_cast<std::size_t>(other)] != part ||
                StateDist_[static_cast<std::size_t>(state)] >= 0) {
                continue;
            }
            StateDist_[static_cast<std::size_t>(state)] = dist;
            StateFirst_[static_cast<std::size_t>(state)] = first;
            States_.push_back(state);
        }
        return part;
    };
    const int root = reach(box, start, 0, 0);
    Emitted_[static_cast<std::size_t>(box)] = static_cast<std::uint8_t>(1u << root);
    for (std::size_t i = 0; i < States_.size(); ++i) {
        const int state = States_[i];
        const int square = state / 4;
        const int side = state % 4;
        const int dist = StateDist_[static_cast<std::size_t>(state)];
        const int dir = OppositeDirection(side);
        const int to = Level_.Next(square, dir);
        if (!Free(to) || Distances_.IsDead(to) || (dist == 0 && (firstDirs & (1u << dir)) == 0)) {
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
            Out_.push_back({to, dist + 1, square, GroupLow(to, part), first, GroupsAround(to)});
        }
    }
    return Out_;
}

} // namespace lodrin
