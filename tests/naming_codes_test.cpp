// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "naming/fullwidth.h"
#include "naming/namecodes.h"
#include "naming/nametables.h"
#include "platform/text.h"

using namespace quorvane;

namespace {

// Shift-JIS bytes of a UTF-8 literal, so cases read as the characters they hold.
std::string sjis(const std::string &utf8)
{
    // A character with no Shift-JIS form fails the running test and gives an empty string, so the
    // case fails without crashing.
    const auto bytes = platform::utf8ToShiftJis(utf8);
    EXPECT_TRUE(bytes.has_value()) << utf8;
    return bytes.value_or(std::string());
}

std::string utf8(const std::string &sjisText)
{
    const auto text = platform::shiftJisToUtf8(sjisText);
    EXPECT_TRUE(text.has_value()) << sjisText;
    return text.value_or(std::string());
}

// Bytes become two uppercase hex digits and a space each, for example "\x82\xA0" gives "82 A0 ",
// so failures show exact bytes. buf holds two digits, the space and the terminator.
std::string hex(const std::string &bytes)
{
    std::string out;
    char buf[4];
    for (unsigned char b : bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", b);
        out += buf;
    }
    return out;
}

// The glyph used for padding code 80 (and for 230); kTriangle stands for any code without a
// character.
const std::string kSpace = "\x81\x40"; // ideographic space
const std::string kTriangle = "\x81\xA2"; // △

} // namespace

// Codes 81 to 255 (175 of them) must map, in order, to the characters listed; the hiragana rows
// skip へ, べ and ぺ.
TEST(NameTables, GlyphsAreTheListedCharactersInCodeOrder)
{
    const std::string listed =
        "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふほまみむめもやゆよらりるれろわをん"
        "ゃゅょっ"
        "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン"
        "ァィゥェォャュョッ"
        "がぎぐげござじずぜぞだぢづでどばびぶぼ"
        "ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ"
        "ヴー\u3000。、…！？・様行私人出何王～来間大前戦力見中者聖言";
    std::string table;
    for (int code = 81; code <= 255; ++code)
        table += nameGlyph(code);
    EXPECT_EQ(utf8(table), listed);

    // No character may appear twice in the lookup, otherwise a character could not read back as
    // exactly one code.
    std::set<SjisChar> distinct(nameCodeLookup.begin(), nameCodeLookup.end());
    EXPECT_EQ(distinct.size(), nameCodeLookup.size()) << "every character occurs once";
    // The lookup extends past the 175 glyphs: entries 175 to 177 hold hiragana へ, べ and ぺ, which
    // CodeOfACharacter reads as the codes 158, 221 and 226 of their katakana forms.
    EXPECT_EQ(utf8(std::string(nameCodeLookup[175].begin(), nameCodeLookup[175].end())
                   + std::string(nameCodeLookup[176].begin(), nameCodeLookup[176].end())
                   + std::string(nameCodeLookup[177].begin(), nameCodeLookup[177].end())),
              "へべぺ");
}

