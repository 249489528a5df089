// SPDX-License-Identifier: GPL-3.0-or-later
// TGridEdits: in-place editing of the value grids. A grid is attached with
// the description its panel gives (gridrules.h); its cells then take the
// keys, text limits, widths and alignment of their column, a finished edit
// is normalised, and the code pickers serve its name column.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "grids/gridrules.h"

class TCodePickers;
class TStringGrid;

class TGridEdits : public QObject {
    Q_OBJECT
public:
    explicit TGridEdits(TCodePickers &pickers, QObject *parent = nullptr);

    // `grid` follows `description`, which must outlive it.
    void attach(TStringGrid *grid, const quorvane::GridDescription &description);

    // What the grid decides by itself, set when it is attached: the most
    // characters the editor of a cell in `row` takes, the characters each
    // column's cells take, and a column's alignment.
    static int editorTextLimit(const quorvane::GridDescription &d, int row);
    static std::function<bool(int col, char32_t ch)> acceptedKeys(const quorvane::GridDescription &d);
    static Qt::Alignment columnAlignment(const quorvane::GridDescription &d, int col);
    void sGridClick(TStringGrid *grid, const quorvane::GridDescription &d);
    void sGridSetEditText(TStringGrid *grid, const quorvane::GridDescription &d, int col, int row,
                          const QString &text, bool ends);
    void sGridMouseMove(TStringGrid *grid, const quorvane::GridDescription &d, int x, int y);

private:
    TCodePickers &m_pickers;
};
