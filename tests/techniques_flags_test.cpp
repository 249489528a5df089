// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "rulestestsupport.h"
#include "techniques/tecflags.h"

using namespace quorvane;

namespace {

// True when t appears in uniqueTecList; the split check below uses it as the counterpart of the
// mode-1 list.
bool listed(int t)
{
    return std::find(uniqueTecList.begin(), uniqueTecList.end(), t) != uniqueTecList.end();
}

} // namespace

TEST(TecFlags, ByteAndMaskOfATechnique)
{
    // Each expected byte is 653 + t / 8 and each mask is 0x80 >> (t % 8): 146 gives byte 653 + 18
    // = 671 and mask 0x80 >> 2 = 0x20, while 16 gives byte 655 and mask 0x80.
    struct Case { int t; std::size_t byte; std::uint8_t mask; } cases[] = {
        {15, 654, 0x01}, {16, 655, 0x80}, {146, 671, 0x20},
        {165, 673, 0x04}, {220, 680, 0x08}, {254, 684, 0x02},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(tecFlagByte(c.t), c.byte) << c.t;
        // tecFlagBit counts from the low end of the byte, so the mask is 1 << bit: for 15 the bit
        // is 0 and the mask 0x01.
        EXPECT_EQ(1u << tecFlagBit(c.t), c.mask) << c.t;

        // Starting from all zeros, setting one flag must leave exactly one nonzero byte in the
        // whole slot.
        std::array<std::uint8_t, kSlotSize> slot{};
        setTecFlag(slot, c.t, true);
        EXPECT_TRUE(tecFlag(slot, c.t));
        for (std::size_t i = 0; i < kSlotSize; ++i)
            EXPECT_EQ(slot[i], i == c.byte ? c.mask : 0) << c.t << " byte " << i;

        // Starting from all ones, clearing must drop only that one bit and leave the neighbouring
        // bytes whole.
        slot.fill(0xFF);
        setTecFlag(slot, c.t, false);
        EXPECT_FALSE(tecFlag(slot, c.t));
        EXPECT_EQ(slot[c.byte], static_cast<std::uint8_t>(~c.mask)) << c.t;
        EXPECT_EQ(slot[c.byte - 1], 0xFF);
        EXPECT_EQ(slot[c.byte + 1], 0xFF);
    }
}

TEST(TecFlags, ItemsOfEachMode)
{
    // 115 + 38 = 153 = 165 - 13 + 1, so modes 1 and 3 together are just large enough to cover
    // every number from 13 to 165.
    struct Case { int mode; std::size_t count; int first; int last; } cases[] = {
        {1, 115, 15, 165}, {2, 35, 220, 254}, {3, 38, 13, 146},
    };
    for (const auto &c : cases) {
        const auto items = tecItems(c.mode);
        ASSERT_EQ(items.size(), c.count) << c.mode;
        EXPECT_EQ(items.front(), c.first) << c.mode;
        EXPECT_EQ(items.back(), c.last) << c.mode;
        EXPECT_TRUE(std::is_sorted(items.begin(), items.end())) << c.mode;
    }
    // Modes outside 1..3 give an empty list rather than failing.
    EXPECT_TRUE(tecItems(0).empty());
    EXPECT_TRUE(tecItems(4).empty());

    // Modes 1 and 3 split 13..165 between them.
    const auto mode1 = tecItems(1);
    for (int t = 13; t <= 165; ++t) {
        const bool inMode1 = std::find(mode1.begin(), mode1.end(), t) != mode1.end();
        // Each number must be in exactly one of the two lists: mode 1 or uniqueTecList, never both
        // and never neither.
        EXPECT_NE(inMode1, listed(t)) << t;
    }
}

TEST(TecFlags, UniqueTecNumberKeepsTheLastEntryPastTheEnd)
{
    // uniqueTecNumber indexes uniqueTecList from 0; with 38 entries, 37 is the last valid index,
    // and any larger index gives that entry's value 146.
    EXPECT_EQ(uniqueTecNumber(0), 13);
    EXPECT_EQ(uniqueTecNumber(2), 30);
    EXPECT_EQ(uniqueTecNumber(37), 146);
    EXPECT_EQ(uniqueTecNumber(38), 146);
    EXPECT_EQ(uniqueTecNumber(1000), 146);
}

TEST(TecFlags, NoTwoItemsShareABit)
{
    std::set<std::pair<std::size_t, int>> bits;
    std::size_t items = 0;
    // A (byte, bit) pair names one flag, so if two items shared a flag the set would hold fewer
    // entries than the items counted.
    for (int mode = 1; mode <= kTecModeCount; ++mode)
        for (int t : tecItems(mode)) {
            bits.insert({tecFlagByte(t), tecFlagBit(t)});
            ++items;
        }
    // 115 + 35 + 38 items over the three modes.
    EXPECT_EQ(items, 188u);
    EXPECT_EQ(bits.size(), items);
}

