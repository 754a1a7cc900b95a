// The automatic grid and recognition on screenshots of another program drawn by code, over
// real levels: bevelled walls and small goal marks (PNG and JPEG), flat colours, textures and
// thin grid lines, each with a title bar, a tool bar and text around the board.

#include "Recog_/AutoGrid.h"
#include "Recog_/AutoRecognition.h"
#include "Recog_/CellMatching.h"

#include "ForeignScreenshot.h"
#include "SyntheticLevel.h"
#include "support/SolvedLevels.h"

#include <gtest/gtest.h>

#include <QRectF>

#include <map>

namespace lodrin {
namespace {

// The cells the recognition must give: the level's elements, '-' for everything else.
std::string Expected(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) {
        for (const char ch : row) {
            text.push_back(std::string_view("#$*.@+").find(ch) != std::string_view::npos ? ch
                                                                                         : '-');
        }
        text.push_back('\n');
    }
    return text;
}

std::string Text(const AutoRecognition& r) {
    std::string text;
    for (int row = 0; row < r.Grid.Rows; ++row) {
        for (int col = 0; col < r.Grid.Cols; ++col) {
            text.push_back(r.At(row, col));
        }
        text.push_back('\n');
    }
    return text;
}

// Boxes on goals and boxes swapped: a program that draws each one way only, as many of
// one as of the other, leaves nothing that tells which is which without its tiles.
bool BoxesSwapped(const std::string& got, const std::string& want) {
    for (std::size_t k = 0; k < got.size(); ++k) {
        const bool swapped = (got[k] == '$' && want[k] == '*') || (got[k] == '*' && want[k] == '$');
        if (got[k] != want[k] && !swapped) {
            return false;
        }
    }
    return std::count(want.begin(), want.end(), '$') == std::count(want.begin(), want.end(), '*');
}

struct ForeignCase {
    test::TileLook Look;
    PictureFormat Format;
    int Quality;
    const char* Name;
};

class ForeignScreenshots : public test::SolvedLevelsTest,
                           public ::testing::WithParamInterface<ForeignCase> {};

// Every fifth level: the grid found exactly, no floor square taken for a goal, every cell right
// but for boxes and boxes on goals that nothing tells apart.
TEST_P(ForeignScreenshots, RecogniseEveryCell) {
    const ForeignCase fc = GetParam();
    const std::vector<test::SolvedLevel> levels = test::LoadSolvedLevels();
    int tried = 0, exact = 0;
    for (std::size_t i = 0; i < levels.size(); i += 5) {
        const std::vector<std::string> rows = test::MarkInside(levels[i].Rows);
        test::ForeignBoard board;
        const QImage shot = test::ForeignScreenshot(rows, fc.Look, 32, &board);
        const RgbPicture picture = test::ThroughFile(shot, fc.Format, fc.Quality);
        ++tried;
        const std::optional<AutoGrid> grid = FindAutoGrid(picture);
        ASSERT_TRUE(grid.has_value()) << levels[i].Title;
        const AutoGrid want{board.Origin.x(), board.Origin.y(), 32, static_cast<int>(rows.size()),
                            static_cast<int>(rows[0].size())};
        ASSERT_EQ(*grid, want) << levels[i].Title;
        const AutoRecognition r = RecognizeCells(picture, grid->Cells(), {});
        const std::string got = Text(r);
        const std::string expected = Expected(rows);
        for (std::size_t k = 0; k < got.size(); ++k) {
            ASSERT_FALSE(got[k] == '.' && expected[k] == '-')
                << levels[i].Title << " floor taken for a goal";
        }
        EXPECT_TRUE(got == expected || BoxesSwapped(got, expected)) << levels[i].Title << "\n"
                                                                    << got << "\nnot\n"
                                                                    << expected;
        exact += got == expected ? 1 : 0;
    }
    RecordProperty("exact", exact);
    RecordProperty("tried", tried);
    std::printf("%s: %d of %d levels exact\n", fc.Name, exact, tried);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, ForeignScreenshots,
    ::testing::Values(ForeignCase{test::TileLook::Bevelled, PictureFormat::Png, -1, "BevelledPng"},
                      ForeignCase{test::TileLook::Bevelled, PictureFormat::Jpeg, 80,
                                  "BevelledJpeg"}),
    [](const ::testing::TestParamInfo<ForeignCase>& info) { return std::string(info.param.Name); });

// Thin dark grid lines along every tile's top and left, on a dark background: the board's
// outer line shows no edge there, and the phase must not settle a pixel inside the board.
class ThinGridLines : public test::SolvedLevelsTest {};

TEST_F(ThinGridLines, FrameKeepsItsLastRowAndColumn) {
    const std::vector<test::SolvedLevel> levels = test::LoadSolvedLevels();
    for (const std::size_t i : {0U, 20U, 40U, 60U}) {
        const std::vector<std::string> rows = test::MarkInside(levels[i].Rows);
        test::ForeignBoard board;
        const QImage shot = test::ForeignScreenshot(rows, test::TileLook::GridLines, 32, &board);
        // JPEG blurs the line into the dark background: the outer line's edge lies a pixel
        // inside the board.
        for (const auto& [format, quality] :
             {std::pair{PictureFormat::Png, -1}, std::pair{PictureFormat::Jpeg, 90}}) {
            const std::optional<AutoGrid> grid =
                FindAutoGrid(test::ThroughFile(shot, format, quality));
            ASSERT_TRUE(grid.has_value()) << levels[i].Title;
            EXPECT_EQ(*grid,
                      (AutoGrid{board.Origin.x(), board.Origin.y(), 32,
                                static_cast<int>(rows.size()), static_cast<int>(rows[0].size())}))
                << levels[i].Title << " quality " << quality;
        }
    }
}

// Levels in a window much wider than the board. Flat look: the window's background is
// a shade off the floor (within the noise a copy is allowed in every bin, but off the same way
// in all of them), and plain squares repeat at every size, so that a grid of a quarter of the
// cell over the whole window explains the picture as well. Bevelled look scaled to three
// quarters: the window's border falls on a grid line, and the plain background between it and
// the board on either side is a copy of the background on the other side. Levels of three
// and four rows, flat look: the window's tool bars and text hold more edges than the board,
// and the board's period stands out less than theirs; so it does in one larger level (275).
// There a board whose pieces each appear once may repeat less at its own cell than at a
// smaller one that straddles them, and a quarter of the cell may frame the window around the
// board (thin grid lines) while the board's long edges miss its lines; and in a row of floor
// between plain walls (3 x 12), compressed, the strongest phase of the cell's few edges lies
// inside the tiles.
// A large level (250) of few tile kinds repeats in blocks of two by two tiles nearly as well
// as tile by tile. A large level of floor and crates inside a plain wall (245), flat and
// textured: the crates' outlines, drawn a little inside each tile, carry more edges than the
// sides of the tiles. Bevelled look scaled by one and a half across and a shade more down: the
// rows lie a third of a pixel further apart than whole cells, and a grid of whole cells drifts
// off them by a pixel every three rows. Thin grid lines scaled by one and a half: the dark line
// along the outer walls' side spreads over two pixels, so the board's outer edge lies two
// pixels inside the grid line. Textured look scaled by one and a half (235): smoothed, the
// grain passes for copies of itself in blocks of a sixth of a tile, and the grid of those
// blocks explains more of the picture than the tiles'. Flat look scaled by one and a half
// (245): the long sides between the wall and the floor lie on two pixels, a phase apart.
// Flat look scaled by one and a half and a shade more down (160, 220): a crate's outline a
// few pixels inside its tile holds most of the edges near the lines of the rows between the
// walls and pulls their fit off the drift. Bevelled look scaled by eleven tenths (195, 225):
// cells of 35.2 pixels, and a board of eight rows too short for the fit of its rows to tell
// their drift, which its columns show. A 3 x 12 level in the textured look (JPEG): the lines
// between its walls carry little more than the texture's edges. Scaled by thirteen tenths
// (41.6-pixel cells) and nine tenths (28.8): the lines drift off whole cells by a pixel in
// two to five cells, so that no whole period holds the board's edges, and the textured and
// flat looks gave a grid of parts of tiles or none; on a board of 15 to 20 columns (20, 30),
// a period a 64th of a pixel short put the last cells a pixel off the first, and a box or a
// goal there fell into a class of its own. Flat look at nine tenths (10): boxes and goal marks
// cut at different phases fall into three and four classes, and the keeper's class of one
// cell was left out of the naming. One box and one box on a goal (the last level of the flat
// look's own): the looks and the counts fit either way round, and only the way that does not
// leave a box in a corner off the goals is right. Bevelled look at eleven tenths (120): a
// box cut at another phase forms a class of its own, as large as the class of the one box on a
// goal, and is named like the boxes it looks like. A level of 50 x 50 cells at nine tenths
// (250): blocks of two by two cells repeat well, and a board of 57-pixel cells over part of it
// stood out more than the whole board's lines. The board's frame is the level's, every cell
// right.
class WindowedLevels : public test::SolvedLevelsTest {};

TEST_F(WindowedLevels, FrameAndEveryCell) {
    struct Case {
        test::TileLook Look;
        int Scale;   // the screenshot scaled across by this many thousandths
        int Stretch; // and down by this many thousandths more
        std::vector<std::size_t> Levels;
        std::vector<std::vector<std::string>> Drawn; // levels of its own
    };
    const std::vector<Case> cases = {
        {test::TileLook::Flat, 1000, 0, {0, 105, 115, 130, 190, 195, 225, 270}, {}},
        {test::TileLook::Bevelled, 750, 0, {95, 105, 130, 225, 270}, {}},
        {test::TileLook::Bevelled,
         1500,
         7,
         {30, 60, 95},
         {{"########", "#@ $ $.#", "#.     #", "########"}}},
        {test::TileLook::Textured, 1000, 0, {245}, {}},
        {test::TileLook::Flat,
         1000,
         0,
         {245, 250, 275},
         {{"#########", "#@ $ $..#", "#########"},
          {"########", "#@  $ .#", "########"},
          {"########", "#@ $ $.#", "#.     #", "########"},
          {"#######", "#@$ . #", "#  $. #", "#######"},
          {"  #####", "###@$.#", "#   $.#", "#######"},
          {"########", "#. $ @ #", "#  $ . #", "########"},
          {"#######", "#@ $ .#", "#######"},
          {"############", "#@  $  $ ..#", "############"},
          {"#########", "#*@ $  .#", "#       #", "#########"}}},
        {test::TileLook::GridLines,
         1000,
         0,
         {},
         {{"########", "#@ $ $.#", "#.     #", "########"}, {"#######", "#@ $ .#", "#######"}}},
        {test::TileLook::GridLines, 1500, 0, {95, 100, 125}, {}},
        {test::TileLook::Textured, 1500, 0, {235}, {}},
        {test::TileLook::Flat, 1500, 0, {245}, {}},
        {test::TileLook::Flat, 1500, 7, {160, 220}, {}},
        {test::TileLook::Bevelled, 1100, 0, {120, 195, 225}, {}},
        {test::TileLook::Textured, 1000, 0, {}, {{"############", "#@  $  $ ..#", "############"}}},
        {test::TileLook::Textured, 1300, 0, {20, 30}, {}},
        {test::TileLook::Flat, 1300, 0, {10, 55}, {}},
        {test::TileLook::Bevelled, 900, 0, {115, 130}, {}},
        {test::TileLook::Flat, 900, 0, {10, 15, 20, 250}, {}},
        {test::TileLook::GridLines, 900, 0, {30, 125}, {}},
    };
    const std::vector<test::SolvedLevel> solved = test::LoadSolvedLevels();
    for (const Case& c : cases) {
        std::vector<test::SolvedLevel> levels;
        for (const std::size_t i : c.Levels) {
            ASSERT_LT(i, solved.size());
            levels.push_back(solved[i]);
        }
        for (const std::vector<std::string>& drawn : c.Drawn) {
            levels.push_back({"", drawn, drawn[1], ""});
        }
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const std::vector<std::string> rows = test::MarkInside(levels[i].Rows);
            test::ForeignBoard board;
            QImage shot = test::ForeignScreenshot(rows, c.Look, 32, &board);
            const double across = c.Scale / 1000.0, down = across * (1000 + c.Stretch) / 1000;
            if (c.Scale != 1000 || c.Stretch != 0) {
                shot = shot.scaled(static_cast<int>(shot.width() * across),
                                   static_cast<int>(shot.height() * down), Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation);
            }
            for (const auto& [format, quality] :
                 {std::pair{PictureFormat::Png, -1}, std::pair{PictureFormat::Jpeg, 90}}) {
                const RgbPicture picture = test::ThroughFile(shot, format, quality);
                const std::optional<AutoGrid> grid = FindAutoGrid(picture);
                ASSERT_TRUE(grid.has_value()) << levels[i].Title;
                const std::string where = levels[i].Title + " quality " + std::to_string(quality);
                // Cells a fraction of a pixel wide may be cut as whole cells a pixel narrower or
                // wider, with the extra pixels shared out: the frame's width tells the cell.
                const bool fractional = 32 * c.Scale % 1000 != 0;
                if (!fractional) {
                    EXPECT_EQ(grid->Cell, 32 * c.Scale / 1000) << where;
                }
                // Scaling smooths the board's outer lines over two pixels; a thin grid line
                // scaled up is wider than a pixel, and the grid may lie on either side of it; a
                // line a fraction of a pixel off whole pixels shows its edge on the pixel after
                // it, compressed up to a pixel further.
                const bool scaled = c.Scale != 1000 || c.Stretch != 0;
                const int slack = !scaled                                             ? 0
                                  : c.Look == test::TileLook::GridLines || fractional ? 2
                                                                                      : 1;
                const QRectF frame(board.Origin.x() * across, board.Origin.y() * down,
                                   32 * across * static_cast<double>(rows[0].size()),
                                   32 * down * static_cast<double>(rows.size()));
                EXPECT_NEAR(grid->Left, frame.left(), slack) << where;
                EXPECT_NEAR(grid->Top, frame.top(), slack) << where;
                EXPECT_NEAR(grid->Width(), frame.width(), 2 * slack) << where;
                EXPECT_NEAR(grid->Height(), frame.height(), 2 * slack) << where;
                ASSERT_EQ(grid->Rows, static_cast<int>(rows.size())) << where;
                ASSERT_EQ(grid->Cols, static_cast<int>(rows[0].size())) << where;
                const AutoRecognition r = RecognizeCells(picture, grid->Cells(), {});
                EXPECT_EQ(Text(r), Expected(rows)) << where;
            }
        }
    }
}

