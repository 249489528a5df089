// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "rulestestsupport.h"
#include "savefile/saveimage.h"
#include "settings/events.h"

using namespace quorvane;

namespace {

// Tests applyEventFlags, which takes a save slot and an event record whose entry 0 is the master
// box and entries 1..18 are the event boxes. Every call rebuilds the party tables first, even with
// no box checked and the master unchecked. The party count is byte 272, capped at six. Member
// codes lie 41 bytes apart from byte 2 and are copied to roster bytes 282..287, and the nibble
// marks in 517..532 are redrawn. Each box then ORs, ANDs or fills only its own bytes, and applying
// it a second time leaves the slot unchanged.
void fill(Slot &s, std::size_t first, std::size_t last, std::uint8_t v)
{
    for (std::size_t i = first; i <= last; ++i)
        s[i] = v;
}

EventRecord boxes(std::initializer_list<int> checked, bool master = true)
{
    // Value-initialised, so every box not listed stays 0.
    EventRecord r{};
    // Entry 0 is the master box; while it is 0 no box has an effect, and only the party tables are
    // rebuilt.
    r[0] = master ? 1 : 0;
    for (int k : checked)
        r[static_cast<std::size_t>(k)] = 1;
    return r;
}

bool isPartyTableByte(std::size_t i)
{
    // These are the bytes a call may change with no box in effect: six roster bytes, sixteen mark
    // bytes and byte 619, which changes for a member of code 31.
    return (i >= 282 && i <= 287) || (i >= 517 && i <= 532) || i == 619;
}

// A slot whose party tables the rebuild leaves alone: one member of code 200,
// no 0xA marks.
Slot quietPartySlot()
{
    // Party count 1, with member code 200 already in roster byte 282; code 200 sets no mark, so
    // the rebuild only clears 0xA nibbles.
    Slot s{};
    s[272] = 1;
    s[2] = 200;
    s[282] = 200;
    return s;
}

} // namespace

TEST(EventFlags, EachBoxChangesOnlyItsBits)
{
    struct Case {
        int box;
        std::function<void(Slot &)> change;
    };
    // Each box's change is made by hand on a copy of the baseline: OR for boxes 1 and 8, byte
    // fills for 2..7 and 9, and clearing of some bits for 10..18.
    const Case cases[] = {
        {1, [](Slot &s) { s[279] |= 0x5F; s[280] |= 0xE0; }},
        {2, [](Slot &s) { fill(s, 685, 690, 0xFF); }},
        {3, [](Slot &s) { fill(s, 1923, 1928, 0xFF); }},
        {4, [](Slot &s) { s[1935] = 0xFF; s[1936] = 0xFF; }},
        {5, [](Slot &s) { fill(s, 1852, 1859, 0xFF); }},
        {6, [](Slot &s) { fill(s, 1774, 1786, 0xFF); s[1787] = 0xF7; fill(s, 1788, 1804, 0xFF); s[1805] = 0xFE; }},
        {7, [](Slot &s) { fill(s, 1840, 1842, 0x00); s[1843] = 0xF0; s[1844] = 0xFF; s[1845] = 0x7F; }},
        {8, [](Slot &s) { s[601] |= 0x02; }},
        {9, [](Slot &s) { fill(s, 353, 360, 0x63); fill(s, 361, 468, 0x99); fill(s, 469, 484, 0x63); fill(s, 485, 492, 0x99); }},
        {10, [](Slot &s) { s[563] &= 0xF0; }},
        {11, [](Slot &s) { s[564] &= 0xF7; }},
        {12, [](Slot &s) { s[602] &= 0xFC; }},
        {13, [](Slot &s) { s[583] &= 0xF7; }},
        {14, [](Slot &s) { s[568] &= 0x1F; }},
        {15, [](Slot &s) { s[562] &= 0xF0; }},
        {16, [](Slot &s) { s[561] &= 0x0F; }},
        {17, [](Slot &s) { s[562] &= 0x0F; }},
        {18, [](Slot &s) { s[561] &= 0xF0; }},
    };
    ASSERT_EQ(std::size(cases), 18u);
    for (unsigned seed : {1u, 2u, 3u}) {
        // random bytes everywhere, then both masks of every bit-changing box
        // are made to matter
        Slot start = randomSlot(seed);
        // Both bytes lack bits that box 1 ORs in (0x5F, 0xE0), so its change shows.
        start[279] = 0x20; start[280] = 0x1F;
        // All ones, so each box that ANDs bits away has bits to clear.
        start[563] = start[564] = start[602] = start[583] = start[568] = start[561] = start[562] = 0xFF;
        // Zero, so the 0x02 of box 8 is new.
        start[601] = 0x00;
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << "box " << c.box << " seed " << seed);
            Slot baseline = start; // party tables rebuilt, no box written
            applyEventFlags(baseline, boxes({}));
            Slot expected = baseline;
            c.change(expected);
            ASSERT_NE(expected, baseline) << "fixture does not show the box's change";

            Slot s = start;
            applyEventFlags(s, boxes({c.box}));
            EXPECT_EQ(s, expected);

            applyEventFlags(s, boxes({c.box})); // saving again leaves the data the same
            EXPECT_EQ(s, expected);
        }
    }
}

TEST(EventFlags, WorkedExamples)
{
    Slot s = quietPartySlot();
    s[279] = 0x20;
    s[280] = 0x1F;
    applyEventFlags(s, boxes({1}));
    // 0x20 | 0x5F = 0x7F and 0x1F | 0xE0 = 0xFF.
    EXPECT_EQ(s[279], 0x7F);
    EXPECT_EQ(s[280], 0xFF);

    s[561] = 0x5A;
    applyEventFlags(s, boxes({16}));
    // Box 16 alone: 0x5A & 0x0F = 0x0A.
    EXPECT_EQ(s[561], 0x0A);
    s[561] = 0x5A;
    applyEventFlags(s, boxes({16, 18}));
    // Boxes 16 and 18 together: 0x5A & 0x0F & 0xF0 = 0x00.
    EXPECT_EQ(s[561], 0x00);
}

