// SPDX-License-Identifier: GPL-3.0-or-later
// TPartyPanel: the status page. It shows the record of the session's shown
// member of the selected slot in sGrid1 (statistics and levels), sGrid2
// (equipment, techniques, spells) and the four trait boxes, switches
// members, holds the party size byte, and runs the character clipboard of
// the Edit menu.
//
// Combo selections and grid cells set here run no handler; checking a member
// button does (rdCharaClick, through `toggled`).
#pragma once

#include <QObject>
#include <array>

#include "session/editsession.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class TGridEdits;
class TStringGrid;

class TPartyPanel : public QObject {
    Q_OBJECT
public:
    TPartyPanel(QWidget *page, quorvane::EditSession &session, TGridEdits &grids);

    void readCharaRecord();
    void writeCharaRecord();
    void readPartySize();  // first step of reading the slot
    void writePartySize(); // first step of storing the slot
    void rdCharaClick(int member);
    void cmbPartyClick();
    void btnSetStatusClick(int preset);
    void cmbJutuClick(int school);

    // The character clipboard. It holds a member number, not data: a paste
    // shows that member's record as the selected slot stores it at that
    // moment, and the pasted values reach the selected member's record only
    // at its next store. Undo reshows the selected member's stored record.
    void menuCopyClick();
    void menuPasteClick();
    void menuCancelClick();

    // The empty window: controls that need a file disabled, member 1
    // checked, first entries selected, empty cells and their headers.
    void resetToEmpty();
    // The controls that need a file, enabled once one is loaded.
    void enableForFile();
    void setAccessibleNames();

signals:
    // Whether undo of a paste (menuCancel) and paste (menuPaste) are available.
    void cancelAvailable(bool available);
    void pasteAvailable(bool available);

private:
    quorvane::EditSession &m_session;
    QGroupBox *m_grp1 = nullptr;
    QComboBox *m_cmbParty = nullptr;
    QGroupBox *m_grp2 = nullptr;
    std::array<QRadioButton *, 6> m_rdChara{}; // rdChara1..6
    TStringGrid *m_sGrid1 = nullptr;
    QPushButton *m_btnSetStatus1 = nullptr;
    QPushButton *m_btnSetStatus2 = nullptr;
    QGroupBox *m_grp3 = nullptr;
    QLabel *m_lblSt1 = nullptr;
    QLabel *m_lblSt2 = nullptr;
    QLabel *m_lblSt3 = nullptr;
    QComboBox *m_cmbChara1 = nullptr;
    QComboBox *m_cmbChara2 = nullptr;
    QComboBox *m_cmbJutu1 = nullptr;
    QComboBox *m_cmbJutu2 = nullptr;
    TStringGrid *m_sGrid2 = nullptr;
};
