// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/enemylevels.h"

#include "savefile/bytefields.h"

namespace quorvane {

// Category r is the single byte at slot offset 693 + r, so category 2 is read from 695.
EnemyLevelsView decodeEnemyLevels(ConstSlotBytes slot)
{
    EnemyLevelsView v;
    for (int r = 0; r < enemylevels::categoryCount; ++r)
        v.levels[r] = static_cast<int>(readField(slot, slotlayout::enemyLevels.at(static_cast<std::size_t>(r)), 1));
    return v;
}

void encodeEnemyLevels(const EnemyLevelsView &view, SlotBytes slot)
{
    // Levels are written back in the same order, one byte per category, into the bytes
    // decodeEnemyLevels reads.
    for (int r = 0; r < enemylevels::categoryCount; ++r)
        writeField(slot, slotlayout::enemyLevels.at(static_cast<std::size_t>(r)), 1, static_cast<std::uint32_t>(view.levels[r]));
}

} // namespace quorvane
