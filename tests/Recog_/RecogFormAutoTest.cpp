// The recognition window's automatic grid and automatic recognition: their buttons and keys,
// the frame they set, the level they write with one undo step, and the class relabelling.

#include "RecogFormFixture.h"

#include "Recog_/CellSignature.h"
#include "board/CellCode.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QToolButton>

#include <cmath>

namespace lodrin {
namespace {

class RecogAutoFixture : public test::RecogFormFixture {
protected:
    // Cells of 30 pixels from (15, 12) on a 420 x 300 picture.
    void OpenLevel(const std::vector<std::string>& rows) {
        OpenPicture(test::PaintLevel(rows, 30, 15, 12, 420, 300));
    }
    QPoint Centre(int row, int col) const { return {15 + 30 * col + 15, 12 + 30 * row + 15}; }
    char At(int row, int col) const { return recog.Results.RecogMap.At(row, col); }
};

const std::vector<std::string> Level = {"#######", "#-.$--#", "#-$*.-#", "#--@--#", "#######"};

TEST_F(RecogAutoFixture, ButtonsSayTheirKeys) {
    EXPECT_EQ(form->sb_AutoGrid->text(), QStringLiteral("自动网格"));
    EXPECT_EQ(form->sb_AutoRecog->text(), QStringLiteral("自动识别"));
    EXPECT_TRUE(form->sb_AutoGrid->toolTip().endsWith(QStringLiteral("【A】")));
    EXPECT_TRUE(form->sb_AutoRecog->toolTip().endsWith(QStringLiteral("【I】")));
    Hover(form->sb_AutoGrid);
    EXPECT_EQ(Status(RecogPanel::Message), form->sb_AutoGrid->toolTip());
    form->sb_AutoGrid->click(); // no picture: nothing happens
    form->sb_AutoRecog->click();
    EXPECT_FALSE(recog.HasPicture());
    EXPECT_TRUE(recog.Results.UndoList.empty());
}

TEST_F(RecogAutoFixture, AutoGridSetsTheFrameAndItsValueBoxes) {
    OpenLevel(Level);
    form->sb_AutoGrid->click();
    EXPECT_EQ(Frame().Values(), (FrameValues{15, 12, 15 + 7 * 30 - 1, 12 + 5 * 30 - 1, 30, 30}));
    EXPECT_EQ(form->Map_Left->value(), 15);
    EXPECT_EQ(form->Map_Bottom->value(), 161);
    EXPECT_EQ(form->Map_RowHeight->value(), 30);
    EXPECT_EQ(Status(RecogPanel::Rows), QStringLiteral("5"));
    EXPECT_EQ(Status(RecogPanel::Cols), QStringLiteral("7"));
    EXPECT_EQ(
        Status(RecogPanel::Message),
        QString::fromUtf8(AutoGridDoneText.data(), static_cast<int>(AutoGridDoneText.size())));
    // The value boxes work on the result as on a typed frame.
    form->Map_ColWidth->stepBy(1);
    EXPECT_EQ(Frame().ColWidth(), 31);

    OpenPlainPicture(); // the key, on a picture without a grid
    const FrameValues before = Frame().Values();
    Key(Qt::Key_A, Qt::ControlModifier); // selects a value box's text, nothing more
    EXPECT_NE(Status(RecogPanel::Message), QStringLiteral("未找到网格"));
    Key(Qt::Key_A);
    EXPECT_EQ(Frame().Values(), before);
    EXPECT_EQ(Status(RecogPanel::Message), QStringLiteral("未找到网格"));
}

TEST_F(RecogAutoFixture, AutoRecognitionWritesTheLevelAndAClickRelabelsAClass) {
    OpenLevel(Level);
    Key(Qt::Key_A);
    Key(Qt::Key_I);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("#######\n#-.$--#\n#-$*.-#\n#--@--#\n#######\n"));
    EXPECT_EQ(Status(RecogPanel::Boxes), QStringLiteral("3"));
    EXPECT_EQ(Status(RecogPanel::Goals), QStringLiteral("3"));
    EXPECT_EQ(recog.Results.UndoList.size(), 1U);

