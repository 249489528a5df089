// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/formatrules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quorvane::fuzz {

// The check name and message go to stderr before abort(), so the fuzzer's crash report carries
// them.
[[noreturn]] void fail(const char *check, const std::string &what)
{
    std::fprintf(stderr, "fuzz_load: check %s failed: %s\n", check, what.c_str());
    std::abort();
}

// %02X pads to at least two digits, and the 8-byte buffer holds the digits and the terminator.
std::string hex(unsigned v)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X", v);
    return buf;
}

// ---------------------------------------------------------------------------
// Bits each store may change.

namespace {
// Bits are ORed in, so masks built by several calls add up. The range runs from first to last
// inclusive, and last must stay below kSlotSize because std::array indexing is not checked.
void allow(SlotMask &m, std::size_t first, std::size_t last, std::uint8_t bits = 0xFF)
{
    for (std::size_t o = first; o <= last; ++o)
        m[o] = static_cast<std::uint8_t>(m[o] | bits);
}
} // namespace

// Character record n (1..6) at slot offset 2 + 41 (n - 1): bytes 0..14 and
// 17..40; byte 9 only in its level bits 0..5; bytes 15..16 never.
SlotMask charaMask(int member)
{
    SlotMask m{};
    // Records are 41 bytes apart. Member 1 starts at 2 and member 6 at 2 + 205 = 207, so the last
    // record ends at 247, just below the name bytes 248..255.
    const std::size_t r = 2 + 41 * static_cast<std::size_t>(member - 1);
    allow(m, r + 0, r + 14);
    // This is an assignment, not an OR, so it narrows the 0xFF allowed just above to bits 0x3F. It
    // must come after the first allow, or that call would widen the byte again.
    m[r + 9] = 0x3F;
    allow(m, r + 17, r + 40);
    return m;
}

SlotMask partyMask()
{
    SlotMask m{};
    // Byte 272 is kPartyCount, the party's member count.
    allow(m, 272, 272);
    return m;
}

// Money, bank, hours, minutes, X, Y, Z, greed (high nibble of 585).
SlotMask valuesMask()
{
    SlotMask m{};
    allow(m, 273, 274);
    allow(m, 275, 278);
    allow(m, 258, 259);
    allow(m, 1962, 1963);
    allow(m, 262, 263);
    // Only the high nibble of 585 may change; its low nibble must stay as it was.
    allow(m, 585, 585, 0xF0);
    return m;
}

// The star, the favourite weapon and the dialogue type: one byte each.
SlotMask starMask()
{
    SlotMask m{};
    allow(m, 256, 256);
    return m;
}

SlotMask weaponMask()
{
    SlotMask m{};
    allow(m, 257, 257);
    return m;
}

SlotMask dialogueMask()
{
    SlotMask m{};
    allow(m, 577, 577);
    return m;
}

SlotMask nameMask()
{
    SlotMask m{};
    allow(m, 248, 255);
    return m;
}

SlotMask inventoryMask()
{
    SlotMask m{};
    allow(m, 289, 352);
    return m;
}

SlotMask enemyMask()
{
    SlotMask m{};
    allow(m, 693, 709);
    return m;
}

namespace {
// The place-name bits, byte by byte.
struct BitsOfByte {
    std::size_t offset;
    std::uint8_t bits;
};
// Each entry allows only its listed bits. Bytes 494, 507, 510 and 512 of the range have no entry,
// so no bit of them may change.
constexpr std::array<BitsOfByte, 17> kPlaceBits{{
    {493, 0xC0}, {495, 0xF0}, {496, 0xE0}, {497, 0x70}, {498, 0xE0}, {499, 0xF0},
    {500, 0xF0}, {501, 0xF0}, {502, 0x78}, {503, 0xF6}, {504, 0xF0}, {505, 0x58},
    {506, 0x30}, {508, 0x30}, {509, 0x12}, {511, 0x70}, {513, 0x30},
}};
} // namespace

SlotMask placeMask()
{
    SlotMask m{};
    for (const BitsOfByte &b : kPlaceBits)
        allow(m, b.offset, b.offset, b.bits);
    return m;
}

namespace {
// This list of 38 technique numbers, in ascending order, is mode 3's checklist and the set mode 1
// leaves out.
constexpr std::array<int, 38> kUniqueTechniques{
    13, 14, 30, 31, 32, 33, 34, 35, 36, 37, 38, 52, 53, 54, 55, 68, 69, 70, 84,
    85, 86, 88, 89, 90, 91, 92, 104, 105, 106, 107, 124, 125, 126, 127, 128, 143, 144, 146,
};
} // namespace

