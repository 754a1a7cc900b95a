#include "Solver/GoalRoom.h"

#include <algorithm>
#include <limits>

namespace lodrin {

namespace {

// Rooms with more squares than this are left to the plain search.
constexpr std::size_t MaxRoomSquares = 400;

// A depth-first walk over the squares from the keeper: discovery order, the
// lowest discovery reachable through back edges, and the subtree's extent.
struct SquareTree {
    std::vector<int> Discovered, Low, End, Parent, Order;
};

SquareTree WalkSquares(const SolverLevel& level) {
    const auto count = static_cast<std::size_t>(level.SquareCount());
    SquareTree tree;
    tree.Discovered.assign(count, -1);
    tree.Low.assign(count, 0);
    tree.End.assign(count, 0);
    tree.Parent.assign(count, NoSquare);
    struct Frame {
        int Square;
        int Dir;
    };
    std::vector<Frame> stack{{level.StartKeeper, 0}};
    int time = 0;
    tree.Discovered[static_cast<std::size_t>(level.StartKeeper)] = time;
    tree.Low[static_cast<std::size_t>(level.StartKeeper)] = time++;
    tree.Order.push_back(level.StartKeeper);
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const int square = frame.Square;
        if (frame.Dir == 4) {
            stack.pop_back();
            tree.End[static_cast<std::size_t>(square)] = time;
            const int parent = tree.Parent[static_cast<std::size_t>(square)];
            if (parent != NoSquare) {
                tree.Low[static_cast<std::size_t>(parent)] =
                    std::min(tree.Low[static_cast<std::size_t>(parent)],
                             tree.Low[static_cast<std::size_t>(square)]);
            }
            continue;
        }
        const int next = level.Next(square, frame.Dir++);
        if (next == NoSquare) {
            continue;
        }
        if (tree.Discovered[static_cast<std::size_t>(next)] < 0) {
            tree.Parent[static_cast<std::size_t>(next)] = square;
            tree.Discovered[static_cast<std::size_t>(next)] = time;
            tree.Low[static_cast<std::size_t>(next)] = time++;
            tree.Order.push_back(next);
            stack.push_back({next, 0});
        } else if (next != tree.Parent[static_cast<std::size_t>(square)]) {
            tree.Low[static_cast<std::size_t>(square)] =
                std::min(tree.Low[static_cast<std::size_t>(square)],
                         tree.Discovered[static_cast<std::size_t>(next)]);
        }
    }
    return tree;
}

// The rooms as subtrees cut off by their doorway: (doorway, first square of the subtree).
std::vector<std::pair<int, int>> RoomCandidates(const SolverLevel& level, const SquareTree& tree) {
    const auto count = tree.Order.size();
    std::vector<int> goals(count + 1, 0), boxes(count + 1, 0);
    std::vector<std::uint8_t> box(static_cast<std::size_t>(level.SquareCount()), 0);
    for (const int square : level.StartBoxes) {
        box[static_cast<std::size_t>(square)] = 1;
    }
    for (std::size_t i = 0; i < count; ++i) {
        goals[i + 1] = goals[i] + (level.IsGoal(tree.Order[i]) ? 1 : 0);
        boxes[i + 1] = boxes[i] + box[static_cast<std::size_t>(tree.Order[i])];
    }
    std::vector<std::pair<int, int>> candidates;
    for (const int child : tree.Order) {
        const int door = tree.Parent[static_cast<std::size_t>(child)];
        if (door == NoSquare || tree.Low[static_cast<std::size_t>(child)] <
                                    tree.Discovered[static_cast<std::size_t>(door)]) {
            continue;
        }
        const auto first =
            static_cast<std::size_t>(tree.Discovered[static_cast<std::size_t>(child)]);
        const auto last = static_cast<std::size_t>(tree.End[static_cast<std::size_t>(child)]);
        if (goals[last] - goals[first] > 0 && boxes[last] == boxes[first] &&
            last - first <= MaxRoomSquares && !box[static_cast<std::size_t>(door)]) {
            candidates.emplace_back(door, child);
        }
    }
    return candidates;
}

// Takes the boxes out of the full room, each time the one with the fewest pulls
// to the doorway; the order of filling is the reverse. Empty when the room
// cannot be emptied that way.
std::vector<int> PackingOrder(const SolverLevel& level, const GoalRoom& room) {
    const auto count = static_cast<std::size_t>(level.SquareCount());
    std::vector<int> boxAt(count, -1);
    std::vector<int> inside;
    for (const int square : room.Squares) {
        if (level.IsGoal(square)) {
            inside.push_back(square);
        }
    }
    if (level.IsGoal(room.Entrance)) {
        inside.push_back(room.Entrance);
    }
    for (const int square : inside) {
        boxAt[static_cast<std::size_t>(square)] = 0;
    }
    std::vector<std::uint8_t> within(count, 0);
    for (const int square : room.Squares) {
        within[static_cast<std::size_t>(square)] = 1;
    }
    within[static_cast<std::size_t>(room.Entrance)] = 1;
    TBoxRouter router(level);
    std::vector<int> removed;
    // A goal on the doorway is filled last, and so taken out first.
    if (level.IsGoal(room.Entrance)) {
        removed.push_back(room.Entrance);
        boxAt[static_cast<std::size_t>(room.Entrance)] = -1;
        inside.pop_back();
    }
    while (!inside.empty()) {
        int best = -1;
        int bestPulls = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < inside.size(); ++i) {
            // Taking a box out by pulls is pushing it in from the doorway: the
            // keeper comes in behind it, all other boxes of the room in place.
            const int square = inside[i];
            boxAt[static_cast<std::size_t>(square)] = -1;
            int pulls = 0;
            int unused = 0;
            bool found = false;
            for (int dir = 0; dir < 4 && !found; ++dir) {
                const int outside = level.Next(room.Entrance, dir);
                if (outside != NoSquare && !within[static_cast<std::size_t>(outside)]) {
                    found = router.Route(boxAt.data(), room.Entrance, square, outside, pulls,
                                         unused, within);
                }
            }
            boxAt[static_cast<std::size_t>(square)] = 0;
            if (found && pulls < bestPulls) {
                best = static_cast<int>(i);
                bestPulls = pulls;
            }
        }
        if (best < 0) {
            return {};
        }
        removed.push_back(inside[static_cast<std::size_t>(best)]);
        boxAt[static_cast<std::size_t>(inside[static_cast<std::size_t>(best)])] = -1;
        inside.erase(inside.begin() + best);
    }
    std::reverse(removed.begin(), removed.end());
    return removed;
}

} // namespace

