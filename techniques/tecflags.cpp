// SPDX-License-Identifier: GPL-3.0-or-later
#include "techniques/tecflags.h"

#include <algorithm>

#include "savefile/bytefields.h"

namespace quorvane {

namespace {

// Technique numbers bounding the two generated lists; mode 3 uses uniqueTecList directly.
constexpr int kFirstListedTec = 13;
constexpr int kLastMode1Tec = 165;
constexpr int kFirstMode2Tec = 220;
constexpr int kLastMode2Tec = 254;

// 13..165 holds 153 numbers and all 38 unique techniques lie among them, so mode 1 has 153 - 38 =
// 115 items; mode 2 has 254 - 220 + 1 = 35.
constexpr std::size_t kMode1Count =
    static_cast<std::size_t>(kLastMode1Tec - kFirstListedTec + 1) - uniqueTecList.size();
constexpr std::size_t kMode2Count = static_cast<std::size_t>(kLastMode2Tec - kFirstMode2Tec + 1);

// Mode 1: walk 13..165 beside uniqueTecList; a number equal to the next list
// entry is skipped and the list position advances, every other number is the
// next item. Past the end the accessor keeps giving 146, which no later
// number equals.
constexpr std::array<int, kMode1Count> buildMode1Items()
{
    std::array<int, kMode1Count> items{};
    // n counts items written and pos the list entries matched; since the list ascends and each
    // entry is met once, n ends at exactly kMode1Count.
    std::size_t n = 0;
    int pos = 0;
    for (int t = kFirstListedTec; t <= kLastMode1Tec; ++t) {
        if (t == uniqueTecNumber(pos))
            ++pos;
        else
            items[n++] = t;
    }
    return items;
}

constexpr std::array<int, kMode2Count> buildMode2Items()
{
    std::array<int, kMode2Count> items{};
    for (std::size_t k = 0; k < kMode2Count; ++k)
        items[k] = kFirstMode2Tec + static_cast<int>(k);
    return items;
}

constexpr auto mode1Items = buildMode1Items();
constexpr auto mode2Items = buildMode2Items();

// The list starts 13, 14, so 15 is the first mode 1 item; 165 / 8 = 20 and 254 / 8 = 31 put the
// last flags in bytes 653 + 20 and 653 + 31.
static_assert(mode1Items.front() == 15 && mode1Items.back() == 165);
static_assert(tecFlagByte(kLastMode1Tec) == 673 && tecFlagByte(kLastMode2Tec) == 684);

} // namespace

bool tecFlag(ConstSlotBytes slot, int t)
{
    // Example: t = 13 reads byte 654, bit 2 (mask 0x04).
    return getBit(slot, tecFlagByte(t), tecFlagBit(t));
}

void setTecFlag(SlotBytes slot, int t, bool on)
{
    setBit(slot, tecFlagByte(t), tecFlagBit(t), on);
}

std::span<const int> tecItems(int mode)
{
    // The spans view constexpr arrays that live for the whole program, so callers may keep them.
    switch (mode) {
    case 1: return mode1Items;
    case 2: return mode2Items;
    case 3: return uniqueTecList;
    default: return {};
    }
}

std::vector<bool> decodeTecChecks(ConstSlotBytes slot, int mode)
{
    const auto items = tecItems(mode);
    std::vector<bool> checks(items.size());
    for (std::size_t k = 0; k < items.size(); ++k)
        checks[k] = tecFlag(slot, items[k]);
    return checks;
}

void encodeTecChecks(const std::vector<bool> &checks, int mode, SlotBytes slot)
{
    const auto items = tecItems(mode);
    const std::size_t n = std::min(checks.size(), items.size());
    for (std::size_t k = 0; k < n; ++k)
        setTecFlag(slot, items[k], checks[k]);
}

} // namespace quorvane
