#include "Recog_/LevelRecognition.h"

#include <algorithm>
#include <utility>

namespace lodrin {

LevelRecognition RecognizeLevel(const RgbPicture& picture,
                                const std::vector<ReferenceTile>& references) {
    return RecognizeLevel(picture, std::vector<std::vector<ReferenceTile>>{references});
}

LevelRecognition RecognizeLevel(const RgbPicture& picture,
                                const std::vector<std::vector<ReferenceTile>>& referenceSets) {
    LevelRecognition level;
    const std::optional<AutoGrid> grid = FindAutoGrid(picture);
    if (!grid) {
        level.Problem = NoGridMessage;
        return level;
    }
    level.Grid = *grid;
    const CellGrid cells = grid->Cells();
    // The cells are grouped once; each set of reference tiles names the same classes.
    const CellClasses classes = GroupCells(picture, cells);
    for (std::size_t k = 0; k < std::max<std::size_t>(referenceSets.size(), 1); ++k) {
        AutoRecognition named =
            NameCells(cells, classes,
                      referenceSets.empty() ? std::vector<ReferenceTile>() : referenceSets[k]);
        if (k == 0 || named.ReferenceNamedCells > level.Cells.ReferenceNamedCells) {
            level.Cells = std::move(named);
        }
    }
    if (level.Cells.Grid.Rows == 0) {
        level.Problem = NoGridMessage;
        return level;
    }
    for (int r = 0; r < grid->Rows; ++r) {
        for (int c = 0; c < grid->Cols; ++c) {
            level.Xsb.push_back(level.Cells.At(r, c));
        }
        level.Xsb.push_back('\n');
    }
    level.CountsDiffer = level.Cells.Boxes() != level.Cells.Goals();
    return level;
}

} // namespace lodrin
