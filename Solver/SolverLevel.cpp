#include "Solver/SolverLevel.h"

#include "board/Board.h"

#include <algorithm>

namespace lodrin {

namespace {

constexpr std::array<int, 4> RowStep = {0, -1, 0, 1};
constexpr std::array<int, 4> ColStep = {-1, 0, 1, 0};

// The keeper's area flooded from `keeper`: every grid cell that is not a wall or
// outside, reached through boxes as well. False when it touches the board's end.
bool FloodKeeperArea(int rows, int cols, std::span<const TrialCode> cells, int keeper,
                     std::vector<std::uint8_t>& inArea) {
    inArea.assign(cells.size(), 0);
    std::vector<int> queue{keeper};
    inArea[static_cast<std::size_t>(keeper)] = 1;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int cell = queue[head];
        const int row = cell / cols;
        const int col = cell % cols;
        for (int dir = 0; dir < 4; ++dir) {
            const int r = row + RowStep[dir];
            const int c = col + ColStep[dir];
            if (r < 0 || r >= rows || c < 0 || c >= cols) {
                return false;
            }
            const int next = r * cols + c;
            const TrialCode code = cells[static_cast<std::size_t>(next)];
            if (code == TrialCode::Nothing) {
                return false;
            }
            if (code == TrialCode::Wall || inArea[static_cast<std::size_t>(next)]) {
                continue;
            }
            inArea[static_cast<std::size_t>(next)] = 1;
            queue.push_back(next);
        }
    }
    return true;
}

// Numbers the area's squares and links their neighbours.
void NumberSquares(SolverLevel& level, std::span<const TrialCode> cells,
                   const std::vector<std::uint8_t>& inArea) {
    level.SquareOf.assign(cells.size(), NoSquare);
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        if (inArea[cell]) {
            level.SquareOf[cell] = static_cast<int>(level.GridOf.size());
            level.GridOf.push_back(static_cast<int>(cell));
        }
    }
    const int count = level.SquareCount();
    level.Neighbours.assign(static_cast<std::size_t>(count) * 4, NoSquare);
    level.GoalAt.assign(static_cast<std::size_t>(count), 0);
    for (int square = 0; square < count; ++square) {
        const int cell = level.GridOf[static_cast<std::size_t>(square)];
        const int row = cell / level.Cols;
        const int col = cell % level.Cols;
        for (int dir = 0; dir < 4; ++dir) {
            const int next = (row + RowStep[dir]) * level.Cols + col + ColStep[dir];
            level.Neighbours[static_cast<std::size_t>(square * 4 + dir)] =
                level.SquareOf[static_cast<std::size_t>(next)];
        }
        const TrialCode code = cells[static_cast<std::size_t>(cell)];
        if (IsGoalCode(code)) {
            level.GoalAt[static_cast<std::size_t>(square)] = 1;
            level.Goals.push_back(square);
        }
        if (IsBoxCode(code)) {
            level.StartBoxes.push_back(square);
        }
    }
}

} // namespace

SolverLevelRead ReadSolverLevel(int rows, int cols, std::span<const TrialCode> cells) {
    SolverLevelRead read;
    if (rows > BoardSize || cols > BoardSize) {
        read.Problem = LevelProblem::TooLarge;
        return read;
    }
    const std::size_t cellCount =
        rows > 0 && cols > 0 ? static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols) : 0;
    cells = cells.first(std::min(cells.size(), cellCount));
    int keeper = NoSquare;
    int keepers = 0;
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        if (IsKeeperCode(cells[cell])) {
            keeper = static_cast<int>(cell);
            ++keepers;
        }
    }
    if (keepers != 1) {
        read.Problem = keepers == 0 ? LevelProblem::NoKeeper : LevelProblem::SeveralKeepers;
        return read;
    }
    std::vector<std::uint8_t> inArea;
    if (!FloodKeeperArea(rows, cols, cells, keeper, inArea)) {
        read.Problem = LevelProblem::OpenBorder;
        return read;
    }
    SolverLevel& level = read.Level;
    level.Rows = rows;
    level.Cols = cols;
    NumberSquares(level, cells, inArea);
    level.StartKeeper = level.SquareOf[static_cast<std::size_t>(keeper)];
    if (level.Goals.size() != level.StartBoxes.size()) {
        read.Problem = LevelProblem::BoxGoalCount;
    }
    return read;
}

SolverLevelRead ReadSolverLevel(const std::vector<std::string>& rows) {
    std::size_t width = 0;
    for (const std::string& row : rows) {
        width = std::max(width, row.size());
    }
    if (rows.size() > BoardSize || width > BoardSize) {
        SolverLevelRead read;
        read.Problem = LevelProblem::TooLarge;
        return read;
    }
    std::vector<TrialCode> cells(rows.size() * width, TrialCode::Nothing);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            cells[r * width + c] = TrialCodeOfXsb(rows[r][c]);
        }
    }
    return ReadSolverLevel(static_cast<int>(rows.size()), static_cast<int>(width), cells);
}

} // namespace lodrin
