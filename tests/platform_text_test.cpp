// SPDX-License-Identifier: GPL-3.0-or-later
// Shift-JIS conversion: code page 932 bytes, the characters it maps its own
// way, and text that cannot be converted.
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformText, ConvertsToCodePage932)
{
    const struct {
        std::string_view utf8;
        std::string_view sjis;
    } cases[] = {
        {"", ""},
        {"A1 ", "A1 "},
        {"ｱ", "\xB1"},                       // half-width katakana: one byte
        {"（なし）", "\x81\x69\x82\xC8\x82\xB5\x81\x6A"},
        {"～", "\x81\x60"},                  // U+FF5E, the wave dash of code page 932
        {"－", "\x81\x7C"},                  // U+FF0D, its minus sign
        {"①", "\x87\x40"},                   // a code page 932 extension
        {"剣", "\x8C\x95"},
    };
    for (const auto &c : cases) {
        const auto sjis = utf8ToShiftJis(c.utf8);
        ASSERT_TRUE(sjis) << c.utf8;
        EXPECT_EQ(*sjis, c.sjis) << c.utf8;
    }
}

TEST(PlatformText, RefusesWhatHasNoShiftJisForm)
{
    const std::string_view cases[] = {
        "\u00e9",          // Latin small e with acute
        "剣\U0001F600",     // an emoji after a convertible character
        "\xFF",             // not UTF-8
        "\xE3\x81",         // a sequence cut short
        "\xC0\xAF",         // an overlong form
    };
    for (std::string_view c : cases)
        EXPECT_FALSE(utf8ToShiftJis(c)) << testing::PrintToString(std::string(c));
}

} // namespace
