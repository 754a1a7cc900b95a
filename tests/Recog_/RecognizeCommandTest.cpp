// The editor's --recognize PICTURE: the level as XSB on standard output for a good picture,
// a message on standard error for a broken one or one without a grid.

#include "Recog_/RecognizeCommand.h"

#include "Recog_/AutoGrid.h"
#include "Recog_/RecogState.h"

#include "ForeignScreenshot.h"
#include "SyntheticLevel.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace lodrin {
namespace {

struct Outcome {
    int Code;
    std::string Out;
    std::string Err;
};

Outcome RunOn(const std::filesystem::path& path, const TextTranslator& translate = {}) {
    std::ostringstream out, err;
    const int code = RunRecognizeCommand(path.string(), LODRIN_SKINS_DIR, out, err, translate);
    return {code, out.str(), err.str()};
}

TEST(RecognizeCommand, PrintsTheLevelOfAGoodPicture) {
    const test::TempDir temp;
    const std::vector<std::string> rows = {" #####", "##-.-#", "#-$@-#", "#-*--#", "######"};
    for (const char* name : {"shot.png", "shot.jpg"}) {
        const std::filesystem::path path = temp.Path() / name;
        ASSERT_TRUE(test::ForeignScreenshot(test::MarkInside(rows), test::TileLook::Bevelled, 32)
                        .save(QString::fromStdString(path.string()), nullptr, 90));
        const Outcome run = RunOn(path);
        EXPECT_EQ(run.Code, 0) << name;
        EXPECT_EQ(run.Out, "-#####\n##-.-#\n#-$@-#\n#-*--#\n######\n") << name;
        EXPECT_EQ(run.Err, "") << name;
    }
}

TEST(RecognizeCommand, UnequalCountsAreNoticedBesideTheLevel) {
    const test::TempDir temp;
    const std::filesystem::path path = temp.Path() / "shot.png";
    const std::vector<std::string> rows = {"#######", "#-$$$-#", "#-.@$-#", "#######"};
    ASSERT_TRUE(test::ForeignScreenshot(rows, test::TileLook::Bevelled, 32)
                    .save(QString::fromStdString(path.string())));
    const Outcome run = RunOn(path);
    EXPECT_EQ(run.Code, 0);
    // The keeper is drawn alike on floor and on a goal: a keeper on a goal makes one goal more.
    EXPECT_TRUE(run.Out == "#######\n#-$$$-#\n#-.@$-#\n#######\n" ||
                run.Out == "#######\n#-$$$-#\n#-.+$-#\n#######\n")
        << run.Out;
    EXPECT_NE(run.Err.find(UnequalCountsNotice), std::string::npos) << run.Err;
}

TEST(RecognizeCommand, BrokenOrGridlessPicturesGiveAMessage) {
    const test::TempDir temp;
    const std::filesystem::path broken = temp.Path() / "broken.png";
    std::ofstream(broken, std::ios::binary) << "\x89PNG\r\n\x1a\nnot really";
    const Outcome bad = RunOn(broken);
    EXPECT_EQ(bad.Code, 1);
    EXPECT_EQ(bad.Out, "");
    EXPECT_EQ(bad.Err.rfind("LodrinEditor: " + broken.string() + ": ", 0), 0U) << bad.Err;
    EXPECT_GT(bad.Err.size(), broken.string().size() + 20);

    const Outcome missing = RunOn(temp.Path() / "missing.png");
    EXPECT_EQ(missing.Code, 1);
    EXPECT_EQ(missing.Out, "");

    const std::filesystem::path plain = temp.Path() / "plain.png";
    QImage blank(300, 200, QImage::Format_RGB32);
    blank.fill(QColor(40, 90, 160));
    ASSERT_TRUE(blank.save(QString::fromStdString(plain.string())));
    const Outcome gridless = RunOn(plain);
    EXPECT_EQ(gridless.Code, 1);
    EXPECT_EQ(gridless.Out, "");
    EXPECT_NE(gridless.Err.find(NoGridMessage), std::string::npos) << gridless.Err;
    // The message goes through the program's translation; the path stays as given.
    const Outcome translated =
        RunOn(plain, [](std::string_view text) { return "<" + std::string(text) + ">"; });
    EXPECT_EQ(translated.Err,
              "LodrinEditor: " + plain.string() + ": <" + std::string(NoGridMessage) + ">\n");
}

} // namespace
} // namespace lodrin
