#pragma once

#include "Solver/DeadlockHints.h"
#include "board/TranslatableText.h"
#include "board/TrialCode.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace lodrin {

inline constexpr std::string_view DeadlockMessage = LODRIN_TR_NOOP("Lodrin", "死锁！");

// The trial field's deadlock hints in forward play: the dead squares of the level
// (squares from which a box can never reach a goal), and after moves that pushed
// boxes the boxes of a deadlock they left, marked until the next move. Cells are
// trial cell indices.
class TTrialDeadlock {
public:
    // Takes the walls and goals of a handed-over board; a board the hints cannot look
    // at (no keeper or several, an area that is not closed, no goal) gets no hints.
    void SetLevel(int rows, int cols, std::span<const TrialCode> cells);
    // No level: no dead squares, no deadlocks.
    void Clear();
    bool HasLevel() const { return Hints_ != nullptr; }

    bool IsDead(int cell) const { return Flag(Dead_, cell); }

    // Looks at the position after moves that pushed boxes onto pushedBoxCells. True,
    // with the deadlock's boxes marked, when it can no longer be solved.
    bool Check(std::span<const TrialCode> cells, std::span<const int> pushedBoxCells);
    // Whether a box of the deadlock found last stands on the cell.
    bool IsDeadlocked(int cell) const { return Flag(Deadlocked_, cell); }
    const std::vector<int>& DeadlockedCells() const { return DeadlockedCells_; }
    // Drops the marks of the deadlock (a move was played or taken back).
    void DropDeadlock();

private:
    static bool Flag(const std::vector<std::uint8_t>& flags, int cell) {
        return cell >= 0 && static_cast<std::size_t>(cell) < flags.size() &&
               flags[static_cast<std::size_t>(cell)] != 0;
    }

    std::unique_ptr<TDeadlockHints> Hints_; // none without a level
    std::vector<std::uint8_t> Dead_;        // per cell
    std::vector<std::uint8_t> Deadlocked_;  // per cell
    std::vector<int> DeadlockedCells_;
};

// Where the boxes pushed by forward moves stand after them, one cell per box however
// often it was pushed: moves are recorded moves (upper case for pushes), keeper the
// keeper's cell after them, on a board of cols columns and cellCount cells.
std::vector<int> PushedBoxCells(std::string_view moves, int keeper, int cols, int cellCount);

} // namespace lodrin
