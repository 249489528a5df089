// SPDX-License-Identifier: GPL-3.0-or-later
#include "grids/gridedits_ui.h"

#include "controls/stringgrid_ui.h"
#include "controls/text_ui.h"
#include "grids/codepickers_ui.h"
#include "grids/gridrules.h"

using namespace quorvane;

namespace {

// lastEditText between edits: a text the key filter makes impossible to type,
// so the first report of the next edit always counts as a change.
constexpr const char *kNoEditText = "Quorvane";

} // namespace

TGridEdits::TGridEdits(EditSession &session, TCodePickers &pickers) : m_session(session), m_pickers(pickers) {}

void TGridEdits::attach(TStringGrid *grid, int tag)
{
    for (int row = 1; row < grid->rowCount(); ++row)
        grid->setRowTextLimit(row, sGridGetEditText(tag, row));
    for (int col = 1; col < grid->colCount(); ++col) {
        grid->setColumnKeys(col, sGridKeyPress(tag, col));
        grid->setColAlignment(col, sGridDrawCell(tag, col));
    }
    connect(grid, &TStringGrid::clicked, this, [this, grid, tag] { sGridClick(grid, tag); });
    connect(grid, &TStringGrid::editTextChanged, this, [this, grid, tag](int col, int row, const QString &text, bool ends) {
        sGridSetEditText(grid, tag, col, row, text, ends);
    });
    connect(grid, &TStringGrid::editCancelled, this, [this] { sGridEditCancelled(); });
    connect(grid, &TStringGrid::mouseMoved, this, [this, grid, tag](int x, int y) { sGridMouseMove(grid, tag, x, y); });
    if (gridNameColumn(tag) != 0)
        m_pickers.attach(grid, tag);
}

int TGridEdits::sGridGetEditText(int tag, int row) const { return gridTextLimit(tag, row); }

QString TGridEdits::sGridKeyPress(int tag, int col) const { return u8(gridColumnKeys(tag, col)); }

Qt::Alignment TGridEdits::sGridDrawCell(int tag, int col) const
{
    // Every data row of a column alike; the header row is the grid's own.
    switch (gridCellAlignment(tag, col, 1)) {
    case CellAlign::Centre: return Qt::AlignHCenter;
    case CellAlign::Right: return Qt::AlignRight;
    case CellAlign::Left: break;
    }
    return Qt::AlignLeft;
}

void TGridEdits::sGridClick(TStringGrid *grid, int tag)
{
    // Editing part: the name columns belong to the pickers.
    grid->setEditing(gridColumnEditable(tag, grid->col()));
    m_pickers.sGridClick(grid, tag);
}

void TGridEdits::sGridSetEditText(TStringGrid *grid, int tag, int col, int row, const QString &text, bool ends)
{
    if (!m_session.lastEditTextSet) {
        m_session.lastEditText = kNoEditText;
        m_session.lastEditTextSet = true;
    }
    // The editor reports every change and, when it commits (Enter, Tab, a
    // move of the current cell, the focus leaving the grid), its final text.
    // Only the commit ends the edit: retyping the same character over a
    // selection reports the same text twice and the edit goes on.
    if (!ends) {
        m_session.lastEditText = text.toStdString();
        return;
    }
    const int value = normaliseGridValue(tag, col, row, cellValue(text.toStdString()));
    if (col == 1 && tag == 2) {
        grid->setCell(2, row, u8(gridNameOf(tag, row, value)));
    } else if (col == 1 && tag == 3) {
        grid->setCell(2, row, u8(countAfterCodeChange(value, grid->cell(2, row).toStdString())));
        grid->setCell(3, row, u8(gridNameOf(tag, row, value)));
    }
    grid->setCell(col, row, u8(gridCellText(tag, col, value)));
    m_session.lastEditText = kNoEditText;
}

void TGridEdits::sGridEditCancelled()
{
    // Escape drops the edit; its reports must not count towards the next one.
    m_session.lastEditText = kNoEditText;
    m_session.lastEditTextSet = true;
}

void TGridEdits::sGridMouseMove(TStringGrid *grid, int tag, int x, int y)
{
    const bool iBeam = gridShowsIBeam(tag, x, y, grid->defaultColWidth(), grid->defaultRowHeight());
    grid->viewport()->setCursor(iBeam ? Qt::IBeamCursor : Qt::ArrowCursor);
}
