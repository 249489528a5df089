// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/checklist.h"

#include <QKeyEvent>
#include <QSignalBlocker>

TCheckListBox::TCheckListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

void TCheckListBox::clearItems()
{
    const QSignalBlocker quiet(this);
    clear();
}

void TCheckListBox::addCheckItem(const QString &text)
{
    const QSignalBlocker quiet(this);
    auto *item = new QListWidgetItem(text, this);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

bool TCheckListBox::checked(int index) const
{
    const QListWidgetItem *it = item(index);
    return it && it->checkState() == Qt::Checked;
}

void TCheckListBox::setChecked(int index, bool on)
{
    if (QListWidgetItem *it = item(index)) {
        const QSignalBlocker quiet(this);
        it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
}

void TCheckListBox::setItemIndex(int index)
{
    const QSignalBlocker quiet(this);
    setCurrentRow(index);
    if (QListWidgetItem *it = item(index))
        scrollToItem(it, QAbstractItemView::PositionAtTop);
}

void TCheckListBox::keyPressEvent(QKeyEvent *event)
{
    // Space toggles the selected item's check, as in a check-list box.
    if (event->key() == Qt::Key_Space && currentItem()) {
        QListWidgetItem *it = currentItem();
        it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}
