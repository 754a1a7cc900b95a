#pragma once

#include "Recog_/CellClasses.h"
#include "Recog_/RgbPicture.h"
#include "board/TranslatableText.h"

#include <optional>
#include <string_view>

namespace lodrin {

// Smallest and largest cell the automatic grid looks for, in picture pixels.
inline constexpr int AutoGridMinCell = 8;
inline constexpr int AutoGridMaxCell = 128;

// The notice when the picture shows no grid the automatic grid can tell.
inline constexpr std::string_view NoGridMessage = LODRIN_TR_NOOP("Lodrin", "未找到网格");

// A grid of square cells found in a picture, in picture pixels: the first cell's top-left
// pixel, the side of a cell and the rows and columns of the board. A picture scaled by a
// factor that gives no whole number of pixels a cell has cells a fraction of a pixel wider or
// narrower than Cell: the frame is then ExtraWidth (ExtraHeight) pixels wider (taller) than
// its whole cells, and the cells divide it in equal parts.
struct AutoGrid {
    int Left = 0;
    int Top = 0;
    int Cell = 0;
    int Rows = 0;
    int Cols = 0;
    int ExtraWidth = 0;
    int ExtraHeight = 0;

    // The frame's width and height, and its last column and row of the board's pixels.
    int Width() const { return Cols * Cell + ExtraWidth; }
    int Height() const { return Rows * Cell + ExtraHeight; }
    int Right() const { return Left + Width() - 1; }
    int Bottom() const { return Top + Height() - 1; }
    // The grid's cells to compare.
    CellGrid Cells() const { return {Left, Top, Cell, Cell, Rows, Cols, ExtraWidth, ExtraHeight}; }
    friend bool operator==(const AutoGrid&, const AutoGrid&) = default;
};

// Finds the cell size and the board's extent in a screenshot: the period of the picture's
// edges across rows and columns gives the candidate sizes, the size whose cells repeat best
// (a tile is a copy of other tiles, a block of two tiles rarely is) is taken, and the board is
// the largest connected stretch of repeated cells bounded by edges on the grid lines, so that
// window decorations, tool bars and text around it stay out. When none of the strongest
// periods holds a board (a small board in a large window), weaker periods are tried. Where
// pieces drawn inside the tiles carry more edges than the tiles' sides, the phase whose edges
// run whole cells along the lines is the board's. A scaled picture whose lines lie a fraction
// of a pixel more or less than whole cells apart drifts off a grid of whole cells: its period
// is also looked for in 16ths of a pixel, and the board on those lines taken where they stand
// out more; the lines are fitted to the board's edges and the board looked for on them, and
// the frame found is divided in equal parts. Boards of 3 to 100 rows and columns; nothing when the
// picture shows no such grid.
std::optional<AutoGrid> FindAutoGrid(const RgbPicture& picture);

} // namespace lodrin
