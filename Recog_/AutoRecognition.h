#pragma once

#include "Recog_/CellClasses.h"
#include "Recog_/RecogGrid.h"
#include "Recog_/RgbPicture.h"

#include <vector>

namespace lodrin {

// A tile of the current skin the recognition compares classes with: its element ('-' for
// floor, '#', '$', '*', '.', '@', '+') and its picture at any size.
struct ReferenceTile {
    char Element = '-';
    RgbPicture Picture;
};

// The outcome of the automatic recognition: the classes of the grid's cells, the element each
// class shows, and the element of every cell ('-' for floor and for the outside of the level).
struct AutoRecognition {
    CellGrid Grid;
    CellClasses Classes;
    std::vector<char> ClassElement; // per class
    std::vector<char> Cells;        // per cell, row-major
    std::vector<int> Likeness;      // per cell: 0 .. 100, how close it lies to its class's mean
    bool WallsFound = false;        // a class of walls encloses the level
    int ReferenceNamedCells = 0;    // cells whose class a reference tile named

    char At(int row, int col) const {
        return Cells[static_cast<std::size_t>(row * Grid.Cols + col)];
    }
    int LikenessAt(int row, int col) const {
        return Likeness[static_cast<std::size_t>(row * Grid.Cols + col)];
    }
    // Boxes ('$', '*') and goals ('.', '*', '+') among the cells.
    int Boxes() const;
    int Goals() const;
};

// Recognises every cell of the grid: groups the cells into classes (GroupCells) and names
// each class. A class that looks like one of the reference tiles takes its element. The
// others are named from what the classes show: the walls are the class that encloses the
// largest part of the grid, everything reached from the grid's border without crossing a wall
// is outside, the floor is the commonest class inside; of the classes left, a goal differs
// from the floor on a small part of the cell, boxes and keepers on much of it, there is one
// keeper, and the boxes ('$') match the goals ('.', '+') in number, which also tells a box on a
// goal from a box. Where the looks and the counts fit more than one naming (a class of boxes
// and one of boxes on goals with as many cells each), the naming whose classes of one label
// look most alike is taken, unless its level is deadlocked before the first push. A grid
// without pixels to compare gives no classes and no cells.
AutoRecognition RecognizeCells(const RgbPicture& picture, const CellGrid& grid,
                               const std::vector<ReferenceTile>& references);
// The same, with the cells of the grid grouped already (GroupCells): one grouping serves the
// naming with several sets of reference tiles.
AutoRecognition NameCells(const CellGrid& grid, CellClasses classes,
                          const std::vector<ReferenceTile>& references);

} // namespace lodrin
