// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/inventorypanel_ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "controls/changes_ui.h"
#include "controls/designed_ui.h"
#include "controls/stringgrid_ui.h"
#include "gamedata/gamedata.h"
#include "gamedata/windowlists.h"
#include "grids/gridedits_ui.h"
#include "savefile/numbertext.h"
#include "settings/inventory.h"
#include "settings/numericedit_ui.h"
#include "settings/settingsgrids.h"

using namespace quorvane;
using namespace designed;

TInventoryPanel::TInventoryPanel(QWidget *page, TGridEdits &grids) : TPagePanel(page)
{
    setObjectName(QStringLiteral("inventoryPanel"));
    const GridDescription &d = inventoryGrid();
    m_sGrid3 = grid(this, "sGrid3", d.columnCount(), inventory::placeCount + 1, 137, 164, 271, 174, {d.widths[0]});
    m_grp5 = group(this, "grp5", 10, 286, 118, 52, QStringLiteral("アイテム個数"));
    m_lblSt14 = label(m_grp5, "lblSt14", 42, 24, QStringLiteral("個に"));
    m_btnSetItem = button(m_grp5, "btnSetItem", 69, 18, 40, 23, QStringLiteral("設定"));
    m_numericEdit8 = new TNumericEdit(8, m_grp5, 8, 20, 30);
    coverControls();
    connect(m_btnSetItem, &QPushButton::clicked, this, [this] { btnSetItemClick(); });
    grids.attach(m_sGrid3, d);
}

void TInventoryPanel::showSlot(ConstSlotBytes slot)
{
    const GridDescription &d = inventoryGrid();
    const InventoryView v = decodeInventory(slot);
    for (int p = 0; p < inventory::placeCount; ++p) {
        const int row = p + 1;
        const int code = v.codes[static_cast<std::size_t>(p)];
        m_sGrid3->setCell(d.codeColumn(), row, u8(codeText(code)));
        m_sGrid3->setCell(d.countColumn(), row, QString::number(v.counts[static_cast<std::size_t>(p)]));
        m_sGrid3->setCell(d.nameColumn(), row, u8(gridNameOf(d, row, code)));
    }
}

void TInventoryPanel::collectSlot(SlotBytes slot)
{
    const GridDescription &d = inventoryGrid();
    InventoryView v;
    for (int p = 0; p < inventory::placeCount; ++p) {
        const int row = p + 1;
        v.codes[static_cast<std::size_t>(p)] = codeOfCell(m_sGrid3->cell(d.codeColumn(), row).toStdString());
        v.counts[static_cast<std::size_t>(p)] = numberOfCell(m_sGrid3->cell(d.countColumn(), row).toStdString());
    }
    encodeInventory(v, slot);
}

void TInventoryPanel::btnSetItemClick()
{
    // numericEdit 8 is already 0..99; empty places keep their counts.
    const GridDescription &d = inventoryGrid();
    const QString count = m_numericEdit8->text();
    for (int row = 1; row <= inventory::placeCount; ++row)
        if (codeOfCell(m_sGrid3->cell(d.codeColumn(), row).toStdString()) != kEmptyCode)
            m_sGrid3->setCell(d.countColumn(), row, count);
}

void TInventoryPanel::resetToEmpty()
{
    const GridDescription &d = inventoryGrid();
    m_btnSetItem->setEnabled(false);
    m_numericEdit8->setText(QStringLiteral("0"));
    m_sGrid3->setCell(d.codeColumn(), 0, QStringLiteral("Code"));
    m_sGrid3->setCell(d.countColumn(), 0, QStringLiteral("個数"));
    m_sGrid3->setCell(d.nameColumn(), 0, QStringLiteral("アイテム名"));
    for (int r = 1; r <= inventory::placeCount; ++r) {
        m_sGrid3->setCell(0, r, QStringLiteral(" ") + u8(inventoryRowLabel(r)));
        m_sGrid3->setCell(d.codeColumn(), r, u8(kEmptyCodeText));
        m_sGrid3->setCell(d.countColumn(), r, QStringLiteral("0"));
        m_sGrid3->setCell(d.nameColumn(), r, u8(kNoName));
    }
}

void TInventoryPanel::enableForFile() { m_btnSetItem->setEnabled(true); }

void TInventoryPanel::setAccessibleNames()
{
    m_numericEdit8->setAccessibleName(plainCaption(m_grp5->title()));
    m_sGrid3->setAccessibleName(QStringLiteral("アイテム名"));
}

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
        const QString place = m_sGrid3->cell(0, row).trimmed();
        const auto shown = [&](int code) { return u8(codeText(code)) + u' ' + u8(gridNameOf(d, row, code)); };
        changes.value(place, shown(a.codes[i]), shown(b.codes[i]), {inventory::codeOffset(p), 1});
        changes.value(place + u' ' + m_sGrid3->cell(d.countColumn(), 0), QString::number(a.counts[i]),
                      QString::number(b.counts[i]), {inventory::countOffset(p), 1});
    }
}
