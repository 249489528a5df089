// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/captiongroup_ui.h"

#include <QAbstractButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

// Kept as a QPointer; update() repaints the frame so the gap follows the new caption.
void TCaptionGroupBox::setCaptionButton(QAbstractButton *caption)
{
    m_caption = caption;
    update();
}

QRect TCaptionGroupBox::captionGap() const
{
    // Returns no gap when there is no caption, when it is hidden, or when it is not a sibling,
    // because pos() only converts between siblings.
    if (!m_caption || !m_caption->isVisible() || m_caption->parentWidget() != parentWidget())
        return QRect();
    // From the indicator's left edge to the end of the text, with a pixel of
    // air on either side, over the caption's whole height.
    QStyleOptionButton option;
    option.initFrom(m_caption);
    option.text = m_caption->text();
    const QRect indicator = m_caption->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, m_caption);
    const QRect contents = m_caption->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, m_caption);
    // The text's right edge is the contents' left plus the text's width, and qMin keeps it inside
    // the caption.
    const int textRight = contents.left() + m_caption->fontMetrics().horizontalAdvance(option.text);
    const int right = qMin(textRight, m_caption->width() - 1);
    // For example, an indicator at x=2, a text right edge at 60 and a height of 18 give the
    // caption-local rectangle (1,0)-(61,17).
    const QRect inCaption(QPoint(indicator.left() - 1, 0), QPoint(right + 1, m_caption->height() - 1));
    // Shifting by the caption's position minus the group's moves the rectangle into the group's
    // coordinates, and the intersection clips it to the group.
    return inCaption.translated(m_caption->pos() - pos()).intersected(rect());
}

void TCaptionGroupBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    const QRect gap = captionGap();
    // The clip leaves out only the gap, so the frame line is drawn everywhere except under the
    // caption.
    if (!gap.isEmpty())
        painter.setClipRegion(QRegion(rect()).subtracted(QRegion(gap)));
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}
