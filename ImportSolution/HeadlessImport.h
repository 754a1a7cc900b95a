#pragma once

#include "ImportSolution/OldStore.h"
#include "ImportSolution/SolutionSource.h"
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
    std::string Error;                  // not empty: the command line is wrong (the first fault)
};

// Reads the arguments after the program name. --help and --version are recognised
// even after a fault, so that asking for help always answers.
HeadlessOptions ParseHeadlessArgs(const std::vector<std::string>& args);

// The line that follows a command-line fault.
inline constexpr const char* HeadlessUsage =
    "usage: LodrinSolutions [--dir FOLDER] [--import mobile|old] [--lang zh|en]  (see --help)";

// The importer's --help text.
inline constexpr const char* ImporterHelpText =
    "Usage: LodrinSolutions [--dir FOLDER] [--import mobile|old] [--lang zh|en]\n"
    "Imports Sokoban solutions into the solution store Lodrin.db. Without --import the\n"
    "import window opens.\n"
    "\n"
    "  --import mobile  import once, without a window, from the mobile answer store\n"
    "                   Lodrin_An.db\n"
    "  --import old     import once, without a window, from the old answer store Lodrin.dat\n"
    "  --dir FOLDER     the folder that holds the stores (default: the program's folder;\n"
    "                   for an installed program ~/.local/share/lodrin)\n"
    "  --lang zh|en     speak Chinese or English (default: the desktop's language)\n"
    "  -h, --help       print this help and quit\n"
    "  -v, --version    print the version and quit\n"
    "\n"
    "An import prints the same message or report as the window; after a message the\n"
    "reason behind it follows on standard error. Exit code: 0 after a report, 1 after a\n"
    "message, 2 for a wrong command line. Ctrl+C stops the run before its next row and\n"
    "keeps the rows imported so far.\n";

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