    form->ToolClick(RecogTool::ToolBox);
    Click(Centre(1, 2)); // a goal: both goals become boxes
    EXPECT_EQ(At(1, 2), '$');
    EXPECT_EQ(At(2, 4), '$');
    EXPECT_EQ(Status(RecogPanel::Goals), QStringLiteral("1"));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(At(1, 2), '.');
    EXPECT_EQ(At(2, 4), '.');
    Key(Qt::Key_Z, Qt::ControlModifier); // one step back before the recognition
    EXPECT_EQ(At(0, 0), '-');
    EXPECT_EQ(At(1, 3), '-');
}

// A picture scaled by one and a half across and a shade more down (cells of 48 x 48.3 pixels,
// 17 rows): the grid lines, the tiles and a click far down lie on the picture's cells, not a
// fifth of a cell above them where whole row heights would put them.
TEST_F(RecogAutoFixture, ScaledPictureIsDrawnAndClickedWhereItsCellsAre) {
    OpenPicture(test::ScaledTallLevel(test::TallLevelRows()));
    // Where the drawn row r starts, and a pixel in the middle of drawn column c.
    const auto rowTop = [](int r) {
        return static_cast<int>(std::lround((16 + 32 * r) * 891.0 / 590));
    };
    const auto colMiddle = [](int c) { return (20 + 32 * c + 16) * 3 / 2; };

    form->sb_AutoGrid->click();
    ASSERT_EQ(Status(RecogPanel::Rows), QStringLiteral("17"));
    ASSERT_EQ(Frame().RowHeight(), 49);
    QImage painted = Paint();
    const auto lineAt = [&painted](int x, int y) {
        return painted.pixel(x, y) == qRgb(255, 255, 255) &&
               painted.pixel(x, y + 1) == qRgb(0, 0, 0);
    };
    for (int r = 1; r < 17; ++r) {
        const int y = rowTop(r);
        EXPECT_TRUE(lineAt(colMiddle(4), y - 1) || lineAt(colMiddle(4), y) ||
                    lineAt(colMiddle(4), y + 1))
            << r;
    }
    EXPECT_FALSE(lineAt(colMiddle(4), Frame().Top() + 16 * Frame().RowHeight()));

    form->sb_AutoRecog->click();
    ASSERT_EQ(At(15, 6), '$');
    painted = Paint();
    const auto colourOf = [](char ch) { return test::TileColours[XsbCharToCell(ch)].rgb(); };
    EXPECT_EQ(painted.pixel(colMiddle(6), rowTop(16) - 2), colourOf('$'));
    EXPECT_EQ(painted.pixel(colMiddle(6), rowTop(16) + 3), colourOf('#'));

    // The top of row 15, which whole row heights would give to row 14: its box class becomes
    // goals, the floor of row 14 stays.
    const QPoint box(colMiddle(6), rowTop(15) + 2);
    ASSERT_EQ((box.y() - Frame().Top()) / Frame().RowHeight(), 14);
    form->ToolClick(RecogTool::ToolGoal);
    Click(box);
    EXPECT_EQ(At(15, 6), '.');
    EXPECT_EQ(At(1, 3), '.');
    EXPECT_EQ(At(14, 6), '-');
    EXPECT_EQ(At(1, 2), '-');
    KeyDown(Qt::Key_Control, Qt::ControlModifier); // hides the cell under the pointer
    EXPECT_EQ(Window().HiddenCell, (RecogCell{6, 15}));
    KeyUp(Qt::Key_Control);
}

// Two boxes drawn where boxes on goals stand, drawn like boxes: four boxes, two goals.
TEST_F(RecogAutoFixture, UnequalCountsAreNoticed) {
    OpenLevel({"########", "#-$.$-$#", "#-$.@--#", "########"});
    form->sb_AutoGrid->click();
    form->sb_AutoRecog->click();
    EXPECT_EQ(Status(RecogPanel::Boxes), QStringLiteral("4"));
    EXPECT_EQ(Status(RecogPanel::Message),
              QString::fromUtf8(UnequalCountsNotice.data(),
                                static_cast<int>(UnequalCountsNotice.size())));
}

// The similarity figures are white on a small black background: they show on a white floor and
// on a black one.
TEST_F(RecogAutoFixture, FiguresAreReadableOnWhiteAndOnBlack) {
    RgbPicture picture(420, 300);
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 420; ++x) {
            const std::uint8_t v = x < 210 ? 255 : 0;
            picture.SetPixel(x, y, {v, v, v});
        }
    }
    OpenPicture(picture);
    recog.Frame.SetValue(FrameBox::Left, 0);
    recog.Frame.SetValue(FrameBox::Top, 0);
    recog.Frame.SetValue(FrameBox::RowHeight, 30);
    recog.Frame.SetValue(FrameBox::ColWidth, 30);
    recog.Results.SimilarityMap.At(2, 2) = 88;              // on white
    recog.Results.SimilarityMap.At(2, 10) = 88;             // on black
    QTest::mouseClick(form->Panel4Caption, Qt::LeftButton); // the figures show with the panel
    const QImage painted = Paint();
    // Near the figure the other colour than the floor's must show: dark on white, light on
    // black.
    for (const int col : {2, 10}) {
        int contrasting = 0;
        for (int y = 2 * 30 + 17 - 2; y < 3 * 30; ++y) {
            for (int x = col * 30 + 4 - 2; x < col * 30 + 24; ++x) {
                const int grey = qGray(painted.pixel(x, y));
                contrasting += (col == 2 ? grey < 80 : grey > 180) ? 1 : 0;
            }
        }
        EXPECT_GT(contrasting, 10) << col;
    }
}

} // namespace
} // namespace lodrin
