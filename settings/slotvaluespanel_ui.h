// SPDX-License-Identifier: GPL-3.0-or-later
// TSlotValuesPanel: money, bank deposit, play time, position and greed in
// numericEdit 0..7, and the protagonist's star and favourite weapon in the
// hero group (grp4), which also holds the name.
#pragma once

#include <QObject>
#include <array>

#include "settings/slotvalues.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QWidget;
class TNumericEdit;

class TSlotValuesPanel : public QObject {
    Q_OBJECT
public:
    explicit TSlotValuesPanel(QWidget *page);

    // The hero group, for the name's controls.
    QGroupBox *heroGroup() const { return m_grp4; }

    void readSlotValues(const quorvane::SlotValuesView &view);  // the eight value edits
    void writeSlotValues(quorvane::SlotValuesView &view);
    void readSlotChoices(const quorvane::SlotValuesView &view); // star and weapon
    void writeSlotChoices(quorvane::SlotValuesView &view);

    void resetToEmpty();
    void setAccessibleNames();

private:
    static constexpr int kValueEditCount = 8;
    std::array<QLabel *, 7> m_lblSt{}; // lblSt4..10
    std::array<TNumericEdit *, kValueEditCount> m_numericEdit{};
    QGroupBox *m_grp4 = nullptr;
    QLabel *m_lblSt12 = nullptr;
    QLabel *m_lblSt13 = nullptr;
    QComboBox *m_cmbSt01 = nullptr;
    QComboBox *m_cmbSt02 = nullptr;
};
