// SPDX-License-Identifier: GPL-3.0-or-later
// TCheckListBox: a list whose items carry check boxes. Checks set by the
// program never raise a handler; the user's ticks change only the list. A
// screen reader finds each item as a check box (controls/accessible_ui.h).
#pragma once

#include <QListWidget>

class TCheckListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TCheckListBox(QWidget *parent = nullptr);

    void clearItems();
    void addCheckItem(const QString &text);
    int itemCount() const { return count(); }
    bool checked(int index) const;
    void setChecked(int index, bool on);
    // Makes `index` the selected item and brings it into view.
    void setItemIndex(int index);
    int itemIndex() const { return currentRow(); }
    // Ticks or unticks item `index` as the user does, and makes it the
    // current item (Space, or a screen reader's toggle action).
    void toggleByUser(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
