// The translation files: every message finished, with the placeholders of its source,
// and no text of the sources missing from them.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace lodrin {
namespace {

struct TsMessage {
    QString Context;
    QString Source;
    QString Translation;
    QString Type; // "unfinished", "obsolete", "vanished" or empty for a finished one
};

std::vector<TsMessage> ReadTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<TsMessage> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.push_back({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().Source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            messages.back().Type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().Translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

QStringList TsFiles() {
    return QString::fromUtf8(LODRIN_TS_FILES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QSet<QString> Placeholders(const QString& text) {
    QSet<QString> found;
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text)) {
        found.insert(m.captured());
    }
    return found;
}

std::string Where(const TsMessage& m) {
    return (m.Context + QStringLiteral(": ") + m.Source).toStdString();
}

TEST(TranslationTest, EveryMessageIsFinishedWithItsPlaceholders) {
    ASSERT_FALSE(TsFiles().isEmpty());
    for (const QString& ts : TsFiles()) {
        const std::vector<TsMessage> messages = ReadTs(ts);
        EXPECT_GT(messages.size(), 100u) << ts.toStdString();
        for (const TsMessage& m : messages) {
            EXPECT_EQ(m.Type, QString()) << Where(m);
            EXPECT_FALSE(m.Translation.trimmed().isEmpty()) << Where(m);
            EXPECT_EQ(Placeholders(m.Translation), Placeholders(m.Source)) << Where(m);
        }
    }
}

// lupdate run over the sources into a copy of each file finds no text the file lacks
// and none it holds that the sources no longer have.
TEST(TranslationTest, TheFilesHoldEveryTextOfTheSources) {
    const QString lupdate = QStringLiteral(LODRIN_LUPDATE);
    if (!QFileInfo(lupdate).isExecutable()) {
        GTEST_SKIP() << "lupdate is not installed (tools/setup.sh installs qt6-l10n-tools)";
    }
    const QTemporaryDir dir;
    for (const QString& ts : TsFiles()) {
        const QString copy = dir.filePath(QFileInfo(ts).fileName());
        ASSERT_TRUE(QFile::copy(ts, copy));
        QStringList args =
            QString::fromUtf8(LODRIN_LUPDATE_OPTIONS).split(QLatin1Char(','), Qt::SkipEmptyParts);
        args.removeAll(QStringLiteral("-no-obsolete")); // keep the vanished ones to name them
        args << QString::fromUtf8(LODRIN_TEXT_FOLDERS).split(QLatin1Char(','))
             << QStringLiteral("-ts") << copy;
        QProcess run;
        run.setWorkingDirectory(QStringLiteral(LODRIN_SOURCE_DIR));
        run.start(lupdate, args);
        ASSERT_TRUE(run.waitForFinished(-1));
        ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        for (const TsMessage& m : ReadTs(copy)) {
            EXPECT_EQ(m.Type, QString()) << "not in " << ts.toStdString() << " or no longer in "
                                         << "the sources: " << Where(m);
        }
    }
}

} // namespace
} // namespace lodrin
