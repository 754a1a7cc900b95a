#include "Solver/BoxMoves.h"
#include "support/SolverFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace lodrin {
namespace {

using test::LevelOf;

// The keeper's area from `from` (boxes from boxAt, the moved box on `box`), as its
// lowest square; -1 when `from` is not free.
int AreaLow(const SolverLevel& level, const std::vector<int>& boxAt, int box, int from, int moved) {
    auto blocked = [&](int s) {
        return s == box || (boxAt[static_cast<std::size_t>(s)] >= 0 && s != moved);
    };
    if (blocked(from)) {
        return -1;
    }
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(level.SquareCount()), 0);
    std::vector<int> queue{from};
    seen[static_cast<std::size_t>(from)] = 1;
    int low = from;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        for (int dir = 0; dir < 4; ++dir) {
            const int next = level.Next(queue[head], dir);
            if (next != NoSquare && !blocked(next) && !seen[static_cast<std::size_t>(next)]) {
                seen[static_cast<std::size_t>(next)] = 1;
                low = std::min(low, next);
                queue.push_back(next);
            }
        }
    }
    return low;
}

// The pieces the floor the box on `box` moves on (the other boxes walls) falls
// into when the box stands on `to`.
int PartsWithBoxOn(const SolverLevel& level, const std::vector<int>& boxAt, int box, int to) {
    auto free = [&](int s) {
        return s != to && (boxAt[static_cast<std::size_t>(s)] < 0 || s == box);
    };
    std::vector<std::uint8_t> inFloor(static_cast<std::size_t>(level.SquareCount()), 0);
    std::vector<int> queue{box};
    inFloor[static_cast<std::size_t>(box)] = 1;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        for (int dir = 0; dir < 4; ++dir) {
            const int next = level.Next(queue[head], dir);
            if (next != NoSquare && (boxAt[static_cast<std::size_t>(next)] < 0 || next == box) &&
                !inFloor[static_cast<std::size_t>(next)]) {
                inFloor[static_cast<std::size_t>(next)] = 1;
                queue.push_back(next);
            }
        }
    }
    int parts = 0;
    for (int start = 0; start < level.SquareCount(); ++start) {
        if (!inFloor[static_cast<std::size_t>(start)] || !free(start)) {
            continue;
        }
        ++parts;
        queue.assign(1, start);
        inFloor[static_cast<std::size_t>(start)] = 0;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            for (int dir = 0; dir < 4; ++dir) {
                const int next = level.Next(queue[head], dir);
                if (next != NoSquare && inFloor[static_cast<std::size_t>(next)] && free(next)) {
                    inFloor[static_cast<std::size_t>(next)] = 0;
                    queue.push_back(next);
                }
            }
        }
    }
    return parts;
}

// The reference: breadth first over (box square, keeper's area) with a walk of the
// keeper for every push. Maps (square, area) to the fewest pushes.
std::map<std::pair<int, int>, int> ReferenceMoves(const SolverLevel& level,
                                                  const PushDistances& distances,
                                                  const std::vector<int>& boxAt, int box,
                                                  int keeper) {
    std::map<std::pair<int, int>, int> dist;
    const std::pair<int, int> start{box, AreaLow(level, boxAt, box, keeper, box)};
    std::vector<std::pair<int, int>> queue{start};
    dist[start] = 0;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const auto [square, area] = queue[head];
        for (int dir = 0; dir < 4; ++dir) {
            const int behind = level.Next(square, OppositeDirection(dir));
            const int to = level.Next(square, dir);
            if (behind == NoSquare || to == NoSquare ||
                (boxAt[static_cast<std::size_t>(to)] >= 0 && to != box) || distances.IsDead(to) ||
                AreaLow(level, boxAt, square, behind, box) != area) {
                continue;
            }
            const std::pair<int, int> next{to, AreaLow(level, boxAt, to, square, box)};
            if (dist.emplace(next, dist[queue[head]] + 1).second) {
                queue.push_back(next);
            }
        }
    }
    dist.erase(start);
    return dist;
}

