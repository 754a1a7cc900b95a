#pragma once

#include "Recog_/CellSignature.h"
#include "Recog_/RecogGrid.h"
#include "Recog_/RgbPicture.h"

#include <vector>

namespace lodrin {

// Signatures further apart than this (in SignatureDistance) are of different classes.
inline constexpr int ClassLimit = 26;

// The grid whose cells are compared, in picture pixels: cell (row, col) is the CellWidth x
// CellHeight block whose top-left pixel is (Left + col * CellWidth, Top + row * CellHeight).
// A frame ExtraWidth (ExtraHeight) pixels wider (taller) than its whole cells is divided in
// equal parts instead: a cell starts where its share of the frame does, to the nearest pixel,
// and is CellWidth x CellHeight pixels.
struct CellGrid {
    int Left = 0;
    int Top = 0;
    int CellWidth = 0;
    int CellHeight = 0;
    int Rows = 0;
    int Cols = 0;
    int ExtraWidth = 0;
    int ExtraHeight = 0;

    PictureRect Cell(int row, int col) const {
        return {ColStart(col), RowStart(row), CellWidth, CellHeight};
    }
    // The first pixel of column col (row row); Cols (Rows) gives the pixel past the frame.
    int ColStart(int col) const { return Left + col * CellWidth + Share(col, Cols, ExtraWidth); }
    int RowStart(int row) const { return Top + row * CellHeight + Share(row, Rows, ExtraHeight); }
    int CellCount() const { return Rows * Cols; }
    friend bool operator==(const CellGrid&, const CellGrid&) = default;

private:
    // The extra pixels before cell i of count, to the nearest pixel.
    static int Share(int i, int count, int extra) {
        if (extra == 0 || count <= 0) {
            return 0;
        }
        const int twice = 2 * i * extra;
        return twice >= 0 ? (twice + count) / (2 * count) : -((count - twice) / (2 * count));
    }
};

// The part of a cell that is compared: the cell less a tenth of its side (at least one pixel)
// on every side, where grid lines, bevel seams and compression fringes lie.
PictureRect InnerCell(const PictureRect& cell);

// The cells of a grid grouped into classes of cells that look alike in colour, bin by bin.
struct CellClasses {
    int Rows = 0;
    int Cols = 0;
    std::vector<CellSignature> Signatures; // per cell, row-major
    std::vector<int> ClassOf;              // per cell: its class, 0 .. ClassCount() - 1
    std::vector<CellSignature> Means;      // per class: the mean of its cells' signatures
    std::vector<int> Counts;               // per class: its cells

    int ClassCount() const { return static_cast<int>(Means.size()); }
    int ClassAt(int row, int col) const {
        return ClassOf[static_cast<std::size_t>(row * Cols + col)];
    }
    const CellSignature& SignatureAt(int row, int col) const {
        return Signatures[static_cast<std::size_t>(row * Cols + col)];
    }
};

// Groups the grid's cells: each cell joins the closest class whose first cell lies within
// ClassLimit (tried again up to a pixel off in each direction when it lies within the limit of
// none as it lies: a scaled picture drifts off the grid by fractions of a pixel), or starts a
// class; then every cell moves to the class whose mean it lies
// closest to, and classes whose means lie within the limit are joined. Classes are
// numbered in the order their first cells come, row by row. A grid whose cells have fewer
// than two pixels inside gives no classes.
CellClasses GroupCells(const RgbPicture& picture, const CellGrid& grid);

} // namespace lodrin
