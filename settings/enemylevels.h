// SPDX-License-Identifier: GPL-3.0-or-later
// Enemy levels: one unsigned byte per enemy category, 17 categories.
#pragma once

#include <array>
#include <cstddef>

#include "savefile/saveimage.h"
#include "savefile/slotlayout.h"

namespace quorvane {

namespace enemylevels {
// Enemy category r (1..17) is byte r - 1 of slotlayout::enemyLevels.
inline constexpr int categoryCount = static_cast<int>(slotlayout::enemyLevels.length);
} // namespace enemylevels

// The level of every enemy category, category 1 first.
struct EnemyLevelsView {
    std::array<int, enemylevels::categoryCount> levels{};
};

EnemyLevelsView decodeEnemyLevels(ConstSlotBytes slot);

// Stores the low 8 bits of every level.
void encodeEnemyLevels(const EnemyLevelsView &view, SlotBytes slot);

} // namespace quorvane
