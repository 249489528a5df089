// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/inventorypanel_ui.h"

#include "controls/changes_ui.h"
#include "controls/designed_ui.h"
#include "controls/stringgrid_ui.h"
#include "gamedata/gamedata.h"
#include "gamedata/showntexts_ui.h"
#include "gamedata/windowlists.h"
#include "savefile/numbertext.h"
#include "settings/inventory.h"
#include "settings/settingsgrids.h"

using namespace quorvane;
using namespace designed;

TInventoryPanel::TInventoryPanel(QWidget *page, TGridEdits &grids)
    : TSetAllGridPanel(page, grids, inventoryGrid(),
                       {"inventoryPanel", "sGrid3", inventory::placeCount + 1, QRect(137, 164, 271, 174), "grp5",
                        QRect(10, 286, 118, 52), tr("アイテム個数"), "lblSt14", QPoint(42, 24),
                        tr("個に"), "btnSetItem", 8})
{
}

void TInventoryPanel::showSlot(ConstSlotBytes slot)
{
    const GridDescription &d = inventoryGrid();
    const InventoryView v = decodeInventory(slot);
    for (int p = 0; p < inventory::placeCount; ++p) {
        const int row = p + 1;
        const int code = v.codes[static_cast<std::size_t>(p)];
        m_grid->setCell(d.codeColumn(), row, u8(codeText(code)));
        m_grid->setCell(d.countColumn(), row, QString::number(v.counts[static_cast<std::size_t>(p)]));
        m_grid->setCell(d.nameColumn(), row, shownGameText(gridNameOf(d, row, code)));
    }
}

void TInventoryPanel::collectSlot(SlotBytes slot)
{
    const GridDescription &d = inventoryGrid();
    InventoryView v;
    for (int p = 0; p < inventory::placeCount; ++p) {
        const int row = p + 1;
        v.codes[static_cast<std::size_t>(p)] = codeOfCell(m_grid->cell(d.codeColumn(), row).toStdString());
        v.counts[static_cast<std::size_t>(p)] = numberOfCell(m_grid->cell(d.countColumn(), row).toStdString());
    }
    encodeInventory(v, slot);
}

void TInventoryPanel::setAll(const QString &count)
{
    // numericEdit 8 is already 0..99; empty places keep their counts.
    const GridDescription &d = inventoryGrid();
    for (int row = 1; row <= inventory::placeCount; ++row)
        if (codeOfCell(m_grid->cell(d.codeColumn(), row).toStdString()) != kEmptyCode)
            m_grid->setCell(d.countColumn(), row, count);
}

void TInventoryPanel::resetToEmpty()
{
    const GridDescription &d = inventoryGrid();
    resetGroup();
    m_grid->setCell(d.codeColumn(), 0, tr("Code"));
    m_grid->setCell(d.countColumn(), 0, tr("個数"));
    m_grid->setCell(d.nameColumn(), 0, tr("アイテム名"));
    for (int r = 1; r <= inventory::placeCount; ++r) {
        m_grid->setCell(0, r, QStringLiteral(" ") + shownGameText(inventoryRowLabel(r)));
        m_grid->setCell(d.codeColumn(), r, u8(kEmptyCodeText));
        m_grid->setCell(d.countColumn(), r, QStringLiteral("0"));
        m_grid->setCell(d.nameColumn(), r, shownGameText(kNoName));
    }
}

void TInventoryPanel::setAccessibleNames() { nameControls(tr("アイテム名")); }

void TInventoryPanel::describeChanges(TChangeList &changes) const
{
    const GridDescription &d = inventoryGrid();
    const InventoryView a = decodeInventory(changes.before());
    const InventoryView b = decodeInventory(changes.after());
    for (int p = 0; p < inventory::placeCount; ++p) {
        const int row = p + 1;
        const auto i = static_cast<std::size_t>(p);
        if (!changes.differs({inventory::codeOffset(p), 2}))
            continue;
        const QString place = m_grid->cell(0, row).trimmed();
        const auto shown = [&](int code) { return u8(codeText(code)) + u' ' + shownGameText(gridNameOf(d, row, code)); };
        changes.value(place, shown(a.codes[i]), shown(b.codes[i]), {inventory::codeOffset(p), 1});
        changes.value(place + u' ' + m_grid->cell(d.countColumn(), 0), QString::number(a.counts[i]),
                      QString::number(b.counts[i]), {inventory::countOffset(p), 1});
    }
}
