// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/myedit.h"

#include <QKeyEvent>
#include <QMouseEvent>

TMyEdit::TMyEdit(QWidget *owner) : QLineEdit(owner)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false); // a dropped file goes to the window
}

void TMyEdit::keyPressEvent(QKeyEvent *event)
{
    // Like a number-style edit: a typed character that is not a digit is
    // dropped; editing keys, shortcuts and control characters pass.
    const QString text = event->text();
    if (!text.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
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