// Mode 1 gives 13..165 without the unique ones: all 38 lie in that range, so 153 − 38 = 115 items.
// Mode 2 gives 220..254 (35 items), and mode 3 the unique list. Any other mode gives an empty
// list, and so an empty tecMask.
std::vector<int> techniquesOfMode(int mode)
{
    std::vector<int> items;
    const auto unique = [](int t) {
        return std::find(kUniqueTechniques.begin(), kUniqueTechniques.end(), t) != kUniqueTechniques.end();
    };
    if (mode == 1)
        for (int t = 13; t <= 165; ++t)
            if (!unique(t))
                items.push_back(t);
    if (mode == 2)
        for (int t = 220; t <= 254; ++t)
            items.push_back(t);
    if (mode == 3)
        items.assign(kUniqueTechniques.begin(), kUniqueTechniques.end());
    return items;
}

// Technique t is bit 0x80 >> (t mod 8) of byte 653 + t / 8.
SlotMask tecMask(int mode)
{
    SlotMask m{};
    // For example, t = 13 gives byte 654 and bit 0x80 >> 5 = 0x04, while t = 254 gives byte 653 +
    // 31 = 684 and bit 0x02.
    for (int t : techniquesOfMode(mode))
        allow(m, 653 + static_cast<std::size_t>(t / 8), 653 + static_cast<std::size_t>(t / 8),
              static_cast<std::uint8_t>(0x80u >> (t % 8)));
    return m;
}

namespace {
// What a checked event box writes: bits set or cleared, or bytes filled.
struct BoxWrite {
    int box;
    char op; // 's' set bits, 'c' clear bits, 'f' fill
    std::size_t first, last;
    std::uint8_t value;
};
// Both eventsMask and requireEventRules read this table, and one box may have several entries. 's'
// needs the value's bits set after the store, 'c' needs them clear, and 'f' needs each byte in the
// range to equal the value.
constexpr std::array<BoxWrite, 30> kBoxWrites{{
    {1, 's', 279, 279, 0x5F}, {1, 's', 280, 280, 0xE0},
    {2, 'f', 685, 690, 0xFF},
    {3, 'f', 1923, 1928, 0xFF},
    {4, 'f', 1935, 1936, 0xFF},
    {5, 'f', 1852, 1859, 0xFF},
    {6, 'f', 1774, 1786, 0xFF}, {6, 'f', 1787, 1787, 0xF7}, {6, 'f', 1788, 1804, 0xFF}, {6, 'f', 1805, 1805, 0xFE},
    {7, 'f', 1840, 1842, 0x00}, {7, 'f', 1843, 1843, 0xF0}, {7, 'f', 1844, 1844, 0xFF}, {7, 'f', 1845, 1845, 0x7F},
    {8, 's', 601, 601, 0x02},
    {9, 'f', 353, 360, 0x63}, {9, 'f', 361, 468, 0x99}, {9, 'f', 469, 484, 0x63}, {9, 'f', 485, 492, 0x99},
    {10, 'c', 563, 563, 0x0F},
    {11, 'c', 564, 564, 0x08},
    {12, 'c', 602, 602, 0x03},
    {13, 'c', 583, 583, 0x08},
    {14, 'c', 568, 568, 0xE0},
    {15, 'c', 562, 562, 0x0F},
    {16, 'c', 561, 561, 0xF0},
    {17, 'c', 562, 562, 0xF0},
    {18, 'c', 561, 561, 0x0F},
}};

// There is one roster byte per member, so six members take 282..287.
constexpr std::size_t kRoster = 282;
// Sixteen bytes, 517..532, hold two 4-bit marks each: an even code in the high nibble, an odd code
// in the low one.
constexpr std::size_t kMarks = 517;
constexpr std::size_t kCode31Byte = 619;

// Members in the roster: the party count, 7 counting as 6.
int partyMembersForRoster(ConstSlotBytes slot) { return std::min<int>(slot[kPartyCount], 6); }
} // namespace

// The event changes of the checked boxes (while box 0 is checked), the
// roster bytes of the members, the 16 mark bytes and the low nibble of 619.
SlotMask eventsMask(const EventRecord &record, ConstSlotBytes slot)
{
    SlotMask m{};
    // Box 0 gates every other box; while it is unchecked, no box write is allowed even if other
    // boxes are checked.
    if (record[0] != 0)
        for (const BoxWrite &w : kBoxWrites)
            if (record[static_cast<std::size_t>(w.box)] != 0)
                allow(m, w.first, w.last, w.op == 'f' ? 0xFF : w.value);
    // The count comes from the slot before the store. A count of 0 allows no roster byte, and a
    // count of 7 allows six bytes, 282..287.
    const int n = partyMembersForRoster(slot);
    if (n > 0)
        allow(m, kRoster, kRoster + static_cast<std::size_t>(n) - 1);
    // The mark bytes and the low nibble of 619 are allowed whatever the record holds.
    allow(m, kMarks, kMarks + 15);
    allow(m, kCode31Byte, kCode31Byte, 0x0F);
    return m;
}

