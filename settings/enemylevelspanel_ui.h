// SPDX-License-Identifier: GPL-3.0-or-later
// TEnemyLevelsPanel: the enemy levels in sGrid4 and the set-all-levels
// command of grp7.
#pragma once

#include "settings/setallgridpanel_ui.h"

class TEnemyLevelsPanel : public TSetAllGridPanel {
    Q_OBJECT
public:
    QWidget *asWidget() override { return this; }
    TEnemyLevelsPanel(QWidget *page, TGridEdits &grids);

    void showSlot(quorvane::ConstSlotBytes slot) override;
    void collectSlot(quorvane::SlotBytes slot) override;
    void resetToEmpty() override;
    void setAccessibleNames() override;
    void describeChanges(TChangeList &changes) const override;

private:
    // btnSetLevel: every category gets the level.
    void setAll(const QString &level) override;
};
