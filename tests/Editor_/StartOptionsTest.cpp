#include "Editor_/StartOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lodrin {
namespace {

using Args = std::vector<std::string>;

TEST(StartOptionsTest, SlashMInEitherCaseBesideAtMostOneFile) {
    const struct {
        Args args;
        bool wheelSwitch;
        const char* file;
    } cases[] = {
        {{}, false, ""},
        {{"/m"}, true, ""},
        {{"/M"}, true, ""},
        {{"/m", "levels/a b.xsb"}, true, "levels/a b.xsb"},
        {{"a.xsb", "/M"}, true, "a.xsb"},
        {{"/mm"}, false, "/mm"}, // a path, not the switch
        {{"/home/u/m"}, false, "/home/u/m"},
        {{"--", "/m"}, false, "/m"}, // after "--" everything is a file
        {{"--", "-dash.xsb"}, false, "-dash.xsb"},
        {{"关卡.xsb"}, false, "关卡.xsb"},
    };
    for (const auto& c : cases) {
        const StartOptions options = ReadStartOptions(c.args);
        const std::string shown = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(options.MouseWheelSwitch, c.wheelSwitch) << shown;
        EXPECT_EQ(options.LevelFile, c.file) << shown;
        EXPECT_TRUE(options.Error.empty()) << shown << ": " << options.Error;
        EXPECT_FALSE(options.ShowHelp || options.ShowVersion || options.ListSkins) << shown;
    }
}

TEST(StartOptionsTest, HelpVersionAndSkinListing) {
    EXPECT_TRUE(ReadStartOptions(Args{"--help"}).ShowHelp);
    EXPECT_TRUE(ReadStartOptions(Args{"-h"}).ShowHelp);
    EXPECT_TRUE(ReadStartOptions(Args{"--version"}).ShowVersion);
    EXPECT_TRUE(ReadStartOptions(Args{"-v"}).ShowVersion);
    const StartOptions listing = ReadStartOptions(Args{"/m", "--list-skins"});
    EXPECT_TRUE(listing.ListSkins);
    EXPECT_TRUE(listing.MouseWheelSwitch);
    EXPECT_FALSE(ReadStartOptions(Args{"--", "--help"}).ShowHelp);
    const StartOptions recognize = ReadStartOptions(Args{"--recognize", "-shot.png"});
    EXPECT_TRUE(recognize.Recognize);
    EXPECT_EQ(recognize.RecognizePicture, "-shot.png");
    EXPECT_TRUE(recognize.Error.empty());
    EXPECT_TRUE(recognize.LevelFile.empty());
}

TEST(StartOptionsTest, WrongCommandLinesAreNamed) {
    const struct {
        Args args;
        const char* error;
    } cases[] = {
        {{"-m"}, "未知的选项：-m"},
        {{"--bogus", "a.xsb"}, "未知的选项：--bogus"},
        {{"-"}, "未知的选项：-"},
        {{"a.xsb", "b.xsb"}, "只能打开一个关卡文件：b.xsb"},
        {{""}, "文件名为空"},
        {{"-x", "-y"}, "未知的选项：-x"}, // the first fault is the one told
        {{"--dir"}, "--dir 后面应是文件夹"},
        {{"--dir", ""}, "--dir 后面应是文件夹"},
        {{"--recognize"}, "--recognize 后面应是图片文件"},
        {{"--recognize", ""}, "--recognize 后面应是图片文件"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadStartOptions(c.args).Error, c.error) << c.args.front();
    }
    // --help still answers on a wrong line, as a person asking for help expects.
    const StartOptions helped = ReadStartOptions(Args{"--bogus", "--help"});
    EXPECT_TRUE(helped.ShowHelp);
    EXPECT_FALSE(helped.Error.empty());
}

// --dir names the solution store's folder, as for LodrinSolutions; --help lists it.
TEST(StartOptionsTest, DirNamesTheFolderOfTheSolutionStore) {
    const StartOptions options = ReadStartOptions(Args{"--dir", "/data/答案 库", "a.xsb", "/m"});
    EXPECT_EQ(options.StoreFolder, "/data/答案 库");
    EXPECT_EQ(options.LevelFile, "a.xsb");
    EXPECT_TRUE(options.MouseWheelSwitch);
    EXPECT_TRUE(options.Error.empty());
    EXPECT_EQ(ReadStartOptions(Args{"--", "--dir"}).LevelFile, "--dir");
    EXPECT_EQ(ReadStartOptions(Args{}).StoreFolder, "");
    EXPECT_NE(std::string(EditorHelpText).find("--dir FOLDER"), std::string::npos);
    EXPECT_NE(std::string(EditorUsage).find("--dir FOLDER"), std::string::npos);
}

} // namespace
} // namespace lodrin

namespace lodrin {
namespace {

// --lang overrides the desktop's language; any value but zh and en is a wrong command line.
TEST(StartOptionsTest, LangChoosesChineseOrEnglish) {
    EXPECT_EQ(ReadStartOptions({"--lang", "en", "a.xsb"}).Language, UiLanguage::English);
    EXPECT_EQ(ReadStartOptions({"/m", "--lang", "zh"}).Language, UiLanguage::Chinese);
    EXPECT_EQ(ReadStartOptions({"a.xsb"}).Language, std::nullopt);
    EXPECT_EQ(ReadStartOptions({"--lang", "de"}).Error, "--lang 后面应是 zh 或 en，而不是：de");
    EXPECT_EQ(ReadStartOptions({"--lang"}).Error, "--lang 后面应是 zh 或 en");
    EXPECT_EQ(ReadStartOptions({"--", "--lang"}).LevelFile, "--lang");
    EXPECT_TRUE(ReadStartOptions({"--lang", "fr", "--help"}).ShowHelp);
}

} // namespace
} // namespace lodrin
