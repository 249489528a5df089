// SPDX-License-Identifier: GPL-3.0-or-later
// TDialoguePanel (grp8): the protagonist's dialogue type in cmbCharaMsg,
// with its portrait (Img00..07) and its sample line (lblSt16).
#pragma once

#include <QFont>
#include <QGroupBox>
#include <array>

#include "controls/panel_ui.h"

class QComboBox;
class QLabel;

class TDialoguePanel : public QGroupBox, public TSlotPanel {
    Q_OBJECT
public:
    QWidget *asWidget() override { return this; }
    explicit TDialoguePanel(QWidget *page);

    void showSlot(quorvane::ConstSlotBytes slot) override;
    void collectSlot(quorvane::SlotBytes slot) override;
    void resetToEmpty() override;
    void setAccessibleNames() override;
    void describeChanges(TChangeList &changes) const override;

    void cmbCharaMsgClick();
    // The portrait and sample line of a dialogue type; the catch-all entry
    // "？？？" has no portrait.
    void showDialogueType(int index);

private:
    // lblSt16 := the sample of `type`, whole in the designed box.
    void showSample(unsigned type);

    QComboBox *m_cmbCharaMsg = nullptr;
    QLabel *m_lblSt16 = nullptr;
    QFont m_sampleFont; // the 10-pixel font lblSt16 narrows from
    std::array<QLabel *, 8> m_img{}; // Img00..07
};
