// SPDX-License-Identifier: GPL-3.0-or-later
// TPlacesPanel (grp9): the place-name flags in clstPlace with select all /
// clear all, which leave out the unused names unless chkPlace is ticked.
#pragma once

#include <QGroupBox>

#include "controls/panel_ui.h"

class QCheckBox;
class QPushButton;
class TCheckListBox;

class TPlacesPanel : public QGroupBox, public TSlotPanel {
    Q_OBJECT
public:
    QWidget *asWidget() override { return this; }
    explicit TPlacesPanel(QWidget *page);

    // Bits to checks, and checks to bits (only the listed bits change).
    void showSlot(quorvane::ConstSlotBytes slot) override;
    void collectSlot(quorvane::SlotBytes slot) override;
    void resetToEmpty() override;
    void enableForFile() override;
    void setAccessibleNames() override;
    void describeChanges(TChangeList &changes) const override;

    void btnSelPlaceClick(bool select);

private:
    TCheckListBox *m_clstPlace = nullptr;
    QCheckBox *m_chkPlace = nullptr;
    QPushButton *m_btnSelPlace1 = nullptr;
    QPushButton *m_btnSelPlace2 = nullptr;
};
