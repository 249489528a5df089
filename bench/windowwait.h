// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting for a window as the replica's generator and check drive it.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace windowwait {

// Lets the events that a change posted be delivered (layouts, paints).
inline void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Shows `window` and waits until it is exposed and settled; false when it
// never is.
inline bool showAndWait(QWidget &window)
{
    window.show();
    for (int i = 0; i < 1000 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!window.windowHandle() || !window.windowHandle()->isExposed())
        return false;
    settle();
    return true;
}

} // namespace windowwait
