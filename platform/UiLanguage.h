#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lodrin {

// The language the programs speak to the user. Chinese is the language the texts are
// written in; English comes from the programs' translation catalogue.
enum class UiLanguage { Chinese, English };

// The language a --lang value names: "zh" or "en"; none for anything else.
std::optional<UiLanguage> UiLanguageFromName(std::string_view name);

// The desktop's language as gettext finds it: the first of LANGUAGE (the first entry of
// its list), LC_ALL, LC_MESSAGES and LANG that is set and not empty. Chinese for a zh
// locale and for the C or POSIX locale (or none at all), English for every other one.
// `variable` gives an environment variable's value, empty when it is not set.
UiLanguage UiLanguageFromEnvironment(const std::function<std::string(const char*)>& variable);

// The same from the process's own environment.
UiLanguage UiLanguageFromEnvironment();

// The language of the command line's --lang when it gave one, else the desktop's.
UiLanguage ChooseUiLanguage(std::optional<UiLanguage> asked);

} // namespace lodrin
