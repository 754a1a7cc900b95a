#include "apps/SolverCommand.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace lodrin {
namespace {

TEST(SolverCommandLine, ReadsOptionsAndFiles) {
    const SolverCommandOptions options =
        ParseSolverCommand({"--time", "2.5", "--memory", "512", "--optimal", "--jobs", "2",
                            "--stats", "a.xsb", "b.txt"});
    EXPECT_TRUE(options.Error.empty()) << options.Error;
    EXPECT_DOUBLE_EQ(options.Seconds, 2.5);
    EXPECT_EQ(options.MemoryMB, 512u);
    EXPECT_TRUE(options.Optimal);
    EXPECT_TRUE(options.Stats);
    EXPECT_EQ(options.Jobs, 2);
    EXPECT_EQ(options.Files, (std::vector<std::string>{"a.xsb", "b.txt"}));
    EXPECT_DOUBLE_EQ(ParseSolverCommand({"a.xsb"}).Seconds, 60);
}

TEST(SolverCommandLine, NamesTheFirstFault) {
    struct Case {
        std::vector<std::string> Args;
        const char* Error;
    };
    for (const Case& c :
         {Case{{}, "没有给出关卡文件"}, Case{{"--time", "soon", "a"}, "--time 后面应是秒数：soon"},
          Case{{"--time", "-1", "a"}, "--time 后面应是秒数：-1"},
          Case{{"--memory", "0", "a"}, "--memory 后面应是兆字节数：0"},
          Case{{"--jobs", "0", "a"}, "--jobs 后面应是 1 到 256 之间的数：0"},
          Case{{"--frobnicate", "--jobs", "x", "a"}, "未知或不完整的参数：--frobnicate"},
          Case{{"a", "--time"}, "未知或不完整的参数：--time"},
          Case{{"--lang", "fr", "a"}, "--lang 后面应是 zh 或 en：fr"},
          Case{{"a", "--lang"}, "未知或不完整的参数：--lang"}}) {
        EXPECT_EQ(ParseSolverCommand(c.Args).Error, c.Error);
    }
    // --lang chooses the language of the texts, as for the other programs.
    const SolverCommandOptions english = ParseSolverCommand({"--lang", "en", "a.xsb"});
    EXPECT_EQ(english.Error, "");
    EXPECT_EQ(english.Language, UiLanguage::English);
    EXPECT_EQ(english.Files, std::vector<std::string>{"a.xsb"});
    EXPECT_EQ(ParseSolverCommand({"a.xsb"}).Language, std::nullopt);
    // Help and version still answer after a fault.
    const SolverCommandOptions options = ParseSolverCommand({"--nonsense", "--help", "--version"});
    EXPECT_TRUE(options.ShowHelp);
    EXPECT_TRUE(options.ShowVersion);
}

class SolverCommandRun : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = dir.Path() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    int Run(SolverCommandOptions options) {
        std::atomic<bool> stop{false};
        return RunSolverCommand(options, {out, err, false}, stop);
    }
    test::TempDir dir;
    std::ostringstream out, err;
};

TEST_F(SolverCommandRun, WritesEachLevelWithItsTitleAndSolutionInOrder) {
    SolverCommandOptions options;
    options.Jobs = 2;
    options.Files = {Write("two.xsb", "; First\n#######\n#@ $ .#\n#######\n\n"
                                      "#####\n#@$.#\n#####\n")};
    EXPECT_EQ(Run(options), 0);
    EXPECT_EQ(out.str(), "#######\n#@ $ .#\n#######\nTitle: First\nSolution: rRR\n\n"
                         "#####\n#@$.#\n#####\nTitle: Level 2\nSolution: R\n\n");
    EXPECT_EQ(err.str().rfind("共 2 关，解出 2 关，未解出 0 关，用时 ", 0), 0u) << err.str();
}