TEST(TecChecks, DecodeAfterEncodeGivesTheChecksBack)
{
    // Fixed seeds keep the random checks and slot backgrounds the same on every run.
    std::mt19937 gen(7);
    for (int mode = 1; mode <= kTecModeCount; ++mode) {
        // A different random background per mode shows the round trip holds whatever the other
        // bits are.
        auto slot = randomSlot(100 + static_cast<unsigned>(mode));
        std::vector<bool> checks(tecItems(mode).size());
        for (std::size_t k = 0; k < checks.size(); ++k)
            checks[k] = gen() % 2 == 0;
        encodeTecChecks(checks, mode, slot);
        EXPECT_EQ(decodeTecChecks(slot, mode), checks) << mode;
    }
}

TEST(TecChecks, AllSetSlotShowsEveryItemTicked)
{
    std::array<std::uint8_t, kSlotSize> slot{};
    // Bytes 653..684 are every byte tecFlagByte can return, from technique 0 (653) to technique
    // 255 (684).
    std::fill_n(slot.begin() + 653, 32, 0xFF);
    for (int mode = 1; mode <= kTecModeCount; ++mode) {
        const auto checks = decodeTecChecks(slot, mode);
        EXPECT_EQ(checks.size(), tecItems(mode).size());
        EXPECT_TRUE(std::all_of(checks.begin(), checks.end(), [](bool b) { return b; })) << mode;
    }
}

TEST(TecChecks, ClearingAllModesLeavesOnlyTheUnlistedFlags)
{
    std::array<std::uint8_t, kSlotSize> slot{};
    slot.fill(0xFF);
    for (int mode = 1; mode <= kTecModeCount; ++mode)
        encodeTecChecks(std::vector<bool>(tecItems(mode).size(), false), mode, slot);

    for (std::size_t i = 0; i < kSlotSize; ++i) {
        std::uint8_t expected = 0xFF;
        // Byte 653 holds techniques 0..7 and bytes 674..679 hold 168..215, none of them listed;
        // the edge bytes keep only their unlisted bits: 654 keeps 8..12 (0xF8), 673 keeps 166 and
        // 167 (0x03), 680 keeps 216..219 (0xF0) and 684 keeps 255 (0x01).
        if (i >= 654 && i <= 684 && !(i >= 674 && i <= 679)) {
            switch (i) {
            case 654: expected = 0xF8; break;
            case 673: expected = 0x03; break;
            case 680: expected = 0xF0; break;
            case 684: expected = 0x01; break;
            default: expected = 0x00;
            }
        }
        EXPECT_EQ(slot[i], expected) << "byte " << i;
    }
}

TEST(TecChecks, SelectAllInMode2SetsOnlyItsBits)
{
    const auto old = randomSlot(1);
    auto slot = old;
    encodeTecChecks(std::vector<bool>(35, true), 2, slot);
    for (std::size_t i = 0; i < kSlotSize; ++i) {
        std::uint8_t expected = old[i];
        // Mode 2 holds 220..254: the low nibble of 680 (220..223), all of 681..683 (224..247) and
        // every bit of 684 but 255 (0xFE).
        if (i == 680)
            expected = old[i] | 0x0F;
        else if (i >= 681 && i <= 683)
            expected = 0xFF;
        else if (i == 684)
            expected = old[i] | 0xFE;
        EXPECT_EQ(slot[i], expected) << "byte " << i;
    }
}

TEST(TecChecks, ClearAllInMode3KeepsMode1Flags)
{
    const auto old = randomSlot(2);
    auto slot = old;
    const auto mode1Before = decodeTecChecks(old, 1);
    encodeTecChecks(std::vector<bool>(38, false), 3, slot);

    auto expected = old;
    // The expectation clears each mode-3 flag by hand, so any other change to the slot shows as a
    // mismatch.
    for (int t : uniqueTecList)
        expected[tecFlagByte(t)] &= static_cast<std::uint8_t>(~(1u << tecFlagBit(t)));
    EXPECT_EQ(slot, expected);
    // Mode 1 decodes the same afterwards, since none of its flags share a bit with mode 3.
    EXPECT_EQ(decodeTecChecks(slot, 1), mode1Before);
    for (int t : uniqueTecList)
        EXPECT_FALSE(tecFlag(slot, t)) << t;
}

TEST(TecChecks, ShortCheckListChangesOnlyTheItemsItCovers)
{
    std::array<std::uint8_t, kSlotSize> slot{};
    slot.fill(0xFF);
    encodeTecChecks({false, false}, 2, slot); // techniques 220 and 221
    // In byte 680, 220 is 0x08 and 221 is 0x04, so clearing both gives 0xFF & ~0x0C = 0xF3.
    EXPECT_EQ(slot[680], 0xF3);
    EXPECT_EQ(slot[681], 0xFF);
    encodeTecChecks(std::vector<bool>(200, false), 3, slot); // extra checks ignored
    // Byte 653 holds no mode-3 item, so the 162 surplus checks wrote nothing past the list.
    EXPECT_EQ(slot[653], 0xFF);
    EXPECT_EQ(slot[654], 0xF9); // 13, 14 cleared; 15 (mode 1) kept
}
