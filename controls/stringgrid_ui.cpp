// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/stringgrid_ui.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "controls/keyrules_ui.h"

namespace {

// Grid lines are one pixel wide and lie inside the section, so a section of
// n + 1 pixels shows n pixels of cell.
constexpr int kLine = 1;

// The in-place editor of one cell: whether the user changed its text and
// whether that text was already handed to the cell.
class CellEditor : public QLineEdit {
public:
    CellEditor(int col, int row, QWidget *parent) : QLineEdit(parent), col(col), row(row) {}
    const int col;
    const int row;
    bool edited = false;
    bool committed = false;
};

class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(TStringGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *editor = new CellEditor(index.column() + 1, index.row() + 1, parent);
        editor->setFrame(false);
        // The editor lays its text out where the cell draws it, 2 pixels in
        // from either side: text margins a style gives an edit of its own
        // when it polishes it would leave a narrow cell too little room.
        editor->ensurePolished();
        editor->setTextMargins(0, 0, 0, 0);
        editor->setAttribute(Qt::WA_InputMethodEnabled, false);
        editor->setAlignment(alignmentOf(index) | Qt::AlignVCenter);
        editor->setAccessibleName(m_grid->cellAccessibleName(editor->col, editor->row));
        if (const int limit = m_grid->rowTextLimit(editor->row); limit > 0)
            editor->setMaxLength(limit);
        // The grid watches the editor's keys through this delegate.
        editor->installEventFilter(m_grid->itemDelegate());
        TStringGrid *grid = m_grid;
        QObject::connect(editor, &QLineEdit::textEdited, editor, [grid, editor](const QString &text) {
            editor->edited = true;
            emit grid->editTextChanged(editor->col, editor->row, text, false);
        });
        return editor;
    }

    void setModelData(QWidget *editorWidget, QAbstractItemModel *, const QModelIndex &) const override
    {
        auto *editor = static_cast<CellEditor *>(editorWidget);
        if (!editor->edited || editor->committed)
            return;
        editor->committed = true;
        const QString text = editor->text();
        m_grid->setCell(editor->col, editor->row, text);
        emit m_grid->editTextChanged(editor->col, editor->row, text, true);
    }

