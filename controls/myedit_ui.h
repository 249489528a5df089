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

    // Gives the edit a font in which maxLength() of its widest digit show
    // whole at its present size; the owner calls it once it has set both.
    void fitDigits();

signals:
    void doubleClicked();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
