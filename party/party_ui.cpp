// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: the status tab. It shows the record of member `currentChara` of
// the selected slot in sGrid1 (statistics and levels), sGrid2 (equipment,
// techniques, spells) and the four combo boxes, switches members, and holds
// the party size byte (slot offset 272).
//
// Combo selections and grid cells set here run no handler; checking a member
// button does (rdCharaClick, through `toggled`).
#include "app/uniQuorvane.h"

#include <QAction>
#include <QComboBox>
#include <QRadioButton>

#include <string>

#include "controls/stringgrid.h"
#include "gamedata/gamedata.h"
#include "grids/gridrules.h"
#include "party/charrecord.h"

using namespace quorvane;

namespace {

constexpr std::uint8_t kEmptyCodeByte = 255; // "-" in a code cell
constexpr int kValueCol = 1;                  // sGrid1 values, sGrid2 codes
constexpr int kNameCol = 2;                   // sGrid2 names
constexpr int kSchoolRowOffset = 11;          // cmbJutu Tag + 11 = its level row (12, 13)

QString u8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Name shown beside a code: items for the equipment rows 1..8, marked
// technique names for rows 9..24.
QString codeName(int row, int code)
{
    return u8(row < kFirstTechniqueCodeRow ? itemName(code) : techniqueName(code, true));
}

// A cell as a number; `fallback` when it holds no number (an empty cell, "-").
int cellNumber(const TStringGrid *grid, int col, int row, int fallback)
{
    const int value = parseCellNumber(grid->cell(col, row).toStdString());
    return value < 0 ? fallback : value;
}

CharaRecordBytes shownRecord(TFrmMain &w) { return charaRecordAt(w.slot(), w.currentChara); }

} // namespace

void TFrmMain::readCharaRecord()
{
    const CharaView v = decodeCharaRecord(shownRecord(*this));
    cmbChara1->setCurrentIndex(v.nameEntry);
    cmbChara2->setCurrentIndex(v.appearanceEntry);
    cmbJutu1->setCurrentIndex(v.school1Entry);
    cmbJutu2->setCurrentIndex(v.school2Entry);
    for (int row = 1; row <= kStatusRowCount; ++row)
        sGrid1->setCell(kValueCol, row, QString::number(v.status[static_cast<std::size_t>(row - 1)]));
    for (int row = 1; row <= kCodeRowCount; ++row) {
        const int code = v.codes[static_cast<std::size_t>(row - 1)];
        sGrid2->setCell(kValueCol, row, u8(cellTextOf(code == kEmptyCodeByte ? kEmptyCode : code)));
        sGrid2->setCell(kNameCol, row, codeName(row, code));
    }
}

void TFrmMain::writeCharaRecord()
{
    CharaView v;
    v.nameEntry = cmbChara1->currentIndex();
    v.appearanceEntry = cmbChara2->currentIndex();
    v.school1Entry = cmbJutu1->currentIndex();
    v.school2Entry = cmbJutu2->currentIndex();
    for (int row = 1; row <= kStatusRowCount; ++row)
        v.status[static_cast<std::size_t>(row - 1)] = cellNumber(sGrid1, kValueCol, row, 0);
    for (int row = 1; row <= kCodeRowCount; ++row)
        v.codes[static_cast<std::size_t>(row - 1)] = cellNumber(sGrid2, kValueCol, row, kEmptyCodeByte);
    encodeCharaRecord(v, shownRecord(*this));
}

// First step of readSlotSettings.
void TFrmMain::readPartySize()
{
    const int entry = partyEntryOf(slot()[slotfield::partySize]);
    if (entry < 0)
        return; // a slot that cannot be selected: keep the controls as they are
    const int members = entry + 1;
    cmbParty->setCurrentIndex(entry);
    for (int k = 1; k <= kPartyMemberCount; ++k)
        rdChara[static_cast<std::size_t>(k - 1)]->setEnabled(k <= members);
    if (currentChara > members) {
        // Nothing is stored here: the tab shows a member of another slot or
        // file. currentChara moves first, so the button's click handler finds
        // the member already selected and stores nothing.
        currentChara = 1;
        rdChara[0]->setChecked(true);
        menuCancel->setEnabled(false);
        readCharaRecord();
    }
}

// First step of writeSlotSettings.
void TFrmMain::writePartySize()
{
    std::uint8_t &stored = slot()[slotfield::partySize];
    stored = encodePartySize(stored, cmbParty->currentIndex());
}

void TFrmMain::rdCharaClick(QObject *sender)
{
    const int k = tagOf(sender);
    if (k == currentChara || k < 1 || k > kPartyMemberCount)
        return;
    const bool fileOpen = !openFileName.isEmpty();
    if (fileOpen)
        writeCharaRecord();
    currentChara = k;
    if (fileOpen)
        readCharaRecord();
    menuCancel->setEnabled(false);
}

void TFrmMain::cmbPartyClick()
{
    const int members = cmbParty->currentIndex() + 1;
    int checked = 0;
    for (int k = 1; k <= kPartyMemberCount; ++k) {
        QRadioButton *rd = rdChara[static_cast<std::size_t>(k - 1)];
        rd->setEnabled(k <= members);
        if (rd->isChecked())
            checked = k;
    }
    // Checking member 1 runs the member switch: the shown member is stored.
    if (checked > members)
        rdChara[0]->setChecked(true);
}

void TFrmMain::btnSetStatusClick(QObject *sender)
{
    const auto preset = statusPreset(tagOf(sender));
    for (int row = 1; row <= kStatusRowCount; ++row)
        sGrid1->setCell(kValueCol, row, QString::number(preset[static_cast<std::size_t>(row - 1)]));
}

void TFrmMain::cmbJutuClick(QObject *sender)
{
    auto *combo = qobject_cast<QComboBox *>(sender);
    if (!combo)
        return;
    const int row = tagOf(combo) + kSchoolRowOffset;
    if (combo->currentIndex() == kNoSchoolEntry)
        sGrid1->setCell(kValueCol, row, QStringLiteral("0"));
    else if (sGrid1->cell(kValueCol, row) == QStringLiteral("0"))
        sGrid1->setCell(kValueCol, row, QStringLiteral("1"));
}
