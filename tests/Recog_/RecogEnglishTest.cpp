// The recognition window on an English desktop: captions, hints, the value boxes'
// captions fitting their room, a message box and the status texts in English.

#include "RecogFormFixture.h"
#include "support/UntranslatedTexts.h"
#include "support/WindowLanguage.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include <fstream>

namespace lodrin {
namespace {

class RecogEnglishTest : public test::EnglishTexts, public test::RecogFormFixture {
protected:
    void SetUp() override { test::EnglishTexts::ExpectLoaded(EnglishLoaded()); }
};

TEST_F(RecogEnglishTest, EveryTextIsEnglishAndFitsItsControl) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Level Screenshot Recognition"));
    EXPECT_EQ(form->size(), QSize(1251, 784));
    EXPECT_EQ(form->sb_Screen->toolTip(), QStringLiteral("Capture the screen [Ctrl + K]"));
    EXPECT_EQ(form->Label7->text(), QStringLiteral("Match: 60%"));
    EXPECT_EQ(Status(RecogPanel::RowsCaption), QStringLiteral("Rows"));
    EXPECT_EQ(Status(RecogPanel::Message),
              QStringLiteral("Drag the lines, or set them with L, T, R, B; double left click: "
                             "top left corner; right click: bottom right corner"));
    EXPECT_EQ(test::ChineseTexts(*form), QStringList());
    for (const QWidget* control : form->findChildren<QWidget*>()) {
        const auto* check = qobject_cast<const QCheckBox*>(control);
        const auto* label = qobject_cast<const QLabel*>(control);
        if (control->isVisible() &&
            (check != nullptr || (label && !label->text().isEmpty() && label->wordWrap() == false &&
                                  label->pixmap().isNull()))) {
            const QString text = check ? check->text() : label->text();
            EXPECT_GE(control->width(), control->sizeHint().width())
                << control->objectName().toStdString() << ": " << text.toStdString();
        }
    }
}

TEST_F(RecogEnglishTest, AMessageBoxAndTheSimilarityTextAreEnglish) {
    OpenPlainPicture();
    const std::filesystem::path gif = temp.Path() / "shot.gif";
    std::ofstream(gif) << "GIF89a";
    platform.Files.Names = {QString::fromStdString(gif.string())};
    form->sb_OpenClick();
    ASSERT_EQ(platform.Messages.Shown.size(), 1u);
    EXPECT_EQ(platform.Messages.Shown[0].Text,
              QStringLiteral("Unsupported picture format; only jpg, jpeg, bmp and png pictures "
                             "can be opened!"));
    form->TrackBar2->setValue(75);
    EXPECT_EQ(form->Label7->text(), QStringLiteral("Match: 75%"));
    EXPECT_EQ(Status(RecogPanel::Message),
              QStringLiteral("Similarity is how alike the cells are in shape!"));
}

} // namespace
} // namespace lodrin
