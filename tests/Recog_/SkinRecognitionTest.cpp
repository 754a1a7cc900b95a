// Class naming on levels drawn with every skin: the shipped skins, the built-in and the drawn
// skin, each at three square sizes, saved as PNG and as JPEG, recognised with the skin's
// tiles as references (the window) and with every skin's (--recognize).

#include "Recog_/LevelRecognition.h"
#include "Recog_/PictureFile.h"
#include "Recog_/ReferenceTiles.h"

#include "LoadSkin/CurrentSkin.h"
#include "LoadSkin/DrawnSkin.h"
#include "LoadSkin/SkinFile.h"
#include "LoadSkin/SkinStrip.h"
#include "board/CellCode.h"

#include "ForeignScreenshot.h"
#include "SyntheticLevel.h"
#include "support/SolvedLevels.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

namespace lodrin {
namespace {

struct NamedSkin {
    std::string Name;
    SkinStrip Strip;
    SkinTiles Tiles;
};

std::vector<NamedSkin> EverySkin() {
    std::vector<NamedSkin> skins;
    const TCurrentSkin builtIn;
    skins.push_back({"built-in", builtIn.Strip(), builtIn.Tiles()});
    NamedSkin drawn{"drawn", SkinStrip(), SkinTiles()};
    BuildDrawnSkin(drawn.Tiles);
    RewriteSkinStrip(drawn.Tiles, drawn.Strip);
    skins.push_back(drawn);
    const QDir folder(QStringLiteral(LODRIN_SKINS_DIR));
    for (const QString& name : folder.entryList({QStringLiteral("*.bmp")})) {
        NamedSkin skin{name.toStdString(), SkinStrip(), SkinTiles()};
        if (LoadSkinFile(folder.filePath(name).toStdString(), skin.Tiles)) {
            RewriteSkinStrip(skin.Tiles, skin.Strip);
            skins.push_back(skin);
        }
    }
    return skins;
}

// The level as the editor's grid shows it: the strip's tiles stretched to the square size,
// floor under the outside squares too, on a grey window background with a margin.
QImage EditorGridShot(const std::vector<std::string>& rows, const SkinStrip& strip, int size) {
    const int cols = static_cast<int>(rows[0].size());
    QImage image(cols * size + 2 * 37, static_cast<int>(rows.size()) * size + 2 * 29,
                 QImage::Format_RGB32);
    image.fill(QColor(212, 208, 200));
    QPainter painter(&image);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < cols; ++c) {
            const char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            const int code = XsbCharToCell(ch == ' ' ? '-' : ch);
            painter.drawImage(QPoint(37 + c * size, 29 + r * size),
                              StretchTile(strip.Tile(code), size));
        }
    }
    return image;
}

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

class SkinLevels : public test::SolvedLevelsTest {};

TEST_F(SkinLevels, EverySkinAtThreeSizesInPngAndJpeg) {
    const std::vector<test::SolvedLevel> levels = test::LoadSolvedLevels();
    const std::vector<NamedSkin> skins = EverySkin();
    ASSERT_GE(skins.size(), 4U);
    // --recognize does not know the skin: it tries every skin's tiles.
    std::vector<std::vector<ReferenceTile>> everySkin;
    for (const NamedSkin& skin : skins) {
        everySkin.push_back(SkinReferenceTiles(skin.Strip, skin.Tiles));
    }
    int tried = 0, exactOwn = 0, exactEvery = 0;
    for (const NamedSkin& skin : skins) {
        const std::vector<ReferenceTile> own = SkinReferenceTiles(skin.Strip, skin.Tiles);
        for (const int size : {24, 36, 60}) {
            for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Jpeg}) {
                for (std::size_t i = 3; i < levels.size(); i += 47) {
                    const std::vector<std::string> rows = test::MarkInside(levels[i].Rows);
                    if (rows.size() > 20 || rows[0].size() > 30) {
                        continue;
                    }
                    const RgbPicture picture =
                        test::ThroughFile(EditorGridShot(rows, skin.Strip, size), format, 90);
                    const LevelRecognition withOwn = RecognizeLevel(picture, own);
                    const LevelRecognition withEvery = RecognizeLevel(picture, everySkin);
                    ++tried;
                    exactOwn += withOwn.Xsb == Expected(rows) ? 1 : 0;
                    exactEvery += withEvery.Xsb == Expected(rows) ? 1 : 0;
                    EXPECT_TRUE(withOwn.Xsb == Expected(rows))
                        << skin.Name << " " << size << " "
                        << (format == PictureFormat::Png ? "png" : "jpg") << " " << levels[i].Title
                        << " grid " << withOwn.Grid.Cell << " " << withOwn.Grid.Rows << "x"
                        << withOwn.Grid.Cols;
                    EXPECT_TRUE(withEvery.Xsb == Expected(rows)) << "--recognize";
                }
            }
        }
    }
    std::printf("skins: %d pictures, %d exact with the skin's tiles, %d with every skin's\n", tried,
                exactOwn, exactEvery);
}

} // namespace
} // namespace lodrin
