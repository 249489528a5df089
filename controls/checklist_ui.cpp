// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/checklist_ui.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "controls/accessible_ui.h"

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
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, option.palette.color(selected ? QPalette::Highlight : QPalette::Base));

        // The box in the list's own colours, text on base, so that it reads
        // under a light and a dark palette alike (a style derives its box
        // outline from the window colour, which a dark palette puts next to
        // the base colour).
        const QRect box = boxRect(option.rect);
        const QColor ink = option.palette.color(QPalette::Text);
        painter->save();
        painter->fillRect(box, option.palette.color(QPalette::Base));
        painter->setPen(QPen(ink, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        if (index.data(Qt::CheckStateRole).toInt() == Qt::Checked) {
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const QPointF tick[] = {{box.left() + 2.5, box.top() + 5.0},
                                    {box.left() + 4.3, box.top() + 7.0},
                                    {box.left() + 7.5, box.top() + 2.8}};
            painter->drawPolyline(tick, 3);
        }
        painter->restore();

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
    accessible::useOwnInterface(this);
    // A tick by the user is told to a screen reader as the item's new state;
    // the program's checks are quiet, as they are to the handlers.
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem *it) {
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(this);
        QAccessibleInterface *item = list ? list->child(row(it)) : nullptr;
        if (!item)
            return;
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(item, changed);
        QAccessible::updateAccessibility(&event);
    });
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

void TCheckListBox::toggleByUser(int index)
{
    QListWidgetItem *it = item(index);
    if (!it)
        return;
    if (currentRow() != index)
        setCurrentRow(index);
    it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TCheckListBox::keyPressEvent(QKeyEvent *event)
{
    // Space toggles the selected item's check, as in a check-list box.
    if (event->key() == Qt::Key_Space && currentItem()) {
        toggleByUser(currentRow());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}
