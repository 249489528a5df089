// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/accessible_ui.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QVariant>
#include <memory>

#include "controls/checklist_ui.h"

namespace {

// Dynamic property that useOwnInterface sets to true on a combo box; windowInterfaces builds a
// ComboAccessible only for combo boxes that carry it, so any other combo box keeps the interface
// Qt gives it.
constexpr char kOwnInterface[] = "qvOwnAccessible";
// Property that holds the extra label as a plain QObject pointer; alsoLabelledBy writes it and
// addExtraLabel reads it back.
constexpr char kAlsoLabelledBy[] = "qvAlsoLabelledBy";

// The label given by alsoLabelledBy, when it is not already a label of `control`.
void addExtraLabel(const QWidget *control,
                   QList<QPair<QAccessibleInterface *, QAccessible::Relation>> &relations)
{
    // A control without the property, or one holding an object that is not a QLabel, converts to
    // null here and gets no extra relation.
    auto *label = qobject_cast<QLabel *>(control->property(kAlsoLabelledBy).value<QObject *>());
    if (!label)
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
    // If the label is already listed, for example as the control's buddy label, nothing is added,
    // so it is never reported twice.
    for (const auto &[other, relation] : relations)
        if (other == iface)
            return;
    relations.prepend({iface, QAccessible::Label}); // a label before the group
}

// One object serves as both the widget interface and the text interface, and interface_cast hands
// out the text side when asked for it.
class ComboAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ComboAccessible(QComboBox *combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            // The name set on the widget comes first; only when it is empty does the current entry
            // stand in as the name.
            if (const QString name = widget()->accessibleName(); !name.isEmpty())
                return name;
            return combo()->currentText();
        case QAccessible::Value:
            return combo()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        // Expanded follows the visibility of the popup view, so it changes as doAction shows or
        // hides the popup.
        s.expanded = combo()->view()->isVisible();
        return s;
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override
    {
        auto found = QAccessibleWidget::relations(match);
        // The extra label is added only when the caller asks for label relations; a query for
        // Controlled alone returns Qt's relations unchanged.
        if (match & QAccessible::Label)
            addExtraLabel(widget(), found);
        return found;
    }

    // Its one child is its drop-down list, whose entries are the choices.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        // Index 0 gives the popup view's interface and any other index gives null; indexOfChild
        // answers the reverse question with 0 or -1.
        return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == combo()->view() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    // Both action names do the same thing: they open the popup when it is hidden and close it when
    // it is shown. Any other name is ignored.
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The entry as read-only text.
    QString text(int startOffset, int endOffset) const override
    {
        // A negative or too-large end offset is clamped to the length, and the start is clamped
        // into [0, end]. For the entry "Sword", text(2, -1) gives "ord".
        const QString entry = combo()->currentText();
        if (endOffset < 0 || endOffset > entry.size())
            endOffset = int(entry.size());
        startOffset = qBound(0, startOffset, endOffset);
        return entry.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(combo()->currentText().size()); }
    // The text is read-only, so there is never a selection, the caret stays at 0, and the setters
    // below do nothing.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole entry is one run with no attributes.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

// Item `row` of a check list, a check box.
class CheckItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The item has no QObject of its own (object() returns null), so Qt's factory cannot make it;
    // CheckListAccessible creates and registers it instead.
    CheckItemAccessible(TCheckListBox *list, int row) : m_list(list), m_row(row) {}

    // Invalid once the list has been destroyed, because the QPointer is then null, or once the row
    // is at or past the current count.
    bool isValid() const override { return m_list && m_row < m_list->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_list.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        const QListWidgetItem *it = m_list->item(m_row);
        // The item's AccessibleTextRole takes precedence, and its display text is the fallback
        // when that role is empty.
        const QString said = it->data(Qt::AccessibleTextRole).toString();
        return said.isEmpty() ? it->text() : said;
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = m_list->visualItemRect(m_list->item(m_row));
        // visualItemRect is in viewport coordinates, so the top-left corner is mapped to global
        // coordinates and the size is kept.
        return {m_list->viewport()->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        // An invalid item reports only the invalid flag; every other flag is left unset.
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const QListWidgetItem *it = m_list->item(m_row);
        s.focusable = true;
        s.selectable = true;
        s.checkable = true;
        s.checked = it->checkState() == Qt::Checked;
        s.selected = it->isSelected();
        s.focused = m_list->currentRow() == m_row;
        s.disabled = !m_list->isEnabled();
        // The item counts as invisible when the list is hidden or when the item is scrolled
        // outside the viewport.
        if (!m_list->isVisible() || !m_list->viewport()->rect().intersects(m_list->visualItemRect(it)))
            s.invisible = true;
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // Only the action interface is offered; every other cast yields null.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString &action) override
    {
        // Ignored on an invalid item or a disabled list; otherwise the toggle is handed to the
        // list's toggleByUser for this row.
        if (action == toggleAction() && isValid() && m_list->isEnabled())
            m_list->toggleByUser(m_row);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // Held through a QPointer so that a destroyed list leaves the item invalid rather than
    // pointing at freed memory.
    QPointer<TCheckListBox> m_list;
    // The row never changes; when rows move, the list drops its cached items rather than
    // renumbering them.
    const int m_row;
};

// A check list: its children are its items, one check box each.
class CheckListAccessible : public QAccessibleWidget {
public:
    explicit CheckListAccessible(TCheckListBox *list) : QAccessibleWidget(list, QAccessible::List)
    {
        // Items are made when asked for and forgotten when the rows change.
        const QAbstractItemModel *model = list->model();
        // The connections use m_watch as their context, so they are cut when m_watch is destroyed
        // and the lambdas that capture this cannot run after this object is gone.
        QObject *context = m_watch.get();
        // Any change in the rows shifts the indexes, so every cached item is dropped and rebuilt
        // the next time it is asked for.
        const auto forget = [this] { dropItems(); };
        QObject::connect(model, &QAbstractItemModel::modelReset, context, forget);
        QObject::connect(model, &QAbstractItemModel::rowsInserted, context, forget);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, context, forget);
        QObject::connect(model, &QAbstractItemModel::rowsMoved, context, forget);
        QObject::connect(model, &QAbstractItemModel::layoutChanged, context, forget);
    }
    // Deletes every item this list registered.
    ~CheckListAccessible() override { dropItems(); }

    TCheckListBox *list() const { return static_cast<TCheckListBox *>(widget()); }

    int childCount() const override { return list()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // A cached id is reused, so repeated calls for the same row return the same interface.
        if (const auto found = m_items.constFind(index); found != m_items.cend())
            return QAccessible::accessibleInterface(*found);
        auto *item = new CheckItemAccessible(list(), index);
        // Registering gives the item an id, which is kept both for reuse and for deletion in
        // dropItems.
        m_items.insert(index, QAccessible::registerAccessibleInterface(item));
        return item;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Only cached items are searched; an item that was never asked for cannot have been handed
        // out, so -1 is the right answer for it.
        for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The point is in global coordinates and is mapped into the viewport; the result is null
        // when no item lies there.
        const QListWidgetItem *it = list()->itemAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
        return it ? child(list()->row(it)) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // With no current row, currentRow is -1, and child's range check turns that into null.
        return list()->hasFocus() ? child(list()->currentRow()) : nullptr;
    }

private:
    void dropItems()
    {
        for (const QAccessible::Id id : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(id);
        m_items.clear();
    }

    // Mutable because child(), a const method, fills this cache.
    mutable QHash<int, QAccessible::Id> m_items;
    std::unique_ptr<QObject> m_watch = std::make_unique<QObject>();
};

// The factory returns null for every other class, which lets Qt go on to its own interfaces.
QAccessibleInterface *windowInterfaces(const QString &className, QObject *object)
{
    // Qt asks the factory installed last first, class by class from the
    // object's own class up.
    if (className == QLatin1String("TCheckListBox"))
        return new CheckListAccessible(static_cast<TCheckListBox *>(object));
    // Only a combo box marked by useOwnInterface is matched; a plain QComboBox keeps Qt's
    // interface.
    if (className == QLatin1String("QComboBox") && object->property(kOwnInterface).toBool())
        return new ComboAccessible(static_cast<QComboBox *>(object));
    return nullptr;
}

} // namespace

namespace accessible {

namespace {

void install()
{
    // The static local makes sure the factory is installed only once, on the first call.
    static const bool installed = [] {
        QAccessible::installFactory(windowInterfaces);
        return true;
    }();
    (void)installed;
}

template <class Own>
void dropOtherInterface(QObject *control)
{
    // This query may create Qt's own interface; deleting it makes the next query go through the
    // factory, which then builds the Own type.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    if (iface && !dynamic_cast<Own *>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

} // namespace

void useOwnInterface(QComboBox *combo)
{
    install();
    // The property has to be set before the old interface is dropped, so that the factory sees it
    // on the next query.
    combo->setProperty(kOwnInterface, true);
    dropOtherInterface<ComboAccessible>(combo);
}

void useOwnInterface(TCheckListBox *list)
{
    install();
    // No property is needed here, because the factory matches TCheckListBox by its class name
    // alone.
    dropOtherInterface<CheckListAccessible>(list);
}

void alsoLabelledBy(QWidget *control, QLabel *label)
{
    // The label is stored as a QObject pointer because addExtraLabel reads it back with
    // value<QObject *>.
    control->setProperty(kAlsoLabelledBy, QVariant::fromValue(static_cast<QObject *>(label)));
}

} // namespace accessible
