// The recognition state: new pictures, cell actions by tool and button, clearing, the visits
// of the window and the editor's side (take-over and mirror).

#include "Recog_/RecogState.h"

#include "SyntheticLevel.h"
#include "support/BoardText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lodrin {
namespace {

// A state holding a 420 x 300 screenshot of a small level: cells of 30 pixels from (15, 12).
class RecogStateTest : public ::testing::Test {
protected:
    const std::vector<std::string> rows = {"#######", "#-.$--#", "#-$*.-#", "#--@--#", "#######"};
    TRecogState state;

    void SetUp() override {
        ASSERT_TRUE(state.OpenPicture(test::PaintLevel(rows, 30, 15, 12, 420, 300)));
        state.Frame.SetValue(FrameBox::Left, 15);
        state.Frame.SetValue(FrameBox::Top, 12);
        state.Frame.SetValue(FrameBox::Right, 15 + 7 * 30 - 1);
        state.Frame.SetValue(FrameBox::Bottom, 12 + 5 * 30 - 1);
        state.Frame.SetValue(FrameBox::RowHeight, 30);
        state.Frame.SetValue(FrameBox::ColWidth, 30);
        ASSERT_EQ(state.Grid().Rows, 5);
        ASSERT_EQ(state.Grid().Cols, 7);
    }

