// SPDX-License-Identifier: GPL-3.0-or-later
// TStringGrid: a grid of text cells with one fixed row (the column headers)
// and one fixed column (the row labels), addressed as (col, row) with the
// fixed cells at column 0 and row 0.
//
// The grid reports through its signals. Cells set by the program emit
// nothing. While in-place editing is on, an editor opens on the current cell
// on typing, F2, a double click or a click on the current cell; no editor ever
// opens while it is off. Typed characters never move the current cell: the
// item view's keyboard search (jumping to the next row whose text starts
// with what was typed) is off, so a key the editor does not take does
// nothing at all. Each change the user makes in the editor is reported
// by editTextChanged with `ends` false; when the editor commits (the current
// cell moves, Enter, Tab, the focus leaves the grid) the final text is stored
// in the cell and reported once more with `ends` true. An editor closed
// without typing reports nothing; one closed with Escape keeps the cell's old
// text and emits editCancelled. Tab in the editor commits and then moves the
// focus on as Tab on the grid does.
//
// What the grid decides by itself is set up front: the editor's text limit of
// each row, the characters each column takes, and the alignment of each
// column's cells.
#pragma once

#include <QList>
#include <QString>
#include <QTableWidget>
#include <functional>

class TStringGrid : public QTableWidget {
    Q_OBJECT
public:
    TStringGrid(int colCount, int rowCount, QWidget *parent = nullptr);

    int colCount() const { return columnCount() + 1; }
    int rowCount() const { return QTableWidget::rowCount() + 1; }

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString &text);

    int col() const; // current cell, 1-based like the cells
    int row() const;
    void setCurrentCellQuietly(int col, int row);

    void setColWidth(int col, int width);
    int colWidth(int col) const;
    int defaultColWidth() const { return m_defaultColWidth; }
    int defaultRowHeight() const { return m_defaultRowHeight; }
    void setDefaultColWidth(int width) { m_defaultColWidth = width; }

    // What a screen reader says for data cell (col, row): its row's label
    // and its column's header, as the fixed cells show them ("剣LV 値").
    // The cell's in-place editor is named so.
    QString cellAccessibleName(int col, int row) const;

    // Rectangle of a data cell in the grid's client coordinates (inside the frame).
    QRect cellRect(int col, int row) const;
    int topRow() const;

    void setEditing(bool on);
    bool editing() const { return m_editing; }

    // Off: typed text never moves the current cell.
    void keyboardSearch(const QString &search) override;

    // Most characters the editor of a cell in `row` takes; rows without a
    // limit of their own take any number.
    void setRowTextLimit(int row, int limit);
    int rowTextLimit(int row) const;
    // Which characters a column's cells take, typed on the grid or in the
    // editor; without a rule every character is taken.
    using KeyRule = std::function<bool(int col, char32_t ch)>;
    void setKeyRule(KeyRule rule);
    bool acceptsKey(int col, char32_t ch) const;
    // Whether `event` may reach the text of a cell in `col`: each character
    // it carries is one the column takes, or one the editor never writes
    // (the control characters of Backspace, Delete, Enter, Escape and
    // Ctrl+letter, and the letter of a Ctrl command such as Ctrl+V).
    bool keyReachesCell(int col, const QKeyEvent *event) const;
    // Horizontal alignment of a column's data cells (left when not set).
    void setColAlignment(int col, Qt::Alignment alignment);
    Qt::Alignment colAlignment(int col) const;

    // Used by the grid's editor delegate.
    QTableWidgetItem *ensureItem(int col, int row);
    void moveFocusFromGrid(bool next);

signals:
    // The current cell changed by the user, or the current cell clicked.
    void clicked();
    void editTextChanged(int col, int row, const QString &text, bool ends);
    void editCancelled();
    // A key pressed on the grid itself (not in an open editor), before the grid acts on it.
    void keyDown(int key);
    // The grid scrolled.
    void topLeftChanged();
    // The focus left the grid and its editor.
    void exited();
    // The pointer moved over the cells, in the grid's client coordinates.
    void mouseMoved(int x, int y);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_editing = false;
    bool m_quiet = false;
    bool m_clickReported = false; // clicked already emitted during the current mouse press
    QList<int> m_rowTextLimits;      // by row; 0 for no limit
    KeyRule m_keyRule;
    QList<Qt::Alignment> m_colAlignments;
    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 16;
};