SlotMask checksumMask()
{
    SlotMask m{};
    // Bytes 0 and 1 are the ones referenceChecksum leaves out of its sum.
    allow(m, 0, 1);
    return m;
}

QV_NO_COVERAGE void requireOnlyMasked(const char *function, int slotNumber, ConstSlotBytes before,
                                      ConstSlotBytes after, const SlotMask &mask)
{
    // The per-byte loop runs only when the slots differ, and it stops at the first offending
    // offset.
    if (std::memcmp(before.data(), after.data(), kSlotSize) == 0)
        return; // the usual case, and a fast one
    for (std::size_t o = 0; o < kSlotSize; ++o) {
        // XOR gives the changed bits, and any of them outside the mask fails. For example, before
        // 0x12, after 0x52 and mask 0x3F give changed 0x40, which lies outside the mask.
        const unsigned changed = static_cast<unsigned>(before[o] ^ after[o]);
        if (changed & ~static_cast<unsigned>(mask[o]))
            fail("(ii)", std::string(function) + " changed slot " + std::to_string(slotNumber) + " offset " +
                             std::to_string(o) + " from " + hex(before[o]) + " to " + hex(after[o]) +
                             ", bits " + hex(changed & ~static_cast<unsigned>(mask[o])) + " are not its own");
    }
}

QV_NO_COVERAGE void requireOutsideUnchanged(const char *stage, const SaveImage &before, const SaveImage &after,
                                            std::size_t base)
{
    // base + kSlotSize must not exceed kImageSize; the two memcmp calls cover everything before
    // the slot and everything after it.
    const std::size_t end = base + kSlotSize;
    if (std::memcmp(before.data(), after.data(), base) == 0 &&
        std::memcmp(before.data() + end, after.data() + end, kImageSize - end) == 0)
        return;
    // This slower walk only finds the first differing offset outside the slot, for the message.
    for (std::size_t i = 0; i < kImageSize; ++i)
        if ((i < base || i >= base + kSlotSize) && before[i] != after[i])
            fail("(iii)", std::string(stage) + " on slot " + std::to_string(slotNumberOf(base)) +
                              " changed image offset " + std::to_string(i) + " (slot " +
                              std::to_string(slotNumberOf(i)) + " offset " + std::to_string(i % kSlotSize) + ")");
}

// ---------------------------------------------------------------------------
// Reference rules.

// Sum of the 1364 words at offsets 2..2729, starting at the slot number; a
// carry is dropped after every fourth word and added back after the others.
QV_NO_COVERAGE std::uint16_t referenceChecksum(ConstSlotBytes slot, int slotNumber)
{
    // Word k is little-endian at offsets 2k and 2k + 1, so k = 1364 ends at 2729. Subtracting
    // 65535 drops the carry and adds it back as 1. For example, 0xFFFF + 0x0002 = 0x10001 becomes
    // 2 at k = 1, but 1 when k is a multiple of 4. The sum stays at or below 65535 after every
    // step.
    std::uint32_t s = static_cast<std::uint32_t>(slotNumber);
    for (std::uint32_t k = 1; k <= 1364; ++k) {
        s += static_cast<std::uint32_t>(slot[2 * k]) | (static_cast<std::uint32_t>(slot[2 * k + 1]) << 8);
        if (s > 65535)
            s -= (k % 4 == 0) ? 65536 : 65535;
    }
    return static_cast<std::uint16_t>(s);
}

bool referenceSlotValid(ConstSlotBytes slot)
{
    // A slot whose bytes 0..9 are all equal fails the test, as does a party count outside 1..7.
    bool allSame = true;
    for (std::size_t o = 1; o < 10; ++o)
        allSame = allSame && slot[o] == slot[0];
    return !allSame && slot[272] >= 1 && slot[272] <= 7;
}

namespace {
// The code halved picks the byte, and parity picks the nibble. For example, code 8 is the high
// nibble of byte 521 and code 9 its low nibble.
int markOf(ConstSlotBytes slot, int code)
{
    const std::uint8_t b = slot[kMarks + static_cast<std::size_t>(code / 2)];
    return code % 2 == 0 ? b >> 4 : b & 0x0F;
}
} // namespace

