// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: in-place editing of the four value grids. The grids tell
// themselves apart by their Tag: 1 status values, 2 equipment, techniques and
// spells, 3 inventory, 4 enemy levels. sGridClick, which also places the code
// pickers, is in pickers_ui.cpp.
#include <QWidget>

#include "app/uniQuorvane.h"
#include "controls/stringgrid.h"
#include "grids/gridrules.h"

using namespace quorvane;

namespace {

// lastEditText between edits: a text the key filter makes impossible to type,
// so the first report of the next edit always counts as a change.
const QString kNoEditText = QStringLiteral("Quorvane");

QString u8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
QString u8(const std::string &s) { return QString::fromStdString(s); }

} // namespace

int TFrmMain::sGridGetEditText(TStringGrid *grid, int, int row) { return gridTextLimit(tagOf(grid), row); }

void TFrmMain::sGridKeyPress(TStringGrid *grid, QChar &key)
{
    if (!gridAcceptsKey(tagOf(grid), grid->col(), key.unicode()))
        key = QChar();
}

void TFrmMain::sGridSetEditText(TStringGrid *grid, int col, int row, const QString &text, bool ends)
{
    if (!lastEditTextSet) {
        lastEditText = kNoEditText;
        lastEditTextSet = true;
    }
    // The editor reports every change and, when it commits (Enter, Tab, a
    // move of the current cell, the focus leaving the grid), its final text.
    // Only the commit ends the edit: retyping the same character over a
    // selection reports the same text twice and the edit goes on.
    if (!ends) {
        lastEditText = text;
        return;
    }
    const int tag = tagOf(grid);
    const int value = normaliseGridValue(tag, col, row, parseCellNumber(text.toStdString()));
    if (col == 1 && tag == 2) {
        grid->setCell(2, row, u8(gridNameOf(tag, row, value)));
    } else if (col == 1 && tag == 3) {
        grid->setCell(2, row, u8(countAfterCodeChange(value, grid->cell(2, row).toStdString())));
        grid->setCell(3, row, u8(gridNameOf(tag, row, value)));
    }
    grid->setCell(col, row, u8(cellTextOf(value)));
    lastEditText = kNoEditText;
}

void TFrmMain::sGridEditCancelled(TStringGrid *)
{
    // Escape drops the edit; its reports must not count towards the next one.
    lastEditText = kNoEditText;
    lastEditTextSet = true;
}

Qt::Alignment TFrmMain::sGridDrawCell(TStringGrid *grid, int col, int row)
{
    switch (gridCellAlignment(tagOf(grid), col, row)) {
    case CellAlign::Centre: return Qt::AlignHCenter;
    case CellAlign::Right: return Qt::AlignRight;
    case CellAlign::Left: break;
    }
    return Qt::AlignLeft;
}

void TFrmMain::sGridMouseMove(TStringGrid *grid, int x, int y)
{
    const bool iBeam = gridShowsIBeam(tagOf(grid), x, y, grid->defaultColWidth(), grid->defaultRowHeight());
    grid->viewport()->setCursor(iBeam ? Qt::IBeamCursor : Qt::ArrowCursor);
}
