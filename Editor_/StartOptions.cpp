/*
 * Turns the editor's arguments into StartOptions in one pass from left to right. Options that take
 * a value use the next argument. Anything not read as an option, and every argument after "--", is
 * taken as the level file. A fault does not stop the pass: KeepFirstError keeps only the first
 * message, so later flags such as --help are still set.
 */
#include "Editor_/StartOptions.h"

namespace lodrin {
namespace {

// A lone "-" counts as an option, so it is reported as an unknown option rather than read as a
// file name.
bool IsOption(const std::string& argument) {
    return !argument.empty() && argument.front() == '-';
}

// Reads one option; returns false when it is not one of the editor's.
bool ReadOption(const std::string& option, StartOptions& options) {
    if (option == "-h" || option == "--help") {
        options.ShowHelp = true;
    } else if (option == "-v" || option == "--version") {
        options.ShowVersion = true;
    } else if (option == "--list-skins") {
        options.ListSkins = true;
    } else {
        return false;
    }
    return true;
}

void KeepFirstError(StartOptions& options, std::string error) {
    if (options.Error.empty()) {
        options.Error = std::move(error);
    }
}

// An empty name is a fault; a second file is a fault that names it, while the first file is kept.
void ReadLevelFile(const std::string& argument, StartOptions& options) {
    if (argument.empty()) {
        KeepFirstError(options, EmptyFileNameFault);
    } else if (!options.LevelFile.empty()) {
        KeepFirstError(options, FillPlaceholders(SecondLevelFileFault, {argument}));
    } else {
        options.LevelFile = argument;
    }
}

// The value after --lang; null when the command line ends before it.
void ReadLanguage(const std::string* name, StartOptions& options) {
    if (name == nullptr) {
        KeepFirstError(options, LangMissingFault);
    } else if (const std::optional<UiLanguage> language = UiLanguageFromName(*name)) {
        options.Language = language;
    } else {
        KeepFirstError(options, FillPlaceholders(LangValueFault, {*name}));
    }
}

} // namespace

StartOptions ReadStartOptions(const std::vector<std::string>& arguments) {
    StartOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && argument == "--recognize") {
            options.Recognize = true;
            // A missing or empty next argument is not used. An empty one is then read on the next
            // pass as a level file, whose own fault is dropped because RecognizePictureFault came
            // first.
            if (i + 1 < arguments.size() && !arguments[i + 1].empty()) {
                options.RecognizePicture = arguments[++i];
            } else {
                KeepFirstError(options, RecognizePictureFault);
            }
        } else if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == "--dir") {
            if (i + 1 < arguments.size() && !arguments[i + 1].empty()) {
                options.StoreFolder = arguments[++i];
            } else {
                KeepFirstError(options, DirFolderFault);
            }
        } else if (!optionsEnded && argument == "--lang") {
            // --lang always uses the next argument when there is one, so "--lang --help" reports
            // --help as a bad language and does not set ShowHelp.
            ReadLanguage(i + 1 < arguments.size() ? &arguments[++i] : nullptr, options);
        } else if (!optionsEnded && (argument == "/m" || argument == "/M")) {
            options.MouseWheelSwitch = true;
        } else if (!optionsEnded && IsOption(argument)) {
            if (!ReadOption(argument, options)) {
                KeepFirstError(options, FillPlaceholders(UnknownOptionFault, {argument}));
            }
        } else {
            // Once "--" has been seen, arguments such as "-x" or "--dir" land here as file names.
            ReadLevelFile(argument, options);
        }
    }
    return options;
}

} // namespace lodrin
