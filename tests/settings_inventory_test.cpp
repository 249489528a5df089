// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rulestestsupport.h"
#include "savefile/saveimage.h"
#include "settings/enemylevels.h"
#include "settings/inventory.h"

using namespace quorvane;

// Tests two slot views of the settings pages. The inventory view holds 32 places at 289..352, each
// a code byte and then a count byte, with place p at 289 + 2p. The enemy level view holds 17 bytes
// at 693..709, with row r at 692 + r. Decoding copies the bytes into a view. Encoding writes back
// only the low 8 bits of each value and only within those ranges, so 256 + 3 is stored as 3 and
// bytes such as 353 and 710 keep their values. An empty place with code 255 keeps its count byte.
// A round trip into a blank slot reproduces exactly the range and leaves every other byte zero.
TEST(Inventory, PlacesAreCodeThenCount)
{
    Slot s{};
    s[289] = 7;   s[290] = 1;   // place 0
    s[291] = 255; s[292] = 5;   // place 1: empty, its count kept
    s[351] = 254; s[352] = 99;  // place 31
    s[288] = 0xEE; s[353] = 0xEE;
    const InventoryView v = decodeInventory(s);
    EXPECT_EQ(v.codes[0], 7);
    EXPECT_EQ(v.counts[0], 1);
    EXPECT_EQ(v.codes[1], 255);
    EXPECT_EQ(v.counts[1], 5);
    EXPECT_EQ(v.codes[31], 254);
    EXPECT_EQ(v.counts[31], 99);
    EXPECT_EQ(v.codes[2], 0);
}

TEST(Inventory, StoreWritesOnly289To352)
{
    const Slot original = randomSlot(5);
    Slot s = original;
    InventoryView v;
    for (int p = 0; p < 32; ++p) {
        v.codes[static_cast<std::size_t>(p)] = p == 31 ? 256 + 3 : 200 + p; // low 8 bits kept
        v.counts[static_cast<std::size_t>(p)] = p;
    }
    encodeInventory(v, s);
    Slot expected = original;
    for (std::size_t p = 0; p < 32; ++p) {
        expected[289 + 2 * p] = static_cast<std::uint8_t>(p == 31 ? 3 : 200 + p);
        expected[290 + 2 * p] = static_cast<std::uint8_t>(p);
    }
    EXPECT_EQ(s, expected);
    EXPECT_EQ(s[351], 3);
    EXPECT_EQ(s[352], 31);
    EXPECT_EQ(s[353], original[353]);
}

TEST(Inventory, RoundTripKeepsTheSlot)
{
    const Slot original = randomSlot(6);
    Slot s{};
    encodeInventory(decodeInventory(original), s);
    for (std::size_t i = 0; i < kSlotSize; ++i)
        ASSERT_EQ(s[i], (i >= 289 && i <= 352) ? original[i] : 0) << "byte " << i;
}

TEST(EnemyLevels, SeventeenBytesFrom693)
{
    const Slot original = randomSlot(8);
    const EnemyLevelsView v = decodeEnemyLevels(original);
    for (int r = 1; r <= 17; ++r)
        EXPECT_EQ(v.levels[static_cast<std::size_t>(r - 1)], original[692 + static_cast<std::size_t>(r)]) << "row " << r;

    Slot s = original;
    EnemyLevelsView all;
    all.levels.fill(255);
    encodeEnemyLevels(all, s);
    for (std::size_t i = 0; i < kSlotSize; ++i)
        ASSERT_EQ(s[i], (i >= 693 && i <= 709) ? 255 : original[i]) << "byte " << i;

    all.levels[16] = 256 + 9; // low 8 bits kept
    encodeEnemyLevels(all, s);
    EXPECT_EQ(s[709], 9);
    EXPECT_EQ(s[710], original[710]);

    Slot blank{};
    encodeEnemyLevels(decodeEnemyLevels(original), blank);
    for (std::size_t i = 0; i < kSlotSize; ++i)
        ASSERT_EQ(blank[i], (i >= 693 && i <= 709) ? original[i] : 0) << "byte " << i;
}
