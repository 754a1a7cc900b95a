#pragma once

#include "board/TranslatableText.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace lodrin {

// The windows speak QString, the logic UTF-8 std::string: the two conversions.
inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// A text the logic libraries marked with LODRIN_TR_NOOP, in the language the program
// speaks.
inline QString TrText(std::string_view text) {
    return QCoreApplication::translate(LogicTextContext, std::string(text).c_str());
}

// A text the logic libraries may have filled from one of `composed` (marked texts with
// placeholders): the one it was filled from is translated and filled with the same
// values; any other text is translated as it stands.
inline QString TrTextFrom(std::string_view text, std::span<const char* const> composed) {
    for (const char* source : composed) {
        if (const auto values = MatchPlaceholders(source, text)) {
            const std::string translated =
                ToUtf8(QCoreApplication::translate(LogicTextContext, source));
            return FromUtf8(FillPlaceholders(
                translated, {(*values)[0], (*values)[1], (*values)[2], (*values)[3], (*values)[4],
                             (*values)[5], (*values)[6], (*values)[7], (*values)[8]}));
        }
    }
    return TrText(text);
}

// The same with the marked texts listed in place.
inline QString TrText(std::string_view text, std::initializer_list<const char*> composed) {
    return TrTextFrom(text, std::span<const char* const>(composed.begin(), composed.size()));
}

// The same as UTF-8, for the command line.
inline std::string TrUtf8(std::string_view text, std::span<const char* const> composed = {}) {
    return ToUtf8(TrTextFrom(text, composed));
}

// A text of several lines put together from marked texts (some of them more than one
// line long), texts filled from `composed`, and lines from outside such as file names
// or a library's reason: each run of lines that is a marked text is translated, each
// other line as TrText translates it.
inline QString TrLines(std::string_view text, std::initializer_list<const char*> composed) {
    const QStringList lines = FromUtf8(text).split(QLatin1Char('\n'));
    QStringList shown;
    for (qsizetype i = 0; i < lines.size();) {
        qsizetype taken = 1;
        QString translated;
        for (qsizetype run = 3; run > 1; --run) { // a marked text of two or three lines
            if (i + run <= lines.size()) {
                const QString joined = lines.mid(i, run).join(QLatin1Char('\n'));
                const QByteArray source = joined.toUtf8();
                translated = QCoreApplication::translate(LogicTextContext, source.constData());
                if (translated != joined) {
                    taken = run;
                    break;
                }
            }
        }
        shown << (taken > 1 ? translated : TrText(ToUtf8(lines[i]), composed));
        i += taken;
    }
    return shown.join(QLatin1Char('\n'));
}

} // namespace lodrin
