#pragma once

#include "Solver/PushDistances.h"
#include "Solver/SolverLevel.h"

#include <cstdint>
#include <vector>

namespace lodrin {

// Where one box can be pushed, the other boxes standing still, and how: every
// square it reaches, once for each part of the floor the keeper can end up in, with
// the fewest pushes, the lowest square of that part and the keeper's square after
// the last push.
//
// The floor without the other boxes is walked once depth first; its articulation
// structure tells, for the box on any square, which of that square's neighbours the
// keeper can walk between, so that the box's search needs no walk of its own.
class TBoxMoves {
public:
    struct Destination {
        int Square = 0;
        int Pushes = 0;
        int Keeper = 0;   // where the keeper stands after the last push
        int AreaLow = 0;  // the lowest square of the keeper's part of the floor
        int FirstDir = 0; // the direction of the first push
        int Parts = 0;    // the parts the box's square cuts its floor into (see PartsAround)
    };

    TBoxMoves(const SolverLevel& level, const PushDistances& distances);

    // The destinations of the box on `box`; boxAt is non-negative where boxes
    // stand (the box itself included), keeper a square of the keeper's area.
    // firstDirs, a mask of directions (bit d), limits the first push.
    const std::vector<Destination>& Compute(const int* boxAt, int box, int keeper,
                                            unsigned firstDirs = 15);

private:
    void WalkFloor(int start);
    int ChildHolding(int square, int inside) const;
    int Part(int square, int side) const;
    int PartLow(int square, int part) const;
    // How many parts the floor the box moves on (the other boxes walls) falls into
    // with the box on `square`: 0 when the square is all of it.
    int PartsAround(int square) const;

    const SolverLevel& Level_;
    const PushDistances& Distances_;
    const int* BoxAt_ = nullptr;
    int Box_ = NoSquare;

    struct Frame {
        int Square;
        int Dir;
    };

    // The depth-first walk of the floor (the moved box's square free, other boxes walls).
    std::vector<std::uint32_t> Seen_;
    std::uint32_t Stamp_ = 0;
    std::vector<int> Disc_, Low_, End_, Parent_, SubMin_, Comp_;
    std::vector<Frame> Stack_;
    std::vector<int> Order_;                 // squares by discovery
    std::vector<int> PrefixMin_, SuffixMin_; // over Order_, within the component
    std::vector<int> CompFirst_, CompLast_;  // per component: its range in Order_
    std::vector<int> Children_;              // square * 4 + k: DFS children, -1 past the last

    // The box's search: states square * 4 + side, the side the keeper stands on.
    std::vector<int> StateDist_;
    std::vector<int> StateFirst_;
    std::vector<int> States_;
    std::vector<Destination> Out_;
    std::vector<std::uint8_t> Emitted_; // per square: the parts a destination was given for
};

} // namespace lodrin
