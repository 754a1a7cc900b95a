// The importer window on an English desktop: captions that fit their controls, and the
// memo's messages and report in English, with the names and reasons from outside kept.

#include "ImportSolution/DateModule.h"
#include "ImportSolution/ImportForm.h"
#include "ImportSolution/OldStoreReader.h"
#include "support/MobileStoreFixture.h"
#include "support/TempDir.h"
#include "support/UntranslatedTexts.h"
#include "support/WindowLanguage.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace lodrin {
namespace {

constexpr int FailureGuardMs = 60000;

class ImportEnglishTest : public test::EnglishTexts, public ::testing::Test {
protected:
    void SetUp() override {
        test::EnglishTexts::ExpectLoaded(EnglishLoaded());
        Form.show();
    }
    std::string MemoText() const { return Form.Memo1->toPlainText().toStdString(); }
    bool WaitForEnd() {
        return QTest::qWaitFor([&] { return !Form.IsRunning(); }, FailureGuardMs);
    }

    test::TempDir Dir{"stores"};
    TDataModule1 Data{OldStoreReaderCommand{}};
    TImportForm Form{Data, QString::fromStdString(Dir.Folder())};
};

TEST_F(ImportEnglishTest, CaptionsAreEnglishAndFitTheirControls) {
    EXPECT_EQ(Form.windowTitle(), QStringLiteral("Import Solutions"));
    EXPECT_EQ(Form.size(), QSize(370, 185));
    EXPECT_EQ(Form.Button1->text(), QStringLiteral("Import"));
    EXPECT_EQ(Form.Button2->text(), QStringLiteral("Stop"));
    EXPECT_EQ(test::ChineseTexts(Form), QStringList());
    for (const QWidget* control :
         std::initializer_list<const QWidget*>{Form.Label1, Form.RadioButton1, Form.RadioButton2}) {
        EXPECT_GE(control->width(), control->sizeHint().width())
            << control->objectName().toStdString();
    }
    for (const QPushButton* button : {Form.Button1, Form.Button2}) {
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 8)
            << button->objectName().toStdString();
    }
}

TEST_F(ImportEnglishTest, TheMessageAndTheReportAreEnglish) {
    Form.Button1Click(); // no mobile store beside the program
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(MemoText(), "The answer store of Quarvo for mobile was not found!\n"
                          "Please rename the mobile answer store to Lodrin_An.db and copy it "
                          "into the current folder.\nCurrent folder: " +
                              Dir.Path().string());
    test::WriteMobileStore(Form.Paths().MobileStore(),
                           {{test::SmallLevel, "ulR"}, {test::SmallLevel, "ulR"}});
    Form.Button1Click();
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(MemoText(), "Solutions processed: 2\nImported: 1\nSkipped as duplicates: 1\n"
                          "Invalid solutions: 0");
}

} // namespace
} // namespace lodrin
