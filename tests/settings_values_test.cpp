// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "savefile/numbertext.h"
#include "savefile/saveimage.h"
#include "settings/slotvalues.h"

using namespace quorvane;

namespace {

using Slot = std::array<std::uint8_t, kSlotSize>;

Slot patternSlot()
{
    Slot s{};
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<std::uint8_t>(i * 37 + 11);
    return s;
}

} // namespace

TEST(SlotValues, DecodeReadsEveryEditUnsignedAndLittleEndian)
{
    Slot s = patternSlot();
    s[273] = 0x34; s[274] = 0x12;                               // money
    s[275] = 0x00; s[276] = 0x5E; s[277] = 0xD0; s[278] = 0xB2; // bank above 2^31
    s[258] = 200; s[259] = 99;                                  // minutes are not limited to 59
    s[1962] = 0xFE; s[1963] = 0x01;
    s[262] = 0xFF; s[263] = 0xFF;
    s[585] = 0x3A;                                              // greed 3, low nibble A
    const SlotValuesView v = decodeSlotValues(s);
    EXPECT_EQ(v.edits, (std::array<std::uint32_t, 8>{0x1234, 0xB2D05E00u, 200, 99, 0xFE, 1, 65535, 3}));
}

TEST(SlotValues, EncodeWritesTheFieldsAndNothingElse)
{
    const Slot original = patternSlot();
    Slot s = original;
    SlotValuesView v = decodeSlotValues(s);
    v.edits = {65535, 2100000000, 255, 0, 7, 8, 0x0201, 15};
    encodeSlotValues(v, s);

    Slot expected = original;
    expected[273] = 0xFF; expected[274] = 0xFF;
    expected[275] = 0x00; expected[276] = 0x75; expected[277] = 0x2B; expected[278] = 0x7D;
    expected[258] = 255; expected[259] = 0;
    expected[1962] = 7; expected[1963] = 8;
    expected[262] = 0x01; expected[263] = 0x02;
    expected[585] = static_cast<std::uint8_t>(0xF0 | (original[585] & 0x0F));
    EXPECT_EQ(s, expected); // the lists were decoded unchanged, so 256, 257, 577 stay
}

TEST(SlotValues, GreedKeepsTheLowNibble)
{
    Slot s{};
    s[585] = 0x3A;
    SlotValuesView v = decodeSlotValues(s);
    EXPECT_EQ(v.edits[7], 3u);
    v.edits[7] = 15;
    encodeSlotValues(v, s);
    EXPECT_EQ(s[585], 0xFA);
    v.edits[7] = 0;
    encodeSlotValues(v, s);
    EXPECT_EQ(s[585], 0x0A);
}

TEST(SlotValues, CatchAllEntriesKeepValuesTheListCannotShow)
{
    enum Field { Star, Weapon, Dialogue };
    struct Case {
        Field field;
        int stored;
        int shown;
        int chosen; // -1: left as shown
        int storedAfter;
    };
    const Case cases[] = {
        {Star, 7, 4, -1, 7},      {Star, 7, 4, 3, 3},        {Star, 2, 2, 4, 4},
        {Star, 4, 4, -1, 4},      {Star, 255, 4, 0, 0},      {Star, 3, 3, -1, 3},
        {Weapon, 12, 8, -1, 12},  {Weapon, 3, 3, 8, 8},      {Weapon, 7, 7, -1, 7},
        {Weapon, 8, 8, 5, 5},     {Dialogue, 9, 8, -1, 9},   {Dialogue, 4, 4, -1, 4},
        {Dialogue, 6, 6, 8, 8},   {Dialogue, 255, 8, -1, 255},
    };
    const std::size_t offsets[] = {256, 257, 577};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "field " << c.field << " stored " << c.stored << " chosen " << c.chosen);
        Slot s = patternSlot();
        const Slot original = s;
        s[offsets[c.field]] = static_cast<std::uint8_t>(c.stored);
        SlotValuesView v = decodeSlotValues(s);
        int *index[] = {&v.star, &v.weapon, &v.dialogue};
        EXPECT_EQ(*index[c.field], c.shown);
        if (c.chosen >= 0)
            *index[c.field] = c.chosen;
        encodeSlotValues(v, s);
        EXPECT_EQ(s[offsets[c.field]], c.storedAfter);
        for (std::size_t other : offsets)
            if (other != offsets[c.field]) {
                EXPECT_EQ(s[other], original[other]);
            }
    }
}

TEST(NumericEdit, Limits)
{
    const std::pair<int, std::uint32_t> cases[] = {
        {0, 65535}, {1, 2100000000}, {2, 255}, {3, 255}, {4, 255}, {5, 255},
        {6, 65535}, {7, 15},         {8, 99},  {9, 255}, {-1, 255}, {10, 255},
    };
    for (const auto &[tag, limit] : cases)
        EXPECT_EQ(numericEditLimit(tag), limit) << "tag " << tag;
}

TEST(NumericEdit, NormalisedText)
{
    struct Case {
        int tag;
        const char *text;
        const char *normal;
    };
    const Case cases[] = {
        {0, "70000", "65535"},
        {0, "65535", "65535"},
        {0, "65536", "65535"},
        {1, "9999999999", "2100000000"},  // beyond the 32-bit signed range
        {1, "2147483647", "2100000000"},
        {1, "2147483648", "2100000000"},
        {1, "4294967296", "2100000000"},  // beyond 32 bits as well
        {1, "2100000001", "2100000000"},
        {1, "2100000000", "2100000000"},
        {1, "2099999999", "2099999999"},
        {1, "0000000000", "0"},
        {1, "0002100000", "2100000"},
        {2, "", "0"},
        {2, "007", "7"},
        {2, "256", "255"},
        {3, "000", "0"},
        {6, "00001", "1"},
        {7, "16", "15"},
        {7, "15", "15"},
        {8, "100", "99"},
        {8, "99", "99"},
        {9, "999", "255"},
        // texts the digit-only edits cannot hold: a number stays a number,
        // anything else does not convert
        {0, "99999999999", "65535"},
        {1, "99999999999", "2100000000"},
        {5, "-5", "0"},
        {5, " 5", "0"},
        {5, "5a", "0"},
        {1, "12345abcde", "0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(normaliseNumericText(c.tag, c.text), c.normal) << "tag " << c.tag << " text \"" << c.text << "\"";
}

TEST(NumericEdit, TextValue)
{
    EXPECT_EQ(editValue(""), 0u);
    EXPECT_EQ(editValue("x"), 0u);
    EXPECT_EQ(editValue("4294967295"), 4294967295u);
    EXPECT_EQ(editValue("123456789012345678901234567890"), 4294967295u);
    EXPECT_EQ(editValue("3000000000"), 3000000000u);
}

TEST(DialogueSample, FiveTexts)
{
    const std::pair<unsigned, std::string_view> cases[] = {
        {0, "「～あるな。」"},   {1, "「～あるな。」"},     {2, "「～あるな。」"},
        {3, "「～あるぜ。」"},   {4, "「～あるわ。」"},     {5, "「～あるわね。」"},
        {6, "「～あるわね。」"}, {7, "「～ありますわ。」"}, {8, "「～あるわ。」"},
        {9, "「～あるわ。」"},   {255, "「～あるわ。」"},   {0xFFFFFFFFu, "「～あるわ。」"},
    };
    for (const auto &[type, text] : cases)
        EXPECT_EQ(dialogueSample(type), text) << "type " << type;
}
