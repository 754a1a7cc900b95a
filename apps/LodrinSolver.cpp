// LodrinSolver: solves the levels of level files from the command line. It has no
// windows: Qt Core only gives it the catalogue of the language it speaks.

#include "apps/SolverCommand.h"
#include "platform/QtText.h"
#include "platform/QtTranslation.h"

#include <QCoreApplication>

#include <atomic>
#include <csignal>
#include <iostream>
#include <unistd.h>

namespace {

std::atomic<bool> StopRequested{false};

extern "C" void RequestStop(int) {
    StopRequested = true;
}

// Answers --help and --version, or a wrong command line; -1 when the run goes on.
int Answer(const lodrin::SolverCommandOptions& options) {
    if (options.ShowHelp) {
        std::cout << lodrin::TrUtf8(lodrin::SolverHelpText);
        return 0;
    }
    if (options.ShowVersion) {
        std::cout << "LodrinSolver " LODRIN_VERSION "\n";
        return 0;
    }
    if (!options.Error.empty()) {
        std::cerr << "LodrinSolver: " << lodrin::TrUtf8(options.Error, lodrin::SolverCommandFaults)
                  << "\n"
                  << lodrin::TrUtf8(lodrin::SolverUsage) << "\n";
        return 2;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    const lodrin::SolverCommandOptions options =
        lodrin::ParseSolverCommand(std::vector<std::string>(argv + 1, argv + argc));
    // The application object finds the catalogue beside the program or in the installed
    // share folder; it needs no window system.
    QCoreApplication app(argc, argv);
    const lodrin::TQtTranslation language(lodrin::ChooseUiLanguage(options.Language));
    if (language.Language() == lodrin::UiLanguage::English) {
        lodrin::ReportMissingCatalogue(language, "LodrinSolver"); // Qt's own texts never show
    }
    if (const int answered = Answer(options); answered >= 0) {
        return answered;
    }
    // Ctrl+C and kill stop the level being solved; the rest are reported as stopped.
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    lodrin::SolverCommandStreams streams{std::cout, std::cerr, isatty(STDERR_FILENO) != 0};
    streams.Translate = [](std::string_view text) { return lodrin::TrUtf8(text); };
    return lodrin::RunSolverCommand(options, streams, StopRequested);
}
