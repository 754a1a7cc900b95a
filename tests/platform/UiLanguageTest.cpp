#include "platform/UiLanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace lodrin {
namespace {

struct EnvironmentCase {
    std::map<std::string, std::string> variables;
    UiLanguage expected;
};

// gettext's order: LANGUAGE (its first entry), LC_ALL, LC_MESSAGES, LANG; the first one
// set decides. Chinese for zh and for the C locale, English for every other locale.
TEST(UiLanguageTest, TheDesktopsLocaleChoosesTheLanguage) {
    const EnvironmentCase cases[] = {
        {{}, UiLanguage::Chinese},
        {{{"LANG", ""}}, UiLanguage::Chinese},
        {{{"LANG", "C"}}, UiLanguage::Chinese},
        {{{"LANG", "C.UTF-8"}}, UiLanguage::Chinese},
        {{{"LANG", "POSIX"}}, UiLanguage::Chinese},
        {{{"LANG", "zh_CN.UTF-8"}}, UiLanguage::Chinese},
        {{{"LANG", "zh_TW"}}, UiLanguage::Chinese},
        {{{"LANG", "zh"}}, UiLanguage::Chinese},
        {{{"LANG", "en_US.UTF-8"}}, UiLanguage::English},
        {{{"LANG", "de_DE@euro"}}, UiLanguage::English},
        {{{"LANG", "zu_ZA"}}, UiLanguage::English},
        {{{"LANG", "en_GB"}, {"LC_MESSAGES", "zh_CN.UTF-8"}}, UiLanguage::Chinese},
        {{{"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "zh_CN"}}, UiLanguage::Chinese},
        {{{"LC_ALL", "C"}, {"LANG", "en_US"}}, UiLanguage::Chinese},
        {{{"LANGUAGE", "en_GB:zh_CN"}, {"LANG", "zh_CN.UTF-8"}}, UiLanguage::English},
        {{{"LANGUAGE", "zh_CN:en"}, {"LC_ALL", "en_US"}}, UiLanguage::Chinese},
        {{{"LANGUAGE", ""}, {"LC_ALL", "en_US"}}, UiLanguage::English},
        {{{"LANGUAGE", ":en"}, {"LANG", "zh_CN"}}, UiLanguage::Chinese},
    };
    for (const EnvironmentCase& c : cases) {
        const UiLanguage language = UiLanguageFromEnvironment([&](const char* name) {
            const auto found = c.variables.find(name);
            return found == c.variables.end() ? std::string() : found->second;
        });
        std::string described;
        for (const auto& [name, value] : c.variables) {
            described += name + "=" + value + " ";
        }
        EXPECT_EQ(language, c.expected) << described;
    }
}

TEST(UiLanguageTest, OnlyZhAndEnNameALanguage) {
    EXPECT_EQ(UiLanguageFromName("zh"), UiLanguage::Chinese);
    EXPECT_EQ(UiLanguageFromName("en"), UiLanguage::English);
    for (const char* bad : {"", "EN", "english", "zh_CN", "de", "en "}) {
        EXPECT_EQ(UiLanguageFromName(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(ChooseUiLanguage(UiLanguage::English), UiLanguage::English);
    EXPECT_EQ(ChooseUiLanguage(UiLanguage::Chinese), UiLanguage::Chinese);
}

} // namespace
} // namespace lodrin
