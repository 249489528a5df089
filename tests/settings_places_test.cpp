// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "savefile/saveimage.h"
#include "settings/placeflags.h"

using namespace quorvane;

namespace {

using Slot = std::array<std::uint8_t, kSlotSize>;

// The bits of bytes 493..513 owned by place items; the rest belongs to other data.
const std::map<std::size_t, std::uint8_t> placeBits = {
    {493, 0xC0}, {494, 0x00}, {495, 0xF0}, {496, 0xE0}, {497, 0x70}, {498, 0xE0}, {499, 0xF0},
    {500, 0xF0}, {501, 0xF0}, {502, 0x78}, {503, 0xF6}, {504, 0xF0}, {505, 0x58}, {506, 0x30},
    {507, 0x00}, {508, 0x30}, {509, 0x12}, {510, 0x00}, {511, 0x70}, {512, 0x00}, {513, 0x30},
};

// Tests the place flags, where each place item owns one bit in bytes 493..513 and placeBits gives
// the mask of item bits in each byte. Bytes 494, 507, 510 and 512 hold no item bit.
// decodePlaceFlags reads only the item bits into PlaceChecks, and encodePlaceFlags writes them
// back while keeping every other bit. selectAllPlaces sets every check to one value but passes
// over droppedPlaceItems unless its third argument is true; isDropped looks an item up in that
// list. As a worked case, item 33 is bit 4 of byte 503, so setting it over 0x08 gives 0x18. A full
// clear over a 0x5A fill leaves 0x5A & ~mask in each byte, which is 0x1A at byte 493.
bool isDropped(int i)
{
    return std::find(droppedPlaceItems.begin(), droppedPlaceItems.end(), i) != droppedPlaceItems.end();
}

} // namespace

TEST(PlaceFlags, ItemsOwnTheirBits)
{
    struct Case {
        int item;
        std::size_t offset;
        int bit;
    };
    const Case cases[] = {
        {0, 493, 6},  {1, 493, 7},  {2, 495, 4},  {8, 496, 7},  {27, 502, 3}, {31, 503, 1}, {32, 503, 2},
        {33, 503, 4}, {41, 505, 3}, {43, 505, 6}, {46, 508, 4}, {48, 509, 1}, {49, 509, 4}, {54, 513, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item);
        Slot s{};
        PlaceChecks checks{};
        checks[static_cast<std::size_t>(c.item)] = true;
        encodePlaceFlags(checks, s);
        Slot expected{};
        // Each item sets exactly one bit in an otherwise zero slot, and decoding gives back the
        // same checks.
        expected[c.offset] = static_cast<std::uint8_t>(1u << c.bit);
        EXPECT_EQ(s, expected);
        EXPECT_EQ(decodePlaceFlags(s), checks);
    }
}

TEST(PlaceFlags, UnnamedBitsAreNeverRead)
{
    Slot s{};
    for (const auto &[offset, mask] : placeBits)
        s[offset] = static_cast<std::uint8_t>(~mask);
    PlaceChecks none{};
    EXPECT_EQ(decodePlaceFlags(s), none);
    for (const auto &[offset, mask] : placeBits)
        s[offset] = mask;
    PlaceChecks all{};
    all.fill(true);
    EXPECT_EQ(decodePlaceFlags(s), all);
}

TEST(PlaceFlags, StoringKeepsBitsOfOtherData)
{
    Slot s{};
    s[503] = 0x08;
    PlaceChecks checks = decodePlaceFlags(s);
    for (int i = 31; i <= 36; ++i)
        EXPECT_FALSE(checks[static_cast<std::size_t>(i)]) << "item " << i;
    checks[33] = true;
    encodePlaceFlags(checks, s);
    EXPECT_EQ(s[503], 0x18);

    s[493] = 0x3F;
    checks = decodePlaceFlags(s);
    EXPECT_FALSE(checks[0]);
    EXPECT_FALSE(checks[1]);
    checks[0] = checks[1] = true;
    encodePlaceFlags(checks, s);
    EXPECT_EQ(s[493], 0xFF);
}

TEST(PlaceFlags, SelectAllPassesOverDroppedItemsUnlessIncluded)
{
    for (const bool check : {true, false}) {
        SCOPED_TRACE(check ? "select all" : "clear all");
        PlaceChecks before{};
        for (int i = 0; i < kPlaceItemCount; ++i)
            before[static_cast<std::size_t>(i)] = (i % 3 == 0) == check; // a mix, neither all nor none
        PlaceChecks checks = before;
        selectAllPlaces(checks, check, false);
        int changedToTarget = 0;
        for (int i = 0; i < kPlaceItemCount; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (isDropped(i))
                EXPECT_EQ(checks[k], before[k]) << "dropped item " << i;
            else
                EXPECT_EQ(checks[k], check) << "item " << i;
            changedToTarget += (!isDropped(i) && checks[k] == check);
        }
        // 46 items are not dropped, and every one of them must end at the target value.
        EXPECT_EQ(changedToTarget, 46);

        checks = before;
        selectAllPlaces(checks, check, true);
        // With dropped items included, every item reaches the target.
        EXPECT_EQ(std::count(checks.begin(), checks.end(), check), kPlaceItemCount);
    }
}

TEST(PlaceFlags, ClearAllStoredKeepsEveryOtherBit)
{
    for (const std::uint8_t fillByte : {std::uint8_t{0xFF}, std::uint8_t{0x5A}}) {
        Slot s{};
        s.fill(fillByte);
        PlaceChecks checks = decodePlaceFlags(s);
        selectAllPlaces(checks, false, true);
        encodePlaceFlags(checks, s);
        for (std::size_t i = 0; i < kSlotSize; ++i) {
            const auto it = placeBits.find(i);
            const std::uint8_t mask = it == placeBits.end() ? 0 : it->second;
            // Clearing all items leaves each byte as fillByte & ~mask, so bytes with no item bits
            // keep the fill.
            ASSERT_EQ(s[i], fillByte & ~mask) << "byte " << i;
        }

        selectAllPlaces(checks, true, true);
        encodePlaceFlags(checks, s);
        for (const auto &[offset, mask] : placeBits)
            EXPECT_EQ(s[offset], fillByte | mask) << "byte " << offset;
    }
}