    void destroyEditor(QWidget *editorWidget, const QModelIndex &index) const override
    {
        const auto *editor = static_cast<const CellEditor *>(editorWidget);
        const bool cancelled = editor->edited && !editor->committed;
        QStyledItemDelegate::destroyEditor(editorWidget, index);
        if (cancelled)
            emit m_grid->editCancelled();
    }

    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        editor->setGeometry(option.rect.adjusted(0, 0, -kLine, -kLine));
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The cell is filled with the grid's colour and drawn in its font
        // colour; the current cell gets no highlight.
        const QRect cellArea = option.rect.adjusted(0, 0, -kLine, -kLine);
        painter->fillRect(cellArea, m_grid->palette().color(QPalette::Base));
        painter->setPen(m_grid->palette().color(QPalette::Text));
        const QRect textArea = cellArea.adjusted(2, 1, -2, -1);
        painter->drawText(textArea, int(alignmentOf(index) | Qt::AlignVCenter | Qt::TextSingleLine),
                          index.data(Qt::DisplayRole).toString());
        // While the grid has the focus its current cell carries a dotted
        // frame, drawn inside the cell; there is no fill colour.
        if (option.state & QStyle::State_HasFocus) {
            painter->save();
            QPen dots(m_grid->palette().color(QPalette::Text), 1, Qt::DotLine);
            painter->setPen(dots);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(cellArea.adjusted(0, 0, -1, -1));
            painter->restore();
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *editor = dynamic_cast<CellEditor *>(watched);
        if (!editor)
            return QStyledItemDelegate::eventFilter(watched, event);
        if (event->type() == QEvent::ShortcutOverride) {
            // The window's shortcuts win over the line edit's own bindings
            // (Ctrl+U deletes the line on X11).
            if (leavesKeyToWindow(editor, static_cast<QKeyEvent *>(event))) {
                event->ignore();
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Alt and Meta combinations and the window's shortcuts never reach
            // the text; they go on to the window.
            if (leavesKeyToWindow(editor, key)) {
                key->ignore();
                return true;
            }
            if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                // Tab commits the edit, then moves the focus on as it does
                // from the grid itself; no editor opens on the next cell.
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                m_grid->moveFocusFromGrid(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
                return true;
            }
            if (!m_grid->keyReachesCell(editor->col, key))
                return true;
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    Qt::Alignment alignmentOf(const QModelIndex &index) const
    {
        return m_grid->colAlignment(index.column() + 1) & Qt::AlignHorizontal_Mask;
    }

    TStringGrid *m_grid;
};

// The fixed row and column: button-face cells without lines between them,
// header texts centred, row labels at the left.
class FixedCells : public QHeaderView {
public:
    FixedCells(Qt::Orientation orientation, QWidget *parent) : QHeaderView(orientation, parent) {}

    QSize sizeHint() const override
    {
        // The grid fixes the header's other dimension; measuring the sections is not needed.
        return orientation() == Qt::Horizontal ? QSize(length(), minimumHeight()) : QSize(minimumWidth(), length());
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter(viewport()).fillRect(event->rect(), palette().color(QPalette::Button));
        QHeaderView::paintEvent(event);
    }

    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        painter->fillRect(rect, palette().color(QPalette::Button));
        painter->setPen(palette().color(QPalette::ButtonText));
        const Qt::Alignment align =
            orientation() == Qt::Horizontal ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
        const QString text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
        painter->drawText(rect.adjusted(2, 0, -2, 0), int(align | Qt::TextSingleLine), text);
    }
};

} // namespace

TStringGrid::TStringGrid(int colCount, int rowCount, QWidget *parent)
    : QTableWidget(parent)
{
    setItemDelegate(new GridDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // The fixed row and column are the headers: they stay in place while the
    // data cells scroll, like a grid's fixed cells. They replace the item
    // view's own headers while the model is still empty, so those never
    // measure a section (in their bold font) before they go.
    setHorizontalHeader(new FixedCells(Qt::Horizontal, this));
    setVerticalHeader(new FixedCells(Qt::Vertical, this));
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(1);
        header->setHighlightSections(false);
        header->setSectionsClickable(false);
    }
    horizontalHeader()->setDefaultSectionSize(m_defaultColWidth + kLine);
    verticalHeader()->setDefaultSectionSize(m_defaultRowHeight + kLine);
    horizontalHeader()->setFixedHeight(m_defaultRowHeight + kLine);
    setColumnCount(colCount - 1);
    setRowCount(rowCount - 1);
    for (int c = 1; c < colCount; ++c)
        setHorizontalHeaderItem(c - 1, new QTableWidgetItem(QString()));
    for (int r = 1; r < rowCount; ++r)
        setVerticalHeaderItem(r - 1, new QTableWidgetItem(QString()));
    for (int r = 1; r < rowCount; ++r)
        for (int c = 1; c < colCount; ++c)
            ensureItem(c, r);

    setCurrentCellQuietly(1, 1);
    viewport()->setMouseTracking(true);
    viewport()->installEventFilter(this);
    setMouseTracking(true);

    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TStringGrid::topLeftChanged);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &TStringGrid::topLeftChanged);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        const auto inside = [this](QWidget *w) { return w && (w == this || isAncestorOf(w)); };
        if (inside(old) && !inside(now))
            emit exited();
    });
}

void TStringGrid::setRowTextLimit(int row, int limit)
{
    if (m_rowTextLimits.size() <= row)
        m_rowTextLimits.resize(row + 1, 0);
    m_rowTextLimits[row] = limit;
}

int TStringGrid::rowTextLimit(int row) const { return row < m_rowTextLimits.size() ? m_rowTextLimits[row] : 0; }

void TStringGrid::setKeyRule(KeyRule rule) { m_keyRule = std::move(rule); }

bool TStringGrid::acceptsKey(int col, char32_t ch) const { return !m_keyRule || m_keyRule(col, ch); }

bool TStringGrid::keyReachesCell(int col, const QKeyEvent *event) const
{
    const bool command = event->modifiers() & Qt::ControlModifier;
    for (const char32_t ch : event->text().toUcs4()) {
        if (QChar::category(ch) == QChar::Other_Control || (command && ch < 0x80))
            continue;
        if (!acceptsKey(col, ch))
            return false;
    }
    return true;
}

void TStringGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    if (m_colAlignments.size() <= col)
        m_colAlignments.resize(col + 1, Qt::AlignLeft);
    m_colAlignments[col] = alignment;
}

Qt::Alignment TStringGrid::colAlignment(int col) const
{
    return col < m_colAlignments.size() ? m_colAlignments[col] : Qt::Alignment(Qt::AlignLeft);
}

QTableWidgetItem *TStringGrid::ensureItem(int col, int row)
{
    QTableWidgetItem *it = item(row - 1, col - 1);
    if (!it) {
        it = new QTableWidgetItem();
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        setItem(row - 1, col - 1, it);
    }
    return it;
}

