// SPDX-License-Identifier: GPL-3.0-or-later
// TWrapCheckBox: a check box whose caption wraps onto further lines when it
// does not fit the box's width.
#pragma once

#include <QCheckBox>

class TWrapCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent *event) override;
};
