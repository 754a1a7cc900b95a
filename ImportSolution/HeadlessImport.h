#pragma once

#include "ImportSolution/OldStore.h"
#include "ImportSolution/SolutionSource.h"
#include "board/TranslatableText.h"
#include "platform/UiLanguage.h"

#include <atomic>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace lodrin {

// The importer's command line: [--dir FOLDER] [--import mobile|old] [--lang zh|en], --help,
// --version.
struct HeadlessOptions {
    bool Import = false; // false: no --import, the window opens
    ImportSource Source = ImportSource::Mobile;
    std::string Folder;       // the folder named by --dir; empty: the program's default folder
    bool ShowHelp = false;    // --help: print the help and quit
    bool ShowVersion = false; // --version: print the version and quit
    std::optional<UiLanguage> Language; // --lang zh|en; none: the desktop's language
    std::string Error; // not empty: the command line is wrong (HeadlessArgumentFault, filled)
};

// Reads the arguments after the program name. --help and --version are recognised
// even after a fault, so that asking for help always answers.
HeadlessOptions ParseHeadlessArgs(const std::vector<std::string>& args);

// The fault ParseHeadlessArgs names in Error, %1 being the argument at fault.
inline constexpr const char* HeadlessArgumentFault =
    LODRIN_TR_NOOP("Lodrin", "未知或不完整的参数：%1");

// The line that follows a command-line fault.
inline constexpr const char* HeadlessUsage = LODRIN_TR_NOOP(
    "Lodrin",
    "用法：LodrinSolutions [--dir FOLDER] [--import mobile|old] [--lang zh|en]（详见 --help）");

// The importer's --help text.
inline constexpr const char* ImporterHelpText = LODRIN_TR_NOOP(
    "Lodrin", "用法：LodrinSolutions [--dir FOLDER] [--import mobile|old] [--lang zh|en]\n"
              "把推箱子答案导入答案库 Lodrin.db。不带 --import 时打开导入窗口。\n"
              "\n"
              "  --import mobile  不开窗口，从手机版答案库 Lodrin_An.db 导入一次\n"
              "  --import old     不开窗口，从旧版答案库 Lodrin.dat 导入一次\n"
              "  --dir FOLDER     各答案库所在的文件夹（默认：程序所在的文件夹；\n"
              "                   安装后的程序为 ~/.local/share/lodrin）\n"
              "  --lang zh|en     使用中文或英文（默认：桌面的语言）\n"
              "  -h, --help       显示本帮助并退出\n"
              "  -v, --version    显示版本并退出\n"
              "\n"
              "导入时输出的提示或报告与窗口中的相同；提示之后，标准错误输出上给出其背后的原因。\n"
              "退出码：输出报告后为 0，输出提示后为 1，命令行有误为 2。按 Ctrl+C 在处理下一行\n"
              "之前中止导入，已导入的保留。\n");

// Turns a message or report into the language the program speaks (the program passes
// Qt's translation; the texts stay as written without one).
using HeadlessTranslator = std::function<std::string(const std::string&)>;

// Runs one import as "导入" in the window would, printing its message or report to
// `out`, in `translate`'s language, and, after a message, the reason behind it to
// `err`. `reader` starts the old store's reader child. Returns 0 after a report, 1
// after a message.
int RunHeadlessImport(const HeadlessOptions& options, const OldStoreReaderCommand& reader,
                      std::ostream& out, std::ostream& err, const std::atomic<bool>& StopRequested,
                      const HeadlessTranslator& translate = {});

} // namespace lodrin
