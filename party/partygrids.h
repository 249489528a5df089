// SPDX-License-Identifier: GPL-3.0-or-later
// The status page's two value grids as the grid editing sees them.
#pragma once

#include "grids/gridrules.h"

namespace quorvane {

// The status rows: one value column, rows 1..13 limited by statusLimit.
const GridDescription &statusGrid();
// The code rows: the code and the name of each of rows 1..24; equipment rows name
// items, the technique and spell rows techniques.
const GridDescription &equipmentGrid();

} // namespace quorvane
