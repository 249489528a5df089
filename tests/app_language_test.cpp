// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/language.h"

using namespace quorvane;

namespace {

struct LanguageCase {
    const char *name;
    std::vector<std::string> preferred;
    UiLanguage chosen;
};

// Names as QLocale::uiLanguages() and the LANGUAGE variable give them.
const LanguageCase kCases[] = {
    {"JapaneseDesktop", {"ja-JP", "ja-Jpan-JP", "ja"}, UiLanguage::Japanese},
    {"EnglishDesktop", {"en-US", "en-Latn-US", "en"}, UiLanguage::English},
    {"CLocale", {"C"}, UiLanguage::Japanese},
    {"PosixLocale", {"POSIX"}, UiLanguage::Japanese},
    {"CLocaleWithCodeSet", {"C.UTF-8"}, UiLanguage::Japanese},
    {"EnglishBeforeJapanese", {"en", "ja"}, UiLanguage::English},
    {"JapaneseBeforeEnglish", {"ja", "en"}, UiLanguage::Japanese},
    {"OtherLanguageThenJapanese", {"de", "de-Latn-DE", "de-DE", "ja", "ja-Jpan-JP"}, UiLanguage::Japanese},
    {"OtherLanguageThenEnglish", {"pt-BR", "pt", "en-GB"}, UiLanguage::English},
    {"OtherLanguagesOnly", {"de-DE", "fr"}, UiLanguage::English},
    {"NoLanguageAtAll", {}, UiLanguage::English},
    {"GnuSpelling", {"ja_JP.UTF-8@cjknarrow"}, UiLanguage::Japanese},
    {"UpperCase", {"EN_us"}, UiLanguage::English},
    // Only the whole language part counts: Javanese and Jamaican are not
    // Japanese, nor is an empty entry.
    {"LanguagesThatStartLikeJapanese", {"jv-ID", "jam", "", "en"}, UiLanguage::English},
    {"SystemCLocaleAfterLanguageVariable", {"en", "C"}, UiLanguage::English},
};

// Test names show the case's name, not its bytes.
void PrintTo(const LanguageCase &c, std::ostream *out) { *out << c.name; }

class ChooseUiLanguage : public testing::TestWithParam<LanguageCase> {};

} // namespace

TEST_P(ChooseUiLanguage, FirstLanguageTheWindowHasDecides)
{
    EXPECT_EQ(chooseUiLanguage(GetParam().preferred), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChooseUiLanguage, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LanguageCase> &info) { return std::string(info.param.name); });
