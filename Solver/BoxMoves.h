#pragma once

#include "Solver/PushDistances.h"
#include "Solver/SolverLevel.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace lodrin {

// Where one box can be pushed, the other boxes standing still, and how: every
// square it reaches, once for each part of the floor the keeper can end up in, with
// the fewest pushes, the lowest square of that part and the keeper's square after
// the last push.
//
// The floor of a position, every box a wall, is walked once depth first (Prepare).
// Its articulation structure tells, for a box on any square, which of that square's
// neighbours the keeper can walk between; the square the moved box left joins the
// parts it touches. So the boxes of one position share one walk, and a box's search
// visits only the squares it reaches.
class TBoxMoves {
public:
    struct Destination {
        int Square = 0;
        int Pushes = 0;
        int Keeper = 0;   // where the keeper stands after the last push
        int AreaLow = 0;  // the lowest square of the keeper's part of the floor
        int FirstDir = 0; // the direction of the first push
        int Parts = 0;    // the parts the box's square cuts its floor into (see GroupsAround)
    };

    TBoxMoves(const SolverLevel& level, const PushDistances& distances);

    // Walks the floor of a position; boxAt is non-negative where boxes stand. Compute
    // answers for the boxes of this position until the next call.
    void Prepare(const int* boxAt);

    // The pieces the prepared position's boxes cut the floor into: how many, the one
    // a free square lies in, and a piece's squares.
    int Pieces() const { return static_cast<int>(PieceFirst_.size()); }
    int PieceOf(int square) const { return Piece_[static_cast<std::size_t>(square)]; }
    std::span<const int> PieceSquares(int piece) const {
        const auto at = static_cast<std::size_t>(piece);
        return std::span<const int>(Order_).subspan(
            static_cast<std::size_t>(PieceFirst_[at]),
            static_cast<std::size_t>(PieceLast_[at] - PieceFirst_[at]));
    }

    // The destinations of the box on `box` of the prepared position; keeper is a
    // square of the keeper's area. firstDirs, a mask of directions (bit d), limits
    // the first push.
    const std::vector<Destination>& Compute(int box, int keeper, unsigned firstDirs = 15);

private:
    // What the keeper's parts look like around one square with the moved box on it.
    struct Around {
        std::array<std::int8_t, 4> Group{}; // per side: its part (see Group), -1 if not floor
        std::uint8_t Touched = 0;           // parts of the walked floor the box's old square joins
    };

    int ChildHolding(int square, int inside) const;
    int PartInFloor(int square, int inside) const;
    int PartLowInFloor(int square, int part) const;
    int PartsInFloor(int square) const;
    const Around& AroundOf(int square);
    int GroupLow(int square, int group);
    int GroupsAround(int square);
    bool Free(int square) const {
        return square != NoSquare && (BoxAt_[square] < 0 || square == Box_);
    }

    const SolverLevel& Level_;
    const PushDistances& Distances_;
    const int* BoxAt_ = nullptr;
    int Box_ = NoSquare;
    std::vector<int> Origin_; // the floor's squares next to the moved box's old square

    struct Frame {
        int Square;
        int Dir;
    };

    // The depth-first walk of the floor, every box a wall; each of its pieces is a
    // tree of its own.
    std::vector<std::uint32_t> Seen_;
    std::uint32_t Stamp_ = 0;
    std::vector<int> Disc_, Low_, End_, Parent_, SubMin_, Piece_;
    std::vector<Frame> Stack_;
    std::vector<int> Order_;                             // squares by discovery
    std::vector<int> PrefixMin_, SuffixMin_;             // over Order_, within the piece
    std::vector<int> PieceFirst_, PieceLast_, PieceMin_; // per piece: its range in Order_
    std::vector<int> Children_; // square * 4 + k: DFS children, -1 past the last

    std::vector<Around> Around_;
    std::vector<std::uint32_t> AroundSeen_; // per square: the box search its Around_ is for
    std::uint32_t AroundStamp_ = 0;

    // The box's search: states square * 4 + side, the side the keeper stands on.
    std::vector<int> StateDist_;
    std::vector<int> StateFirst_;
    std::vector<int> States_;
    std::vector<Destination> Out_;
    std::vector<std::uint8_t> Emitted_; // per square: the parts a destination was given for
};

} // namespace lodrin
