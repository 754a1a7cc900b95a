#include "TrialUnit/TrialHandOver.h"

#include "board/CellCode.h"
#include "board/LevelText.h"
#include "board/TranslatableText.h"
#include "board/TrialCode.h"
#include "board/WorkGrid.h"

namespace lodrin {

TrialHandOver HandOverToTrial(const Board& board) {
    TrialHandOver out;
    TWorkGrid grid;
    grid.Load(board);
    if (grid.KeeperCount() != 1) {
        out.Error = WrongKeeperCountMessage;
        return out;
    }
    const TWorkGrid::FillResult area = grid.FloodFromKeeper();
    if (!area.Closed) {
        out.Error = OpenAreaMessage;
        return out;
    }
    // The area lies in grid rows and columns 2..99, so the grown box stays on the board.
    TrialBoard& trial = out.Board;
    trial.Rows = area.Bottom - area.Top + 3;
    trial.Cols = area.Right - area.Left + 3;
    trial.Boxes = area.Boxes;
    trial.Top = area.Top - 2;
    trial.Left = area.Left - 2;
    for (int r = 0; r < trial.Rows; ++r) {
        for (int c = 0; c < trial.Cols; ++c) {
            trial.Cells[static_cast<std::size_t>(r * trial.Cols + c)] =
                TrialCodeOfXsb(grid.At(area.Top - 1 + r, area.Left - 1 + c));
        }
    }
    return out;
}

BoardCell TrialOffsetInLevelText(const Board& board, BoardCell origin) {
    const BoundingBox bounds = LevelBounds(board);
    if (bounds.IsEmpty()) {
        return {};
    }
    return {origin.Row - bounds.Top, origin.Col - bounds.Left};
}

TrialStartLevel StartLevelOf(const Board& board, const TMapNode& node, BoardCell origin) {
    return {MakeLevelText(board, node), TrialOffsetInLevelText(board, origin)};
}

std::string_view TrialCaption(PlayMode mode) {
    return IsReverse(mode) ? LODRIN_TR_NOOP("Lodrin", "逆推演炼场")
                           : LODRIN_TR_NOOP("Lodrin", "正推演炼场");
}

} // namespace lodrin
