// SPDX-License-Identifier: GPL-3.0-or-later
// TSlotValuesPanel: money, bank deposit, play time, position and greed in
// numericEdit 0..7 with their labels.
#pragma once

#include <array>

#include "controls/panel_ui.h"

class QLabel;
class TNumericEdit;

class TSlotValuesPanel : public TPagePanel, public TSlotPanel {
    Q_OBJECT
public:
    QWidget *asWidget() override { return this; }
    explicit TSlotValuesPanel(QWidget *page);

    void showSlot(quorvane::ConstSlotBytes slot) override;
    void collectSlot(quorvane::SlotBytes slot) override;
    // What collectSlot stores while the panel is not built: the values as
    // the edits would show them (cut to their limits).
    static void storeUnbuilt(quorvane::SlotBytes slot);
    void resetToEmpty() override;
    void setAccessibleNames() override;
    void describeChanges(TChangeList &changes) const override;

private:
    static constexpr int kValueEditCount = 8;
    std::array<QLabel *, 7> m_lblSt{}; // lblSt4..10
    std::array<TNumericEdit *, kValueEditCount> m_numericEdit{};
};
