#pragma once

#include "Recog_/CellClasses.h"
#include "Recog_/RecogFrame.h"
#include "Recog_/RecogGrid.h"

#include <algorithm>
#include <optional>

namespace lodrin {

// Where the grid's cells lie on the display. A typed frame's lines lie whole row heights and
// column widths apart; while the automatic grid's cut is in force they lie where that cut
// divides the frame, enlarged by the zoom, so that the cell drawn and clicked is the cell the
// recognition compared.
struct DisplayCells {
    CellGrid Lines; // the lines, in units of Scale display pixels
    int Scale = 1;

    int Rows() const { return Lines.Rows; }
    int Cols() const { return Lines.Cols; }
    // The display x of the left side of column col, and the y of the top of row row; Cols
    // (Rows) gives the side past the last column (row).
    int ColLine(int col) const { return Scale * Lines.ColStart(col); }
    int RowLine(int row) const { return Scale * Lines.RowStart(row); }
    // The display rectangle of cell (row, col): from its lines to the next ones.
    DisplayRect Cell(int row, int col) const {
        return {ColLine(col), RowLine(row), ColLine(col + 1), RowLine(row + 1)};
    }
    // The column (row) whose cells hold display x (y): -1 before the first, Cols (Rows) past
    // the last; -1 when the cells have no width (height).
    int ColAt(int x) const {
        return Lines.CellWidth > 0 ? SpanAt(x, Lines.Left, Lines.CellWidth, Lines.Cols,
                                            [this](int col) { return Lines.ColStart(col); })
                                   : -1;
    }
    int RowAt(int y) const {
        return Lines.CellHeight > 0 ? SpanAt(y, Lines.Top, Lines.CellHeight, Lines.Rows,
                                             [this](int row) { return Lines.RowStart(row); })
                                    : -1;
    }
    // The cell under display point (x, y) within the rows x cols grid.
    std::optional<RecogCell> CellAt(int x, int y) const {
        const int col = ColAt(x);
        const int row = RowAt(y);
        if (col < 0 || col >= Cols() || row < 0 || row >= Rows()) {
            return std::nullopt;
        }
        return RecogCell{col, row};
    }
    friend bool operator==(const DisplayCells&, const DisplayCells&) = default;

private:
    // The span among count spans, starting at start(0) .. start(count - 1) and ending at
    // start(count), that holds display coordinate d; the search starts where spans of step
    // units would put it.
    template <class Start>
    int SpanAt(int d, int first, int step, int count, const Start& start) const {
        const int u = d >= 0 ? d / Scale : -((Scale - 1 - d) / Scale); // rounded down
        if (count <= 0 || u < start(0)) {
            return -1;
        }
        if (u >= start(count)) {
            return count;
        }
        int i = std::clamp((u - first) / step, 0, count - 1);
        while (start(i) > u) {
            --i;
        }
        while (start(i + 1) <= u) {
            ++i;
        }
        return i;
    }
};

// The cells of a typed frame: whole row heights and column widths from its top-left corner.
inline DisplayCells TypedCells(const TRecogFrame& frame) {
    return {CellGrid{frame.Left(), frame.Top(), frame.ColWidth(), frame.RowHeight(), frame.Rows(),
                     frame.Cols()},
            1};
}

} // namespace lodrin
