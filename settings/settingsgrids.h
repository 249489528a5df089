// SPDX-License-Identifier: GPL-3.0-or-later
// The value grids of the settings pages as the grid editing sees them.
#pragma once

#include "grids/gridrules.h"

namespace quorvane {

// The inventory: code, count and item name of places 1..32.
const GridDescription &inventoryGrid();
// The enemy levels: the level of enemy categories 1..17.
const GridDescription &enemyLevelGrid();

} // namespace quorvane
