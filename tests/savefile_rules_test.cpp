// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "savefile/bytefields.h"
#include "savefile/saveimage.h"

using namespace quorvane;

namespace {

// Value-initialised, so every byte of the image is zero.
SaveImage zeroImage() { SaveImage image{}; return image; }

// Byte 5 makes the first ten bytes differ from the zero fill, and a party size of 3 lies in the
// 1..7 range that ValidityTest accepts.
void makeValid(SaveImage &image, int slot)
{
    auto s = slotAt(image, slotBaseOf(slot));
    s[5] = 1;
    s[slotlayout::partySize.offset] = 3;
}

} // namespace

// Fields are little endian: bytes 34 12 give 0x1234 = 4660, and 00 5E D0 B2 give 0xB2D05E00.
TEST(ByteFields, LittleEndianReadAndWrite)
{
    std::array<std::uint8_t, 8> b{0x34, 0x12, 0x00, 0x5E, 0xD0, 0xB2, 0xAA, 0xBB};
    EXPECT_EQ(readField(b, 0, 2), 4660u);
    EXPECT_EQ(readField(b, 2, 4), 0xB2D05E00u); // above 2^31, read unsigned
    EXPECT_EQ(readField(b, 6, 1), 0xAAu);

    std::array<std::uint8_t, 6> w{0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    writeField(w, 0, 2, 4660);
    EXPECT_EQ(w[0], 0x34);
    EXPECT_EQ(w[1], 0x12);
    EXPECT_EQ(w[2], 0xEE) << "a 2-byte write must not touch the next byte";
    // 65536 does not fit in two bytes, so only its low 16 bits, both zero, are stored.
    writeField(w, 0, 2, 65536);
    EXPECT_EQ(w[0], 0x00);
    EXPECT_EQ(w[1], 0x00);
    // 2100000000 is 0x7D2B7500, which is stored low byte first at offsets 1..4, leaving bytes 0
    // and 5 alone.
    writeField(w, 1, 4, 2100000000);
    EXPECT_EQ(std::vector<int>(w.begin() + 1, w.begin() + 5), (std::vector<int>{0x00, 0x75, 0x2B, 0x7D}));
    EXPECT_EQ(w[0], 0x00);
    EXPECT_EQ(w[5], 0xEE);
}

TEST(ByteFields, BitAndNibbleHelpersLeaveNeighboursAlone)
{
    // Each bit of 0xA5 is toggled in turn, and only that bit of the middle byte may change.
    for (int bit = 0; bit < 8; ++bit) {
        std::array<std::uint8_t, 3> b{0x00, 0xA5, 0xFF};
        setBit(b, 1, bit, !getBit(b, 1, bit));
        EXPECT_EQ(b[1], 0xA5 ^ (1 << bit));
        EXPECT_EQ(b[0], 0x00);
        EXPECT_EQ(b[2], 0xFF);
    }
    // 0x3A with high nibble 15 becomes 0xFA, then low nibble 6 gives 0xF6.
    std::uint8_t v = 0x3A;
    setHighNibble(v, 15);
    EXPECT_EQ(v, 0xFA);
    setLowNibble(v, 6);
    EXPECT_EQ(v, 0xF6);
    EXPECT_EQ(highNibble(0x5A), 5);
    EXPECT_EQ(lowNibble(0x5A), 0xA);
}

// bitField reads count bits from bit first, and withBitField replaces only those bits. Example:
// 0xC5 is 1100 0101, its low six bits are 0x05, and storing 50 (0x32) keeps the high bits 0xC0,
// giving 0xF2. 75 (0x4B) is cut to six bits, 0x0B.
TEST(ByteFields, BitFieldsReadAndReplaceOnlyTheirBits)
{
    struct Case {
        std::uint32_t value;
        int first, count;
        std::uint32_t read;     // bitField
        std::uint32_t field;    // stored by withBitField
        std::uint32_t replaced; // its result
    } cases[] = {
        {0xC5, 0, 6, 0x05, 50, 0xF2},           // a level under two kept high bits
        {0xC5, 6, 2, 0x03, 1, 0x45},            // the two high bits
        {0xFFFFFF, 6, 6, 0x3F, 0, 0xFFF03F},    // the second level of a packed 24-bit field
        {0x00, 0, 6, 0x00, 75, 0x0B},           // a field too large keeps its low bits
        {0x80000001, 31, 1, 0x01, 0, 0x01},     // the top bit
    };
    for (const Case &c : cases) {
        EXPECT_EQ(bitField(c.value, c.first, c.count), c.read) << c.value << " " << c.first;
        EXPECT_EQ(withBitField(c.value, c.first, c.count, c.field), c.replaced) << c.value << " " << c.first;
    }
    EXPECT_TRUE(getBit(std::uint32_t{0x80}, 7));
    EXPECT_FALSE(getBit(std::uint32_t{0x80}, 6));
}

// Traced with the rule of the later tests, where the sum starts at the slot number: 2 plus 0xFFFF
// overflows and loses 0xFFFF, giving 2. Adding 3 gives 5, and adding 0xFFFF overflows back to 5.
// The fourth word overflows again, but on every fourth word 0x10000 is subtracted, giving 4. That
// is stored as 04 00.
TEST(SlotChecksum, WorkedExampleOnSlotTwo)
{
    SaveImage image = zeroImage();
    const std::size_t base = slotBaseOf(2);
    const std::uint8_t words[] = {0xFF, 0xFF, 0x03, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
    std::copy(std::begin(words), std::end(words), image.begin() + base + 2);
    image[base] = 0x77; // old checksum bytes do not enter the sum
    image[base + 1] = 0x99;
    slotChecksum(image, base);
    EXPECT_EQ(image[base], 0x04);
    EXPECT_EQ(image[base + 1], 0x00);
}

// All words are zero, so the sum never leaves its start and the checksum is the slot number. The
// 0x5C marks in the other slots' checksum bytes must survive.
TEST(SlotChecksum, BlankSlotGetsItsNumberAndOtherSlotsStay)
{
    for (int slot = 1; slot <= 3; ++slot) {
        SaveImage image;
        image.fill(0);
        for (int other = 1; other <= 3; ++other)
            if (other != slot)
                std::fill_n(image.begin() + static_cast<long>(slotBaseOf(other)), 2, 0x5C);
        slotChecksum(image, slotBaseOf(slot));
        EXPECT_EQ(image[slotBaseOf(slot)], slot);
        EXPECT_EQ(image[slotBaseOf(slot) + 1], 0);
        for (int other = 1; other <= 3; ++other) {
            if (other != slot) {
                EXPECT_EQ(image[slotBaseOf(other)], 0x5C);
            }
        }
    }
}

// Base 0 is slot 1's, so the reference starts at 1. Over 1364 words of 0xFFFF, covering the 2728
// bytes after the checksum, each overflow subtracts 65535, or 65536 on every fourth word.
TEST(SlotChecksum, CarryRuleOverAllOnesMatchesReference)
{
    // Every word 0xFFFF: reference computed the long way.
    SaveImage image;
    image.fill(0xFF);
    slotChecksum(image, 0);
    std::uint64_t s = 1;
    for (int k = 1; k <= 1364; ++k) {
        s += 0xFFFF;
        if (s > 0xFFFF)
            s -= (k % 4 == 0) ? 65536 : 65535;
    }
    EXPECT_EQ(readField(image, 0, 2), s);
    EXPECT_EQ(image[2730], 0xFF) << "slot 2 untouched";
}

TEST(SlotChecksum, MatchesTheWordByWordRuleOnRandomSlots)
{
    std::uint32_t seed = 12345;
    // A linear congruential generator returning its top byte, so every run repeats from seed
    // 12345.
    const auto next = [&seed] { seed = seed * 1664525u + 1013904223u; return static_cast<std::uint8_t>(seed >> 24); };
    for (int round = 0; round < 300; ++round) {
        SaveImage image;
        // Mostly random, sometimes long runs of 0x00 or 0xFF where carries pile up.
        const int mode = round % 3;
        // In modes 1 and 2, a byte is random with odds 16/256 and otherwise 0xFF or 0x00.
        for (auto &b : image)
            b = mode == 0 ? next() : (next() < 16 ? next() : (mode == 1 ? 0xFF : 0x00));
        // Slot and mode both follow round % 3, so slot 1 always gets random bytes, slot 2 runs of
        // 0xFF and slot 3 runs of zeros.
        const int slot = 1 + round % 3;
        const std::size_t base = slotBaseOf(slot);
        std::uint32_t s = static_cast<std::uint32_t>(slot);
        for (std::size_t k = 1; k <= 1364; ++k) {
            s += readField(image, base + 2 * k, 2);
            // A total under 0x10000 plus one 16-bit word stays below 0x20000, so a single
            // subtraction brings it back into 16 bits.
            if (s > 0xFFFF)
                s -= (k % 4 == 0) ? 0x10000 : 0xFFFF;
        }
        slotChecksum(image, base);
        ASSERT_EQ(readField(image, base, 2), s) << "round " << round;
    }
}

// Any size up to 8192, including an empty file, is accepted, as is exactly 16384; sizes between
// and above are refused.
TEST(SaveFileRules, SizeRule)
{
    struct Case { std::uint64_t size; bool accepted; } cases[] = {
        {0, true}, {100, true}, {8191, true}, {8192, true}, {8193, false},
        {16383, false}, {16384, true}, {16385, false}, {32768, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(acceptedFileSize(c.size), c.accepted) << c.size;
}

// In these cases a slot is valid only when its first ten bytes are not all equal and the party
// size is 1..7. The row with diffAt 0 shows the differing byte may be the first.
TEST(SaveFileRules, ValidityTest)
{
    struct Case { std::uint8_t fill; int diffAt; std::uint8_t party; bool valid; } cases[] = {
        {0x00, 3, 7, true},  {0x00, 3, 1, true}, {0x00, 3, 0, false}, {0x00, 3, 8, false},
        {0x00, -1, 3, false}, {0xFF, -1, 3, false}, {0x20, 9, 2, true}, {0x20, 0, 2, true},
    };
    for (const auto &c : cases) {
        SaveImage image;
        image.fill(0);
        auto slot = slotAt(image, 0);
        std::fill_n(slot.begin(), 10, c.fill);
        if (c.diffAt >= 0)
            slot[static_cast<std::size_t>(c.diffAt)] = static_cast<std::uint8_t>(c.fill + 1);
        slot[slotlayout::partySize.offset] = c.party;
        EXPECT_EQ(slotIsValid(slot), c.valid) << int(c.fill) << " " << c.diffAt << " " << int(c.party);
    }
    SaveImage image = zeroImage();
    makeValid(image, 2);
    // The result is indexed from slot 1, so only slot 2 shows as valid.
    EXPECT_EQ(findValidSlots(image), (std::array<bool, 3>{false, true, false}));
}

// A 100-byte file is loaded from its third byte, so image[0] is file byte 2 and image[97] is file
// byte 99. Everything after that, which was 0xAB, is cleared to zero.
TEST(SaveFileRules, ShortFileClearsTheRestOfTheImage)
{
    SaveImage image;
    image.fill(0xAB);
    std::vector<std::uint8_t> file(100);
    std::iota(file.begin(), file.end(), 0);
    loadImageFromFileBytes(image, file);
    EXPECT_EQ(image[0], 2);
    EXPECT_EQ(image[97], 99);
    EXPECT_EQ(image[98], 0);
    EXPECT_EQ(image[kImageSize - 1], 0);

    // Of a doubled file only the first half is loaded: the image's last byte is file byte 8191
    // (0x22), not byte 8192 (0x33).
    std::vector<std::uint8_t> big(16384, 0x11);
    big[8191] = 0x22;
    big[8192] = 0x33;
    loadImageFromFileBytes(image, big);
    EXPECT_EQ(image[kImageSize - 1], 0x22);
}
