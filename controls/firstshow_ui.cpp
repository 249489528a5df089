// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/firstshow_ui.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace designed {

namespace {

class FirstShowWatch : public QObject {
public:
    FirstShowWatch(QWidget *widget, std::function<void()> action) : QObject(widget), m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the watched widget's show fires it. The filter is removed and the action moved out
        // before it runs, so it runs once even if it shows the widget again; deletion waits for
        // the event loop.
        if (event->type() == QEvent::Show && watched == parent()) {
            watched->removeEventFilter(this);
            const std::function<void()> action = std::move(m_action);
            deleteLater();
            action();
        }
        // Returning false lets the show event still reach the widget.
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

void onFirstShow(QWidget *widget, std::function<void()> action) { new FirstShowWatch(widget, std::move(action)); }

} // namespace designed
