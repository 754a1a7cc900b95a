#pragma once

#include <atomic>
#include <cstddef>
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
    std::string Error; // not empty: the command line is wrong (the first fault)
};

// Reads the arguments after the program name; --help and --version are
// recognised even after a fault.
SolverCommandOptions ParseSolverCommand(const std::vector<std::string>& args);

inline constexpr const char* SolverUsage = "usage: LodrinSolver [--time SECONDS] [--memory MB] "
                                           "[--optimal] [--jobs N] [--lang zh|en] FILE...  "
                                           "(see --help)";

inline constexpr const char* SolverHelpText =
    "Usage: LodrinSolver [--time SECONDS] [--memory MB] [--optimal] [--jobs N] [--lang zh|en]\n"
    "                    FILE...\n"
    "Solves every Sokoban level of the level files and writes each level with its\n"
    "title and its solution in Lurd notation to standard output, in the files' order.\n"
    "A level that is not solved gets a comment line that says why.\n"
    "\n"
    "  --time SECONDS   time for each level (default 60; 0: no limit)\n"
    "  --memory MB      memory for each level (default: a quarter of the machine's\n"
    "                   memory, shared by the levels solved at once)\n"
    "  --optimal        solutions with the fewest pushes (slower; for small levels)\n"
    "  --jobs N         solve N levels at once (default 1)\n"
    "  --stats          add a comment line with the moves, pushes, time, positions\n"
    "                   and memory of each solution\n"
    "  --lang zh|en     accepted as by the other programs; the solver's texts are\n"
    "                   English in either language, as scripts read them\n"
    "  -h, --help       print this help and quit\n"
    "  -v, --version    print the version and quit\n"
    "\n"
    "Files may hold one level or a collection, in any format the editor opens. Every\n"
    "solution is replayed before it is written. On a terminal, progress shows on\n"
    "standard error; a summary line ends the run there. Exit code: 0 when every level\n"
    "was solved, 1 when some were not, 2 for a wrong command line or a file that cannot\n"
    "be read. Ctrl+C stops the run; the levels not solved by then are reported so.\n";

// Where LodrinSolver writes: the levels and solutions, and progress and summary.
struct SolverCommandStreams {
    std::ostream& Out;
    std::ostream& Err;
    bool ShowProgress = false; // standard error is a terminal
};

// Reads the files, solves their levels and writes the results. Returns the exit code.
int RunSolverCommand(const SolverCommandOptions& options, SolverCommandStreams streams,
                     const std::atomic<bool>& stop);

} // namespace lodrin
