// SPDX-License-Identifier: GPL-3.0-or-later
// TEnemyLevelsPanel: the enemy levels in sGrid4 and the set-all-levels
// command of grp7.
#pragma once

#include "controls/panel_ui.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TGridEdits;
class TNumericEdit;
class TStringGrid;

class TEnemyLevelsPanel : public TPagePanel, public TSlotPanel {
    Q_OBJECT
public:
    QWidget *asWidget() override { return this; }
    TEnemyLevelsPanel(QWidget *page, TGridEdits &grids);

    void showSlot(quorvane::ConstSlotBytes slot) override;
    void collectSlot(quorvane::SlotBytes slot) override;
    void resetToEmpty() override;
    void enableForFile() override;
    void setAccessibleNames() override;
    void describeChanges(TChangeList &changes) const override;

    void btnSetLevelClick();

private:
    TStringGrid *m_sGrid4 = nullptr;
    QGroupBox *m_grp7 = nullptr;
    QLabel *m_lblSt15 = nullptr;
    QPushButton *m_btnSetLevel = nullptr;
    TNumericEdit *m_numericEdit9 = nullptr;
};
