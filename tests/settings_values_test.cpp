// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "savefile/numbertext.h"
#include "savefile/saveimage.h"
#include "settings/settingsgrids.h"
#include "settings/slotvalues.h"

using namespace quorvane;

namespace {

using Slot = std::array<std::uint8_t, kSlotSize>;

// Each byte is i * 37 + 11 modulo 256, so byte 0 is 11 and byte 1 is 48. Because 37 is odd, any
// 256 bytes in a row hold every value once, so a byte written by mistake rarely keeps its old
// value.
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
    // The view's fields are, in order, money, bank deposit, hours, minutes, x, y, z and greed;
    // offsets 1962 and 1963 feed x and y, and 262 and 263 feed z.
    s[273] = 0x34; s[274] = 0x12;                               // money
    // Little-endian bytes 00 5E D0 B2 make 0xB2D05E00, which is 3000000000; decoding must not
    // treat it as a negative signed value.
    s[275] = 0x00; s[276] = 0x5E; s[277] = 0xD0; s[278] = 0xB2; // bank above 2^31
    s[258] = 200; s[259] = 99;                                  // minutes are not limited to 59
    s[1962] = 0xFE; s[1963] = 0x01;
    s[262] = 0xFF; s[263] = 0xFF;
    s[585] = 0x3A;                                              // greed 3, low nibble A
    const SlotValuesView v = decodeSlotValues(s);
    // z reads 0xFFFF from bytes FF FF, and greed is the high nibble of byte 585.
    EXPECT_EQ(v, (SlotValuesView{0x1234, 0xB2D05E00u, 200, 99, 0xFE, 1, 65535, 3}));
}

TEST(SlotValues, EncodeWritesTheFieldsAndNothingElse)
{
    const Slot original = patternSlot();
    Slot s = original;
    // 2100000000 is 0x7D2B7500, so it is written low byte first as 00 75 2B 7D; z 0x0201 becomes
    // 01 02.
    const SlotValuesView v{65535, 2100000000, 255, 0, 7, 8, 0x0201, 15};
    encodeSlotValues(v, s);

    Slot expected = original;
    expected[273] = 0xFF; expected[274] = 0xFF;
    expected[275] = 0x00; expected[276] = 0x75; expected[277] = 0x2B; expected[278] = 0x7D;
    expected[258] = 255; expected[259] = 0;
    expected[1962] = 7; expected[1963] = 8;
    expected[262] = 0x01; expected[263] = 0x02;
    // Only the high nibble belongs to greed; the pattern's low nibble must survive the encode.
    expected[585] = static_cast<std::uint8_t>(0xF0 | (original[585] & 0x0F));
    EXPECT_EQ(s, expected); // the lists' bytes 256, 257, 577 are not the values' own
}

TEST(SlotValues, GreedKeepsTheLowNibble)
{
    Slot s{};
    s[585] = 0x3A;
    SlotValuesView v = decodeSlotValues(s);
    EXPECT_EQ(v.greed, 3u);
    v.greed = 15;
    encodeSlotValues(v, s);
    // 15 goes into the high nibble and the A already stored stays in the low one, giving 0xFA;
    // with greed 0 the byte becomes 0x0A.
    EXPECT_EQ(s[585], 0xFA);
    v.greed = 0;
    encodeSlotValues(v, s);
    EXPECT_EQ(s[585], 0x0A);
}

// Each list's codec reads and writes its own byte alone; its last entry
// stands for every stored value at or above its index, and writing that
// entry back keeps the stored value.
TEST(SlotValues, EachListCodecWritesOnlyItsOwnByte)
{
    enum Field { Star, Weapon, Dialogue };
    struct Case {
        Field field;
        int stored;
        int shown;
        int chosen; // -1: left as shown
        int storedAfter;
    };
    // Star shows at most 4, weapon at most 8 and dialogue at most 8. A stored 7 star shows as 4
    // and stays 7 when 4 is written back, but choosing 3 stores 3.
    const Case cases[] = {
        {Star, 7, 4, -1, 7},      {Star, 7, 4, 3, 3},        {Star, 2, 2, 4, 4},
        {Star, 4, 4, -1, 4},      {Star, 255, 4, 0, 0},      {Star, 3, 3, -1, 3},
        {Weapon, 12, 8, -1, 12},  {Weapon, 3, 3, 8, 8},      {Weapon, 7, 7, -1, 7},
        {Weapon, 8, 8, 5, 5},     {Dialogue, 9, 8, -1, 9},   {Dialogue, 4, 4, -1, 4},
        {Dialogue, 6, 6, 8, 8},   {Dialogue, 255, 8, -1, 255},
    };
    const std::size_t offsets[] = {256, 257, 577};
    const CatchAllField lists[] = {slotvalues::star, slotvalues::weapon, slotvalues::dialogueType};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "field " << c.field << " stored " << c.stored << " chosen " << c.chosen);
        const CatchAllField &list = lists[c.field];
        EXPECT_EQ(list.bytes.offset, offsets[c.field]);
        // The pattern fills every byte, so the loop below can find any stray write outside the
        // field's own byte.
        Slot s = patternSlot();
        s[offsets[c.field]] = static_cast<std::uint8_t>(c.stored);
        const Slot original = s;
        const int shown = decodeListEntry(s, list);
        EXPECT_EQ(shown, c.shown);
        // A chosen value of -1 writes back exactly the entry that was shown, which tests the rule
        // that keeps a value above the list.
        encodeListEntry(c.chosen >= 0 ? c.chosen : shown, list, s);
        EXPECT_EQ(s[offsets[c.field]], c.storedAfter);
        for (std::size_t i = 0; i < s.size(); ++i)
            if (i != offsets[c.field]) {
                ASSERT_EQ(s[i], original[i]) << "byte " << i;
            }
    }
}