TEST_F(SolverCommandRun, SaysWhyALevelIsNotSolved) {
    SolverCommandOptions options;
    options.Files = {Write("bad.xsb", "#####\n# $.#\n#####\nTitle: No keeper\n\n"
                                      "########\n#  $ @.#\n########\nTitle: Stuck\n\n"
                                      "#######\n#@ $ .#\n#######\n")};
    EXPECT_EQ(Run(options), 1);
    const std::string text = out.str();
    EXPECT_NE(text.find("Title: No keeper\n; 未解出：关卡中没有仓管员\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Title: Stuck\n; 无解：从开局能到达的局面已全部搜索（"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Title: Level 3\nSolution: rRR\n"), std::string::npos) << text;
    EXPECT_EQ(err.str().rfind("共 3 关，解出 1 关，未解出 2 关，用时 ", 0), 0u) << err.str();
}

TEST_F(SolverCommandRun, RefusesFilesItCannotRead) {
    SolverCommandOptions options;
    options.Files = {Write("good.xsb", "#####\n#@$.#\n#####\n"),
                     (dir.Path() / "missing.xsb").string()};
    EXPECT_EQ(Run(options), 2);
    EXPECT_TRUE(out.str().empty());
    EXPECT_NE(err.str().find("missing.xsb: 文件无法读取"), std::string::npos) << err.str();
    options.Files = {Write("empty.txt", "no level here\n")};
    EXPECT_EQ(Run(options), 2);
    EXPECT_NE(err.str().find("empty.txt: 文件中没有关卡"), std::string::npos) << err.str();
}

TEST_F(SolverCommandRun, ReportsLevelsTooLargeForTheBoard) {
    std::string wide(101, '#');
    SolverCommandOptions options;
    options.Files = {
        Write("wide.xsb", wide + "\n#@$." + std::string(96, ' ') + "#\n" + wide + "\n")};
    EXPECT_EQ(Run(options), 1);
    EXPECT_NE(out.str().find("; 未解出：关卡大于 100 x 100 格\n"), std::string::npos) << out.str();
}

TEST_F(SolverCommandRun, ReportsEveryLevelAsStoppedAfterAStop) {
    SolverCommandOptions options;
    options.Files = {Write("one.xsb", "#####\n#@$.#\n#####\n")};
    std::atomic<bool> stop{true};
    EXPECT_EQ(RunSolverCommand(options, {out, err, false}, stop), 1);
    EXPECT_NE(out.str().find("Title: Level 1\n; 未解出：已中止\n"), std::string::npos) << out.str();
}

// Every marked text goes through the translation before its figures are filled in; the
// levels, titles and solutions are data and stay as they are.
TEST_F(SolverCommandRun, TranslatesEveryMessageButNotTheData) {
    SolverCommandOptions options;
    options.Stats = true;
    options.Files = {Write("two.xsb", "#####\n#@$.#\n#####\n\n#####\n# $.#\n#####\n")};
    std::vector<std::string> asked;
    std::atomic<bool> stop{false};
    SolverCommandStreams streams{out, err, false};
    streams.Translate = [&asked](std::string_view source) {
        asked.emplace_back(source);
        return "<" + std::string(source) + ">";
    };
    EXPECT_EQ(RunSolverCommand(options, streams, stop), 1);
    const std::string text = out.str();
    EXPECT_EQ(
        text.rfind("#####\n#@$.#\n#####\nTitle: Level 1\nSolution: R\n; <已解出：1 步，1 推（<", 0),
        0u)
        << text;
    EXPECT_NE(text.find("#####\n# $.#\n#####\nTitle: Level 2\n; <未解出：<关卡中没有仓管员>>\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(err.str().rfind("<共 2 关，解出 1 关，未解出 1 关，用时 ", 0), 0u) << err.str();
    for (const std::string& source : asked) {
        EXPECT_EQ(source.find("Level"), std::string::npos) << source;
    }
    streams.Translate = [](std::string_view) { return std::string("[%1]"); };
    options.Files = {(dir.Path() / "none.xsb").string()};
    EXPECT_EQ(RunSolverCommand(options, streams, stop), 2);
    EXPECT_NE(err.str().find("none.xsb: [%1]\n"), std::string::npos) << err.str();
}

} // namespace
} // namespace lodrin
