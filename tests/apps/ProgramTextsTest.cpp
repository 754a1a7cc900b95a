// The three programs started as a user or a script starts them: their help, their
// messages for a wrong command line and the solver's comment and summary lines, in
// Chinese and in English, chosen by --lang or by the desktop's locale.

#include "Editor_/StartOptions.h"
#include "apps/SolverCommand.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace lodrin {
namespace {

struct ProgramRun {
    int Code = -1;
    std::string Out;
    std::string Err;
};

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the program with `args` in an environment of `environment` alone (no display).
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      std::vector<std::string> environment) {
    const test::TempDir dir;
    const std::string out = (dir.Path() / "out").string(), err = (dir.Path() / "err").string();
    environment.push_back("HOME=" + dir.Path().string());
    environment.push_back("XDG_RUNTIME_DIR=" + dir.Path().string());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> words = {program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv, envp;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    for (std::string& variable : environment) {
        envp.push_back(variable.data());
    }
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    ProgramRun run;
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << program;
    int status = 0;
    if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        run.Code = WEXITSTATUS(status);
    }
    run.Out = ReadWhole(out);
    run.Err = ReadWhole(err);
    return run;
}

bool HasChinese(const std::string& text) {
    // Every CJK ideograph and full-width sign is three bytes in UTF-8, led by 0xE3 to 0xEF.
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0xE3 && byte <= 0xEF) {
            return true;
        }
    }
    return false;
}

const std::vector<std::string> ChineseDesktop = {"LANG=zh_CN.UTF-8"};
const std::vector<std::string> EnglishDesktop = {"LANG=en_GB.UTF-8"};

struct Program {
    const char* Path;
    const char* Name;
};
const Program Programs[] = {{LODRIN_EDITOR_PROGRAM, "LodrinEditor"},
                            {LODRIN_SOLUTIONS_PROGRAM, "LodrinSolutions"},
                            {LODRIN_SOLVER_PROGRAM, "LodrinSolver"}};

// --help answers without a window system, in the language --lang names whatever the desktop's.
TEST(ProgramTexts, HelpIsChineseOrEnglishAsAsked) {
    for (const Program& program : Programs) {
        const ProgramRun chinese =
            RunProgram(program.Path, {"--lang", "zh", "--help"}, EnglishDesktop);
        EXPECT_EQ(chinese.Code, 0) << program.Name;
        EXPECT_EQ(chinese.Out.rfind(std::string("用法：") + program.Name + " [", 0), 0u)
            << chinese.Out;
        EXPECT_EQ(chinese.Err, "") << program.Name;
        const ProgramRun english =
            RunProgram(program.Path, {"--help", "--lang", "en"}, ChineseDesktop);
        EXPECT_EQ(english.Code, 0) << program.Name;
        EXPECT_EQ(english.Out.rfind(std::string("Usage: ") + program.Name + " [", 0), 0u)
            << english.Out;
        EXPECT_FALSE(HasChinese(english.Out)) << english.Out;
        EXPECT_NE(english.Out.find("  -h, --help"), std::string::npos) << english.Out;
        EXPECT_EQ(english.Err, "") << program.Name;
    }
    // The Chinese help is the text as written; the English one keeps the option names.
    EXPECT_EQ(RunProgram(LODRIN_SOLVER_PROGRAM, {"--help"}, {"LANG=C"}).Out, SolverHelpText);
    EXPECT_EQ(RunProgram(LODRIN_EDITOR_PROGRAM, {"-h"}, {}).Out, EditorHelpText);
    const std::string english = RunProgram(LODRIN_SOLVER_PROGRAM, {"-h"}, EnglishDesktop).Out;
    for (const char* option : {"--time SECONDS", "--memory MB", "--optimal", "--jobs N", "--stats",
                               "--lang zh|en", "FILE..."}) {
        EXPECT_NE(english.find(option), std::string::npos) << option;
    }
}

