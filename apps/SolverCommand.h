#pragma once

#include "board/TranslatableText.h"
#include "platform/UiLanguage.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace lodrin {

// LodrinSolver's command line.
struct SolverCommandOptions {
    double Seconds = 60;      // --time: per level; 0 means no limit
    std::size_t MemoryMB = 0; // --memory: per level; 0 means a share of a quarter of the memory
    bool Optimal = false;     // --optimal: fewest pushes
    int Jobs = 1;             // --jobs: levels solved at once
    bool Stats = false;       // --stats: a comment line with each solution's figures
    std::vector<std::string> Files;
    bool ShowHelp = false;
    bool ShowVersion = false;
    std::optional<UiLanguage> Language; // --lang zh|en; none: the desktop's language
    std::string Error;                  // not empty: the command line is wrong (the first fault)
};

// Reads the arguments after the program name; --help and --version are recognised
// even after a fault.
SolverCommandOptions ParseSolverCommand(const std::vector<std::string>& args);

// The faults ParseSolverCommand names in Error, %1 being the argument at fault.
inline constexpr const char* SolverNoFileFault = LODRIN_TR_NOOP("Lodrin", "没有给出关卡文件");
inline constexpr const char* SolverTimeFault = LODRIN_TR_NOOP("Lodrin", "--time 后面应是秒数：%1");
inline constexpr const char* SolverMemoryFault =
    LODRIN_TR_NOOP("Lodrin", "--memory 后面应是兆字节数：%1");
inline constexpr const char* SolverJobsFault =
    LODRIN_TR_NOOP("Lodrin", "--jobs 后面应是 1 到 256 之间的数：%1");
inline constexpr const char* SolverLangFault =
    LODRIN_TR_NOOP("Lodrin", "--lang 后面应是 zh 或 en：%1");
inline constexpr const char* SolverArgumentFault =
    LODRIN_TR_NOOP("Lodrin", "未知或不完整的参数：%1");
// All of them, for translating an Error filled from one of them.
inline constexpr std::array<const char*, 6> SolverCommandFaults = {
    SolverNoFileFault, SolverTimeFault, SolverMemoryFault,
    SolverJobsFault,   SolverLangFault, SolverArgumentFault};

// The line that follows a command-line fault.
inline constexpr const char* SolverUsage =
    LODRIN_TR_NOOP("Lodrin", "用法：LodrinSolver [--time SECONDS] [--memory MB] [--optimal] "
                             "[--jobs N] [--lang zh|en] FILE...（详见 --help）");

// The solver's --help text.
inline constexpr const char* SolverHelpText = LODRIN_TR_NOOP(
    "Lodrin",
    "用法：LodrinSolver [--time SECONDS] [--memory MB] [--optimal] [--jobs N] [--lang zh|en]\n"
    "                   FILE...\n"
    "求解各关卡文件中的每个推箱子关卡，按文件中的顺序把每关连同其标题和 Lurd\n"
    "格式的答案写到标准输出。未解出的关卡附一行注释，说明原因。\n"
    "\n"
    "  --time SECONDS   每关的求解时间（默认 60；0 表示不限）\n"
    "  --memory MB      每关可用的内存（默认：本机内存的四分之一，由同时求解的\n"
    "                   各关分用）\n"
    "  --optimal        求推数最少的答案（较慢，适合小关卡）\n"
    "  --jobs N         同时求解 N 关（默认 1）\n"
    "  --stats          为每个答案加一行注释，写明步数、推数、用时、局面数和内存\n"
    "  --lang zh|en     用中文或英文输出提示和注释（默认：桌面的语言）；关卡、\n"
    "                   Title: 和 Solution: 行不随语言改变\n"
    "  -h, --help       显示本帮助并退出\n"
    "  -v, --version    显示版本并退出\n"
    "\n"
    "文件可以是单个关卡或关卡集，格式与编辑器能打开的相同。每个答案写出前都经过\n"
    "重放检验。标准错误输出是终端时，在那里显示进度，运行结束时显示一行小结。\n"
    "退出码：全部解出为 0，有未解出的关卡为 1，命令行有误或文件无法读取为 2。\n"
    "按 Ctrl+C 中止运行，届时尚未解出的关卡报告为已中止。\n");

// Where LodrinSolver writes: the levels and solutions, and progress and summary.
struct SolverCommandStreams {
    std::ostream& Out;
    std::ostream& Err;
    bool ShowProgress = false; // standard error is a terminal
    // Applied to every marked text before its figures go in; none: the texts as written.
    TextTranslator Translate = {};
};

// Reads the files, solves their levels and writes the results. Returns the exit code.
// The levels and their Title: and Solution: lines are data that other programs read and
// stay as they are; the comment lines ("; ...") and the messages are translated.
int RunSolverCommand(const SolverCommandOptions& options, SolverCommandStreams streams,
                     const std::atomic<bool>& stop);

} // namespace lodrin