QString TStringGrid::cell(int col, int row) const
{
    if (col == 0 && row == 0)
        return QString();
    if (row == 0)
        return horizontalHeaderItem(col - 1)->text();
    if (col == 0)
        return verticalHeaderItem(row - 1)->text();
    const QTableWidgetItem *it = item(row - 1, col - 1);
    return it ? it->text() : QString();
}

void TStringGrid::setCell(int col, int row, const QString &text)
{
    if (col == 0 && row == 0)
        return;
    const QSignalBlocker quiet(this);
    if (row == 0)
        horizontalHeaderItem(col - 1)->setText(text);
    else if (col == 0)
        verticalHeaderItem(row - 1)->setText(text);
    else
        ensureItem(col, row)->setText(text);
}

QString TStringGrid::cellAccessibleName(int col, int row) const
{
    QStringList parts{cell(0, row).trimmed(), cell(col, 0).trimmed()};
    parts.removeAll(QString());
    return parts.join(u' ');
}

int TStringGrid::col() const { return currentColumn() + 1; }
int TStringGrid::row() const { return currentRow() + 1; }

void TStringGrid::setCurrentCellQuietly(int col, int row)
{
    m_quiet = true;
    setCurrentCell(row - 1, col - 1);
    m_quiet = false;
}

void TStringGrid::setColWidth(int col, int width)
{
    if (col == 0)
        verticalHeader()->setFixedWidth(width + kLine);
    else
        setColumnWidth(col - 1, width + kLine);
}

int TStringGrid::colWidth(int col) const
{
    if (col == 0)
        return verticalHeader()->width() - kLine;
    return columnWidth(col - 1) - kLine;
}

QRect TStringGrid::cellRect(int col, int row) const
{
    // visualRect already leaves out the grid line.
    const QRect r = visualRect(model()->index(row - 1, col - 1));
    const QPoint client = viewport()->mapTo(this, r.topLeft()) - QPoint(frameWidth(), frameWidth());
    return QRect(client, r.size());
}

int TStringGrid::topRow() const { return rowAt(0) + 1; }

void TStringGrid::setEditing(bool on)
{
    if (m_editing == on)
        return;
    m_editing = on;
    setEditTriggers(on ? (QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked)
                       : QAbstractItemView::NoEditTriggers);
}

void TStringGrid::keyboardSearch(const QString &)
{
    // The item view calls this for a typed key (or an input-method text)
    // that opened no editor, and would make the next row starting with it
    // current; that change would run the click handler, switch editing on
    // over a row nobody chose and let the next keys edit it. A typed key
    // chooses no cell here.
}

void TStringGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // The base commits and closes an open editor first, so the edited cell is
    // reported (and validated) before the click handler sees the new cell.
    QTableWidget::currentChanged(current, previous);
    if (!m_quiet && current.isValid()) {
        m_clickReported = true;
        emit clicked();
    }
}

void TStringGrid::mousePressEvent(QMouseEvent *event)
{
    m_clickReported = false;
    QTableWidget::mousePressEvent(event);
}

void TStringGrid::mouseReleaseEvent(QMouseEvent *event)
{
    QTableWidget::mouseReleaseEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && !m_clickReported && at.isValid() && at == currentIndex())
        emit clicked();
    m_clickReported = false;
}

bool TStringGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // An editor opens only on the current cell, and only where the click
    // handler switched editing on for it.
    if (!m_editing || index != currentIndex())
        return false;
    return QTableWidget::edit(index, trigger, event);
}

void TStringGrid::moveFocusFromGrid(bool next) { focusNextPrevChild(next); }

void TStringGrid::keyPressEvent(QKeyEvent *event)
{
    if (leavesKeyToWindow(this, event)) {
        event->ignore();
        return;
    }
    emit keyDown(event->key());
    // Backspace and Delete on a cell start an edit that removes its text.
    if (m_editing && state() != EditingState &&
        (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) && currentIndex().isValid()) {
        if (edit(currentIndex(), AnyKeyPressed, event))
            return;
    }
    if (!keyReachesCell(col(), event)) {
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

bool TStringGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport() && event->type() == QEvent::MouseMove) {
        const QPoint p = viewport()->mapTo(this, static_cast<QMouseEvent *>(event)->position().toPoint()) -
                         QPoint(frameWidth(), frameWidth());
        emit mouseMoved(p.x(), p.y());
    }
    return QTableWidget::eventFilter(watched, event);
}
