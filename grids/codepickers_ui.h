// SPDX-License-Identifier: GPL-3.0-or-later
// TCodePickers: the two code pickers and their shared state. cmbItem (item
// names) and cmbTec (technique names) lie hidden on the window above the
// pages and are laid over the name cell of the current row of the equipment
// grid (sGrid2) or the inventory grid (sGrid3); entry index = code, entry
// 255 the empty code "-". A choice writes the code cell at once, leaving the
// picker writes the name cell.
//
// A shown picker always lies over the name cell of its grid's current row
// and was opened on that row's code, whether a cell change or Enter showed
// it. A scroll of the grid hides it (it would no longer lie over its row);
// a picker holding the focus is left first, which names its row after the
// code chosen in it, and the focus goes back to the grid.
#pragma once

#include <QObject>
#include <vector>

#include "grids/gridrules.h"

class QComboBox;
class QWidget;
class TStringGrid;

class TCodePickers : public QObject {
    Q_OBJECT
public:
    // The pickers are created on `client`, the widget that holds the pages.
    explicit TCodePickers(QWidget *client);

    // Serves the name column of a grid with a picker; `description` must
    // outlive the grid.
    void attach(TStringGrid *grid, const quorvane::GridDescription &description);

    // The grid whose name cell the last cell change opened a picker for;
    // null when none.
    TStringGrid *pickerGrid() const { return m_pickerGrid; }

    // Start-up: clips each picker's frame so that only its list part shows.
    void clipPickers();
    // Empties both lists (the empty window) and fills them again with every
    // code's name; no choice handler runs.
    void clearLists();
    void fillLists();
    // Hides both pickers (a page change).
    void hidePickers();
    // The pickers are named by the grids they serve.
    void namePickers();

    // The grid's click handler: opens the picker over a name cell.
    void sGridClick(TStringGrid *grid);
    void sGrid2KeyDown(TStringGrid *grid, int key);
    void sGrid2TopLeftChanged(TStringGrid *grid);
    void sGrid2Exit();
    void cmbDmyChange(QComboBox *picker);
    void cmbDmyKeyDown(int key);
    void cmbDmyExit(QComboBox *picker);

protected:
    // Key-down, wheel and focus-loss events of the pickers.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Lays `picker` over the name cell of the grid's current row (brought
    // into view first), selects that row's code and shows it; the other
    // picker is hidden.
    void showOverCurrentRow(TStringGrid *grid, QComboBox *picker);
    // The description of a served grid; null for any other.
    const quorvane::GridDescription *descriptionOf(const TStringGrid *grid) const;
    // The picker of the grid's current row: techniques or items.
    QComboBox *pickerFor(const TStringGrid *grid) const;

    struct Served {
        TStringGrid *grid;
        const quorvane::GridDescription *description;
    };
    QComboBox *m_cmbTec = nullptr;
    QComboBox *m_cmbItem = nullptr;
    std::vector<Served> m_served;
    TStringGrid *m_pickerGrid = nullptr;
};
