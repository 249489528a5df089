// SPDX-License-Identifier: GPL-3.0-or-later
// TMyEdit: single-line edit for whole numbers. Typing accepts digits only and
// the text is right-aligned; text set by the program is shown unchanged (the
// owners' change handlers clamp and normalise it).
#pragma once

#include <QLineEdit>

class TMyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TMyEdit(QWidget *owner = nullptr);

signals:
    void doubleClicked();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