    void Left(int r, int c, RecogTool tool, bool manual = false) {
        state.CellAction(r, c, RecogButton::Left, tool, manual);
    }
    std::string Snapshot() const { return state.Results.SnapshotText(state.Grid()); }
    char At(int r, int c) const { return state.Results.RecogMap.At(r, c); }
};

TEST_F(RecogStateTest, NewPictureResetsZoomFrameAndRecognition) {
    Left(0, 0, RecogTool::ToolWall);
    state.CycleZoom();
    const CellFeatures sample = state.SampleFeatures;
    EXPECT_TRUE(state.HasSample);
    const auto version = state.PictureVersion();
    EXPECT_FALSE(state.OpenPicture(RgbPicture())); // refused: nothing changes
    EXPECT_EQ(state.ZoomFactor(), 2);
    EXPECT_EQ(At(0, 0), '#');
    ASSERT_TRUE(state.OpenPicture(RgbPicture(800, 600)));
    EXPECT_EQ(state.PictureVersion(), version + 1);
    EXPECT_EQ(state.ZoomFactor(), 1);
    EXPECT_EQ(state.Frame.Values(), (FrameValues{50, 50, 750, 550, 50, 50}));
    EXPECT_EQ(state.Results.RecogMap, RecogCharGrid{});
    EXPECT_TRUE(state.Results.UndoList.empty());
    EXPECT_EQ(state.SampleFeatures, sample); // the sample stays until the next sweep
    ASSERT_TRUE(state.CapturePicture(RgbPicture(1920, 1080)));
    EXPECT_EQ(state.Frame.Box(FrameBox::Bottom).Minimum, 51);
}

TEST_F(RecogStateTest, SweepMarksAKindAndOneUndoRemovesItAll) {
    Left(1, 2, RecogTool::ToolGoal);
    EXPECT_EQ(state.SampleCell, (DisplayRect{75, 42, 105, 72}));
    EXPECT_EQ(Snapshot(), "-------\n--.----\n----.--\n-------\n-------");
    EXPECT_EQ(state.SamplePattern, PatternPicture(state.SampleFeatures.Pattern));
    EXPECT_EQ(state.SamplePatchRect(), (PictureRect{77, 44, 26, 26}));
    Left(0, 0, RecogTool::ToolWall);
    EXPECT_EQ(state.Counts(), (RecogCounts{0, 2}));
    EXPECT_EQ(state.Results.UndoList.size(), 2u);
    ASSERT_TRUE(state.Undo());
    EXPECT_EQ(Snapshot(), "-------\n--.----\n----.--\n-------\n-------");
    ASSERT_TRUE(state.Redo());
    EXPECT_EQ(At(4, 6), '#');
}

TEST_F(RecogStateTest, ElementToolsWithAndWithoutManualEditing) {
    Left(1, 3, RecogTool::ToolBox); // a sweep: both plain boxes
    EXPECT_EQ(At(2, 2), '$');
    Left(1, 3, RecogTool::ToolGoal); // a recognised cell: only this one changes, no sweep
    EXPECT_EQ(At(1, 3), '.');
    EXPECT_EQ(At(1, 2), '-');
    Left(0, 0, RecogTool::ToolWall, true);
    EXPECT_EQ(At(0, 0), '#');
    EXPECT_EQ(At(0, 1), '-'); // manual: one cell
    Left(0, 0, RecogTool::ToolWall, true);
    EXPECT_EQ(At(0, 0), '-');
    Left(2, 2, RecogTool::ToolWall, true);
    EXPECT_EQ(At(2, 2), '#');
}

TEST_F(RecogStateTest, OtherButtonsEraseAndEveryActionPushesASnapshot) {
    Left(3, 3, RecogTool::ToolPlayer);
    EXPECT_EQ(state.Results.RecogKeeperCell, (RecogCell{3, 3}));
    const std::string before = Snapshot();
    state.CellAction(0, 0, RecogButton::Right, RecogTool::ToolWall, false); // '-': no change
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(state.Results.UndoList.size(), 2u);
    ASSERT_TRUE(state.Undo());
    EXPECT_EQ(Snapshot(), before);
    state.CellAction(3, 3, RecogButton::Middle, RecogTool::ToolGoal, true);
    EXPECT_EQ(At(3, 3), '-');
    EXPECT_TRUE(state.Results.RecogKeeperCell.IsNone());
    Left(3, 3, RecogTool::ToolPlayer);
    Left(3, 3, RecogTool::ToolErase);
    EXPECT_EQ(At(3, 3), '-');
    EXPECT_TRUE(state.Results.RecogKeeperCell.IsNone());
}

TEST_F(RecogStateTest, KeeperOverwrittenByABoxIsGone) {
    Left(3, 3, RecogTool::ToolPlayer);
    Left(3, 3, RecogTool::ToolBox); // not '-': the cell becomes a box, the keeper goes
    EXPECT_EQ(At(3, 3), '$');
    Left(1, 1, RecogTool::ToolPlayer);
    EXPECT_EQ(At(3, 3), '$');
    EXPECT_EQ(At(1, 1), '@');
    ASSERT_TRUE(state.Undo()); // back to no keeper, then a placement changes one cell only
    const std::string before = Snapshot();
    Left(2, 4, RecogTool::ToolPlayer);
    std::string expected = before;
    expected[2 * 8 + 4] = '@';
    EXPECT_EQ(Snapshot(), expected);
}

TEST_F(RecogStateTest, IgnoredActions) {
    Left(5, 0, RecogTool::ToolWall); // below the grid
    Left(0, 0, RecogTool::ToolFrame);
    EXPECT_TRUE(state.Results.UndoList.empty());
    TRecogState empty;
    empty.CellAction(0, 0, RecogButton::Left, RecogTool::ToolWall, true);
    EXPECT_EQ(empty.Results.RecogMap, RecogCharGrid{});
    EXPECT_FALSE(empty.XsbText());
    EXPECT_FALSE(empty.Undo());
    int asked = 0;
    EXPECT_FALSE(empty.Clear([&](std::string_view) { return ++asked, true; }));
    EXPECT_EQ(asked, 0);
}

TEST_F(RecogStateTest, ClearAsksAndCanBeUndone) {
    Left(0, 0, RecogTool::ToolWall);
    std::vector<std::string> asked;
    EXPECT_FALSE(state.Clear([&](std::string_view q) { return asked.emplace_back(q), false; }));
    EXPECT_EQ(asked, (std::vector<std::string>{"清空已做的全部识别，确定吗？"}));
    EXPECT_EQ(At(0, 0), '#');
    EXPECT_TRUE(state.Clear([](std::string_view) { return true; }));
    EXPECT_EQ(state.Results.RecogMap, RecogCharGrid{});
    EXPECT_EQ(state.Results.SimilarityMap, SimilarityGrid{});
    EXPECT_TRUE(state.Undo());
    EXPECT_EQ(At(0, 0), '#');
    EXPECT_EQ(*state.XsbText(), "#######\n#-----#\n#-----#\n#-----#\n#######\n");
}

TEST_F(RecogStateTest, VisitsKeepOrRestoreTheFrameAndTheFlag) {
    state.RecognizedLevelInForce = true;
    state.BeginVisit();
    EXPECT_FALSE(state.RecognizedLevelInForce);
    state.Frame.SetValue(FrameBox::ColWidth, 40);
    state.OpenPicture(RgbPicture(900, 700));
    state.DeclineVisit();
    EXPECT_EQ(state.Frame.Values(), (FrameValues{15, 12, 224, 161, 30, 30}));
    EXPECT_TRUE(state.RecognizedLevelInForce);
    EXPECT_EQ(state.Picture().Width(), 900); // the new picture stays

    state.BeginVisit();
    state.AcceptVisit();
    EXPECT_TRUE(state.RecognizedLevelInForce);

    TRecogState fresh; // nothing saved above 0: the default frame of the current picture
    fresh.BeginVisit();
    fresh.OpenPicture(RgbPicture(800, 600));
    fresh.Frame.SetValue(FrameBox::Left, 300);
    fresh.DeclineVisit();
    EXPECT_EQ(fresh.Frame.Values(), (FrameValues{50, 50, 750, 550, 50, 50}));
    EXPECT_FALSE(fresh.RecognizedLevelInForce);
}

TEST_F(RecogStateTest, EditorTakesOverAllCellsAndMirrorsItsBoard) {
    Left(0, 0, RecogTool::ToolWall);
    Left(3, 3, RecogTool::ToolPlayer);
    state.Results.RecogMap.At(60, 70) = '$'; // from an earlier, larger frame
    Board board = test::BoardFromRows({"...."});
    const std::optional<ColRow> keeper = state.ReadIntoBoard(board);
    EXPECT_EQ(keeper, (ColRow{4, 4}));
    EXPECT_EQ(board.At(0, 1), Wall);
    EXPECT_EQ(board.At(0, 3), Wall); // the old goals are gone
    EXPECT_EQ(board.At(60, 70), Box);

    const Board edited = test::BoardFromRows({"#####", "#@$.#", "#####"});
    state.Mirror(edited, {2, 2}); // no level in force: nothing mirrored
    EXPECT_EQ(At(1, 1), '-');
    state.AcceptVisit();
    state.Mirror(edited, {2, 2});
    EXPECT_EQ(state.Results.SnapshotText({3, 6}), "#####-\n#@$.#-\n#####-");
    EXPECT_EQ(At(60, 70), '-');
    EXPECT_EQ(state.Results.RecogKeeperCell, (RecogCell{1, 1}));

    Board noKeeper = edited;
    noKeeper.Set(1, 1, Floor); // the keeper erased: no keeper cell is left pointing there
    state.Mirror(noKeeper, {2, 2});
    EXPECT_TRUE(state.Results.RecogKeeperCell.IsNone());
    noKeeper.Set(1, 3, PlayerOnGoal); // a keeper the recorded position does not know
    state.Mirror(noKeeper, {2, 2});
    EXPECT_EQ(state.Results.RecogKeeperCell, (RecogCell{3, 1}));

    state.EndForce();
    state.Mirror(test::BoardFromRows({"$"}), {});
    EXPECT_EQ(At(0, 0), '#');
}

} // namespace
} // namespace lodrin