// The limits without the edits: every value cut to its field's limit.
TEST(SlotValues, NormalisedValuesAreCutToTheirLimits)
{
    // Each value is one past its field's limit or far beyond it; 4294967295 is the largest 32-bit
    // value, well over the bank limit.
    const SlotValuesView above{70000, 4294967295u, 256, 1000, 300, 256, 65536, 16};
    const SlotValuesView limits{65535, 2100000000, 255, 255, 255, 255, 65535, 15};
    EXPECT_EQ(normalisedSlotValues(above), limits);
    EXPECT_EQ(normalisedSlotValues(limits), limits);
    // Values inside their limits, including 59 minutes and one under the bank limit, come back
    // unchanged.
    const SlotValuesView below{1, 2100000000 - 1, 0, 59, 254, 7, 65534, 14};
    EXPECT_EQ(normalisedSlotValues(below), below);
}

TEST(NumericEdit, Limits)
{
    const std::pair<SlotValueField, std::uint32_t> cases[] = {
        {slotvalues::money, 65535}, {slotvalues::bankDeposit, 2100000000}, {slotvalues::hours, 255},
        {slotvalues::minutes, 255}, {slotvalues::x, 255},                  {slotvalues::y, 255},
        {slotvalues::z, 65535},     {slotvalues::greed, 15},
    };
    for (const auto &[field, limit] : cases)
        EXPECT_EQ(field.limit, limit) << "field at " << field.bytes.offset;
    // The preset edits of the inventory counts and the enemy levels.
    EXPECT_EQ(inventoryGrid().countLimit, 99);
    EXPECT_EQ(enemyLevelGrid().numberLimit, 255);
}

TEST(NumericEdit, NormalisedText)
{
    struct Case {
        std::uint32_t limit;
        const char *text;
        const char *normal;
    };
    // The limits are read from the fields rather than written as numbers, so this table follows
    // any change to them; the Limits test pins the numbers themselves.
    const std::uint32_t money = slotvalues::money.limit;
    const std::uint32_t bank = slotvalues::bankDeposit.limit;
    const std::uint32_t hours = slotvalues::hours.limit;
    const std::uint32_t minutes = slotvalues::minutes.limit;
    const std::uint32_t y = slotvalues::y.limit;
    const std::uint32_t z = slotvalues::z.limit;
    const std::uint32_t greed = slotvalues::greed.limit;
    const auto count = static_cast<std::uint32_t>(inventoryGrid().countLimit);
    const auto level = static_cast<std::uint32_t>(enemyLevelGrid().numberLimit);
    // Leading zeros are dropped ("0002100000" becomes "2100000") and the empty text becomes "0". A
    // digit string too long for 32 bits still clamps to the limit, while a sign, a space or any
    // letter turns the whole text into "0".
    const Case cases[] = {
        {money, "70000", "65535"},
        {money, "65535", "65535"},
        {money, "65536", "65535"},
        {bank, "9999999999", "2100000000"},  // beyond the 32-bit signed range
        {bank, "2147483647", "2100000000"},
        {bank, "2147483648", "2100000000"},
        {bank, "4294967296", "2100000000"},  // beyond 32 bits as well
        {bank, "2100000001", "2100000000"},
        {bank, "2100000000", "2100000000"},
        {bank, "2099999999", "2099999999"},
        {bank, "0000000000", "0"},
        {bank, "0002100000", "2100000"},
        {hours, "", "0"},
        {hours, "007", "7"},
        {hours, "256", "255"},
        {minutes, "000", "0"},
        {z, "00001", "1"},
        {greed, "16", "15"},
        {greed, "15", "15"},
        {count, "100", "99"},
        {count, "99", "99"},
        {level, "999", "255"},
        // texts the digit-only edits cannot hold: a number stays a number,
        // anything else does not convert
        {money, "99999999999", "65535"},
        {bank, "99999999999", "2100000000"},
        {y, "-5", "0"},
        {y, " 5", "0"},
        {y, "5a", "0"},
        {bank, "12345abcde", "0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(normaliseNumberText(c.text, c.limit), c.normal)
            << "limit " << c.limit << " text \"" << c.text << "\"";
}

TEST(NumericEdit, TextValue)
{
    // Empty or non-digit text gives 0, and any digit string past 4294967295 saturates at that
    // value rather than wrapping.
    EXPECT_EQ(editValue(""), 0u);
    EXPECT_EQ(editValue("x"), 0u);
    EXPECT_EQ(editValue("4294967295"), 4294967295u);
    EXPECT_EQ(editValue("123456789012345678901234567890"), 4294967295u);
    EXPECT_EQ(editValue("3000000000"), 3000000000u);
}

TEST(DialogueSample, FiveTexts)
{
    // Types 0 to 2 share one sample and 5 and 6 share another. Type 4, type 8 and every type above
    // 8, up to 0xFFFFFFFF, fall to the same text.
    const std::pair<unsigned, std::string_view> cases[] = {
        {0, "「～あるな。」"},   {1, "「～あるな。」"},     {2, "「～あるな。」"},
        {3, "「～あるぜ。」"},   {4, "「～あるわ。」"},     {5, "「～あるわね。」"},
        {6, "「～あるわね。」"}, {7, "「～ありますわ。」"}, {8, "「～あるわ。」"},
        {9, "「～あるわ。」"},   {255, "「～あるわ。」"},   {0xFFFFFFFFu, "「～あるわ。」"},
    };
    for (const auto &[type, text] : cases)
        EXPECT_EQ(dialogueSample(type), text) << "type " << type;
}
