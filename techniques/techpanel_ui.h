// SPDX-License-Identifier: GPL-3.0-or-later
// TTechniquesPanel (grp6): the technique checklist clstTec and its three
// views (modes). The ticks are a working copy of the slot's technique flags:
// they reach the slot only when collected (mode switch, slot switch, save).
#pragma once

#include <QGroupBox>
#include <array>

#include "controls/panel_ui.h"
#include "session/selectedslot.h"

class QPushButton;
class QRadioButton;
class TCheckListBox;

class TTechniquesPanel : public QGroupBox, public TSlotPanel {
    Q_OBJECT
public:
    QWidget *asWidget() override { return this; }
    // A mode switch stores the ticks into the selected slot.
    TTechniquesPanel(QWidget *page, quorvane::SelectedSlot &slot);

    void showSlot(quorvane::ConstSlotBytes slot) override;
    void collectSlot(quorvane::SlotBytes slot) override;
    // Mode 1's list with nothing ticked, the mode buttons disabled.
    void resetToEmpty() override;
    void enableForFile() override;
    void setAccessibleNames() override;
    void describeChanges(TChangeList &changes) const override;

    // The list's mode, 1..3 (rdTec1..3).
    int mode() const { return m_mode; }

    void fillTecList(int mode);
    void rdTecClick(int mode);
    void btnSelWazClick(bool select);

private:
    // The mode buttons and the select buttons need a file.
    void enableFileControls(bool on);

    quorvane::SelectedSlot &m_slot;
    int m_mode = 1;
    TCheckListBox *m_clstTec = nullptr;
    std::array<QRadioButton *, 3> m_rdTec{}; // rdTec1..3
    QPushButton *m_btnSelWaz1 = nullptr;
    QPushButton *m_btnSelWaz2 = nullptr;
};
