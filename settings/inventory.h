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
// Place p (0..31) of slotlayout::inventory: its code, then its count. An
// empty place has kEmptyCode; its count is kept like any other.
inline constexpr int placeCount = static_cast<int>(slotlayout::inventory.length / 2);
constexpr std::size_t codeOffset(int place) { return slotlayout::inventory.at(2 * static_cast<std::size_t>(place)); }
constexpr std::size_t countOffset(int place) { return codeOffset(place) + 1; }
} // namespace inventory
static_assert(inventory::placeCount == 32);

// Code and count of every place, as the inventory grid holds them.
struct InventoryView {
    std::array<int, inventory::placeCount> codes{};
    std::array<int, inventory::placeCount> counts{};
};

InventoryView decodeInventory(ConstSlotBytes slot);

// Stores the low 8 bits of every code and count.
void encodeInventory(const InventoryView &view, SlotBytes slot);

} // namespace quorvane
