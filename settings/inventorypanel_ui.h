// SPDX-License-Identifier: GPL-3.0-or-later
// TInventoryPanel: the inventory in sGrid3 (code, count, item name per
// place) and the set-all-counts command of grp5.
#pragma once

#include "controls/panel_ui.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TGridEdits;
class TNumericEdit;
class TStringGrid;

class TInventoryPanel : public TPagePanel, public TSlotPanel {
    Q_OBJECT
public:
    QWidget *asWidget() override { return this; }
    TInventoryPanel(QWidget *page, TGridEdits &grids);

    void showSlot(quorvane::ConstSlotBytes slot) override;
    void collectSlot(quorvane::SlotBytes slot) override;
    void resetToEmpty() override;
    void enableForFile() override;
    void setAccessibleNames() override;
    void describeChanges(TChangeList &changes) const override;

    void btnSetItemClick();

private:
    TStringGrid *m_sGrid3 = nullptr;
    QGroupBox *m_grp5 = nullptr;
    QLabel *m_lblSt14 = nullptr;
    QPushButton *m_btnSetItem = nullptr;
    TNumericEdit *m_numericEdit8 = nullptr;
};
