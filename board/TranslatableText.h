#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Marks a text the logic libraries hand to the user. It stays the Chinese source text
// here; the windows translate it with QCoreApplication::translate(context, text), and
// the translation tools collect the marks as they collect QT_TRANSLATE_NOOP.
#define LODRIN_TR_NOOP(context, text) text

namespace lodrin {

// The context of every text the logic libraries mark: the windows translate them in it.
inline constexpr const char* LogicTextContext = "Lodrin";

// The text with its placeholders %1 to %9 replaced by the values in order, as QString's
// arg() does, so that a translation may put them in another order. A placeholder
// without a value stays as it is.
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string> values);

// The values a text filled from `text` by FillPlaceholders holds, indexed by placeholder
// number less one (a value not in the text stays empty); none when `filled` is not
// `text` filled. Lets the windows translate a composed text: they match it against the
// source text, translate that, and fill in the same values.
std::optional<std::vector<std::string>> MatchPlaceholders(std::string_view text,
                                                          std::string_view filled);

// Gives a marked text (its source text, before any placeholder is filled) in the language
// the program speaks: the programs pass Qt's translation to the logic that prints.
using TextTranslator = std::function<std::string(std::string_view source)>;

// The text through `translate`; as written when there is none.
std::string Translated(const TextTranslator& translate, std::string_view source);

} // namespace lodrin