namespace lodrin {
namespace {

// The automatic grid sets the frame as typed values would, from a frame far off.
TEST_F(RecogStateTest, AutoFrameSetsTheFrameFoundInThePicture) {
    state.Frame.SetValue(FrameBox::Left, 300);
    state.Frame.SetValue(FrameBox::RowHeight, 50);
    const std::optional<AutoGrid> grid = state.AutoFrame();
    ASSERT_TRUE(grid.has_value());
    EXPECT_EQ(*grid, (AutoGrid{15, 12, 30, 5, 7}));
    EXPECT_EQ(state.Frame.Values(),
              (FrameValues{15, 12, 15 + 7 * 30 - 1, 12 + 5 * 30 - 1, 30, 30}));
    EXPECT_EQ(state.Grid().Rows, 5);
    EXPECT_EQ(state.Grid().Cols, 7);
}

// Cells smaller than the smallest row height are shown at a larger zoom.
TEST(RecogStateAuto, SmallCellsRaiseTheZoom) {
    TRecogState state;
    ASSERT_TRUE(
        state.OpenPicture(test::PaintLevel(test::RandomLayout(9, 12, 4), 8, 6, 9, 140, 110)));
    ASSERT_TRUE(state.AutoFrame().has_value());
    EXPECT_EQ(state.ZoomFactor(), 2);
    EXPECT_EQ(state.Frame.Values(),
              (FrameValues{12, 18, 12 + 12 * 16 - 1, 18 + 9 * 16 - 1, 16, 16}));
}

// A picture scaled by one and a half across and a shade more down: the rows lie a third of a
// pixel further apart than whole cells, five pixels over the board. The frame covers the
// board, the next whole row height gives its rows, and the recognition cuts the rows as equal
// parts of the frame: every cell right.
TEST(RecogStateAuto, ScaledPictureIsCutAsTheFrameFound) {
    const std::vector<std::string> rows = test::TallLevelRows();
    TRecogState state;
    ASSERT_TRUE(state.OpenPicture(test::ScaledTallLevel(rows)));
    const std::optional<AutoGrid> grid = state.AutoFrame();
    ASSERT_TRUE(grid.has_value());
    EXPECT_EQ(grid->Cell, 48);
    EXPECT_EQ(grid->ExtraWidth, 0);
    EXPECT_NEAR(grid->Height(), 17 * 32 * 891.0 / 590, 1);
    EXPECT_EQ(state.Frame.RowHeight(), 49);
    EXPECT_EQ(state.Grid().Rows, 17);
    EXPECT_EQ(state.Grid().Cols, 9);
    ASSERT_TRUE(state.AutoRecognize({}).has_value());
    std::string want;
    for (const std::string& row : rows) {
        want += (want.empty() ? "" : "\n") + row;
    }
    EXPECT_EQ(state.Results.SnapshotText(state.Grid()), want);

    // The display's cells are the cut's: the last row starts where the drawn one does (row 16
    // of 32 pixels from 16, scaled by 891 / 590), past its whole-pixel place by a fifth of a
    // cell. A point just inside it is in row 16, at the whole row height it was in row 15.
    const DisplayCells cells = state.Cells();
    EXPECT_EQ(cells.Lines, grid->Cells());
    EXPECT_NEAR(cells.RowLine(16), (16 + 16 * 32) * 891.0 / 590, 1);
    EXPECT_EQ(cells.RowLine(17), state.Frame.Bottom() + 1);
    const int y = cells.RowLine(16) + 1;
    ASSERT_EQ((y - state.Frame.Top()) / state.Frame.RowHeight(), 15);
    EXPECT_EQ(state.CellInFrame(8 * 48 + 40, y), (RecogCell{8, 16}));
    state.CellAction(16, 8, RecogButton::Left, RecogTool::ToolWall, true);
    EXPECT_EQ(state.SampleCell, cells.Cell(16, 8));

    // A frame changed by a value box is cut at its whole row height, as typed; the frame the
    // automatic grid set, once back, is cut as the recognition cuts it again.
    state.Frame.StepBox(FrameBox::RowHeight, 1);
    EXPECT_EQ(state.Cells(), TypedCells(state.Frame));
    EXPECT_EQ(state.CellInFrame(8 * 48 + 40, y),
              (RecogCell{8, (y - state.Frame.Top()) / state.Frame.RowHeight()}));
    state.Frame.StepBox(FrameBox::RowHeight, -1);
    EXPECT_EQ(state.Cells(), cells);
}

// The sweep on the same scaled picture, framed by the automatic grid: a wall picked as the
// sample finds every wall, down to the last row, where whole row heights would compare patches
// up to a fifth of a cell off their cells.
TEST(RecogStateAuto, SweepOnAScaledPictureComparesTheCellsAsCut) {
    std::vector<std::string> rows = test::TallLevelRows();
    rows[5] = rows[15] = "#-------#";
    TRecogState state;
    ASSERT_TRUE(state.OpenPicture(test::ScaledTallLevel(rows)));
    ASSERT_TRUE(state.AutoFrame().has_value());
    ASSERT_EQ(state.Grid().Rows, 17);
    // The sweep's measure still sees each row's sub-pixel phase: the side walls match their
    // sample by 55 to 97 where they are cut, by 22 to 37 past row 1 at whole row heights; the
    // floor by 20 to 31.
    state.Settings.Threshold = 50;
    state.CellAction(0, 0, RecogButton::Left, RecogTool::ToolWall, false);
    std::string want;
    for (const std::string& row : rows) {
        std::string walls = row;
        std::replace_if(
            walls.begin(), walls.end(), [](char ch) { return ch != '#'; }, '-');
        want += (want.empty() ? "" : "\n") + walls;
    }
    EXPECT_EQ(state.Results.SnapshotText(state.Grid()), want);
}

// The cut of 3 x 5 cells of 10 picture pixels from (3, 2), the frame 2 pixels wider and 1 less
// tall than whole cells, on the display at zoom 2: its cells run from line to line, and a
// point belongs to the cell whose lines hold it.
TEST(RecogDisplayCells, CutCellsAndPoints) {
    const DisplayCells cut{CellGrid{3, 2, 10, 10, 3, 5, 2, -1}, 2};
    EXPECT_EQ(cut.Cell(0, 0), (DisplayRect{6, 4, 26, 24}));
    EXPECT_EQ(cut.Cell(1, 2), (DisplayRect{48, 24, 68, 42}));
    EXPECT_EQ(cut.Cell(2, 4), (DisplayRect{90, 42, 110, 62}));
    struct Case {
        int x, y;
        std::optional<RecogCell> cell;
    };
    const Case cases[] = {
        {6, 4, RecogCell{0, 0}},   {25, 23, RecogCell{0, 0}},  {26, 24, RecogCell{1, 1}},
        {47, 41, RecogCell{1, 1}}, {48, 42, RecogCell{2, 2}},  {109, 61, RecogCell{4, 2}},
        {5, 30, std::nullopt},     {110, 30, std::nullopt},    {30, 62, std::nullopt},
        {-3, -1, std::nullopt},    {4000, 4000, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cut.CellAt(c.x, c.y), c.cell) << c.x << ", " << c.y;
    }
    EXPECT_EQ(cut.ColAt(5), -1);
    EXPECT_EQ(cut.ColAt(110), 5);
    EXPECT_EQ(cut.RowAt(62), 3);
}

// A typed frame (800 x 600, cells of 50 from (50, 50) to (750, 550)): a release acts inside
// the frame only, the pointer finds the cells of the extra row and column past it.
TEST(RecogDisplayCells, TypedFrameCellsAndPoints) {
    TRecogState state;
    ASSERT_TRUE(state.OpenPicture(RgbPicture(800, 600)));
    EXPECT_EQ(state.Cells(), TypedCells(state.Frame));
    EXPECT_EQ(state.Cells().Cell(10, 14), (DisplayRect{750, 550, 800, 600}));
    EXPECT_EQ(state.CellInFrame(99, 149), (RecogCell{0, 1}));
    EXPECT_FALSE(state.CellInFrame(750, 300));                  // right border excluded
    EXPECT_EQ(state.CellInGrid(760, 560), (RecogCell{14, 10})); // the extra row and column
    EXPECT_FALSE(state.CellInGrid(49, 60));                     // left of the frame
    EXPECT_FALSE(state.CellInGrid(800, 60));                    // past the last column
}

TEST(RecogStateAuto, NoGridLeavesTheFrameAlone) {
    TRecogState state;
    EXPECT_FALSE(state.AutoFrame().has_value());
    ASSERT_TRUE(state.OpenPicture(RgbPicture(300, 200)));
    const FrameValues before = state.Frame.Values();
    EXPECT_FALSE(state.AutoFrame().has_value());
    EXPECT_EQ(state.Frame.Values(), before);
}

// The automatic recognition writes the level with one undo step; a click then relabels the
// clicked cell's whole class, until the frame changes.
TEST_F(RecogStateTest, AutoRecognitionAndClassRelabelling) {
    Left(0, 0, RecogTool::ToolWall, true);
    const std::string before = Snapshot();
    ASSERT_TRUE(state.AutoRecognize({}).has_value());
    EXPECT_EQ(Snapshot(), "#######\n#-.$--#\n#-$*.-#\n#--@--#\n#######");
    EXPECT_EQ(state.Results.RecogKeeperCell, (RecogCell{3, 3}));
    EXPECT_EQ(state.Results.SimilarityMap.At(1, 3), 100);
    ASSERT_TRUE(state.Undo());
    EXPECT_EQ(Snapshot(), before);
    ASSERT_TRUE(state.Redo());

    Left(1, 3, RecogTool::ToolBoxOnGoal); // both boxes become boxes on goals
    EXPECT_EQ(Snapshot(), "#######\n#-.*--#\n#-**.-#\n#--@--#\n#######");
    Left(1, 2, RecogTool::ToolErase); // both goals erased
    EXPECT_EQ(Snapshot(), "#######\n#--*--#\n#-**--#\n#--@--#\n#######");
    state.CellAction(0, 0, RecogButton::Right, RecogTool::ToolWall, false); // one cell only
    EXPECT_EQ(At(0, 0), '-');
    EXPECT_EQ(At(0, 1), '#');
    Left(1, 1, RecogTool::ToolWall, true); // manual editing: one cell
    EXPECT_EQ(At(1, 1), '#');
    EXPECT_EQ(At(1, 4), '-');
    ASSERT_TRUE(state.Undo());
    ASSERT_TRUE(state.Undo());
    ASSERT_TRUE(state.Undo());
    EXPECT_EQ(Snapshot(), "#######\n#-.*--#\n#-**.-#\n#--@--#\n#######");

    state.Frame.SetValue(FrameBox::Right, 15 + 7 * 30 + 5); // same grid, another frame
    EXPECT_EQ(state.CurrentClasses(), nullptr);
    Left(2, 4, RecogTool::ToolBox); // a goal cell: only it becomes a box
    EXPECT_EQ(At(2, 4), '$');
    EXPECT_EQ(At(1, 2), '.');
}

} // namespace
} // namespace lodrin
