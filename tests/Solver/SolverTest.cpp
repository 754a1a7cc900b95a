#include "Solver/Solver.h"
#include "TrialUnit/SolutionReplay.h"
#include "support/SolvedLevels.h"
#include "support/SolverFixture.h"

#include <gtest/gtest.h>

#include <atomic>

namespace lodrin {
namespace {

using test::LevelOf;

SolverOptions Optimal() {
    SolverOptions options;
    options.Optimal = true;
    return options;
}

// Solves and checks that the solution plays with the trial play.
SolverResult SolveReplayed(const std::vector<std::string>& rows,
                           const SolverOptions& options = {}) {
    const SolverLevelRead read = ReadSolverLevel(rows);
    SolverResult result = SolveAndReplay(read, options);
    if (result.Outcome == SolverOutcome::Solved) {
        EXPECT_TRUE(SolutionReplays(TrialBoardOfLevel(read.Level), result.Lurd)) << result.Lurd;
        EXPECT_EQ(result.Moves, static_cast<int>(result.Lurd.size()));
    }
    return result;
}

// Small levels whose fewest pushes the plain breadth-first search finds; the
// optimal mode must find as few, the default mode any solution.
const std::vector<std::vector<std::string>> SmallLevels = {
    {"#######", "#@ $ .#", "#######"},
    {"######", "#    #", "# $$ #", "# .. #", "#@   #", "######"},
    {"########", "#      #", "# .**$@#", "#      #", "#####  #", "    ####"},
    {"####", "# .#", "#  ###", "#*@  #", "#  $ #", "#  ###", "####"},
    {"  ####", "###  ####", "#     $ #", "# #  #$ #", "# . .#@ #", "#########"},
};

TEST(Solver, FindsTheFewestPushesInOptimalMode) {
    for (const auto& rows : SmallLevels) {
        const int fewest = test::ReferencePushes(LevelOf(rows));
        ASSERT_GT(fewest, 0) << rows[1];
        const SolverResult optimal = SolveReplayed(rows, Optimal());
        ASSERT_EQ(optimal.Outcome, SolverOutcome::Solved) << rows[1];
        EXPECT_EQ(optimal.Pushes, fewest) << rows[1];
        const SolverResult fast = SolveReplayed(rows);
        ASSERT_EQ(fast.Outcome, SolverOutcome::Solved) << rows[1];
        EXPECT_GE(fast.Pushes, fewest);
    }
}

TEST(Solver, ProvesALevelUnsolvable) {
    // The box can be pushed, but only away from the goal: the keeper cannot get
    // round it in the corridor.
    const std::vector<std::string> rows = {"########", "#  $ @.#", "########"};
    ASSERT_EQ(test::ReferencePushes(LevelOf(rows)), -1);
    for (const SolverOptions& options : {SolverOptions{}, Optimal()}) {
        const SolverResult result = SolveReplayed(rows, options);
        EXPECT_EQ(result.Outcome, SolverOutcome::Unsolvable);
        EXPECT_GT(result.Figures.Explored, 0u);
        EXPECT_TRUE(result.Lurd.empty());
    }
}

TEST(Solver, SolvesASolvedLevelWithNoMoves) {
    const SolverResult result = SolveReplayed({"#####", "#@* #", "#####"});
    EXPECT_EQ(result.Outcome, SolverOutcome::Solved);
    EXPECT_EQ(result.Moves, 0);
    const SolverResult noBoxes = SolveReplayed({"####", "#@ #", "####"});
    EXPECT_EQ(noBoxes.Outcome, SolverOutcome::Solved);
}

TEST(Solver, ReportsLevelProblemsWithoutSearching) {
    const SolverResult result = SolveAndReplay(ReadSolverLevel({"#####", "# $.#", "#####"}), {});
    EXPECT_EQ(result.Outcome, SolverOutcome::InvalidLevel);
    EXPECT_EQ(result.Problem, LevelProblem::NoKeeper);
}

// A level whose fewest pushes take a few hundred thousand positions to prove.
const std::vector<std::string> HardLevel = {
    "###########", "#@        #", "# $ $ $ $ #", "#  # # #  #",
    "# $ $ $ $ #", "#  # # #  #", "# ........#", "###########",
};

TEST(Solver, EndsCleanlyOnStopTimeAndMemory) {
    std::atomic<bool> stop{true};
    EXPECT_EQ(SolveAndReplay(ReadSolverLevel(HardLevel), {}, &stop).Outcome,
              SolverOutcome::Stopped);

    SolverOptions noTime;
    noTime.TimeLimitSeconds = 1e-9;
    EXPECT_EQ(SolveAndReplay(ReadSolverLevel(HardLevel), noTime).Outcome, SolverOutcome::OutOfTime);

    SolverOptions noMemory;
    noMemory.MemoryLimitBytes = 1;
    EXPECT_EQ(SolveAndReplay(ReadSolverLevel(HardLevel), noMemory).Outcome,
              SolverOutcome::OutOfMemory);

    // A limit reached while searching: the figures say how far it came.
    SolverOptions little = Optimal();
    little.MemoryLimitBytes = 4 << 20;
    const SolverResult result = SolveAndReplay(ReadSolverLevel(HardLevel), little);
    EXPECT_EQ(result.Outcome, SolverOutcome::OutOfMemory);
    EXPECT_GT(result.Figures.Stored, 1000u);
    EXPECT_LE(result.Figures.MemoryBytes, little.MemoryLimitBytes);

    // The fast mode's two searches share the limit: the first to reach it gives its
    // memory to the other, and the last one's end is reported.
    const std::vector<std::string> wide = {
        "#################", "#@              #", "# $ $ $ $ $ $ $ #", "#  # # # # # #  #",
        "# $ $ $ $ $ $ $ #", "#  # # # # # #  #", "# $ $ $ $ $ $ $ #", "#  # # # # # #  #",
        "#               #", "#...............#", "#......         #", "#################",
    };
    SolverOptions fast;
    fast.MemoryLimitBytes = 4 << 20;
    const SolverResult shared = SolveAndReplay(ReadSolverLevel(wide), fast);
    EXPECT_EQ(shared.Outcome, SolverOutcome::OutOfMemory);
    EXPECT_GT(shared.Figures.Stored, 1000u);
    EXPECT_LE(shared.Figures.MemoryBytes, fast.MemoryLimitBytes);
}

TEST(Solver, ReportsItsFiguresAndStopsFromTheReport) {
    std::atomic<bool> stop{false};
    SolverProgress last;
    const auto progress = [&](const SolverProgress& figures) {
        last = figures;
        stop = true;
    };
    // Reports come a few times a second and once at the end; a stop set from
    // one ends the search at its next look at the flag.
    SolverOptions options = Optimal();
    options.MemoryLimitBytes = std::size_t{1} << 30;
    TSolver solver(ReadSolverLevel(HardLevel).Level, options);
    const SolverResult result = solver.Solve(&stop, progress);
    EXPECT_TRUE(result.Outcome == SolverOutcome::Stopped ||
                result.Outcome == SolverOutcome::Solved);
    EXPECT_EQ(last.Stored, result.Figures.Stored);
    EXPECT_EQ(last.Explored, result.Figures.Explored);
    EXPECT_GT(last.Stored, 0u);
}

class SolverOnRealLevels : public test::SolvedLevelsTest {};

TEST_F(SolverOnRealLevels, SolvesSmallRealLevelsWithSolutionsThatReplay) {
    int tried = 0;
    for (const test::SolvedLevel& level : levels) {
        const SolverLevelRead read = ReadSolverLevel(level.Rows);
        if (read.Problem != LevelProblem::None || read.Level.BoxCount() > 6) {
            continue;
        }
        SolverOptions options;
        options.MemoryLimitBytes = 256 << 20;
        const SolverResult result = SolveAndReplay(read, options);
        EXPECT_EQ(result.Outcome, SolverOutcome::Solved) << level.Title;
        if (result.Outcome == SolverOutcome::Solved) {
            EXPECT_TRUE(SolutionReplays(TrialBoardOfLevel(read.Level), result.Lurd)) << level.Title;
        }
        ++tried;
    }
    EXPECT_GT(tried, 20);
}

} // namespace
} // namespace lodrin
