// SPDX-License-Identifier: GPL-3.0-or-later
// TEventsPanel: the eighteen event boxes of grp10 under their caption box
// chkEventSet, remembered per slot in the session (never in the file), and
// their effects written at save.
#pragma once

#include <QObject>
#include <array>

#include "session/editsession.h"

class QCheckBox;
class QWidget;
class TCaptionGroupBox;

class TEventsPanel : public QObject {
    Q_OBJECT
public:
    TEventsPanel(QWidget *page, quorvane::EditSession &session);

    void readEventBoxes();
    void writeEventBoxes();
    void chkEventSetClick();
    void applyEventFlags();

    // chkEventSet unchecked (a first step of the empty window) and, later,
    // every box unchecked and disabled.
    void uncheckEventSet();
    void clearBoxes();
    void setAccessibleNames();

private:
    quorvane::EditSession &m_session;
    TCaptionGroupBox *m_grp10 = nullptr;
    std::array<QCheckBox *, 18> m_chkEvent{}; // chkEvent01..18
    QCheckBox *m_chkEventSet = nullptr;
};
