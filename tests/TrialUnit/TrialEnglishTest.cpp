// The trial window and its stored-solutions dialog on an English desktop: captions,
// hints and messages in English, and buttons wide enough for their English captions.

#include "TrialFormFixture.h"
#include "TrialUnit/KnownForm.h"
#include "support/UntranslatedTexts.h"
#include "support/WindowLanguage.h"

#include <QPushButton>

namespace lodrin {
namespace {

class TrialEnglishTest : public test::EnglishTexts, public test::TrialFormFixture {
protected:
    void SetUp() override { test::EnglishTexts::ExpectLoaded(EnglishLoaded()); }
};

const std::vector<std::string> Corridor = {"########", "#@ $  .#", "#      #", "########"};

TEST_F(TrialEnglishTest, CaptionsAndHintsAreEnglishAndFitTheirControls) {
    Open(Corridor);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Trial Field - Forward Play"));
    EXPECT_EQ(form->pnl_Trun->text(), QStringLiteral("Turn 0"));
    EXPECT_EQ(form->bt_Solve->text(), QStringLiteral("Solve"));
    EXPECT_EQ(form->bt_Exit->toolTip(), QStringLiteral("Back to the editor [Ctrl + Q]"));
    EXPECT_EQ(Panel(0), QStringLiteral("Moves"));
    EXPECT_EQ(test::ChineseTexts(*form), QStringList());
    for (QWidget* control : form->pl_Tools->findChildren<QWidget*>()) {
        const auto* button = qobject_cast<QToolButton*>(control);
        const auto* label = qobject_cast<QLabel*>(control);
        const QString text = button ? button->text() : label ? label->text() : QString();
        EXPECT_GE(control->width(), control->fontMetrics().horizontalAdvance(text) + 4)
            << text.toStdString();
    }
    for (int i = 0; i < 6; ++i) {
        const QString caption = Panel(i);
        QLabel* panel = form->StatusBar1->findChildren<QLabel*>().at(i);
        EXPECT_GE(panel->width(), panel->fontMetrics().horizontalAdvance(caption))
            << caption.toStdString();
    }
    form->ShowTrial(HandOverToTrial(level).Board, PlayMode::Reverse);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Trial Field - Reverse Play"));
}

TEST_F(TrialEnglishTest, MessagesWithFiguresAreEnglishSentences) {
    Open(Corridor);
    QApplication::clipboard()->setText(QStringLiteral("rRRR"));
    Key(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(Panel(7), QStringLiteral("Solved! 4 moves, 3 pushes"));
    Key(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(Panel(7), QStringLiteral("Moves (Lurd) copied to the clipboard."));
    Key(Qt::Key_Slash);
    EXPECT_EQ(form->pnl_Trun->text(), QStringLiteral("Turn 1"));
    EXPECT_EQ(Panel(7), QStringLiteral("Turn 1 = the level rotated 90° clockwise"));
}

TEST_F(TrialEnglishTest, TheStoredSolutionsDialogIsEnglish) {
    TKnownForm known(form);
    EXPECT_EQ(known.windowTitle(), QStringLiteral("Stored Solutions"));
    EXPECT_EQ(test::ChineseTexts(known), QStringList());
}

} // namespace
} // namespace lodrin