// Where the grid is hard to find, no grid is better than a wrong one: the weaker periods tried
// for a small board must not frame a few tool bars and the board at a size of their own
// (Microban 1, flat look, JPEG, where a 10-pixel grid stood out enough to be taken).
TEST_F(WindowedLevels, NoGridRatherThanAWrongOne) {
    const std::vector<test::SolvedLevel> levels = test::LoadSolvedLevels();
    ASSERT_GT(levels.size(), 90U);
    const std::vector<std::string> rows = test::MarkInside(levels[90].Rows);
    test::ForeignBoard board;
    const QImage shot = test::ForeignScreenshot(rows, test::TileLook::Flat, 32, &board);
    for (const int quality : {50, 75, 90}) {
        const std::optional<AutoGrid> grid =
            FindAutoGrid(test::ThroughFile(shot, PictureFormat::Jpeg, quality));
        if (grid) {
            EXPECT_EQ(*grid,
                      (AutoGrid{board.Origin.x(), board.Origin.y(), 32,
                                static_cast<int>(rows.size()), static_cast<int>(rows[0].size())}))
                << levels[90].Title << " quality " << quality;
        }
    }
}

// Walls drawn in one piece (a rim only where no wall adjoins), a floor pattern that repeats
// half a tile away diagonally and boxes on goals drawn like boxes: the grid is the tiles', not
// the pattern's half; the walls along an edge, at a corner and inside a block are one family;
// boxes on goals come out as boxes, and the keeper stays off the goals while the counts differ.
TEST(JoinedWalls, GridAndEveryCell) {
    struct Case {
        std::vector<std::string> Rows;
        std::string Want; // boxes on goals read as boxes
    };
    const std::vector<Case> cases = {
        {{"  #####", "###   #", "# $ # ##", "# #  . #", "#    # #", "## #   #", " #@  ###",
          " #####"},
         "--#####-\n###---#-\n#-$-#-##\n#-#--.-#\n#----#-#\n##-#---#\n-#@--###\n-#####--\n"},
        {{"########", "#.  $  #", "# ## *##", "#.$ @* #", "########"},
         "########\n#.--$--#\n#-##-$##\n#.$-@$-#\n########\n"},
        {{"############", "#    #     #", "# $$ #  $  #", "#.+     .  #", "############"},
         "############\n#----#-----#\n#-$$-#--$--#\n#.+-----.--#\n############\n"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> rows = test::MarkInside(c.Rows);
        test::ForeignBoard board;
        const QImage shot = test::ForeignScreenshot(rows, test::TileLook::Joined, 32, &board);
        for (const auto& [format, quality] :
             {std::pair{PictureFormat::Png, -1}, std::pair{PictureFormat::Jpeg, 90}}) {
            const RgbPicture picture = test::ThroughFile(shot, format, quality);
            const std::optional<AutoGrid> grid = FindAutoGrid(picture);
            ASSERT_TRUE(grid.has_value()) << c.Want;
            EXPECT_EQ(*grid,
                      (AutoGrid{board.Origin.x(), board.Origin.y(), 32,
                                static_cast<int>(rows.size()), static_cast<int>(rows[0].size())}))
                << c.Want;
            const AutoRecognition r = RecognizeCells(picture, grid->Cells(), {});
            EXPECT_EQ(Text(r), c.Want) << (format == PictureFormat::Png ? "png" : "jpg");
        }
        // Scaled smoothly by a shade over one and a half (sizes rounded up): the columns and
        // rows drift from the grid by a fraction of a pixel each, and the sharp floor pattern
        // far from the first floor square lies beyond a single cell's limit of it. Every cell
        // right.
        const QImage scaled = shot.scaled(shot.width() * 3 / 2 + 3, shot.height() * 3 / 2 + 1,
                                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const RgbPicture picture = test::ThroughFile(scaled, PictureFormat::Png);
        const std::optional<AutoGrid> grid = FindAutoGrid(picture);
        ASSERT_TRUE(grid.has_value()) << c.Want;
        EXPECT_EQ(grid->Cell, 48) << c.Want;
        const AutoRecognition r = RecognizeCells(picture, grid->Cells(), {});
        EXPECT_EQ(Text(r), c.Want) << "scaled";
    }
}

// A floor square and a goal square of the bevelled look agree in the described features (same
// shape pattern, grey and hue: a match), while the bin-by-bin comparison of the
// automatic recognition sets them apart.
TEST(ForeignGoal, FloorAndGoalDifferOnlyInTheNewComparison) {
    QImage image(64, 32, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    test::PaintBevelFloor(p, QRect(0, 0, 32, 32));
    test::PaintBevelFloor(p, QRect(32, 0, 32, 32));
    test::PaintGoalMark(p, QRect(32, 0, 32, 32));
    p.end();
    for (const auto& [format, quality] :
         {std::pair{PictureFormat::Png, -1}, std::pair{PictureFormat::Jpeg, 80}}) {
        const RgbPicture picture = test::ThroughFile(image, format, quality);
        const CellFeatures floor = PatchFeatures(picture, 2, 2, 28, 28);
        const CellFeatures goal = PatchFeatures(picture, 34, 2, 28, 28);
        const MatchOutcome described = CompareWithSample(goal, floor, MatchSettings{});
        EXPECT_TRUE(described.Matches) << described.Similarity;
        const CellGrid grid{0, 0, 32, 32, 1, 2};
        const CellClasses classes = GroupCells(picture, grid);
        EXPECT_EQ(classes.ClassCount(), 2);
        EXPECT_GT(SignatureDistance(classes.SignatureAt(0, 0), classes.SignatureAt(0, 1)),
                  ClassLimit);
    }
}

} // namespace
} // namespace lodrin
