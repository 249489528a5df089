// SPDX-License-Identifier: GPL-3.0-or-later
#include "grids/codepickers_ui.h"

#include <string_view>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>

#include "controls/designed_ui.h"
#include "controls/stringgrid_ui.h"
#include "gamedata/gamedata.h"
#include "gamedata/showntexts_ui.h"
#include "grids/gridrules.h"

using namespace quorvane;
using designed::u8;

namespace {

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

TCodePickers::TCodePickers(QWidget *client) : QObject(client)
{
    m_cmbTec = designed::combo(client, "cmbTec", 357, 7, 32);
    m_cmbTec->setMaxVisibleItems(20);
    m_cmbItem = designed::combo(client, "cmbItem", 389, 7, 32);
    m_cmbItem->setMaxVisibleItems(20);
    for (QComboBox *picker : {m_cmbTec, m_cmbItem}) {
        designed::setItemHeight(picker, 12);
        picker->setFocusPolicy(Qt::ClickFocus); // not a tab stop
        picker->hide();
        picker->raise();
        connect(picker, &QComboBox::activated, this, [this, picker] { cmbDmyChange(picker); });
        picker->installEventFilter(this);
    }
}

void TCodePickers::attach(TStringGrid *grid, const GridDescription &description)
{
    m_served.push_back({grid, &description});
    connect(grid, &TStringGrid::keyDown, this, [this, grid](int key) { sGrid2KeyDown(grid, key); });
    connect(grid, &TStringGrid::topLeftChanged, this, [this, grid] { sGrid2TopLeftChanged(grid); });
    connect(grid, &TStringGrid::exited, this, [this] { sGrid2Exit(); });
}

const GridDescription *TCodePickers::descriptionOf(const TStringGrid *grid) const
{
    for (const Served &s : m_served)
        if (s.grid == grid)
            return s.description;
    return nullptr;
}

QComboBox *TCodePickers::pickerFor(const TStringGrid *grid) const
{
    const GridDescription *d = descriptionOf(grid);
    return d && gridRowNamesTechnique(*d, grid->row()) ? m_cmbTec : m_cmbItem;
}

void TCodePickers::clipPickers()
{
    // Cut two pixels of each picker's own frame at the left, top and bottom,
    // and its last pixel column over the widest name cell it serves (sGrid2's,
    // what a scroll bar w wide leaves of 158 pixels): the right edge lies at
    // 145 for w = 16 or wider, further right where the style's scroll bar is
    // narrower, whatever width the picker has.
    int widest = 0;
    for (const Served &s : m_served) {
        const int w = s.grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, s.grid);
        widest = qMax(widest, s.description->columnWidth(s.description->nameColumn(), w));
    }
    const int right = qMax(145, widest + 3);
    for (QComboBox *picker : {m_cmbItem, m_cmbTec})
        picker->setMask(QRegion(QRect(QPoint(2, 2), QPoint(right - 1, picker->height() - 2 - 1))));
}

void TCodePickers::clearLists()
{
    const QSignalBlocker quietItem(m_cmbItem);
    const QSignalBlocker quietTec(m_cmbTec);
    m_cmbItem->clear();
    m_cmbTec->clear();
}

void TCodePickers::fillLists()
{
    // Entry index = code.
    const QSignalBlocker quietItem(m_cmbItem);
    const QSignalBlocker quietTec(m_cmbTec);
    std::vector<std::string_view> items, techniques;
    for (int code = 0; code <= 255; ++code) {
        items.push_back(itemName(code));
        techniques.push_back(techniqueName(code, true));
    }
    m_cmbItem->addItems(shownGameTexts(items));
    m_cmbTec->addItems(shownGameTexts(techniques));
    m_cmbItem->setCurrentIndex(0);
    m_cmbTec->setCurrentIndex(0);
}

void TCodePickers::hidePickers()
{
    m_cmbItem->hide();
    m_cmbTec->hide();
}

void TCodePickers::namePickers()
{
    // Until shown over a name cell, which names it after the cell's row and
    // column, the technique picker is named by the grid that has technique
    // rows, the item picker by the grid whose rows all name items.
    for (const Served &s : m_served)
        if (QComboBox *picker = s.description->firstTechniqueRow != 0 ? m_cmbTec : m_cmbItem; !picker->isVisible())
            picker->setAccessibleName(s.grid->accessibleName());
}

