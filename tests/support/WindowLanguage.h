#pragma once

#include "platform/UiLanguage.h"

#include <gtest/gtest.h>

namespace lodrin {

// Sets the language of the window tests' application as a program sets its own:
// Chinese unless a test asks for English. Returns whether its catalogue was found
// (the English one comes from the build's translations folder).
bool UseTestLanguage(UiLanguage language);

namespace test {

// English from construction to destruction, Chinese after. A window test fixture
// derives from it first, so that the windows it makes are made in English.
class EnglishTexts {
public:
    EnglishTexts() : Loaded_(UseTestLanguage(UiLanguage::English)) {}
    ~EnglishTexts() { UseTestLanguage(UiLanguage::Chinese); }
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;

    // Fails the test when the English catalogue was not found.
    static void ExpectLoaded(bool loaded) {
        ASSERT_TRUE(loaded) << "lodrin_en.qm is missing from " LODRIN_TRANSLATIONS_DIR;
    }
    bool EnglishLoaded() const { return Loaded_; }

private:
    bool Loaded_;
};

} // namespace test
} // namespace lodrin
