// SPDX-License-Identifier: GPL-3.0-or-later
#include "grids/gridedits_ui.h"

#include <QStyle>

#include "controls/designed_ui.h"
#include "controls/stringgrid_ui.h"
#include "gamedata/showntexts_ui.h"
#include "grids/codepickers_ui.h"

using namespace quorvane;
using designed::u8;

TGridEdits::TGridEdits(TCodePickers &pickers, QObject *parent) : QObject(parent), m_pickers(pickers) {}

void TGridEdits::attach(TStringGrid *grid, const GridDescription &d)
{
    const int scrollBar = grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    for (int col = 0; col < d.columnCount(); ++col)
        grid->setColWidth(col, d.columnWidth(col, scrollBar));
    for (int row = 1; row < grid->rowCount(); ++row)
        grid->setRowTextLimit(row, editorTextLimit(d, row));
    grid->setKeyRule(acceptedKeys(d));
    for (int col = 1; col < grid->colCount(); ++col)
        grid->setColAlignment(col, columnAlignment(d, col));
    connect(grid, &TStringGrid::clicked, this, [this, grid, &d] { sGridClick(grid, d); });
    connect(grid, &TStringGrid::editTextChanged, this, [this, grid, &d](int col, int row, const QString &text, bool ends) {
        sGridSetEditText(grid, d, col, row, text, ends);
    });
    connect(grid, &TStringGrid::mouseMoved, this, [this, grid, &d](int x, int y) { sGridMouseMove(grid, d, x, y); });
    if (d.nameColumn() != 0)
        m_pickers.attach(grid, d);
}

int TGridEdits::editorTextLimit(const GridDescription &d, int row) { return gridTextLimit(d, row); }

std::function<bool(int, char32_t)> TGridEdits::acceptedKeys(const GridDescription &d)
{
    return [&d](int col, char32_t ch) { return gridAcceptsKey(d, col, ch); };
}

Qt::Alignment TGridEdits::columnAlignment(const GridDescription &d, int col)
{
    // Every data row of a column alike; the header row is the grid's own.
    switch (gridCellAlignment(d, col, 1)) {
    case CellAlign::Centre: return Qt::AlignHCenter;
    case CellAlign::Right: return Qt::AlignRight;
    case CellAlign::Left: break;
    }
    return Qt::AlignLeft;
}

void TGridEdits::sGridClick(TStringGrid *grid, const GridDescription &d)
{
    // Editing part: the name columns belong to the pickers.
    grid->setEditing(gridColumnEditable(d, grid->col()));
    m_pickers.sGridClick(grid);
}

void TGridEdits::sGridSetEditText(TStringGrid *grid, const GridDescription &d, int col, int row, const QString &text,
                                  bool ends)
{
    // The editor reports every change and, when it commits (Enter, Tab, a
    // move of the current cell, the focus leaving the grid), its final text.
    // Only the commit ends the edit: retyping the same character over a
    // selection reports the same text twice and the edit goes on.
    if (!ends)
        return;
    const int value = normaliseGridValue(d, col, row, cellValue(text.toStdString()));
    if (col == d.codeColumn()) {
        if (const int count = d.countColumn())
            grid->setCell(count, row, u8(countAfterCodeChange(value, grid->cell(count, row).toStdString())));
        if (const int name = d.nameColumn())
            grid->setCell(name, row, shownGameText(gridNameOf(d, row, value)));
    }
    grid->setCell(col, row, u8(gridCellText(d, col, value)));
}

void TGridEdits::sGridMouseMove(TStringGrid *grid, const GridDescription &d, int x, int y)
{
    const bool iBeam = gridShowsIBeam(d, x, y, grid->defaultColWidth(), grid->defaultRowHeight());
    grid->viewport()->setCursor(iBeam ? Qt::IBeamCursor : Qt::ArrowCursor);
}