TEST(BoxMoves, AgreeWithAWalkOfTheKeeperForEveryPush) {
    const std::vector<std::vector<std::string>> layouts = {
        {"##########", "#        #", "# ## # # #", "#    #   #", "### ##  ##", "#        #",
         "# #  ##  #", "#   #    #", "##########"},
        {"#########", "#   #   #", "#   #   #", "##     ##", "#   #   #", "#   #   #", "#########"},
        {"###########", "#    #    #", "# ##   ## #", "#    #    #", "#### # ####", "#         #",
         "###########"},
    };
    std::mt19937 random(7);
    int compared = 0;
    std::size_t destinations = 0;
    for (const auto& layout : layouts) {
        // Goals on every third floor square keep most squares alive; as many
        // boxes stand on the others for a valid level (the rounds place their own).
        std::vector<std::string> rows = layout;
        rows[1][1] = '@';
        int goals = 0;
        int floor = 0;
        for (auto& row : rows) {
            for (char& ch : row) {
                if (ch == ' ' && floor++ % 3 == 0) {
                    ch = '.';
                    ++goals;
                }
            }
        }
        for (auto& row : rows) {
            for (char& ch : row) {
                if (ch == ' ' && goals > 0) {
                    ch = '$';
                    --goals;
                }
            }
        }
        const SolverLevel level = LevelOf(rows);
        const PushDistances distances = ComputePushDistances(level, ComputeSideGroups(level));
        TBoxMoves moves(level, distances);
        std::uniform_int_distribution<int> anySquare(0, level.SquareCount() - 1);
        for (int round = 0; round < 150; ++round) {
            std::vector<int> boxAt(static_cast<std::size_t>(level.SquareCount()), -1);
            std::vector<int> boxes;
            for (int i = 0; i < 2 + round % 5; ++i) {
                const int square = anySquare(random);
                if (boxAt[static_cast<std::size_t>(square)] < 0) {
                    boxAt[static_cast<std::size_t>(square)] = static_cast<int>(boxes.size());
                    boxes.push_back(square);
                }
            }
            int keeper = anySquare(random);
            while (boxAt[static_cast<std::size_t>(keeper)] >= 0) {
                keeper = anySquare(random);
            }
            moves.Prepare(boxAt.data());
            for (const int box : boxes) {
                const auto expected = ReferenceMoves(level, distances, boxAt, box, keeper);
                std::map<std::pair<int, int>, int> found;
                for (const TBoxMoves::Destination& d : moves.Compute(box, keeper)) {
                    EXPECT_TRUE(found.emplace(std::pair{d.Square, d.AreaLow}, d.Pushes).second);
                    // The keeper stands next to the box, in the area named.
                    EXPECT_EQ(AreaLow(level, boxAt, d.Square, d.Keeper, box), d.AreaLow);
                    EXPECT_EQ(PartsWithBoxOn(level, boxAt, box, d.Square), d.Parts);
                }
                ASSERT_EQ(found, expected)
                    << "layout " << compared << " round " << round << " box " << box;
                destinations += found.size();
            }
        }
        ++compared;
    }
    EXPECT_GT(destinations, 3000u); // the positions are not all stuck
}

TEST(BoxMoves, KeepTheFirstPushToTheDirectionsAllowed) {
    const SolverLevel level = LevelOf({"#######", "#     #", "#  $  #", "#@   .#", "#######"});
    const PushDistances distances = ComputePushDistances(level, ComputeSideGroups(level));
    TBoxMoves moves(level, distances);
    std::vector<int> boxAt(static_cast<std::size_t>(level.SquareCount()), -1);
    const int box = level.StartBoxes[0];
    boxAt[static_cast<std::size_t>(box)] = 0;
    std::set<int> firsts;
    moves.Prepare(boxAt.data());
    for (const auto& d : moves.Compute(box, level.StartKeeper, 1u << 2)) {
        firsts.insert(d.FirstDir);
    }
    EXPECT_EQ(firsts, std::set<int>{2});
}

} // namespace
} // namespace lodrin
