// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: the code pickers. cmbItem (item names, Tag 0) and cmbTec
// (technique names, Tag 1) lie hidden on the window and are laid over the name
// cell of the current row of sGrid2 or sGrid3; entry index = code, entry 255
// the empty code "-". A choice writes the code cell at once, leaving the
// picker writes the name cell.
#include <QApplication>
#include <QComboBox>

#include "app/uniQuorvane.h"
#include "controls/stringgrid.h"
#include "grids/gridrules.h"

using namespace quorvane;

namespace {

QString u8(const std::string &s) { return QString::fromStdString(s); }

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

void TFrmMain::sGridClick(TStringGrid *grid)
{
    const int tag = tagOf(grid);
    const int c = grid->col();
    const int r = grid->row();
    // Editing part: the name columns belong to the pickers.
    grid->setEditing(gridColumnEditable(tag, c));

    // Picker part.
    pickerGrid = 0;
    if (const int nameCol = gridNameColumn(tag); nameCol != 0 && c == nameCol) {
        QComboBox *picker = gridRowNamesTechnique(tag, r) ? cmbTec : cmbItem;
        QComboBox *other = picker == cmbTec ? cmbItem : cmbTec;
        // The picker's clip region cuts two pixels of its frame at the left and
        // top, so its top-left lies two pixels up and left of the cell's.
        const QRect cell = grid->cellRect(nameCol, r);
        const QPoint inGrid = cell.topLeft() + QPoint(grid->frameWidth(), grid->frameWidth());
        const QPoint inWindow = grid->mapTo(picker->parentWidget(), inGrid) - QPoint(2, 2);
        picker->setGeometry(inWindow.x(), inWindow.y(), cell.width() + 4, picker->height());
        picker->setCurrentIndex(pickerEntryOf(grid->cell(1, r).toStdString()));
        picker->show();
        picker->raise();
        other->hide();
        pickerGrid = tag;
    }
    if (pickerGrid == 0) {
        cmbItem->hide();
        cmbTec->hide();
    }
}

void TFrmMain::sGrid2KeyDown(TStringGrid *grid, int key)
{
    // Only the grid whose picker the last cell change opened hands the focus
    // over; a picker is never shown for a grid on another page.
    if (!isEnter(key) || pickerGrid == 0 || tagOf(grid) != pickerGrid)
        return;
    QComboBox *picker = gridRowNamesTechnique(pickerGrid, grid->row()) ? cmbTec : cmbItem;
    QComboBox *other = picker == cmbTec ? cmbItem : cmbTec;
    if (picker->isVisible()) {
        picker->setFocus(Qt::OtherFocusReason);
        other->hide();
    }
    // Shown again where it was last placed, e.g. after a scroll hid it.
    if (grid->col() == gridNameColumn(pickerGrid) && picker->isHidden()) {
        picker->show();
        picker->raise();
        picker->setFocus(Qt::OtherFocusReason);
    }
}

void TFrmMain::sGrid2TopLeftChanged(TStringGrid *)
{
    cmbItem->hide();
    cmbTec->hide();
}

void TFrmMain::sGrid2Exit(TStringGrid *)
{
    const QWidget *focus = QApplication::focusWidget();
    for (QComboBox *picker : {cmbItem, cmbTec})
        if (picker != focus)
            picker->hide();
}

void TFrmMain::cmbDmyChange(QObject *sender)
{
    const auto *picker = qobject_cast<const QComboBox *>(sender);
    if (!picker)
        return;
    const std::string text = codeTextOfEntry(picker->currentIndex());
    if (picker == cmbTec || pickerGrid == 2) {
        sGrid2->setCell(1, sGrid2->row(), u8(text));
    } else if (pickerGrid == 3) {
        const int r = sGrid3->row();
        const int code = parseCellNumber(text); // kEmptyCode for "-"
        sGrid3->setCell(2, r, u8(countAfterCodeChange(code, sGrid3->cell(2, r).toStdString())));
        sGrid3->setCell(1, r, u8(text));
    }
    // The name cell follows when the picker is left; until then the picker
    // covers it and shows the chosen name.
}

void TFrmMain::cmbDmyKeyDown(QObject *, int key)
{
    if (!isEnter(key))
        return;
    if (pickerGrid == 2)
        sGrid2->setFocus(Qt::OtherFocusReason);
    else if (pickerGrid == 3)
        sGrid3->setFocus(Qt::OtherFocusReason);
}

void TFrmMain::cmbDmyExit(QObject *sender)
{
    const QComboBox *picker = tagOf(sender) == 0 ? cmbItem : cmbTec;
    if (pickerGrid == 2)
        sGrid2->setCell(2, sGrid2->row(), picker->currentText());
    else if (pickerGrid == 3)
        sGrid3->setCell(3, sGrid3->row(), cmbItem->currentText());
    cmbItem->hide();
    cmbTec->hide();
}
