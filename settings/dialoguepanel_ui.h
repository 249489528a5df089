// SPDX-License-Identifier: GPL-3.0-or-later
// TDialoguePanel: the protagonist's dialogue type in cmbCharaMsg, with its
// portrait (Img00..07) and its sample line (lblSt16).
#pragma once

#include <QFont>
#include <QObject>
#include <array>

#include "settings/slotvalues.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QWidget;

class TDialoguePanel : public QObject {
    Q_OBJECT
public:
    explicit TDialoguePanel(QWidget *page);

    void readDialogueType(const quorvane::SlotValuesView &view);
    void writeDialogueType(quorvane::SlotValuesView &view);
    void cmbCharaMsgClick();
    // The portrait and sample line of a dialogue type; the catch-all entry
    // "？？？" has no portrait.
    void showDialogueType(int index);

    void resetToEmpty();
    void setAccessibleNames();

private:
    // lblSt16 := the sample of `type`, whole in the designed box.
    void showSample(unsigned type);

    QGroupBox *m_grp8 = nullptr;
    QComboBox *m_cmbCharaMsg = nullptr;
    QLabel *m_lblSt16 = nullptr;
    QFont m_sampleFont; // the 10-pixel font lblSt16 narrows from
    std::array<QLabel *, 8> m_img{}; // Img00..07
};
