// SPDX-License-Identifier: GPL-3.0-or-later
// TTechniquesPanel: the technique checklist clstTec of grp6 and its three
// views, the session's technique mode. The ticks are a working copy of the
// slot's technique flags: they reach the image only through writeTecChecks
// (mode switch, slot switch, save).
#pragma once

#include <QObject>
#include <array>

#include "session/editsession.h"

class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;
class TCheckListBox;

class TTechniquesPanel : public QObject {
    Q_OBJECT
public:
    TTechniquesPanel(QWidget *page, quorvane::EditSession &session);

    void fillTecList(int mode);
    void readTecChecks();
    void writeTecChecks();
    void rdTecClick(int mode);
    void btnSelWazClick(bool select);

    void resetToEmpty();
    // Back to mode 1's list with nothing ticked (the last step of the empty window).
    void clearList();
    void enableForFile();
    void setAccessibleNames();

private:
    // The mode buttons and the select buttons need a file.
    void enableFileControls(bool on);

    quorvane::EditSession &m_session;
    QGroupBox *m_grp6 = nullptr;
    TCheckListBox *m_clstTec = nullptr;
    std::array<QRadioButton *, 3> m_rdTec{}; // rdTec1..3
    QPushButton *m_btnSelWaz1 = nullptr;
    QPushButton *m_btnSelWaz2 = nullptr;
};