TEST(NameCodes, GlyphOfACode)
{
    // Codes 80 and 230 both show a space; every other code outside 81 to 255, including negative
    // ones, shows the triangle.
    struct Case { int code; std::string bytes; } cases[] = {
        {80, kSpace}, {230, kSpace}, {79, kTriangle}, {0, kTriangle}, {-1, kTriangle},
        {256, kTriangle}, {81, "\x82\xA0"}, {255, "\x8C\xBE"}, {158, "\x83\x77"},
        {221, "\x83\x78"}, {226, "\x83\x79"}, {228, "\x83\x94"}, {244, "\x81\x60"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hex(nameGlyph(c.code)), hex(c.bytes)) << c.code;
}

TEST(NameCodes, CodeOfACharacter)
{
    // Anything without a code reads as 80: empty input, a lone lead byte, a lead byte followed by
    // a zero byte, full-width letters and the triangle itself.
    struct Case { std::string text; int code; } cases[] = {
        {kSpace, 80},
        {sjis("へ"), 158}, {sjis("べ"), 221}, {sjis("ぺ"), 226},
        {sjis("ヘ"), 158}, {sjis("ぱ"), 80}, {sjis("ヲ"), 80}, {sjis("Ａ"), 80},
        {kTriangle, 80}, {"", 80}, {"\x82", 80}, {std::string("\x82\0", 2), 80},
        {sjis("あ"), 81}, {sjis("言"), 255}, {sjis("ポ"), 227},
        {sjis("あい"), 81}, // only the first two bytes count
    };
    for (const auto &c : cases)
        EXPECT_EQ(nameCodeOf(c.text), c.code) << hex(c.text);
}

TEST(NameCodes, EveryGlyphReadsBackAsItsCode)
{
    for (int code = 81; code <= 255; ++code) {
        // 230's glyph is the space, which reads back as padding code 80, as checked after the
        // loop.
        if (code == 230)
            continue;
        EXPECT_EQ(nameCodeOf(nameGlyph(code)), code) << code;
    }
    EXPECT_EQ(nameCodeOf(nameGlyph(230)), 80);
}

TEST(FullWidth, OneByteCharactersBecomeTwoBytes)
{
    // Half-width katakana and ASCII become two-byte Shift-JIS. A following sound mark merges only
    // when a composed Shift-JIS form exists. Bytes with no mapping become the triangle.
    struct Case { std::string in; std::string out; } cases[] = {
        {"\xB1", sjis("ア")},                 // ｱ
        {"A~\\", sjis("Ａ～＼")},
        {"a 1", sjis("ａ　１")},
        {"\xB6\xDE", sjis("ガ")},             // ｶﾞ
        {"\xCA\xDF", sjis("パ")},             // ﾊﾟ
        {"\xB3\xDE", sjis("ヴ")},             // ｳﾞ
        {"\xB1\xDE", sjis("ア゛")},           // ｱﾞ: no composed form
        {"\xDC\xDE\xB1", kTriangle + sjis("ア")}, // ﾜﾞ composes to ヷ, which Shift-JIS lacks
        {"\xDF", sjis("゜")},
        {"\xA1\xA4\xA5\xB0", sjis("。、・ー")},
        {sjis("あ言"), sjis("あ言")},
        {"\x87\x90", "\x87\x90"},             // NEC-row ≒ keeps its own code
        {"", ""},
        {std::string("AB\0C", 4), sjis("ＡＢ")}, // read up to the first zero byte
        {"\t", kTriangle},
        {"\x80\xFF", kTriangle + kTriangle},
        {"\x82", kTriangle},                  // lead byte without its trail byte
        {"\x82 ", kTriangle + kSpace},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hex(toFullWidth(c.in)), hex(c.out)) << hex(c.in);
}

TEST(NameConversions, NameToCodes)
{
    // All eight codes are padding 80.
    const NameCodeFields blank{80, 80, 80, 80, 80, 80, 80, 80};
    // Each input character takes one code position even when it has no code. For example, in ア★イ
    // the star takes position two as 80, and イ lands third as 131.
    struct Case { std::string name; NameCodeFields codes; } cases[] = {
        {"\xB1", {130, 80, 80, 80, 80, 80, 80, 80}},               // ｱ -> ア
        {"A", blank},                                             // Ａ has no code
        {sjis("あいう"), {81, 82, 83, 80, 80, 80, 80, 80}},
        {sjis("ア　イ"), {130, 80, 131, 80, 80, 80, 80, 80}},
        {"", blank},
        {"\t\xB1\xB2", {80, 130, 131, 80, 80, 80, 80, 80}},         // the tab still takes a step
        {sjis("ア★イ"), {130, 80, 131, 80, 80, 80, 80, 80}},
        {"\xB6\xDE\xB1", {203, 130, 80, 80, 80, 80, 80, 80}},       // ｶﾞｱ -> ガア
        {sjis("あいうえおかきくけこ"), {81, 82, 83, 84, 85, 86, 87, 88}},
        {sjis("へべぺ"), {158, 221, 226, 80, 80, 80, 80, 80}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(codesFromName(c.name), c.codes) << hex(c.name);
}

TEST(NameConversions, SixteenHalfWidthCharactersGiveEightCodes)
{
    const std::string typed = "\xB1\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9\xBA\xBB\xBC\xBD\xBE\xBF\xC0"; // ｱ..ﾀ
    // Sixteen half-width bytes become 32 bytes, that is eight two-byte characters, which exactly
    // fill the eight codes.
    ASSERT_EQ(typed.size(), 16u);
    EXPECT_EQ(toFullWidth(typed).size(), 32u);
    const auto codes = codesFromName(typed);
    EXPECT_EQ(codes, (NameCodeFields{130, 131, 132, 133, 134, 135, 136, 137}));
    EXPECT_EQ(utf8(nameFromCodes(codes)), "アイウエオカキク");
}

TEST(NameConversions, CodesToName)
{
    // Trailing 80s are dropped while inner ones show as spaces. A trailing 230 stays as a space
    // because it is a character, and code 5 shows the triangle.
    struct Case { NameCodeFields codes; std::string name; } cases[] = {
        {{130, 131, 80, 80, 80, 80, 80, 80}, "アイ"},
        {{80, 80, 80, 80, 80, 80, 80, 80}, ""},
        {{130, 80, 131, 80, 80, 80, 80, 80}, "ア　イ"},
        {{80, 130, 80, 80, 80, 80, 80, 80}, "　ア"},
        {{130, 131, 5, 80, 80, 80, 80, 80}, "アイ△"},
        {{130, 230, 80, 80, 80, 80, 80, 80}, "ア　"},  // 230 is a character, not padding
        {{81, 82, 83, 84, 85, 86, 87, 255}, "あいうえおかき言"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(utf8(nameFromCodes(c.codes)), c.name);
}

TEST(NameConversions, NameTextReadBackDropsCodesWithoutACharacter)
{
    // Codes without a character (5, 0 and 79) and 230, whose space reads as 80, come back as 80;
    // every code from 81 to 255 survives unchanged.
    struct Case { NameCodeFields codes; NameCodeFields back; } cases[] = {
        {{130, 131, 80, 80, 80, 80, 80, 80}, {130, 131, 80, 80, 80, 80, 80, 80}},
        {{130, 131, 5, 132, 80, 80, 80, 80}, {130, 131, 80, 132, 80, 80, 80, 80}},
        {{230, 130, 0, 79, 80, 80, 80, 80}, {80, 130, 80, 80, 80, 80, 80, 80}},
        {{158, 221, 226, 255, 81, 229, 80, 80}, {158, 221, 226, 255, 81, 229, 80, 80}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(codesFromName(nameFromCodes(c.codes)), c.back);
}

TEST(NameSlot, LoadShowsAllEightGlyphsAndStoreTouchesOnlyTheName)
{
    // Filling with 0x11 exposes any write outside the name bytes.
    std::array<std::uint8_t, kSlotSize> slot{};
    slot.fill(0x11);
    const std::uint8_t stored[] = {130, 131, 80, 80, 80, 80, 80, 80};
    // The name's eight codes sit at slot bytes 248 to 255.
    std::copy(std::begin(stored), std::end(stored), slot.begin() + 248);

    const NameCodes codes = decodeNameCodes(slot);
    EXPECT_EQ(codes, (NameCodes{130, 131, 80, 80, 80, 80, 80, 80}));
    // Unlike nameFromCodes, loadedNameText keeps trailing padding, so all eight positions show a
    // glyph.
    EXPECT_EQ(utf8(loadedNameText(codes)), "アイ　　　　　　");
    EXPECT_EQ(loadedNameText(NameCodes{0, 230, 255, 80, 80, 80, 80, 80}),
              kTriangle + kSpace + "\x8C\xBE" + kSpace + kSpace + kSpace + kSpace + kSpace);

    // Code 7 has no glyph yet is stored as given: encoding copies the eight bytes unchanged.
    const NameCodes written{81, 82, 83, 80, 80, 80, 80, 7};
    encodeNameCodes(written, slot);
    for (std::size_t i = 0; i < kSlotSize; ++i) {
        const std::uint8_t expected = (i >= 248 && i <= 255) ? written[i - 248] : 0x11;
        EXPECT_EQ(slot[i], expected) << "byte " << i;
    }
}

TEST(NameCodeFields, FieldTextToNumber)
{
    // Values are clamped to 0 to 255, and an oversized number clamps to 255. Text that is not
    // wholly an optionally signed number gives 0, including a leading space or trailing letters.
    // "+80" is accepted.
    struct Case { std::string text; int value; } cases[] = {
        {"300", 255}, {"255", 255}, {"256", 255}, {"007", 7}, {"0", 0}, {"", 0},
        {"-5", 0}, {"-", 0}, {"abc", 0}, {"12a", 0}, {"99999999999", 255}, {"80", 80},
        {"+80", 80}, {"-0", 0}, {" 80", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(codeFieldValue(c.text), c.value) << c.text;
}
