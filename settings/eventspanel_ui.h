// SPDX-License-Identifier: GPL-3.0-or-later
// TEventsPanel: the eighteen event boxes of grp10 under their caption box
// chkEventSet. The boxes of each slot are remembered here, never in the
// file; a save writes the changes of the selected slot's boxes.
#pragma once

#include <array>

#include "controls/panel_ui.h"
#include "session/selectedslot.h"
#include "settings/events.h"

class QCheckBox;
class TCaptionGroupBox;

class TEventsPanel : public TPagePanel, public TSlotPanel {
    Q_OBJECT
public:
    QWidget *asWidget() override { return this; }
    // `slot` tells which slot is selected.
    TEventsPanel(QWidget *page, const quorvane::SelectedSlot &slot);

    // The boxes as last left in the selected slot, and back.
    void showSlot(quorvane::ConstSlotBytes slot) override;
    void collectSlot(quorvane::SlotBytes slot) override;
    // The changes of the checked boxes and the party tables (applyEventFlags).
    void applyAtSave(quorvane::SlotBytes slot) override;
    // Every box unchecked and disabled, in every slot.
    void resetToEmpty() override;
    void setAccessibleNames() override;
    // The changes of the checked boxes (one-way) and the rebuilt party tables.
    void describeAtSave(TChangeList &changes) const override;

    void chkEventSetClick();

    // A save while the panel is not built: no box has been checked, so only
    // the party tables are rebuilt, and only they are described.
    static void applyUnbuilt(quorvane::SlotBytes slot);
    static void describeRebuiltBytes(TChangeList &changes);

private:
    quorvane::EventRecord &selectedSlotBoxes();

    const quorvane::SelectedSlot &m_slot;
    std::array<quorvane::EventRecord, quorvane::kSlotCount> m_boxes{}; // by slot
    TCaptionGroupBox *m_grp10 = nullptr;
    std::array<QCheckBox *, quorvane::kEventBoxCount> m_chkEvent{}; // chkEvent01..18
    QCheckBox *m_chkEventSet = nullptr;
};
