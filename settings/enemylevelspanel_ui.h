// SPDX-License-Identifier: GPL-3.0-or-later
// TEnemyLevelsPanel: the enemy levels in sGrid4 and the set-all-levels
// command of grp7.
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

class TEnemyLevelsPanel : public QObject {
    Q_OBJECT
public:
    TEnemyLevelsPanel(QWidget *page, quorvane::EditSession &session, TGridEdits &grids);

    void readEnemyLevels();
    void writeEnemyLevels();
    void btnSetLevelClick();

    void resetToEmpty();
    void enableForFile();
    void setAccessibleNames();

private:
    quorvane::EditSession &m_session;
    TStringGrid *m_sGrid4 = nullptr;
    QGroupBox *m_grp7 = nullptr;
    QLabel *m_lblSt15 = nullptr;
    QPushButton *m_btnSetLevel = nullptr;
    TNumericEdit *m_numericEdit9 = nullptr;
};