// A wrong command line names the fault and the usage in the language chosen, exit code 2.
TEST(ProgramTexts, WrongOptionIsToldInEitherLanguage) {
    struct Case {
        const char* Path;
        std::vector<std::string> Args;
        std::vector<std::string> Environment;
        const char* Expected; // the whole of standard error, from its start
    };
    const std::vector<std::string> offscreen = {"QT_QPA_PLATFORM=offscreen"};
    const auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {LODRIN_SOLVER_PROGRAM,
         {"--jobs", "0", "a.xsb"},
         {"LANG=C"},
         "LodrinSolver: --jobs 后面应是 1 到 256 之间的数：0\n"
         "用法：LodrinSolver [--time SECONDS] [--memory MB] [--optimal] [--jobs N] "
         "[--lang zh|en] FILE...（详见 --help）\n"},
        {LODRIN_SOLVER_PROGRAM,
         {"--lang", "en", "--jobs", "0", "a.xsb"},
         {"LANG=C"},
         "LodrinSolver: --jobs takes a number from 1 to 256: 0\n"
         "usage: LodrinSolver [--time SECONDS] [--memory MB] [--optimal] [--jobs N] "
         "[--lang zh|en] FILE...  (see --help)\n"},
        {LODRIN_SOLVER_PROGRAM,
         {},
         EnglishDesktop,
         "LodrinSolver: no level file given\nusage: LodrinSolver "},
        {LODRIN_EDITOR_PROGRAM,
         {"--lang", "zh", "--bogus"},
         with(offscreen, EnglishDesktop),
         "LodrinEditor: 未知的选项：--bogus\n用法：LodrinEditor [/m] "},
        {LODRIN_EDITOR_PROGRAM,
         {"--lang", "en", "a.xsb", "b.xsb"},
         offscreen,
         "LodrinEditor: only one level file can be opened: b.xsb\nusage: LodrinEditor [/m] "},
        {LODRIN_EDITOR_PROGRAM,
         {"--recognize"},
         EnglishDesktop,
         "LodrinEditor: --recognize needs a picture file\nusage: LodrinEditor [/m] "},
        {LODRIN_SOLUTIONS_PROGRAM,
         {"--import", "somewhere"},
         ChineseDesktop,
         "LodrinSolutions: 未知或不完整的参数：--import\n用法：LodrinSolutions [--dir FOLDER] "},
        {LODRIN_SOLUTIONS_PROGRAM,
         {"--lang", "en", "--import", "old", "-x"},
         ChineseDesktop,
         "LodrinSolutions: unknown or incomplete argument: -x\nusage: LodrinSolutions "},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunProgram(c.Path, c.Args, c.Environment);
        EXPECT_EQ(run.Code, 2) << c.Expected;
        EXPECT_EQ(run.Err.rfind(c.Expected, 0), 0u) << run.Err;
        EXPECT_EQ(run.Out, "") << c.Expected;
    }
}

// The levels and their Title: and Solution: lines stay as they are; the comment lines, the
// file messages and the summary speak the language chosen.
TEST(ProgramTexts, SolverCommentsAndSummaryFollowTheLanguage) {
    const test::TempDir dir;
    const std::string file = (dir.Path() / "levels.xsb").string();
    std::ofstream(file) << "#####\n#@$.#\n#####\nTitle: Easy\n\n"
                           "########\n#  $ @.#\n########\nTitle: Stuck\n\n"
                           "#####\n# $.#\n#####\nTitle: Nobody\n";
    const std::string levels = "#####\n#@$.#\n#####\nTitle: Easy\nSolution: R\n";
    const struct {
        std::vector<std::string> Args;
        std::vector<std::string> Environment;
        const char* Solved;
        const char* Unsolvable;
        const char* NoKeeper;
        const char* Summary;
    } cases[] = {
        {{"--stats", file},
         {"LC_ALL=C"},
         "; 已解出：1 步，1 推（",
         "; 无解：从开局能到达的局面已全部搜索（",
         "; 未解出：关卡中没有仓管员\n",
         "共 3 关，解出 1 关，未解出 2 关，用时 "},
        {{"--stats", "--lang", "en", file},
         ChineseDesktop,
         "; Solved: 1 moves, 1 pushes (",
         "; Unsolvable: every position reachable from the start was searched (",
         "; Not solved: the level has no keeper\n",
         "1 solved, 2 unsolved of 3 in "},
        {{"--stats", file},
         {"LANGUAGE=de:en", "LANG=zh_CN.UTF-8"},
         "; Solved: 1 moves, 1 pushes (",
         "; Unsolvable:",
         "; Not solved: the level has no keeper\n",
         "1 solved, 2 unsolved of 3 in "},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunProgram(LODRIN_SOLVER_PROGRAM, c.Args, c.Environment);
        EXPECT_EQ(run.Code, 1) << c.Summary;
        EXPECT_EQ(run.Out.rfind(levels + c.Solved, 0), 0u) << run.Out;
        EXPECT_NE(run.Out.find("Title: Stuck\n" + std::string(c.Unsolvable)), std::string::npos)
            << run.Out;
        EXPECT_NE(run.Out.find("Title: Nobody\n" + std::string(c.NoKeeper)), std::string::npos)
            << run.Out;
        EXPECT_EQ(run.Err.rfind(c.Summary, 0), 0u) << run.Err;
        EXPECT_EQ(run.Err.back(), '\n') << run.Err;
    }
    const ProgramRun missing =
        RunProgram(LODRIN_SOLVER_PROGRAM, {(dir.Path() / "none.xsb").string()}, EnglishDesktop);
    EXPECT_EQ(missing.Code, 2);
    EXPECT_EQ(missing.Err,
              "LodrinSolver: " + (dir.Path() / "none.xsb").string() + ": it cannot be read\n");
}

} // namespace
} // namespace lodrin
