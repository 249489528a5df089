// SPDX-License-Identifier: GPL-3.0-or-later
// TStringGrid: a grid of text cells with one fixed row (the column headers)
// and one fixed column (the row labels), addressed as (col, row) with the
// fixed cells at column 0 and row 0.
//
// The owner attaches one handler per event. Cells set by the program run no
// handler. While in-place editing is on, an editor opens on the current cell
// on typing, F2, a double click or a click on the current cell; no editor ever
// opens while it is off. Each change the user makes in the editor is reported
// to onSetEditText with `ends` false; when the editor commits (the current
// cell moves, Enter, Tab, the focus leaves the grid) the final text is stored
// in the cell and reported once more with `ends` true. An editor closed
// without typing reports nothing; one closed with Escape keeps the cell's old
// text and reports through onEditCancelled. Tab in the editor commits and then
// moves the focus on as Tab on the grid does.
#pragma once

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

    // Rectangle of a data cell in the grid's client coordinates (inside the frame).
    QRect cellRect(int col, int row) const;
    int topRow() const;

    void setEditing(bool on);
    bool editing() const { return m_editing; }

    // Handlers, as the owning window attaches them.
    std::function<void(TStringGrid *)> onClick;
    std::function<int(TStringGrid *, int col, int row)> onGetEditText; // returns the editor's text limit
    std::function<void(TStringGrid *, QChar &key)> onKeyPress;         // set key to 0 to drop it
    std::function<void(TStringGrid *, int col, int row, const QString &text, bool ends)> onSetEditText;
    std::function<void(TStringGrid *)> onEditCancelled;
    std::function<void(TStringGrid *, int key)> onKeyDown;
    std::function<void(TStringGrid *)> onTopLeftChanged;
    std::function<void(TStringGrid *)> onExit;
    std::function<Qt::Alignment(TStringGrid *, int col, int row)> onDrawCell; // alignment of a data cell
    std::function<void(TStringGrid *, int x, int y)> onMouseMove;

    // Drops every handler; the owner calls it before it goes away.
    void detachHandlers();

    // Used by the grid's editor delegate.
    bool filterKey(QChar &key);
    QTableWidgetItem *ensureItem(int col, int row);
    void moveFocusFromGrid(bool next);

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
    bool m_clickReported = false; // onClick already ran during the current mouse press
    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 16;
};
