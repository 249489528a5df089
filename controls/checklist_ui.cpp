// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/checklist.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace {

// Rows of kRowHeight pixels, each a check box of kBox pixels inside the row
// followed by the item's text.
constexpr int kRowHeight = 12;
constexpr int kBox = 10;

class CheckRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static QRect boxRect(const QRect &row) { return QRect(row.left() + 2, row.top() + 1, kBox, kBox); }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QWidget *list = option.widget;
        QStyle *style = list ? list->style() : QApplication::style();
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, option.palette.color(selected ? QPalette::Highlight : QPalette::Base));

        QStyleOptionButton box;
        box.rect = boxRect(option.rect);
        box.palette = option.palette;
        box.state = QStyle::State_Enabled;
        box.state |= index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, list);

        const QRect textArea = option.rect.adjusted(kBox + 6, 0, -1, 0);
        painter->setFont(option.font);
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(textArea, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine),
                          index.data(Qt::DisplayRole).toString());
    }

    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        // A click on the box toggles the tick; a double click on it does
        // nothing more.
        const auto type = event->type();
        if (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton ||
            !boxRect(option.rect).adjusted(-1, -1, 1, 1).contains(mouse->position().toPoint()))
            return false;
        if (type == QEvent::MouseButtonRelease) {
            const bool on = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            model->setData(index, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        }
        return true;
    }
};

} // namespace

TCheckListBox::TCheckListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new CheckRowDelegate(this));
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
