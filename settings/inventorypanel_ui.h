// SPDX-License-Identifier: GPL-3.0-or-later
// TInventoryPanel: the inventory in sGrid3 (code, count, item name per
// place) and the set-all-counts command of grp5.
#pragma once

#include "settings/setallgridpanel_ui.h"

class TInventoryPanel : public TSetAllGridPanel {
    Q_OBJECT
public:
    QWidget *asWidget() override { return this; }
    TInventoryPanel(QWidget *page, TGridEdits &grids);

    void showSlot(quorvane::ConstSlotBytes slot) override;
    void collectSlot(quorvane::SlotBytes slot) override;
    void resetToEmpty() override;
    void setAccessibleNames() override;
    void describeChanges(TChangeList &changes) const override;

private:
    // btnSetItem: every place holding an item gets the count.
    void setAll(const QString &count) override;
};