std::vector<GoalRoom> FindGoalRooms(const SolverLevel& level) {
    std::vector<GoalRoom> rooms;
    if (level.StartKeeper == NoSquare || level.SquareCount() == 0) {
        return rooms;
    }
    const SquareTree tree = WalkSquares(level);
    std::vector<std::pair<int, int>> candidates = RoomCandidates(level, tree);
    // Outermost first: by the subtree's start, the larger one before those inside it.
    std::sort(candidates.begin(), candidates.end(), [&](const auto& a, const auto& b) {
        const int startA = tree.Discovered[static_cast<std::size_t>(a.second)];
        const int startB = tree.Discovered[static_cast<std::size_t>(b.second)];
        return startA != startB ? startA < startB
                                : tree.End[static_cast<std::size_t>(a.second)] >
                                      tree.End[static_cast<std::size_t>(b.second)];
    });
    int coveredUntil = -1;
    for (const auto& [door, child] : candidates) {
        const int first = tree.Discovered[static_cast<std::size_t>(child)];
        const int last = tree.End[static_cast<std::size_t>(child)];
        if (first < coveredUntil) {
            continue;
        }
        GoalRoom room;
        room.Entrance = door;
        room.Squares.assign(tree.Order.begin() + first, tree.Order.begin() + last);
        room.Order = PackingOrder(level, room);
        if (!room.Order.empty()) {
            rooms.push_back(std::move(room));
            coveredUntil = last;
        }
    }
    return rooms;
}

TBoxRouter::TBoxRouter(const SolverLevel& level)
    : Level_(level), Walk_(level), Dist_(static_cast<std::size_t>(level.SquareCount()) * 4, -1) {}

bool TBoxRouter::Route(const int* boxAt, int from, int to, int keeper, int& pushes, int& lastKeeper,
                       const std::vector<std::uint8_t>& within) {
    for (const int state : States_) {
        Dist_[static_cast<std::size_t>(state)] = -1;
    }
    States_.clear();
    auto tryPushes = [&](int box, int keeperAt, int dist) {
        for (int dir = 0; dir < 4; ++dir) {
            const int behind = Level_.Next(box, OppositeDirection(dir));
            const int next = Level_.Next(box, dir);
            if (behind == NoSquare || next == NoSquare || boxAt[next] >= 0 ||
                (!within.empty() && !within[static_cast<std::size_t>(next)] && next != to)) {
                continue;
            }
            const int state = next * 4 + dir;
            if (Dist_[static_cast<std::size_t>(state)] >= 0 ||
                !Walk_.Walks([&](int square) { return boxAt[square] >= 0; }, box, keeperAt,
                             behind)) {
                continue;
            }
            Dist_[static_cast<std::size_t>(state)] = dist + 1;
            States_.push_back(state);
        }
    };
    if (from == to) {
        pushes = 0;
        lastKeeper = keeper;
        return true;
    }
    tryPushes(from, keeper, 0);
    for (std::size_t i = 0; i < States_.size(); ++i) {
        const int state = States_[i];
        const int box = state / 4;
        const int keeperAt = Level_.Next(box, OppositeDirection(state % 4));
        if (box == to) {
            pushes = Dist_[static_cast<std::size_t>(state)];
            lastKeeper = keeperAt;
            return true;
        }
        tryPushes(box, keeperAt, Dist_[static_cast<std::size_t>(state)]);
    }
    return false;
}

} // namespace lodrin
