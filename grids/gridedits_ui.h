// SPDX-License-Identifier: GPL-3.0-or-later
// TGridEdits: in-place editing of the four value grids. A grid is attached
// with its tag (1 status values, 2 equipment, techniques and spells,
// 3 inventory, 4 enemy levels); its cells then take the keys, text limits
// and alignment of their column, a finished edit is normalised, and the
// code pickers serve the name columns.
#pragma once

#include <QObject>
#include <QString>

#include "session/editsession.h"

class TCodePickers;
class TStringGrid;

class TGridEdits : public QObject {
    Q_OBJECT
public:
    TGridEdits(quorvane::EditSession &session, TCodePickers &pickers);

    void attach(TStringGrid *grid, int tag);

    // What the grid decides by itself, set when it is attached: the most
    // characters the editor of a cell in `row` takes, the printable
    // characters a column's cells take, and its cells' alignment.
    int sGridGetEditText(int tag, int row) const;
    QString sGridKeyPress(int tag, int col) const;
    Qt::Alignment sGridDrawCell(int tag, int col) const;
    void sGridClick(TStringGrid *grid, int tag);
    void sGridSetEditText(TStringGrid *grid, int tag, int col, int row, const QString &text, bool ends);
    void sGridEditCancelled();
    void sGridMouseMove(TStringGrid *grid, int tag, int x, int y);

private:
    quorvane::EditSession &m_session;
    TCodePickers &m_pickers;
};
