#include "Solver/FrozenGoals.h"
#include "Solver/DeadlockDetector.h"
#include "support/SolverFixture.h"

#include <gtest/gtest.h>

namespace lodrin {
namespace {

using test::LevelOf;
using test::PositionArrays;
using test::SquareAt;

// A corridor with two goals at its end: a box frozen on the nearer goal walls off
// the farther one.
const std::vector<std::string> Corridor = {
    "#########", //
    "#.. $$ @#", //
    "#########", //
};

TEST(FrozenGoals, AFrozenBoxWallsOffTheGoalsBehindIt) {
    const SolverLevel level = LevelOf(Corridor);
    const PushDistances plain = ComputePushDistances(level, ComputeSideGroups(level));
    TFrozenGoals frozen(level, plain, 1 << 20);
    const int far = SquareAt(level, 1, 1);
    const int near = SquareAt(level, 1, 2);
    const int box = SquareAt(level, 1, 5);
    ASSERT_EQ(level.Goals, (std::vector<int>{far, near}));
    EXPECT_EQ(plain.At(0, box), 4);

    const std::uint16_t set = frozen.Add(0, {near});
    ASSERT_NE(set, 0);
    const PushDistances& walled = frozen.Distances(set);
    // The box can reach neither goal now: the position is lost.
    EXPECT_EQ(walled.At(0, box), NoDistance);
    EXPECT_EQ(walled.At(1, box), NoDistance);
    EXPECT_TRUE(walled.IsDead(box));
    // The frozen box stays matched with its own goal.
    EXPECT_EQ(walled.At(1, near), 0);
    // The same squares give the same set, and nothing new keeps the set.
    EXPECT_EQ(frozen.Add(0, {near}), set);
    EXPECT_EQ(frozen.Add(set, {near}), set);
    EXPECT_EQ(frozen.SetCount(), 1u);
    // Frozen on the far goal, the box still reaches the near one.
    const std::uint16_t farSet = frozen.Add(0, {far});
    EXPECT_EQ(frozen.Distances(farSet).At(1, box), 3);
}

TEST(FrozenGoals, FullTablesKeepTheSetTheyHave) {
    const SolverLevel level = LevelOf(Corridor);
    const PushDistances plain = ComputePushDistances(level, ComputeSideGroups(level));
    TFrozenGoals frozen(level, plain, 0);
    EXPECT_EQ(frozen.Add(0, {SquareAt(level, 1, 2)}), 0);
    EXPECT_EQ(frozen.MemoryBytes(), 0u);
}

// After a check that finds no deadlock, the detector names the boxes frozen on
// their goals, and none when the moved box can still move.
TEST(FrozenGoals, DetectorNamesTheBoxesFrozenOnGoals) {
    struct Case {
        std::vector<std::string> Rows;
        int Row, Col;
        std::size_t Frozen;
    };
    const Case cases[] = {
        {{"#######", "#  ** #", "#    @#", "#######"}, 1, 3, 2},
        {{"#######", "#  *  #", "#  $ @#", "#.     #", "#######"}, 1, 3, 0},
        {{"######", "#*   #", "#*   #", "#  $ #", "#  .@#", "######"}, 2, 1, 2},
    };
    for (const Case& c : cases) {
        const SolverLevel level = LevelOf(c.Rows);
        const PushDistances distances = ComputePushDistances(level, ComputeSideGroups(level));
        const PositionArrays position(level);
        TDeadlockDetector detector(level, distances);
        EXPECT_FALSE(
            detector.IsFreezeDeadlock(position.BoxAt.data(), SquareAt(level, c.Row, c.Col)));
        EXPECT_EQ(detector.FrozenBoxes().size(), c.Frozen) << c.Rows[1];
    }
}

} // namespace
} // namespace lodrin
