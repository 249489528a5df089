// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/wrapcheckbox_ui.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void TWrapCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // With the text cleared, the style draws only the indicator, and the caption is left to the
    // wrapping drawText below.
    option.text.clear();
    painter.drawControl(QStyle::CE_CheckBox, option);
    // The text is restored before measuring, so SE_CheckBoxContents gives the area the caption
    // would take.
    option.text = caption;
    const QRect textArea = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    // The pen follows the enabled state, so a disabled box shows its caption in the disabled
    // colour.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textArea, int(Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap), caption);
}
