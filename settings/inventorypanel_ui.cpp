// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/inventorypanel_ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "controls/designed_ui.h"
#include "controls/stringgrid_ui.h"
#include "gamedata/gamedata.h"
#include "gamedata/windowlists.h"
#include "grids/gridedits_ui.h"
#include "settings/inventory.h"
#include "settings/numericedit_ui.h"
#include "savefile/numbertext.h"

using namespace quorvane;
using namespace designed;

TInventoryPanel::TInventoryPanel(QWidget *page, EditSession &session, TGridEdits &grids) : m_session(session)
{
    m_sGrid3 = grid(page, "sGrid3", 4, 33, 137, 164, 271, 174, {50, 37, 35, 125});
    m_grp5 = group(page, "grp5", 10, 286, 118, 52, QStringLiteral("アイテム個数"));
    m_lblSt14 = label(m_grp5, "lblSt14", 42, 24, QStringLiteral("個に"));
    m_btnSetItem = button(m_grp5, "btnSetItem", 69, 18, 40, 23, QStringLiteral("設定"));
    m_numericEdit8 = new TNumericEdit(8, m_grp5, 8, 20, 30, 2);
    connect(m_btnSetItem, &QPushButton::clicked, this, [this] { btnSetItemClick(); });
    grids.attach(m_sGrid3, 3);
}

void TInventoryPanel::readInventory()
{
    const InventoryView v = decodeInventory(m_session.slot());
    for (int p = 0; p < inventory::placeCount; ++p) {
        const int row = p + 1;
        const int code = v.codes[static_cast<std::size_t>(p)];
        m_sGrid3->setCell(1, row, u8(codeText(code)));
        m_sGrid3->setCell(2, row, QString::number(v.counts[static_cast<std::size_t>(p)]));
        m_sGrid3->setCell(3, row, u8(itemName(code)));
    }
}

void TInventoryPanel::writeInventory()
{
    InventoryView v;
    for (int p = 0; p < inventory::placeCount; ++p) {
        const int row = p + 1;
        v.codes[static_cast<std::size_t>(p)] = codeOfCell(m_sGrid3->cell(1, row).toStdString());
        v.counts[static_cast<std::size_t>(p)] = numberOfCell(m_sGrid3->cell(2, row).toStdString());
    }
    encodeInventory(v, m_session.slot());
}

void TInventoryPanel::btnSetItemClick()
{
    // numericEdit 8 is already 0..99; empty places keep their counts.
    const QString count = m_numericEdit8->text();
    for (int row = 1; row <= inventory::placeCount; ++row)
        if (codeOfCell(m_sGrid3->cell(1, row).toStdString()) != kEmptyCode)
            m_sGrid3->setCell(2, row, count);
}

void TInventoryPanel::resetToEmpty()
{
    m_btnSetItem->setEnabled(false);
    const int w = m_sGrid3->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_sGrid3);
    m_sGrid3->setColWidth(1, 36);
    m_sGrid3->setColWidth(2, 36);
    m_sGrid3->setColWidth(3, 140 - w);
    m_numericEdit8->setText(QStringLiteral("0"));
    m_sGrid3->setCell(1, 0, QStringLiteral("Code"));
    m_sGrid3->setCell(2, 0, QStringLiteral("個数"));
    m_sGrid3->setCell(3, 0, QStringLiteral("アイテム名"));
    for (int r = 1; r <= inventory::placeCount; ++r) {
        m_sGrid3->setCell(0, r, QStringLiteral(" ") + QString::fromStdString(inventoryRowLabel(r)));
        m_sGrid3->setCell(1, r, u8(kEmptyCodeText));
        m_sGrid3->setCell(2, r, QStringLiteral("0"));
        m_sGrid3->setCell(3, r, u8(kNoName));
    }
}

void TInventoryPanel::enableForFile() { m_btnSetItem->setEnabled(true); }

void TInventoryPanel::setAccessibleNames()
{
    m_numericEdit8->setAccessibleName(plainCaption(m_grp5->title()));
    m_sGrid3->setAccessibleName(QStringLiteral("アイテム名"));
}
