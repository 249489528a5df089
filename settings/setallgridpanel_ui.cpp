// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/setallgridpanel_ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "controls/designed_ui.h"
#include "controls/stringgrid_ui.h"
#include "grids/gridedits_ui.h"
#include "grids/gridrules.h"
#include "settings/numericedit_ui.h"

using namespace designed;

TSetAllGridPanel::TSetAllGridPanel(QWidget *page, TGridEdits &grids, const quorvane::GridDescription &d,
                                   const Design &design)
    : TPagePanel(page)
{
    setObjectName(QLatin1String(design.panel));
    const QRect &g = design.gridRect;
    // The column count comes from the description, and only its first width, d.widths[0], is
    // passed to the grid.
    m_grid =
        grid(this, design.grid, d.columnCount(), design.gridRows, g.x(), g.y(), g.width(), g.height(), {d.widths[0]});
    const QRect &box = design.groupRect;
    m_group = group(this, design.group, box.x(), box.y(), box.width(), box.height(), design.groupTitle);
    m_label = label(m_group, design.label, design.labelAt.x(), design.labelAt.y(), design.labelText);
    m_button = button(m_group, design.button, 69, 18, 40, 23, tr("設定"));
    m_edit = new TNumericEdit(design.edit, m_group, 8, 20, 30);
    coverControls();
    // The edit's text goes straight to the subclass's setAll; the edit's own limit already bounds
    // it.
    connect(m_button, &QPushButton::clicked, this, [this] { setAll(m_edit->text()); });
    // The grid joins the shared grid editing under `d`, which must outlive the panel.
    grids.attach(m_grid, d);
}

void TSetAllGridPanel::enableForFile() { m_button->setEnabled(true); }

// Leaves the grid untouched and never disables the edit; enableForFile turns on only the button
// again.
void TSetAllGridPanel::resetGroup()
{
    m_button->setEnabled(false);
    m_edit->setText(QStringLiteral("0"));
}

void TSetAllGridPanel::nameControls(const QString &gridName)
{
    m_edit->setAccessibleName(plainCaption(m_group->title()));
    m_grid->setAccessibleName(gridName);
}
