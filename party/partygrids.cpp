// SPDX-License-Identifier: GPL-3.0-or-later
#include "party/partygrids.h"

#include "party/charrecord.h"

namespace quorvane {

using Kind = GridDescription::Kind;

// Built once on first call and shared by reference; each row's highest value comes from
// statusLimit.
const GridDescription &statusGrid()
{
    static const GridDescription grid{
        .columns = {Kind::Number},
        .rowLimit = statusLimit,
        .widths = {65, 49},
    };
    return grid;
}

// Rows from kFirstTechniqueCodeRow (9) on take technique names, rows 1..8 item names.
const GridDescription &equipmentGrid()
{
    static const GridDescription grid{
        .columns = {Kind::Code, Kind::Name},
        .firstTechniqueRow = kFirstTechniqueCodeRow,
        .widths = {65, 40},
        .nameRoom = 158,
    };
    return grid;
}

} // namespace quorvane
