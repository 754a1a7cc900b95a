#include "platform/UiLanguage.h"

#include <cstdlib>

namespace lodrin {
namespace {

// The locale name without its territory, code set and modifier: "zh_CN.UTF-8" -> "zh".
std::string_view LanguagePart(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_.@"));
}

UiLanguage LanguageOfLocale(std::string_view locale) {
    const std::string_view language = LanguagePart(locale);
    if (language.empty() || language == "C" || language == "POSIX" || language == "zh") {
        return UiLanguage::Chinese;
    }
    return UiLanguage::English;
}

} // namespace

std::optional<UiLanguage> UiLanguageFromName(std::string_view name) {
    if (name == "zh") {
        return UiLanguage::Chinese;
    }
    if (name == "en") {
        return UiLanguage::English;
    }
    return std::nullopt;
}

UiLanguage UiLanguageFromEnvironment(const std::function<std::string(const char*)>& variable) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = variable(name);
        if (std::string_view(name) == "LANGUAGE") {
            value = value.substr(0, value.find(':')); // a list of languages: the first
        }
        if (!value.empty()) {
            return LanguageOfLocale(value);
        }
    }
    return UiLanguage::Chinese;
}

UiLanguage UiLanguageFromEnvironment() {
    return UiLanguageFromEnvironment([](const char* name) {
        const char* value = std::getenv(name);
        return value == nullptr ? std::string() : std::string(value);
    });
}

UiLanguage ChooseUiLanguage(std::optional<UiLanguage> asked) {
    return asked ? *asked : UiLanguageFromEnvironment();
}

} // namespace lodrin
