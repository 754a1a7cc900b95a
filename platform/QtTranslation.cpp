#include "platform/QtTranslation.h"

#include "board/TranslatableText.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include <iostream>

#ifndef LODRIN_SHARE_FROM_BIN
#define LODRIN_SHARE_FROM_BIN "../share/lodrin"
#endif

namespace lodrin {
namespace {

// The catalogue of Qt's base modules (widgets, dialogs, message boxes).
const QString QtChineseCatalogue = QStringLiteral("qtbase_zh_CN");
// The tool set's own English texts, made from i18n/lodrin_en.ts at build time.
const QString LodrinEnglishCatalogue = QStringLiteral("lodrin_en");

} // namespace

QStringList QtTranslationFolders() {
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
}

QStringList LodrinTranslationFolders() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {
        program.filePath(QStringLiteral("translations")),
        QDir::cleanPath(program.filePath(QStringLiteral(LODRIN_SHARE_FROM_BIN "/translations")))};
}

TQtTranslation::TQtTranslation(const QStringList& qtFolders)
    : TQtTranslation(UiLanguage::Chinese, QStringList(), qtFolders) {}

TQtTranslation::TQtTranslation(UiLanguage language)
    : TQtTranslation(language, LodrinTranslationFolders()) {}

TQtTranslation::TQtTranslation(UiLanguage language, const QStringList& ownFolders,
                               const QStringList& qtFolders)
    : Language_(language) {
    if (language == UiLanguage::Chinese) {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        Catalogue_ = QtChineseCatalogue;
        Loaded_ = Install(qtFolders);
    } else {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Catalogue_ = LodrinEnglishCatalogue;
        Loaded_ = Install(ownFolders);
    }
}

bool TQtTranslation::Install(const QStringList& folders) {
    for (const QString& folder : folders) {
        if (!folder.isEmpty() && Translator_.load(Catalogue_, folder)) {
            return QCoreApplication::installTranslator(&Translator_);
        }
    }
    return false;
}

TQtTranslation::~TQtTranslation() {
    if (Loaded_) {
        QCoreApplication::removeTranslator(&Translator_);
    }
    QLocale::setDefault(SavedLocale_);
}

std::string MissingCatalogueText(const TQtTranslation& translation, const char* program) {
    if (translation.Loaded()) {
        return {};
    }
    if (translation.Language() == UiLanguage::English) {
        return std::string(program) + ": no " + translation.CatalogueName().toStdString() +
               ".qm found; the texts stay in Chinese as they are written";
    }
    // Qt's Chinese catalogue is missing; the tool set's own texts are Chinese as written.
    return QString::fromUtf8(
               LODRIN_TR_NOOP("Lodrin", "%1：没有找到 %2.qm，Qt 自带的按钮和对话框文字将是英文"))
        .arg(QString::fromUtf8(program), translation.CatalogueName())
        .toStdString();
}

void ReportMissingCatalogue(const TQtTranslation& translation, const char* program) {
    if (!translation.Loaded()) {
        std::cerr << MissingCatalogueText(translation, program) << '\n';
    }
}

} // namespace lodrin