void TCodePickers::showOverCurrentRow(TStringGrid *grid, QComboBox *picker)
{
    const int nameCol = descriptionOf(grid)->nameColumn();
    const int r = grid->row();
    QComboBox *other = picker == m_cmbTec ? m_cmbItem : m_cmbTec;
    // A row scrolled out of view (or cut off at the bottom) comes into view
    // first; the scroll hides both pickers, so the place below is the final one.
    grid->scrollTo(grid->currentIndex());
    // The picker's clip region cuts two pixels of its frame at the left and
    // top, so its top-left lies two pixels up and left of the cell's.
    const QRect cell = grid->cellRect(nameCol, r);
    const QPoint inGrid = cell.topLeft() + QPoint(grid->frameWidth(), grid->frameWidth());
    const QPoint inWindow = grid->mapTo(picker->parentWidget(), inGrid) - QPoint(2, 2);
    picker->setGeometry(inWindow.x(), inWindow.y(), cell.width() + 4, picker->height());
    picker->setCurrentIndex(codeOfCell(grid->cell(descriptionOf(grid)->codeColumn(), r).toStdString()));
    // Said as the cell it edits, its entry as its value.
    picker->setAccessibleName(grid->cellAccessibleName(nameCol, r));
    picker->show();
    picker->raise();
    other->hide();
}

void TCodePickers::sGridClick(TStringGrid *grid)
{
    const GridDescription *d = descriptionOf(grid);
    m_pickerGrid = nullptr;
    if (d && grid->col() == d->nameColumn()) {
        showOverCurrentRow(grid, pickerFor(grid));
        m_pickerGrid = grid;
    }
    if (!m_pickerGrid)
        hidePickers();
}

void TCodePickers::sGrid2KeyDown(TStringGrid *grid, int key)
{
    // Only the grid whose picker the last cell change opened hands the focus
    // over; a picker is never shown for a grid on another page.
    if (!isEnter(key) || !m_pickerGrid || grid != m_pickerGrid)
        return;
    // Shown, or shown again after a scroll, a member switch or a focus
    // change hid it: always placed and selected afresh from the current row,
    // never where or on what it was last, which may now be another row's
    // place or another member's code.
    if (grid->col() != descriptionOf(grid)->nameColumn())
        return;
    QComboBox *picker = pickerFor(grid);
    showOverCurrentRow(grid, picker);
    picker->setFocus(Qt::OtherFocusReason);
}

void TCodePickers::sGrid2TopLeftChanged(TStringGrid *grid)
{
    // After a scroll a shown picker would lie over another row than the one
    // it writes: it is hidden. One holding the focus is left first (the
    // focus returns to its grid), which names the row after the code chosen
    // in it, so code and name agree.
    const QWidget *focus = QApplication::focusWidget();
    if (grid == m_pickerGrid && focus && (focus == m_cmbItem || focus == m_cmbTec) && focus->isVisible())
        grid->setFocus(Qt::OtherFocusReason); // cmbDmyExit runs on the picker's focus loss
    hidePickers();
}

void TCodePickers::sGrid2Exit()
{
    const QWidget *focus = QApplication::focusWidget();
    for (QComboBox *picker : {m_cmbItem, m_cmbTec})
        if (picker != focus)
            picker->hide();
}

void TCodePickers::cmbDmyChange(QComboBox *picker)
{
    TStringGrid *grid = m_pickerGrid;
    if (!grid)
        return;
    const GridDescription &d = *descriptionOf(grid);
    const int r = grid->row();
    const std::string text = codeText(picker->currentIndex());
    if (const int count = d.countColumn())
        grid->setCell(count, r, u8(countAfterCodeChange(codeOfCell(text), grid->cell(count, r).toStdString())));
    grid->setCell(d.codeColumn(), r, u8(text));
    // The name cell follows when the picker is left; until then the picker
    // covers it and shows the chosen name.
}

void TCodePickers::cmbDmyKeyDown(int key)
{
    if (isEnter(key) && m_pickerGrid)
        m_pickerGrid->setFocus(Qt::OtherFocusReason);
}

void TCodePickers::cmbDmyExit(QComboBox *picker)
{
    if (TStringGrid *grid = m_pickerGrid)
        grid->setCell(descriptionOf(grid)->nameColumn(), grid->row(), picker->currentText());
    hidePickers();
}

bool TCodePickers::eventFilter(QObject *watched, QEvent *event)
{
    auto *picker = watched == m_cmbItem ? m_cmbItem : watched == m_cmbTec ? m_cmbTec : nullptr;
    if (!picker)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (isEnter(key)) {
            cmbDmyKeyDown(key);
            return true;
        }
    } else if (event->type() == QEvent::Wheel) {
        // A wheel choice is a choice like any other: the picker takes the
        // focus first, so that leaving it writes the name.
        if (!picker->hasFocus())
            picker->setFocus(Qt::MouseFocusReason);
    } else if (event->type() == QEvent::FocusOut) {
        // Opening the picker's own list is not leaving it, whatever reason
        // the focus change carries (on X11 the first list to open takes
        // the window's activation); nor is another window taking the
        // focus, which comes back to the picker.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && !picker->view()->isVisible())
            cmbDmyExit(picker);
    }
    return false;
}
