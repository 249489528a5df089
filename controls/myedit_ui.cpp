// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/myedit_ui.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>

#include "controls/designed_ui.h"
#include "controls/keyrules_ui.h"

TMyEdit::TMyEdit(QWidget *owner) : QLineEdit(owner)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false); // a dropped file goes to the window
}

void TMyEdit::fitDigits()
{
    const QFontMetricsF metrics(font());
    QChar widest = u'0';
    for (QChar digit = u'1'; digit <= u'9'; digit = QChar(digit.unicode() + 1))
        if (metrics.horizontalAdvance(digit) > metrics.horizontalAdvance(widest))
            widest = digit;
    designed::fitText(this, QString(maxLength(), widest));
}

bool TMyEdit::event(QEvent *event)
{
    // A line edit claims some Ctrl combinations before the window's shortcuts
    // see them (Ctrl+U deletes the line on X11); the window's commands win.
    if (event->type() == QEvent::ShortcutOverride && leavesKeyToWindow(this, static_cast<QKeyEvent *>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void TMyEdit::keyPressEvent(QKeyEvent *event)
{
    // Like a number-style edit: a typed character that is not a digit is
    // dropped. Alt and Meta combinations and the window's shortcuts never
    // change the text; other Ctrl combinations are the edit's own commands
    // (copy, paste, undo, word moves), which type nothing.
    if (leavesKeyToWindow(this, event)) {
        event->ignore();
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty() && !(event->modifiers() & Qt::ControlModifier)) {
        for (const QChar ch : text) {
            if (ch.isPrint() && !(ch >= u'0' && ch <= u'9')) {
                event->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TMyEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}
