#pragma once

#include "Solver/KeeperWalk.h"
#include "Solver/SolverLevel.h"

#include <vector>

namespace lodrin {

// A room of goals that boxes can enter through one square only, and an order of
// its goals in which each box can still be pushed to its goal past the boxes
// already there.
struct GoalRoom {
    int Entrance = NoSquare;  // the doorway; it may be a goal itself, filled last
    std::vector<int> Squares; // the room beyond the doorway
    std::vector<int> Order;   // the goals in the order they are filled
};

// The goal rooms of the level: areas behind one doorway square that hold goals,
// no box at the start and not the keeper, each the largest such area around its
// goals, and whose goals can all be filled in some order. The order comes from
// taking the boxes out again, from the full room, nearest to the doorway first.
std::vector<GoalRoom> FindGoalRooms(const SolverLevel& level);

// Pushes one box to a square past the other boxes: breadth-first over the box's
// squares and the sides the keeper pushes from.
class TBoxRouter {
public:
    explicit TBoxRouter(const SolverLevel& level);

    // The fewest pushes that bring the box on `from` to `to`, the keeper starting
    // on `keeper`; boxAt is non-negative where the other boxes stand. On success
    // lastKeeper is where the keeper stands after the last push. `within`, when
    // not empty, names the squares the box may pass (non-zero) beside `to`.
    bool Route(const int* boxAt, int from, int to, int keeper, int& pushes, int& lastKeeper,
               const std::vector<std::uint8_t>& within = {});

private:
    const SolverLevel& Level_;
    TKeeperWalk Walk_;
    std::vector<int> Dist_; // per state (square * 4 + push direction)
    std::vector<int> States_;
};

} // namespace lodrin
