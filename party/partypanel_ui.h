// SPDX-License-Identifier: GPL-3.0-or-later
// The status page: the party size (grp1) and the party member panel, which
// shows the record of its shown member of the slot in sGrid1 (statistics
// and levels), sGrid2 (equipment, techniques, spells) and the four trait
// boxes, switches members and runs the character clipboard of the Edit menu.
//
// Combo selections and grid cells set here run no handler; checking a member
// button does (rdCharaClick, through `toggled`).
#pragma once

#include <QGroupBox>
#include <array>

#include "controls/panel_ui.h"
#include "session/selectedslot.h"

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TGridEdits;
class TStringGrid;

// grp1: the party size byte in cmbParty.
class TPartySizePanel : public QGroupBox, public TSlotPanel {
    Q_OBJECT
public:
    QWidget *asWidget() override { return this; }
    explicit TPartySizePanel(QWidget *page);

    void showSlot(quorvane::ConstSlotBytes slot) override;
    void collectSlot(quorvane::SlotBytes slot) override;
    void resetToEmpty() override;
    void enableForFile() override;
    void setAccessibleNames() override;
    void describeChanges(TChangeList &changes) const override;

    void cmbPartyClick();

signals:
    // The number of members a slot holds (shown) or the user chose.
    void sizeShown(int members);
    void sizeChosen(int members);

private:
    QComboBox *m_cmbParty = nullptr;
};

// The Edit menu's character commands, run by the member panel.
struct TCharaCommands {
    QAction *cancel; // menuCancel
    QAction *copy;   // menuCopy
    QAction *paste;  // menuPaste
};

class TPartyPanel : public TPagePanel, public TSlotPanel {
    Q_OBJECT
public:
    QWidget *asWidget() override { return this; }
    TPartyPanel(QWidget *page, quorvane::SelectedSlot &slot, TGridEdits &grids, TPartySizePanel &size,
                TCharaCommands commands);

    void showSlot(quorvane::ConstSlotBytes slot) override;
    void collectSlot(quorvane::SlotBytes slot) override;
    void resetToEmpty() override;
    void enableForFile() override;
    void setAccessibleNames() override;
    void describeChanges(TChangeList &changes) const override;

    // Party member 1..6 the page shows.
    int shownMember() const { return m_shownMember; }

    // Shows / stores the record of `member` of a slot.
    void readCharaRecord(quorvane::ConstSlotBytes slot, int member);
    void writeCharaRecord(quorvane::SlotBytes slot, int member);
    void rdCharaClick(int member);
    void btnSetStatusClick(int preset);
    void cmbJutuClick(int school);

    // The character clipboard. It holds a member number, not data: a paste
    // shows that member's record as the selected slot stores it at that
    // moment, and the pasted values reach the selected member's record only
    // at its next store. Undo reshows the selected member's stored record.
    void menuCopyClick();
    void menuPasteClick();
    void menuCancelClick();

private:
    // The member buttons after the party size changed.
    void partySizeShown(int members);
    void partySizeChosen(int members);

    quorvane::SelectedSlot &m_slot;
    TCharaCommands m_commands;
    int m_shownMember = 1;
    int m_copySource = 1; // the member whose record the Edit menu copied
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
