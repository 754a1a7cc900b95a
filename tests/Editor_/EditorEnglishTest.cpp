// The editor and its dialogs on an English desktop: every text in English, the
// messages and status texts too, Qt's own buttons in English.

#include "EditorFormFixture.h"
#include "Editor_/LevelChooserForm.h"
#include "platform/MessageBoxes.h"
#include "support/BoardText.h"
#include "support/UntranslatedTexts.h"
#include "support/WindowLanguage.h"

#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace lodrin {
namespace {

class EditorEnglishTest : public test::EnglishTexts, public test::EditorFormFixture {
protected:
    void SetUp() override { test::EnglishTexts::ExpectLoaded(EnglishLoaded()); }
};

TEST_F(EditorEnglishTest, EveryTextOfTheWindowsIsEnglish) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Level Editor v20.01"));
    EXPECT_EQ(form.StatusText(StatusPanel::RowCaption), QStringLiteral("Row"));
    EXPECT_EQ(form.StatusText(StatusPanel::GoalCaption), QStringLiteral("Goals"));
    EXPECT_EQ(form.sb_Save->toolTip(), QStringLiteral("Copy to the clipboard [Ctrl + C]"));
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Help"));
    EXPECT_EQ(info->windowTitle(), QStringLiteral("Level Info"));
    for (const QLabel* label : {info->Label1, info->Label2, info->Label3}) {
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    }
    TLevelChooserForm chooser(&form, skin);
    for (const QWidget* window :
         std::initializer_list<const QWidget*>{&form, help, info, &chooser}) {
        EXPECT_EQ(test::ChineseTexts(*window), QStringList()) << window->objectName().toStdString();
    }
}

TEST_F(EditorEnglishTest, MessagesAndStatusTextsAreEnglish) {
    Doc().board.Set(0, 99, Wall);
    platform.Messages.Answer({MessageAnswer::Cancel});
    form.N1->trigger();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].Text,
              QStringLiteral("Everything in the rightmost column will be lost. Are you sure?"));

    Shown().clear();
    form.sb_Xsb_OK->click(); // a wall and no pusher
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].Text, QStringLiteral("There must be exactly one pusher!"));

    form.sb_Save->click();
    EXPECT_EQ(form.StatusText(StatusPanel::Message),
              QStringLiteral("XSB copied to the clipboard."));
}

// A composed message: the file's name goes into the English sentence.
TEST_F(EditorEnglishTest, TheOverwriteQuestionNamesTheFile) {
    QTemporaryDir dir;
    Doc().board = test::BoardFromRows({"###", "#@#", "###"});
    const QString saved = dir.filePath(QStringLiteral("level.xsb"));
    platform.Files.Names = {saved, saved};
    form.sb_SaveToFile->click();
    EXPECT_EQ(form.StatusText(StatusPanel::Message), QStringLiteral("Saved."));
    platform.Messages.Answer({MessageAnswer::Cancel});
    form.sb_SaveToFile->click();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].Text, saved + QStringLiteral("\n already exists. Overwrite it?"));
    EXPECT_EQ(platform.Files.Filters.front(),
              QStringLiteral("Level files(*.xsb;*.txt)|*.xsb;*.txt"));
    platform.Files.Names = {QString()}; // the open dialog, cancelled
    form.OpenFileClick();
    EXPECT_TRUE(platform.Files.Filters.back().endsWith(QStringLiteral("|All files(*.*)|*")))
        << platform.Files.Filters.back().toStdString();
}

// The message boxes' captions are the tool set's; their buttons are Qt's own English ones.
TEST_F(EditorEnglishTest, MessageBoxesSpeakEnglish) {
    const std::unique_ptr<QMessageBox> box =
        MakeMessageBox(&form, MessageKind::Warning, QStringLiteral("x"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Warning"));
    EXPECT_EQ(box->button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(MessageCaption(MessageKind::Question), QStringLiteral("Reminder"));
    EXPECT_EQ(MessageCaption(MessageKind::Error), QStringLiteral("Error"));
}

} // namespace
} // namespace lodrin
