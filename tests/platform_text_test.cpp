// SPDX-License-Identifier: GPL-3.0-or-later
// The Shift-JIS conversions, the full-width mapping and the UTF-8 codec
// behind platform/: the same cases hold on every system the editor is built
// for.
#include "platform/text.h"
#include "platform/widthmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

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

TEST(ShiftJis, LeadBytesTakeATrailByte)
{
    const struct {
        unsigned char first;
        std::size_t length;
    } cases[] = {
        {0x00, 1}, {0x41, 1}, {0x80, 1}, {0x81, 2}, {0x9F, 2}, {0xA0, 1}, {0xA1, 1},
        {0xDF, 1}, {0xE0, 2}, {0xFC, 2}, {0xFD, 1}, {0xFE, 1}, {0xFF, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shiftJisCharLength(c.first), c.length) << hex(std::string(1, static_cast<char>(c.first)));

    const struct { unsigned char second; bool trail; } trails[] = {
        {0x3F, false}, {0x40, true}, {0x7E, true}, {0x7F, false}, {0x80, true}, {0xFC, true}, {0xFD, false},
    };
    for (const auto &t : trails)
        EXPECT_EQ(isShiftJisTrailByte(t.second), t.trail) << hex(std::string(1, static_cast<char>(t.second)));
}

// Well-formed and ill-formed sequences, each alone and with a character
// after it, so a decoder that reads too far or too little shows.
TEST(Utf8, DecodesWellFormedSequencesOnly)
{
    const struct {
        std::string bytes;
        std::optional<char32_t> code; // nullopt: no sequence starts at byte 0
    } cases[] = {
        {std::string(1, '\0'), U'\0'},
        {"A", U'A'},
        {"\x7F", 0x7F},
        {"\xC2\x80", 0x80},
        {"\xDF\xBF", 0x7FF},
        {"\xE0\xA0\x80", 0x800},
        {"\xE3\x81\x82", 0x3042},               // あ
        {"\xED\x9F\xBF", 0xD7FF},               // last before the surrogates
        {"\xEE\x80\x80", 0xE000},               // first after them
        {"\xEF\xBF\xBF", 0xFFFF},
        {"\xF0\x90\x80\x80", 0x10000},
        {"\xF0\x9F\x98\x80", 0x1F600},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF},
        {"\x80", std::nullopt},                 // a continuation byte leads nothing
        {"\xBF", std::nullopt},
        {"\xC0\x80", std::nullopt},             // overlong U+0000
        {"\xC1\xBF", std::nullopt},             // overlong U+007F
        {"\xE0\x9F\xBF", std::nullopt},         // overlong U+07FF
        {"\xF0\x8F\xBF\xBF", std::nullopt},     // overlong U+FFFF
        {"\xED\xA0\x80", std::nullopt},         // U+D800
        {"\xED\xBF\xBF", std::nullopt},         // U+DFFF
        {"\xF4\x90\x80\x80", std::nullopt},     // U+110000
        {"\xF5\x80\x80\x80", std::nullopt},
        {"\xF8\x88\x80\x80\x80", std::nullopt}, // five-byte form
        {"\xFF", std::nullopt},
        {"\xC2", std::nullopt},                 // cut short by the end
        {"\xE3\x81", std::nullopt},
        {"\xF0\x9F\x98", std::nullopt},
        {"\xE3\x41\x82", std::nullopt},         // cut short by a byte that does not continue it
        {"\xF0\x9F\xC3\xA9", std::nullopt},
    };
    for (const auto &c : cases) {
        const std::string label = hex(c.bytes);
        for (const std::string &text : {c.bytes, c.bytes + "Z"}) {
            const auto decoded = utf8Decode(text, 0);
            ASSERT_EQ(decoded.has_value(), c.code.has_value()) << label;
            EXPECT_EQ(isUtf8(text), c.code.has_value()) << label;
            if (!c.code)
                continue;
            EXPECT_EQ(decoded->code, *c.code) << label;
            EXPECT_EQ(decoded->length, c.bytes.size()) << label;
            EXPECT_EQ(utf8Encode(*c.code), c.bytes) << label;
        }
    }
}

TEST(Utf8, DecodesAtAnOffsetAndValidatesWholeTexts)
{
    const std::string text = "A\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80"; // Aéあ😀
    const std::pair<std::size_t, Utf8Char> at[] = {{0, {U'A', 1}}, {1, {0xE9, 2}}, {3, {0x3042, 3}}, {6, {0x1F600, 4}}};
    for (const auto &[offset, expected] : at) {
        const auto c = utf8Decode(text, offset);
        ASSERT_TRUE(c) << offset;
        EXPECT_EQ(c->code, expected.code) << offset;
        EXPECT_EQ(c->length, expected.length) << offset;
    }
    EXPECT_FALSE(utf8Decode(text, 2)) << "the middle of a sequence";
    EXPECT_FALSE(utf8Decode(text, 9)) << "its last byte";
    EXPECT_FALSE(utf8Decode(std::string_view(text).substr(0, 9), 6)) << "a sequence cut by the end of the view";
    EXPECT_TRUE(isUtf8(""));
    EXPECT_TRUE(isUtf8(text));
    EXPECT_FALSE(isUtf8(text.substr(0, 9))) << "the last sequence cut short";
    EXPECT_FALSE(isUtf8(text + "\xC0\xAF"));
    EXPECT_FALSE(isUtf8("\xED\xA0\x80\xED\xB0\x80")) << "a surrogate pair written as two sequences";
}

TEST(Utf8, EncodesEveryScalarValueSoThatItDecodesBack)
{
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        if (code == 0xD800)
            code = 0xE000;
        const auto u = static_cast<std::uint32_t>(code);
        const std::string bytes = utf8Encode(code);
        ASSERT_EQ(bytes.size(), u < 0x80 ? 1u : u < 0x800 ? 2u : u < 0x10000 ? 3u : 4u) << std::hex << u;
        const auto back = utf8Decode(bytes, 0);
        ASSERT_TRUE(back) << std::hex << u;
        ASSERT_EQ(back->code, code) << std::hex << u;
        ASSERT_EQ(back->length, bytes.size()) << std::hex << u;
    }
    // No UTF-8 form: the replacement character instead.
    for (const std::uint32_t u : {0xD800u, 0xDFFFu, 0x110000u, 0xFFFFFFFFu})
        EXPECT_EQ(utf8Encode(static_cast<char32_t>(u)), "\xEF\xBF\xBD") << std::hex << u;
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
