// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/inventory.h"

#include "savefile/bytefields.h"

namespace quorvane {

InventoryView decodeInventory(ConstSlotBytes slot)
{
    InventoryView v;
    for (int p = 0; p < inventory::placeCount; ++p) {
        v.codes[p] = static_cast<int>(readField(slot, inventory::codeOffset(p), 1));
        v.counts[p] = static_cast<int>(readField(slot, inventory::countOffset(p), 1));
    }
    return v;
}

void encodeInventory(const InventoryView &view, SlotBytes slot)
{
    for (int p = 0; p < inventory::placeCount; ++p) {
        writeField(slot, inventory::codeOffset(p), 1, static_cast<std::uint32_t>(view.codes[p]));
        writeField(slot, inventory::countOffset(p), 1, static_cast<std::uint32_t>(view.counts[p]));
    }
}

} // namespace quorvane
