// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: the inventory in sGrid3 (code, count, item name per place) and
// the set-all-counts command.
#include "app/uniQuorvane.h"
#include "controls/myedit.h"
#include "controls/stringgrid.h"
#include "gamedata/gamedata.h"
#include "settings/inventory.h"
#include "settings/settings_ui.h"

using namespace quorvane;
using settingsui::cellInteger;
using settingsui::u8;

namespace {
const QString kEmptyCodeText = QStringLiteral("-");
}

void TFrmMain::readInventory()
{
    const InventoryView v = decodeInventory(slot());
    for (int p = 0; p < inventory::placeCount; ++p) {
        const int row = p + 1;
        const int code = v.codes[static_cast<std::size_t>(p)];
        sGrid3->setCell(1, row, code == inventory::emptyCode ? kEmptyCodeText : QString::number(code));
        sGrid3->setCell(2, row, QString::number(v.counts[static_cast<std::size_t>(p)]));
        sGrid3->setCell(3, row, u8(itemName(code)));
    }
}

void TFrmMain::writeInventory()
{
    InventoryView v;
    for (int p = 0; p < inventory::placeCount; ++p) {
        const int row = p + 1;
        v.codes[static_cast<std::size_t>(p)] = cellInteger(sGrid3->cell(1, row), inventory::emptyCode);
        v.counts[static_cast<std::size_t>(p)] = cellInteger(sGrid3->cell(2, row), 0);
    }
    encodeInventory(v, slot());
}

void TFrmMain::btnSetItemClick()
{
    // numericEdit 8 is already 0..99; empty places keep their counts.
    const QString count = numericEdit[8]->text();
    for (int row = 1; row <= inventory::placeCount; ++row)
        if (sGrid3->cell(1, row) != kEmptyCodeText)
            sGrid3->setCell(2, row, count);
}