TEST(EventFlags, NoBoxEffectWhileTheMasterBoxIsUnchecked)
{
    const Slot start = randomSlot(7);
    Slot s = start;
    applyEventFlags(s, boxes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, false));
    // Party-table bytes are skipped because the random party is still rebuilt with the master box
    // off.
    for (std::size_t i = 0; i < kSlotSize; ++i)
        if (!isPartyTableByte(i)) {
            ASSERT_EQ(s[i], start[i]) << "byte " << i;
        }
}

TEST(EventFlags, MarksOfOneMember)
{
    struct Case {
        int code;
        int markByte; // -1: no mark
        bool high;
    };
    // Codes 0..31 mark byte 517 + code / 2, in the high nibble for even codes and the low one for
    // odd codes: code 9 gives 517 + 4 = 521, low. Codes 32 and 40 share the spot of code 18 in
    // 526, and codes from 41 up set no mark.
    const Case cases[] = {
        {0, 517, true},  {1, 517, false}, {7, 520, false}, {8, 521, true},  {9, 521, false},
        {18, 526, true}, {30, 532, true}, {31, 532, false}, {32, 526, true}, {40, 526, true},
        {41, -1, false}, {200, -1, false}, {255, -1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code);
        Slot s{};
        s[272] = 1;
        s[2] = static_cast<std::uint8_t>(c.code);
        // Byte 619 is expected to change only for code 31, from 0x93 to 0x96; bytes 283..287 lie
        // past the one-member party and keep 0x77.
        s[619] = 0x93;
        fill(s, 283, 287, 0x77);
        Slot expected = s;
        expected[282] = static_cast<std::uint8_t>(c.code);
        if (c.markByte >= 0)
            expected[static_cast<std::size_t>(c.markByte)] = c.high ? 0xA0 : 0x0A;
        if (c.code == 31)
            expected[619] = 0x96;
        applyEventFlags(s, boxes({}));
        EXPECT_EQ(s, expected);
    }
}

TEST(EventFlags, RosterAndMarksOfAPartyOfTwo)
{
    Slot s{};
    s[272] = 2;
    s[2] = 3;
    // The second member's code lies 41 bytes after the first's.
    s[2 + 41] = 35;
    s[518] = 0xCA; // code 2 has the kept mark 0xC, code 3 was in the party
    s[520] = 0xA0; // code 6 was in the party, no longer
    fill(s, 284, 287, 0x55);
    applyEventFlags(s, boxes({}));
    EXPECT_EQ(s[282], 3);
    EXPECT_EQ(s[283], 35);
    EXPECT_EQ(s[518], 0xCA);
    EXPECT_EQ(s[520], 0x00);
    // Code 35 marks the high nibble of byte 526, as codes 32 and 40 do.
    EXPECT_EQ(s[526], 0xA0);
    for (std::size_t i = 284; i <= 287; ++i)
        EXPECT_EQ(s[i], 0x55) << "roster byte " << i << " lies past the party";
}

TEST(EventFlags, KeptMarkOnlyForCodesBelowEight)
{
    Slot s{};
    s[272] = 2;
    s[2] = 7;
    s[2 + 41] = 8;
    s[520] = 0x0C; // code 7
    s[521] = 0xC0; // code 8: 0xC is not a kept state here
    applyEventFlags(s, boxes({}));
    EXPECT_EQ(s[520], 0x0C);
    // For code 8 the 0xC is replaced by the party mark 0xA.
    EXPECT_EQ(s[521], 0xA0);
}

TEST(EventFlags, PartyCountSevenGivesSixMembers)
{
    Slot s{};
    s[272] = 7;
    for (int k = 1; k <= 7; ++k)
        s[2 + 41 * static_cast<std::size_t>(k - 1)] = static_cast<std::uint8_t>(10 + k); // k = 7 is byte 248, a name code
    s[288] = 0x66;
    applyEventFlags(s, boxes({}));
    // Count 7 is capped at six members, so only 282..287 receive codes.
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(s[281 + static_cast<std::size_t>(k)], 10 + k);
    EXPECT_EQ(s[288], 0x66);
    EXPECT_EQ(s[517 + 8], 0xA0) << "code 16, member 6";
    EXPECT_EQ(s[517 + 8] & 0x0F, 0) << "code 17 is no member";
}

TEST(EventFlags, OnlyPartyMarksAreCleared)
{
    // every byte value in every mark byte, with no member that marks anything
    for (int b = 0; b < 256; ++b) {
        Slot s = quietPartySlot();
        fill(s, 517, 532, static_cast<std::uint8_t>(b));
        applyEventFlags(s, boxes({}));
        // Each nibble equal to 0xA is cleared and any other nibble is kept: 0xAA gives 0x00, 0xCA
        // gives 0xC0 and 0x5A gives 0x50.
        const int hi = (b >> 4) == 0xA ? 0 : (b >> 4);
        const int lo = (b & 0x0F) == 0xA ? 0 : (b & 0x0F);
        for (std::size_t i = 517; i <= 532; ++i)
            ASSERT_EQ(s[i], hi << 4 | lo) << "byte " << i << " value " << b;
        // The bytes on either side of 517..532 stay untouched.
        ASSERT_EQ(s[533], 0);
        ASSERT_EQ(s[516], 0);
    }
}
