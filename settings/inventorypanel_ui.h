// SPDX-License-Identifier: GPL-3.0-or-later
// TInventoryPanel: the inventory in sGrid3 (code, count, item name per
// place) and the set-all-counts command of grp5.
#pragma once

#include <QObject>

#include "session/editsession.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class TGridEdits;
class TNumericEdit;
class TStringGrid;

class TInventoryPanel : public QObject {
    Q_OBJECT
public:
    TInventoryPanel(QWidget *page, quorvane::EditSession &session, TGridEdits &grids);

    void readInventory();
    void writeInventory();
    void btnSetItemClick();

    void resetToEmpty();
    void enableForFile();
    void setAccessibleNames();

private:
    quorvane::EditSession &m_session;
    TStringGrid *m_sGrid3 = nullptr;
    QGroupBox *m_grp5 = nullptr;
    QLabel *m_lblSt14 = nullptr;
    QPushButton *m_btnSetItem = nullptr;
    TNumericEdit *m_numericEdit8 = nullptr;
};
