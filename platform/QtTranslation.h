#pragma once

#include "platform/UiLanguage.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <string>

namespace lodrin {

// The folders Qt's own translations are looked for in: Qt's translations folder
// (the Debian package qt6-translations-l10n installs there), then the
// "translations" folder beside the program.
QStringList QtTranslationFolders();

// The folders the tool set's own catalogues (lodrin_en.qm) are looked for in: the
// "translations" folder beside the program (the build tree), then the one in the
// installed share folder.
QStringList LodrinTranslationFolders();

// The one place that sets the language the programs speak, installed into the
// application while this lives. Chinese: the texts as written, with Qt's own Chinese
// texts for the standard buttons and dialogs ("确定", "取消", "是", "否", the file
// dialogs) and the Chinese locale for the dates and file types those dialogs show.
// English: the tool set's English catalogue, Qt's own (English) texts and an English
// locale. Create it after the application object. When a catalogue cannot be found
// or read, nothing of it is installed and Loaded() says so: the program starts all
// the same, with the texts as written.
class TQtTranslation {
public:
    // Chinese, with Qt's catalogue looked for in `qtFolders`.
    explicit TQtTranslation(const QStringList& qtFolders = QtTranslationFolders());
    TQtTranslation(UiLanguage language, const QStringList& ownFolders,
                   const QStringList& qtFolders = QtTranslationFolders());
    explicit TQtTranslation(UiLanguage language);
    ~TQtTranslation();
    TQtTranslation(const TQtTranslation&) = delete;
    TQtTranslation& operator=(const TQtTranslation&) = delete;

    // Whether the language's catalogue was found and installed (Qt's for Chinese, the
    // tool set's for English).
    bool Loaded() const { return Loaded_; }

    // The catalogue that was looked for, for the message when it is missing.
    const QString& CatalogueName() const { return Catalogue_; }

    // The language installed.
    UiLanguage Language() const { return Language_; }

private:
    bool Install(const QStringList& folders);

    QLocale SavedLocale_;
    QTranslator Translator_;
    QString Catalogue_;
    UiLanguage Language_ = UiLanguage::Chinese;
    bool Loaded_ = false;
};

// The line that tells that the catalogue of the language asked for was not found, in
// that language, for `program` (Qt's own Chinese texts: the message in Chinese; the tool
// set's English catalogue: the message in English, which that catalogue cannot give);
// empty when it was found.
std::string MissingCatalogueText(const TQtTranslation& translation, const char* program);

// Writes MissingCatalogueText on standard error when the catalogue is missing.
void ReportMissingCatalogue(const TQtTranslation& translation, const char* program);

} // namespace lodrin
