// SPDX-License-Identifier: GPL-3.0-or-later
// Exit rule of the start-up programs: once the main window has been exposed
// for the first time (its first frame is being painted), the application
// quits from a zero-timer, i.e. right after that frame is done.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

class QuitAfterFirstExpose : public QObject {
public:
    // Watches every event of the application, so an expose delivered inside
    // show() is seen too. Install before the window is shown.
    explicit QuitAfterFirstExpose(const QWidget *window) : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_done && event->type() == QEvent::Expose) {
            auto *exposed = qobject_cast<QWindow *>(watched);
            if (exposed && exposed->isExposed() && exposed == m_window->windowHandle()) {
                m_done = true;
                QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
            }
        }
        return false;
    }

private:
    const QWidget *m_window;
    bool m_done = false;
};
