// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsgrids.h"

namespace quorvane {

using Kind = GridDescription::Kind;

const GridDescription &inventoryGrid()
{
    // A function-local static is built once on first call and then shared by reference, so it
    // outlives any panel that attaches it.
    static const GridDescription grid{
        .columns = {Kind::Code, Kind::Count, Kind::Name},
        .countLimit = 99,
        .widths = {50, 36, 36},
        .nameRoom = 140,
    };
    return grid;
}

const GridDescription &enemyLevelGrid()
{
    static const GridDescription grid{
        .columns = {Kind::Number},
        .numberLimit = 255,
        .widths = {55, 40},
    };
    return grid;
}

} // namespace quorvane
