/*
 * Reads the importer's command line and runs one import without a window. ParseHeadlessArgs walks
 * the arguments with ReadOption, which returns the index of the last argument it used so that the
 * loop steps over option values. RunHeadlessImport opens the source through StartImport, runs the
 * import into the store, prints the message or report, translated, to out, and prints any reason
 * to err.
 */
#include "ImportSolution/HeadlessImport.h"

#include "ImportSolution/ImportRun.h"
#include "ImportSolution/ImportStart.h"

namespace lodrin {

namespace {

void KeepFirstError(HeadlessOptions& options, std::string error) {
    if (options.Error.empty()) {
        options.Error = std::move(error);
    }
}

// Reads the option at args[i] and its value; returns the index of the last argument used.
std::size_t ReadOption(const std::vector<std::string>& args, std::size_t i,
                       HeadlessOptions& options) {
    const std::string& option = args[i];
    const bool hasValue = i + 1 < args.size();
    if (option == "-h" || option == "--help") {
        options.ShowHelp = true;
    } else if (option == "-v" || option == "--version") {
        options.ShowVersion = true;
    } else if (option == "--import" && hasValue &&
               (args[i + 1] == "mobile" || args[i + 1] == "old")) {
        options.Import = true;
        options.Source = args[++i] == "old" ? ImportSource::Old : ImportSource::Mobile;
    } else if (option == "--dir" && hasValue && !args[i + 1].empty()) {
        options.Folder = args[++i];
    } else if (option == "--lang" && hasValue && UiLanguageFromName(args[i + 1])) {
        options.Language = UiLanguageFromName(args[++i]);
    } else {
        KeepFirstError(options, FillPlaceholders(HeadlessArgumentFault, {option}));
    }
    return i;
}

} // namespace

HeadlessOptions ParseHeadlessArgs(const std::vector<std::string>& args) {
    HeadlessOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        i = ReadOption(args, i, options);
    }
    return options;
}

int RunHeadlessImport(const HeadlessOptions& options, const OldStoreReaderCommand& reader,
                      std::ostream& out, std::ostream& err, const std::atomic<bool>& StopRequested,
                      const HeadlessTranslator& translate) {
    // Without a translator, texts are printed as written.
    const auto shown = [&translate](const std::string& text) {
        return translate ? translate(text) : text;
    };
    const ImportPaths paths = ImportPaths::In(options.Folder);
    TDataModule1 data(reader);
    ImportStart start = StartImport(paths, options.Source, data);
    // A non-empty message means the source could not be opened; no import runs and the exit code
    // is 1.
    if (!start.Message.empty()) {
        out << shown(start.Message) << '\n' << std::flush;
        if (!start.Reason.empty()) {
            err << start.Reason << '\n';
        }
        return 1;
    }
    // RunImportAt is given StopRequested, so a stop request set while it runs can end the run
    // early.
    const ImportOutcome outcome = RunImportAt(paths.Store(), *start.Source, StopRequested, {});
    // The source is released as soon as the run returns, before the outcome is printed.
    start.Source.reset();
    out << shown(OutcomeText(outcome)) << '\n' << std::flush;
    if (!outcome.Reason.empty()) {
        err << outcome.Reason << '\n';
    }
    // Exit code 0 after a report, 1 after any other outcome.
    return outcome.IsReport ? 0 : 1;
}

} // namespace lodrin
