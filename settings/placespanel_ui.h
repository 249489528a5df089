// SPDX-License-Identifier: GPL-3.0-or-later
// TPlacesPanel: the place-name flags in clstPlace with select all / clear
// all, which leave out the unused names unless chkPlace is ticked.
#pragma once

#include <QObject>

#include "session/editsession.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QWidget;
class TCheckListBox;

class TPlacesPanel : public QObject {
    Q_OBJECT
public:
    TPlacesPanel(QWidget *page, quorvane::EditSession &session);

    // 1: bits to checks; 2: checks to bits (only the named bits change).
    void syncPlaceFlags(int mode);
    void btnSelPlaceClick(bool select);

    void resetToEmpty();
    void clearChecks();
    void enableForFile();
    void setAccessibleNames();

private:
    quorvane::EditSession &m_session;
    QGroupBox *m_grp9 = nullptr;
    TCheckListBox *m_clstPlace = nullptr;
    QCheckBox *m_chkPlace = nullptr;
    QPushButton *m_btnSelPlace1 = nullptr;
    QPushButton *m_btnSelPlace2 = nullptr;
};
