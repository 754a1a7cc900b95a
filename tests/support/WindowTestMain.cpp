// The main function of the window test programs: a QApplication on Qt's
// offscreen platform, with Qt's Chinese texts as the programs install them,
// around the GoogleTest run. The program's settings go to a temporary folder,
// never to the user's own configuration.

#include "WindowLanguage.h"
#include "platform/QtTranslation.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

std::optional<lodrin::TQtTranslation> Language;

} // namespace

bool lodrin::UseTestLanguage(UiLanguage language) {
    Language.reset(); // one language at a time, as in the programs
    Language.emplace(language, QStringList{QStringLiteral(LODRIN_TRANSLATIONS_DIR)});
    return Language->Loaded();
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    lodrin::UseTestLanguage(lodrin::UiLanguage::Chinese);
    QApplication::setOrganizationName(QStringLiteral("LodrinTests"));
    const QTemporaryDir settings;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, settings.path());
        QSettings::setPath(format, QSettings::SystemScope, settings.path());
    }
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    Language.reset();
    return result;
}
