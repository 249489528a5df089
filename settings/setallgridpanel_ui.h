// SPDX-License-Identifier: GPL-3.0-or-later
// TSetAllGridPanel: a value grid, and below it a group holding a numeric
// edit, its label and a "設定" button that writes the edit's value into the
// grid (the inventory's counts, the enemy levels). The button needs a file.
#pragma once

#include <QCoreApplication>
#include <QPoint>
#include <QRect>
#include <QString>

#include "controls/panel_ui.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TGridEdits;
class TNumericEdit;
class TStringGrid;
namespace quorvane {
struct GridDescription;
}

class TSetAllGridPanel : public TPagePanel, public TSlotPanel {
    Q_DECLARE_TR_FUNCTIONS(TSetAllGridPanel)

public:
    void enableForFile() override;

protected:
    // The controls' names and places: the grid's in the page, the label's
    // in the group. The grid's rows count its header row.
    struct Design {
        const char *panel;
        const char *grid;
        int gridRows;
        QRect gridRect;
        const char *group;
        QRect groupRect;
        QString groupTitle;
        const char *label;
        QPoint labelAt;
        QString labelText;
        const char *button;
        int edit; // the numeric edit's number
    };
    // The controls are made in the order of Design, the edit last; the grid
    // follows `grid`, which must outlive the panel.
    TSetAllGridPanel(QWidget *page, TGridEdits &grids, const quorvane::GridDescription &grid, const Design &design);

    // The button's command, with the edit's text (already within its limit).
    virtual void setAll(const QString &value) = 0;
    // The empty window's group: the button disabled, the edit "0".
    void resetGroup();
    // The edit is named after the group's title, the grid `gridName`.
    void nameControls(const QString &gridName);

    TStringGrid *m_grid = nullptr;
    QGroupBox *m_group = nullptr;
    QLabel *m_label = nullptr;
    QPushButton *m_button = nullptr;
    TNumericEdit *m_edit = nullptr;
};
