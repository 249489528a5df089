// SPDX-License-Identifier: GPL-3.0-or-later
// The Shift-JIS conversions and the full-width mapping behind platform/: the
// same cases hold on every system the editor is built for.
#include "platform/text.h"
#include "platform/widthmap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

namespace platform {
namespace {

std::string hex(const std::optional<std::string> &bytes)
{
    if (!bytes)
        return "none";
    std::string out;
    char buf[4];
    for (unsigned char b : *bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", b);
        out += buf;
    }
    return out;
}

struct Case {
    std::string utf8;
    std::optional<std::string> sjis; // nullopt: no Shift-JIS form
};

// Code page 932 where it differs from plain JIS: the tilde and backslash stay
// ASCII, the wave dash is U+FF5E, the NEC special rows are there.
const Case kBothWays[] = {
    {"", std::string()},
    {"A~\\", "A~\\"},
    {"\x01\x1A\x1C\x1F\x7F\u0080", "\x01\x1A\x1C\x1F\x7F\x80"}, // one-byte codes map to themselves
    {"\uff71", "\xB1"},                                   // ｱ
    {"\uff61\uff9f", "\xA1\xDF"},                         // ｡ﾟ
    {"\u3042\u8a00", "\x82\xA0\x8C\xBE"},                 // あ言
    {"\u3000\u25b3", "\x81\x40\x81\xA2"},                 // ideographic space, △
    {"\uff5e\u2225\uff0d\uffe2", "\x81\x60\x81\x61\x81\x7C\x81\xCA"},
    {"\u2460\u2252", "\x87\x40\x81\xE0"},                 // ①, ≒ in its preferred row
    {"\u30f4\u30fc", "\x83\x94\x81\x5B"},                 // ヴー
    {"\uff02\uff07", "\xFA\x57\xFA\x56"},                 // ＂＇ in the IBM rows
};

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

TEST(ShiftJis, ConvertsBothWays)
{
    for (const auto &c : kBothWays) {
        EXPECT_EQ(hex(utf8ToShiftJis(c.utf8)), hex(c.sjis)) << c.utf8;
        EXPECT_EQ(shiftJisToUtf8(*c.sjis), c.utf8) << hex(c.sjis);
    }
}

TEST(ShiftJis, CharactersWithoutAFormFailWholly)
{
    const std::string cases[] = {
        "\u00e9",             // é
        "A\u00e9",            // one bad character spoils the text
        "\u30f7",             // ヷ
        "\u3099",             // combining voiced mark (only the spacing ゛ is there)
        "A\u200B", "\u00AD",  // default-ignorable characters have no form either
        "\U0001F600",         // outside the BMP
        "\xC3",               // cut UTF-8
        "\xFF\xFE",           // not UTF-8
    };
    for (const auto &c : cases)
        EXPECT_EQ(hex(utf8ToShiftJis(c)), "none") << hex(c);
}

TEST(ShiftJis, BytesThatAreNotShiftJisFail)
{
    const std::string cases[] = {
        "\x82",               // lead byte at the end
        "\x82 ",              // lead byte before a byte that cannot trail
        "A\x82\x7F",
    };
    for (const auto &c : cases)
        EXPECT_FALSE(shiftJisToUtf8(c).has_value()) << hex(c);
    // Duplicate codes decode to one character: the NEC-row ≒ reads as U+2252.
    EXPECT_EQ(shiftJisToUtf8("\x87\x90"), "\u2252");
}

TEST(FullWidthMapping, AsciiAndHalfWidthKana)
{
    struct Map { std::string in, out; } cases[] = {
        {"", ""},
        {"Az09", "\uff21\uff5a\uff10\uff19"},
        {" ", "\u3000"},
        {"~\\!?\"'-", "\uff5e\uff3c\uff01\uff1f\uff02\uff07\uff0d"},
        {"\uff71\uff6f\uff70", "\u30a2\u30c3\u30fc"},         // ｱｯｰ -> アッー
        {"\uff76\uff9e", "\u30ac"},                           // ｶﾞ -> ガ
        {"\uff8a\uff9f", "\u30d1"},                           // ﾊﾟ -> パ
        {"\uff73\uff9e", "\u30f4"},                           // ｳﾞ -> ヴ
        {"\uff61\uff64\uff65", "\u3002\u3001\u30fb"},         // ｡､･ -> 。、・
        {"\u3042\u8a00\u30ac", "\u3042\u8a00\u30ac"},         // already full-width
        {"\ufffd", "\ufffd"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fullWidthUtf8(c.in), c.out) << c.in;
}

} // namespace
} // namespace platform
