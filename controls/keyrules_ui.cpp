// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/keyrules_ui.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

bool isWindowShortcut(const QWidget *control, const QKeyEvent *event)
{
    const QWidget *window = control->window();
    if (!window || event->key() == Qt::Key_unknown)
        return false;
    // The key is matched with its modifiers against every shortcut of each action under the
    // window; a multi-key shortcut never equals it.
    const QKeySequence pressed(event->keyCombination());
    for (const QAction *action : window->findChildren<QAction *>()) {
        for (const QKeySequence &shortcut : action->shortcuts())
            if (shortcut == pressed)
                return true;
    }
    return false;
}

bool leavesKeyToWindow(const QWidget *control, const QKeyEvent *event)
{
    // Alt and Meta keys always go to the window; Ctrl keys go only when one of the window's
    // actions has them as a shortcut.
    if (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier))
        return true;
    return (event->modifiers() & Qt::ControlModifier) && isWindowShortcut(control, event);
}
