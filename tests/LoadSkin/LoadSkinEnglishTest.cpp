// The skin chooser on an English desktop: its texts in English, the note whole in its
// place, and the tile size of the chosen skin.

#include "LoadSkin/LoadSkinForm.h"
#include "SkinPictures.h"
#include "support/UntranslatedTexts.h"
#include "support/WindowLanguage.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lodrin {
namespace {

class LoadSkinEnglishTest : public test::EnglishTexts, public ::testing::Test {
protected:
    void SetUp() override { test::EnglishTexts::ExpectLoaded(EnglishLoaded()); }

    QTemporaryDir dir;
    TCurrentSkin skin;
    TLoadSkinForm form{nullptr, dir.path(), skin};
};

TEST_F(LoadSkinEnglishTest, TextsAreEnglishAndTheNoteFits) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Change Skin"));
    EXPECT_EQ(form.size(), QSize(617, 356));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Skins:"));
    EXPECT_EQ(form.Button2->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(form.Label3->text().startsWith(QStringLiteral("Note: a skin holds 8 tiles")));
    EXPECT_LE(form.Label3->heightForWidth(form.Label3->width()), form.Label3->height());
    EXPECT_EQ(test::ChineseTexts(form), QStringList());
}

TEST_F(LoadSkinEnglishTest, TheTileSizeOfTheChosenSkinIsEnglish) {
    const QImage picture = test::SyntheticSkin(80).scaled(320, 160);
    ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("s.bmp")), "BMP"));
    form.show();
    form.ListBox1->setCurrentRow(0);
    EXPECT_EQ(form.Label4->text(), QStringLiteral("Tile size: 80 pixels"));
}

} // namespace
} // namespace lodrin
