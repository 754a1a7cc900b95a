#include "Solver/PackingOrder.h"
#include "Solver/KeeperWalk.h"

#include <algorithm>
#include <limits>

namespace lodrin {

namespace {

// Levels larger than these are left without an order: the backward search takes
// a walk of the keeper for every pull.
constexpr int MaxSquares = 1200;
constexpr int MaxBoxes = 80;

// Pulls of one box backwards: which squares it reaches and with how few pulls.
class TPuller {
public:
    explicit TPuller(const SolverLevel& level)
        : Level_(level), Walk_(level),
          Dist_(static_cast<std::size_t>(level.SquareCount()) * 4, -1) {}

    // The fewest pulls that bring the box on `from` to a square with target set;
    // -1 when none. boxAt marks the other boxes; the keeper starts on any free
    // neighbour of the box.
    int Nearest(const std::vector<std::uint8_t>& boxAt, int from,
                const std::vector<std::uint8_t>& target) {
        for (const int state : States_) {
            Dist_[static_cast<std::size_t>(state)] = -1;
        }
        States_.clear();
        auto free = [&](int square) {
            return square != NoSquare && !boxAt[static_cast<std::size_t>(square)];
        };
        for (int side = 0; side < 4; ++side) {
            if (free(Level_.Next(from, side))) {
                Dist_[static_cast<std::size_t>(from * 4 + side)] = 0;
                States_.push_back(from * 4 + side);
            }
        }
        for (std::size_t i = 0; i < States_.size(); ++i) {
            const int state = States_[i];
            const int box = state / 4;
            const int side = state % 4;
            const int dist = Dist_[static_cast<std::size_t>(state)];
            if (dist > 0 && target[static_cast<std::size_t>(box)]) {
                return dist;
            }
            const int keeper = Level_.Next(box, side);
            // The keeper walks round the box to its other sides.
            for (int other = 0; other < 4; ++other) {
                const int to = box * 4 + other;
                if (Dist_[static_cast<std::size_t>(to)] < 0 && free(Level_.Next(box, other)) &&
                    Walk_.Walks(
                        [&](int square) { return boxAt[static_cast<std::size_t>(square)] != 0; },
                        box, keeper, Level_.Next(box, other))) {
                    Dist_[static_cast<std::size_t>(to)] = dist;
                    States_.push_back(to);
                }
            }
            // One pull: the box onto the keeper's square, the keeper one further.
            const int beyond = Level_.Next(keeper, side);
            if (free(beyond) && Dist_[static_cast<std::size_t>(keeper * 4 + side)] < 0) {
                Dist_[static_cast<std::size_t>(keeper * 4 + side)] = dist + 1;
                States_.push_back(keeper * 4 + side);
            }
        }
        return -1;
    }

private:
    const SolverLevel& Level_;
    TKeeperWalk Walk_;
    std::vector<int> Dist_;
    std::vector<int> States_;
};

} // namespace

std::vector<int> FindPackingOrder(const SolverLevel& level) {
    if (level.SquareCount() > MaxSquares || level.BoxCount() > MaxBoxes || level.Goals.empty()) {
        return {};
    }
    const auto count = static_cast<std::size_t>(level.SquareCount());
    std::vector<std::uint8_t> boxAt(count, 0), target(count, 0);
    for (const int goal : level.Goals) {
        boxAt[static_cast<std::size_t>(goal)] = 1;
    }
    for (const int start : level.StartBoxes) {
        target[static_cast<std::size_t>(start)] = !level.IsGoal(start);
    }
    std::vector<int> inside = level.Goals;
    std::vector<int> removed;
    TPuller puller(level);
    while (!inside.empty()) {
        int best = -1;
        int bestPulls = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < inside.size(); ++i) {
            boxAt[static_cast<std::size_t>(inside[i])] = 0;
            const int pulls = puller.Nearest(boxAt, inside[i], target);
            boxAt[static_cast<std::size_t>(inside[i])] = 1;
            if (pulls >= 0 && pulls < bestPulls) {
                best = static_cast<int>(i);
                bestPulls = pulls;
            }
        }
        if (best < 0) {
            break;
        }
        removed.push_back(inside[static_cast<std::size_t>(best)]);
        boxAt[static_cast<std::size_t>(inside[static_cast<std::size_t>(best)])] = 0;
        inside.erase(inside.begin() + best);
    }
    std::vector<int> order = inside;
    order.insert(order.end(), removed.rbegin(), removed.rend());
    return order;
}

} // namespace lodrin
