// SPDX-License-Identifier: GPL-3.0-or-later
// Learned-technique flags: one bit per technique number 0..255 in slot bytes
// 653..684, and the three checklist views (modes) over them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "savefile/saveimage.h"
#include "savefile/slotlayout.h"

namespace quorvane {

// Technique t is bit 0x80 >> (t % 8) of byte 653 + t / 8 (slotlayout::tecFlags),
// so the most significant bit of a byte holds its lowest technique number.


inline constexpr int kTecModeCount = 3;

// Slot offset of the byte holding technique t's flag (t = 0..255).
constexpr std::size_t tecFlagByte(int t) { return slotlayout::tecFlags.offset + static_cast<std::size_t>(t / 8); }
// Bit index (0 = least significant) of technique t's flag within that byte.
constexpr int tecFlagBit(int t) { return 7 - t % 8; }

bool tecFlag(ConstSlotBytes slot, int t);
// Changes only technique t's bit.
void setTecFlag(SlotBytes slot, int t, bool on);

// The techniques of mode 3 ("固有技"), ascending; mode 1 lists 13..165 without them.
inline constexpr std::array<int, 38> uniqueTecList{
    13, 14, 30, 31, 32, 33, 34, 35, 36, 37, 38, 52, 53, 54, 55, 68, 69, 70, 84,
    85, 86, 88, 89, 90, 91, 92, 104, 105, 106, 107, 124, 125, 126, 127, 128, 143, 144, 146,
};

// Entry `pos` of uniqueTecList; positions past the end give the last entry (146).
constexpr int uniqueTecNumber(int pos)
{
    if (pos < 0)
        pos = 0;
    if (pos >= static_cast<int>(uniqueTecList.size()))
        pos = static_cast<int>(uniqueTecList.size()) - 1;
    return uniqueTecList[static_cast<std::size_t>(pos)];
}

// Technique numbers of the checklist items in `mode` (1..3), top to bottom:
// 1 = 13..165 less uniqueTecList (115), 2 = 220..254 (35), 3 = uniqueTecList (38).
// Any other mode has no items.
std::span<const int> tecItems(int mode);

// readTecChecks: item k is checked exactly when its technique's flag is set.
std::vector<bool> decodeTecChecks(ConstSlotBytes slot, int mode);

// writeTecChecks: each item's flag becomes its check; no other bit of the
// slot changes. Checks beyond the mode's item count are ignored, and items
// without a check keep their flags.
void encodeTecChecks(const std::vector<bool> &checks, int mode, SlotBytes slot);

} // namespace quorvane
