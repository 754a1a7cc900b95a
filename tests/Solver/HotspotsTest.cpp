#include "Solver/Hotspots.h"
#include "support/SolverFixture.h"

#include <gtest/gtest.h>

namespace lodrin {
namespace {

using test::LevelOf;
using test::SquareAt;

struct BlockCase {
    const char* Name;
    int AtRow, AtCol, OtherRow, OtherCol;
    bool Blocks;
};

// Two goals at the end of a corridor one square wide, a small room before it.
const std::vector<std::string> CorridorLevel = {
    "##########",  //
    "#..    $ ##", //
    "#####    @#", //
    "    #  $  #", //
    "    #######", //
};

class CorridorHotspots : public ::testing::TestWithParam<BlockCase> {};

TEST_P(CorridorHotspots, BoxInTheCorridorCutsOffTheBoxesBehindIt) {
    const BlockCase& c = GetParam();
    const SolverLevel level = LevelOf(CorridorLevel);
    const SideGroups sides = ComputeSideGroups(level);
    const PushDistances distances = ComputePushDistances(level, sides);
    const THotspots hotspots(level, sides, distances);
    ASSERT_TRUE(hotspots.Known());
    EXPECT_EQ(
        hotspots.Blocks(SquareAt(level, c.AtRow, c.AtCol), SquareAt(level, c.OtherRow, c.OtherCol)),
        c.Blocks);
}

INSTANTIATE_TEST_SUITE_P(Squares, CorridorHotspots,
                         ::testing::Values(
                             // In the corridor: every box further from the goals is cut off.
                             BlockCase{"CorridorCutsOffTheRoom", 1, 4, 2, 6, true},
                             BlockCase{"CorridorCutsOffTheSquaresBehind", 1, 3, 1, 5, true},
                             // A box nearer the goals is not cut off by one behind it.
                             BlockCase{"NotTheBoxAhead", 1, 5, 1, 3, false},
                             // In the room a box has ways round another.
                             BlockCase{"RoomLeavesAWayRound", 2, 6, 2, 7, false},
                             // A box on the far goal leaves the near one in reach; a box on the
                             // near goal shuts both.
                             BlockCase{"FarGoalLeavesTheNearOne", 1, 1, 1, 5, false},
                             BlockCase{"NearGoalShutsBoth", 1, 2, 1, 5, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace lodrin
