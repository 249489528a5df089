// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/panel_ui.h"

#include <QRegion>

TPagePanel::TPagePanel(QWidget *page) : QWidget(page) {}

void TPagePanel::coverControls()
{
    QRegion controls;
    QRect extent;
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        controls += child->geometry();
        extent |= child->geometry();
    }
    // Right and bottom are inclusive: a control at x 10, width 20, ends at 29, so the width is 30.
    setGeometry(0, 0, extent.right() + 1, extent.bottom() + 1);
    // Only the controls' rectangles take the pointer.
    setMask(controls);
}
