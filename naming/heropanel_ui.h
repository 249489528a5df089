// SPDX-License-Identifier: GPL-3.0-or-later
// THeroPanel (grp4): the protagonist's name, star and favourite weapon. The
// name, slot bytes 248..255, is held as its eight codes from showing to
// collecting the slot and shown in editCharaName; btnRename opens the
// name-change dialog.
#pragma once

#include <QGroupBox>
#include <QString>

#include "controls/panel_ui.h"
#include "naming/namecodes.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFrmName;

class THeroPanel : public QGroupBox, public TSlotPanel {
    Q_OBJECT
public:
    QWidget *asWidget() override { return this; }
    explicit THeroPanel(QWidget *page);

    void showSlot(quorvane::ConstSlotBytes slot) override;
    void collectSlot(quorvane::SlotBytes slot) override;
    void resetToEmpty() override;
    void enableForFile() override;
    void setAccessibleNames() override;
    void describeChanges(TChangeList &changes) const override;

    // Asks the name dialog and takes the name it returns, if any.
    void btnRenameClick();
    // The name dialog, a child of the page's window, made when first needed.
    TFrmName &nameDialog();

    quorvane::NameCodes nameCodes() const { return m_nameCodes; }
    // Shows `text` and holds `codes` as the name, until the slot is collected.
    void takeName(const QString &text, const quorvane::NameCodes &codes);

private:
    quorvane::NameCodes m_nameCodes{};
    QLabel *m_lblSt12 = nullptr;
    QLabel *m_lblSt13 = nullptr;
    QComboBox *m_cmbSt01 = nullptr;
    QComboBox *m_cmbSt02 = nullptr;
    QLabel *m_lblSt11 = nullptr;
    QLineEdit *m_editCharaName = nullptr;
    QPushButton *m_btnRename = nullptr;
    TFrmName *m_frmName = nullptr;
};
