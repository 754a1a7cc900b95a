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
    for (const Case& c : {Case{{}, "no level file given"},
                          Case{{"--time", "soon", "a"}, "--time takes a number of seconds: soon"},
                          Case{{"--time", "-1", "a"}, "--time takes a number of seconds: -1"},
                          Case{{"--memory", "0", "a"}, "--memory takes a number of megabytes: 0"},
                          Case{{"--jobs", "0", "a"}, "--jobs takes a number from 1 to 256: 0"},
                          Case{{"--frobnicate", "--jobs", "x", "a"},
                               "unknown or incomplete argument: --frobnicate"},
                          Case{{"a", "--time"}, "unknown or incomplete argument: --time"},
                          Case{{"--lang", "fr", "a"}, "--lang takes zh or en: fr"},
                          Case{{"a", "--lang"}, "unknown or incomplete argument: --lang"}}) {
        EXPECT_EQ(ParseSolverCommand(c.Args).Error, c.Error);
    }
    // --lang is taken as by the other programs; the solver's texts stay English.
    const SolverCommandOptions english = ParseSolverCommand({"--lang", "en", "a.xsb"});
    EXPECT_EQ(english.Error, "");
    EXPECT_EQ(english.Files, std::vector<std::string>{"a.xsb"});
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
    EXPECT_EQ(err.str().rfind("2 solved, 0 unsolved of 2 in ", 0), 0u) << err.str();
}

TEST_F(SolverCommandRun, SaysWhyALevelIsNotSolved) {
    SolverCommandOptions options;
    options.Files = {Write("bad.xsb", "#####\n# $.#\n#####\nTitle: No keeper\n\n"
                                      "########\n#  $ @.#\n########\nTitle: Stuck\n\n"
                                      "#######\n#@ $ .#\n#######\n")};
    EXPECT_EQ(Run(options), 1);
    const std::string text = out.str();
    EXPECT_NE(text.find("Title: No keeper\n; Not solved: the level has no keeper\n"),
              std::string::npos)
        << text;
    EXPECT_NE(
        text.find(
            "Title: Stuck\n; Unsolvable: every position reachable from the start was searched ("),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("Title: Level 3\nSolution: rRR\n"), std::string::npos) << text;
    EXPECT_EQ(err.str().rfind("1 solved, 2 unsolved of 3 in ", 0), 0u) << err.str();
}

TEST_F(SolverCommandRun, RefusesFilesItCannotRead) {
    SolverCommandOptions options;
    options.Files = {Write("good.xsb", "#####\n#@$.#\n#####\n"),
                     (dir.Path() / "missing.xsb").string()};
    EXPECT_EQ(Run(options), 2);
    EXPECT_TRUE(out.str().empty());
    EXPECT_NE(err.str().find("missing.xsb: it cannot be read"), std::string::npos) << err.str();
    options.Files = {Write("empty.txt", "no level here\n")};
    EXPECT_EQ(Run(options), 2);
    EXPECT_NE(err.str().find("empty.txt: it holds no level"), std::string::npos) << err.str();
}

TEST_F(SolverCommandRun, ReportsLevelsTooLargeForTheBoard) {
    std::string wide(101, '#');
    SolverCommandOptions options;
    options.Files = {
        Write("wide.xsb", wide + "\n#@$." + std::string(96, ' ') + "#\n" + wide + "\n")};
    EXPECT_EQ(Run(options), 1);
    EXPECT_NE(out.str().find("; Not solved: the level is larger than 100 x 100 squares\n"),
              std::string::npos)
        << out.str();
}

TEST_F(SolverCommandRun, ReportsEveryLevelAsStoppedAfterAStop) {
    SolverCommandOptions options;
    options.Files = {Write("one.xsb", "#####\n#@$.#\n#####\n")};
    std::atomic<bool> stop{true};
    EXPECT_EQ(RunSolverCommand(options, {out, err, false}, stop), 1);
    EXPECT_NE(out.str().find("Title: Level 1\n; Not solved: stopped\n"), std::string::npos)
        << out.str();
}

} // namespace
} // namespace lodrin
