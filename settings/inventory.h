// SPDX-License-Identifier: GPL-3.0-or-later
// The party's inventory: 32 places of an item code and a count.
#pragma once

#include <array>
#include <cstddef>

#include "savefile/numbertext.h"
#include "savefile/saveimage.h"
#include "savefile/slotlayout.h"

namespace quorvane {

namespace inventory {
inline constexpr int placeCount = 32;
inline constexpr std::size_t first = slotlayout::inventory.offset; // place p: code at 289 + 2p, count at 290 + 2p
inline constexpr std::size_t end = first + 2 * placeCount; // 353, the first byte after place 31
inline constexpr int emptyCode = kEmptyCode; // code of an empty place; its count is kept like any other
constexpr std::size_t codeOffset(int place) { return first + 2 * static_cast<std::size_t>(place); }
constexpr std::size_t countOffset(int place) { return codeOffset(place) + 1; }
} // namespace inventory
static_assert(inventory::end == slotlayout::inventory.end());

// Code and count of every place, as the cells of sGrid3 hold them.
struct InventoryView {
    std::array<int, inventory::placeCount> codes{};
    std::array<int, inventory::placeCount> counts{};
};

InventoryView decodeInventory(ConstSlotBytes slot);

// Stores the low 8 bits of every code and count.
void encodeInventory(const InventoryView &view, SlotBytes slot);

} // namespace quorvane