QV_NO_COVERAGE void requireEventRules(const EventRecord &record, ConstSlotBytes before, ConstSlotBytes after,
                                      int slotNumber)
{
    const std::string where = "slot " + std::to_string(slotNumber) + " ";
    if (record[0] != 0)
        for (const BoxWrite &w : kBoxWrites) {
            if (record[static_cast<std::size_t>(w.box)] == 0)
                continue;
            for (std::size_t o = w.first; o <= w.last; ++o) {
                const std::uint8_t b = after[o];
                // A fill must leave exactly its value, a set must leave all of the value's bits
                // set, and a clear must leave all of them clear.
                const bool ok = w.op == 'f'   ? b == w.value
                                : w.op == 's' ? (b & w.value) == w.value
                                              : (b & w.value) == 0;
                if (!ok)
                    fail("event rules", where + "box " + std::to_string(w.box) + " left offset " + std::to_string(o) +
                                            " at " + hex(b));
            }
        }

    // Only members up to the clamped count are checked; roster byte k must equal the first byte of
    // member k's record in the slot before.
    const int n = partyMembersForRoster(before);
    std::array<bool, 32> inParty{};
    bool code31 = false;
    for (int k = 1; k <= n; ++k) {
        const int c = before[2 + 41 * static_cast<std::size_t>(k - 1)];
        if (after[kRoster + static_cast<std::size_t>(k - 1)] != c)
            fail("party tables", where + "roster byte " + std::to_string(k) + " is not member " + std::to_string(k) +
                                     "'s code " + std::to_string(c));
        // Codes above 40 are checked in the roster but set no mark.
        if (c > 40)
            continue;
        // Codes 32..40 share code 18's mark; for example, code 35 marks inParty[18].
        inParty[static_cast<std::size_t>(c >= 32 ? 18 : c)] = true;
        code31 = code31 || c == 31;
    }
    // Codes 8 and 9 share byte 521, whose clearing is the implementation's
    // choice when code 8's mark is 0xA.
    const bool byte521Free = markOf(before, 8) == 0xA;
    for (int c = 0; c < 32; ++c) {
        if (byte521Free && (c == 8 || c == 9))
            continue;
        const int old = markOf(before, c);
        // A mark of 0xA not in the party drops to 0, and any other mark stays. A code in the party
        // gets 0xA, except a code below 8 already at 0xC, which keeps 0xC. For example, code 3 at
        // 0xC stays 0xC, and code 20 at 0xA outside the party becomes 0.
        int expected = old == 0xA ? 0 : old;
        if (inParty[static_cast<std::size_t>(c)])
            expected = c < 8 && old == 0xC ? 0xC : 0xA;
        if (markOf(after, c) != expected)
            fail("party tables", where + "mark of code " + std::to_string(c) + " is " +
                                     hex(static_cast<unsigned>(markOf(after, c))) + ", expected " +
                                     hex(static_cast<unsigned>(expected)));
    }
    const int low619 = after[kCode31Byte] & 0x0F;
    // With code 31 in the party the low nibble must be 6; otherwise it must be unchanged.
    if (code31 ? low619 != 6 : low619 != (before[kCode31Byte] & 0x0F))
        fail("party tables", where + "low nibble of byte 619 is " + std::to_string(low619));
}

// A store of what was just read that no rule normalises leaves every byte
// as it was; `expected` is the slot it must leave.
QV_NO_COVERAGE void requireRoundTrip(const char *function, int slotNumber, ConstSlotBytes expected,
                                     ConstSlotBytes after)
{
    // The loop below runs only when the slots differ, and it names the first differing offset.
    if (std::memcmp(expected.data(), after.data(), kSlotSize) == 0)
        return;
    for (std::size_t o = 0; o < kSlotSize; ++o)
        if (expected[o] != after[o])
            fail("(ii)", std::string(function) + " storing what it read changed slot " + std::to_string(slotNumber) +
                             " offset " + std::to_string(o) + " to " + hex(after[o]) + ", expected " +
                             hex(expected[o]));
}

// The image holds file bytes 2..8191, and zero where the file is shorter.
QV_NO_COVERAGE void requireImageOfFile(const SaveImage &image, std::span<const std::uint8_t> file)
{
    // Bytes past kPlainFileSize are ignored. For example, a 100-byte file fills image offsets
    // below 100 − kImageFileOffset and leaves the rest at zero, and a file no longer than the
    // offset leaves the whole image zero.
    const std::size_t read = std::min<std::size_t>(file.size(), kPlainFileSize);
    for (std::size_t i = 0; i < kImageSize; ++i) {
        const std::uint8_t expected = i + kImageFileOffset < read ? file[i + kImageFileOffset] : 0;
        if (image[i] != expected)
            fail("image", "image offset " + std::to_string(i) + " holds " + hex(image[i]) + ", the file gives " +
                              hex(expected));
    }
}

} // namespace quorvane::fuzz
