// LodrinEditor: the level editor with its trial field, recognition and skins.

#include "Editor_/EditorWindows.h"
#include "Editor_/StartOptions.h"
#include "LoadSkin/LoadSkinForm.h"
#include "Recog_/RecognizeCommand.h"
#include "platform/Platform.h"
#include "platform/ProgramArguments.h"
#include "platform/ProgramFolders.h"
#include "platform/QtText.h"
#include "platform/QtTranslation.h"
#include "platform/UiFont.h"

#include <QApplication>
#include <QIcon>
#include <QListWidget>
#include <QPixmap>

#include <iostream>

namespace {

// The line for a wrong command line and the usage line after it.
void TellWrongCommandLine(const lodrin::StartOptions& options) {
    std::cerr << "LodrinEditor: " << lodrin::TrUtf8(options.Error, lodrin::StartOptionFaults)
              << "\n"
              << lodrin::TrUtf8(lodrin::EditorUsage) << "\n";
}

// Answers --help, --version and --recognize before any window system is needed; -1 when
// none of them is asked.
int AnswerWithoutWindows(int argc, char** argv) {
    const lodrin::StartOptions asked =
        lodrin::ReadStartOptions(lodrin::ProgramArguments(argc, argv));
    if (!asked.ShowHelp && !asked.ShowVersion && !asked.Recognize) {
        return -1;
    }
    // A core application object (no window system) for the catalogue and the program's folder.
    QCoreApplication app(argc, argv);
    const lodrin::TQtTranslation language(lodrin::ChooseUiLanguage(asked.Language));
    if (language.Language() == lodrin::UiLanguage::English) {
        lodrin::ReportMissingCatalogue(language, "LodrinEditor"); // Qt's own texts never show
    }
    if (asked.ShowHelp) {
        std::cout << lodrin::TrUtf8(lodrin::EditorHelpText);
    } else if (asked.ShowVersion) {
        std::cout << "LodrinEditor " LODRIN_VERSION "\n";
    } else if (!asked.Error.empty()) {
        TellWrongCommandLine(asked);
        return 2;
    } else {
        const std::string skins =
            lodrin::ChooseProgramFolders(
                lodrin::LookAtProgramPlace(QCoreApplication::applicationDirPath().toStdString()))
                .Skins;
        return lodrin::RunRecognizeCommand(
            asked.RecognizePicture, skins, std::cout, std::cerr,
            [](std::string_view text) { return lodrin::TrUtf8(text); });
    }
    return 0;
}

// Prints the skins folder and the files the skin chooser lists there.
int ListSkins(lodrin::TLoadSkinForm& chooser) {
    chooser.FormShow();
    std::cout << chooser.SkinsFolder().toStdString() << "\n";
    for (int i = 0; i < chooser.ListBox1->count(); ++i) {
        std::cout << chooser.ListBox1->item(i)->text().toStdString() << "\n";
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (const int answered = AnswerWithoutWindows(argc, argv); answered >= 0) {
        return answered;
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Lodrin")); // settings: ~/.config/Lodrin/
    QApplication::setApplicationName(QStringLiteral("LodrinEditor"));
    QGuiApplication::setDesktopFileName(QStringLiteral(LODRIN_APP_ID_PREFIX ".LodrinEditor"));
    QApplication::setFont(lodrin::UiFont(12));
    // Qt has taken its own options (-platform and the like) out of the arguments by now.
    lodrin::StartOptions options = lodrin::ReadStartOptions(lodrin::ProgramArguments());
    const lodrin::TQtTranslation language(lodrin::ChooseUiLanguage(options.Language));
    lodrin::ReportMissingCatalogue(language, "LodrinEditor");
    if (!options.Error.empty()) {
        TellWrongCommandLine(options);
        return 2;
    }
    const lodrin::ProgramPlace place =
        lodrin::LookAtProgramPlace(QCoreApplication::applicationDirPath().toStdString());
    const lodrin::ProgramFolders folders = lodrin::ChooseProgramFolders(place);
    // The trial field's solutions are in the store LodrinSolutions fills.
    options.StoreFolder = lodrin::SolutionStoreFolder(options.StoreFolder, place);
    lodrin::TQtPlatform platform;
    lodrin::TEditorWindows windows(platform.Seams(), options,
                                   QString::fromStdString(folders.Skins));
    if (options.ListSkins) {
        return ListSkins(*windows.SkinChooser);
    }
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(windows.Skin.Strip().Tile(lodrin::Box))));
    windows.Editor.show();
    return app.exec();
}
