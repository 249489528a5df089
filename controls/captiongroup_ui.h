// SPDX-License-Identifier: GPL-3.0-or-later
// TCaptionGroupBox: a group box whose caption is another control (a check
// box) lying on its frame line. The frame is not drawn under that control's
// indicator and text, as it is not drawn under a caption of the group's own.
#pragma once

#include <QGroupBox>
#include <QPointer>

class QAbstractButton;

class TCaptionGroupBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

    // `caption` is a sibling of the group placed over its top edge.
    void setCaptionButton(QAbstractButton *caption);
    // The part of the group, in its own coordinates, where no frame is drawn.
    QRect captionGap() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QAbstractButton> m_caption;
};
