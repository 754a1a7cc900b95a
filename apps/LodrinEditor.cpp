// LodrinEditor: the level editor with its trial field, recognition and skins.

#include "Editor_/EditorWindows.h"
#include "Editor_/StartOptions.h"
#include "LoadSkin/LoadSkinForm.h"
#include "Recog_/RecognizeCommand.h"
#include "platform/Platform.h"
#include "platform/ProgramArguments.h"
#include "platform/ProgramFolders.h"
#include "platform/QtTranslation.h"
#include "platform/UiFont.h"

#include <QApplication>
#include <QIcon>
#include <QListWidget>
#include <QPixmap>

#include <filesystem>
#include <iostream>

namespace {

// Answers --help, --version and --recognize before any window system is needed; -1 when
// none of them is asked.
int AnswerWithoutWindows(int argc, char** argv) {
    const lodrin::StartOptions asked =
        lodrin::ReadStartOptions(lodrin::ProgramArguments(argc, argv));
    if (asked.ShowHelp) {
        std::cout << lodrin::EditorHelpText;
    } else if (asked.ShowVersion) {
        std::cout << "LodrinEditor " LODRIN_VERSION "\n";
    } else if (asked.Recognize && !asked.Error.empty()) {
        std::cerr << "LodrinEditor: " << asked.Error << "\n" << lodrin::EditorUsage << "\n";
        return 2;
    } else if (asked.Recognize) {
        // No application object yet: the program's folder comes from the running file.
        std::error_code error;
        const std::filesystem::path program =
            std::filesystem::read_symlink("/proc/self/exe", error);
        const std::string skins =
            error ? std::string()
                  : lodrin::ChooseProgramFolders(
                        lodrin::LookAtProgramPlace(program.parent_path().string()))
                        .Skins;
        return lodrin::RunRecognizeCommand(asked.RecognizePicture, skins, std::cout, std::cerr);
    }
    return asked.ShowHelp || asked.ShowVersion ? 0 : -1;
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
    if (!options.Error.empty()) {
        std::cerr << "LodrinEditor: " << options.Error << "\n" << lodrin::EditorUsage << "\n";
        return 2;
    }
    const lodrin::TQtTranslation language(lodrin::ChooseUiLanguage(options.Language));
    lodrin::ReportMissingCatalogue(language, "LodrinEditor");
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
