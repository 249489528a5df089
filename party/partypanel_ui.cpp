// SPDX-License-Identifier: GPL-3.0-or-later
#include "party/partypanel_ui.h"

#include <QAction>
#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "controls/accessible_ui.h"
#include "controls/changes_ui.h"
#include "controls/designed_ui.h"
#include "controls/stringgrid_ui.h"
#include "gamedata/gamedata.h"
#include "gamedata/showntexts_ui.h"
#include "gamedata/windowlists.h"
#include "grids/gridedits_ui.h"
#include "party/charrecord.h"
#include "party/partygrids.h"

using namespace quorvane;
using namespace designed;

namespace {

// statusPreset gives 1 in every row for preset 1; kStrongestPreset is just some other value, for
// which it gives each row's limit.
constexpr int kWeakestPreset = 1; // statusPreset of "最 弱"; any other gives "最 強"
constexpr int kStrongestPreset = 2;

// The grids' fixed cells as gamedata/windowlists writes them, marked here
// for the catalogue: the status rows and the code rows' kinds.
[[maybe_unused]] constexpr const char *kStatusRowTexts[] = {
    QT_TRANSLATE_NOOP("TPartyPanel", "HP"),     QT_TRANSLATE_NOOP("TPartyPanel", "現在LP"),
    QT_TRANSLATE_NOOP("TPartyPanel", "現在WP"), QT_TRANSLATE_NOOP("TPartyPanel", "最大WP"),
    QT_TRANSLATE_NOOP("TPartyPanel", "現在JP"), QT_TRANSLATE_NOOP("TPartyPanel", "最大JP"),
    QT_TRANSLATE_NOOP("TPartyPanel", "剣LV"),   QT_TRANSLATE_NOOP("TPartyPanel", "斧LV"),
    QT_TRANSLATE_NOOP("TPartyPanel", "槍LV"),   QT_TRANSLATE_NOOP("TPartyPanel", "弓LV"),
    QT_TRANSLATE_NOOP("TPartyPanel", "体術LV"), QT_TRANSLATE_NOOP("TPartyPanel", "術1LV"),
    QT_TRANSLATE_NOOP("TPartyPanel", "術2LV"),
};

// Status row 1..13's label in the window's language.
QString statusRowText(int row)
{
    // Takes the label from statusRowLabels and translates it in the same context that the
    // kStatusRowTexts entries register; row - 1 indexes unchecked, so row must be 1..13.
    return QCoreApplication::translate("TPartyPanel", statusRowLabels()[static_cast<std::size_t>(row - 1)].data());
}

// Code row 1..24's label in the window's language: its kind, numbered
// within the kind (weapons, armour, techniques, spells, as the record
// stores them).
QString codeRowText(int row)
{
    struct Kind {
        int firstRow;
        const char *text;
    };
    // With four weapon slots, armour starts at row 5; with eight techniques, spells start at row 9
    // + 8 = 17.
    constexpr int armour = 1 + static_cast<int>(charfield::weapons.length);
    constexpr int spells = kFirstTechniqueCodeRow + static_cast<int>(charfield::techniques.length);
    // Listed from the last kind back, so the first entry whose firstRow is at or below row wins:
    // row 12 skips spells (17), matches techniques (9) and reads 技名(4).
    constexpr Kind kinds[] = {{spells, QT_TRANSLATE_NOOP("TPartyPanel", "術名(%1)")},
                              {kFirstTechniqueCodeRow, QT_TRANSLATE_NOOP("TPartyPanel", "技名(%1)")},
                              {armour, QT_TRANSLATE_NOOP("TPartyPanel", "防具(%1)")},
                              {1, QT_TRANSLATE_NOOP("TPartyPanel", "武器(%1)")}};
    for (const Kind &k : kinds)
        if (row >= k.firstRow)
            return QCoreApplication::translate("TPartyPanel", k.text).arg(row - k.firstRow + 1);
    return {};
}

} // namespace

// Offers six sizes, 1人 to 6人, with entry = members - 1; activated fires only on a user's choice,
// so setCurrentIndex in showSlot and resetToEmpty reports no choice.
TPartySizePanel::TPartySizePanel(QWidget *page) : QGroupBox(tr("パーティー"), page)
{
    place(this, "grp1", 10, 7, 69, 46);
    QStringList sizes;
    for (int members = 1; members <= kPartyMemberCount; ++members)
        sizes << tr("%n人", nullptr, members);
    m_cmbParty = combo(this, "cmbParty", 9, 16, 51, sizes);
    connect(m_cmbParty, &QComboBox::activated, this, [this] { cmbPartyClick(); });
}

// A stored 7 selects 1人, and a byte outside 1..7 leaves the combo as it was and emits nothing;
// otherwise sizeShown tells TPartyPanel how many member buttons to enable.
void TPartySizePanel::showSlot(ConstSlotBytes slot)
{
    const int entry = partyEntryOf(slot[slotlayout::partySize.offset]);
    if (entry < 0)
        return; // a slot that cannot be selected: keep the controls as they are
    m_cmbParty->setCurrentIndex(entry);
    emit sizeShown(entry + 1);
}

// encodePartySize keeps a stored 7 while 1人 is selected and keeps the old byte when no entry is
// selected, so storing an unchanged slot leaves the byte as it was.
void TPartySizePanel::collectSlot(SlotBytes slot)
{
    std::uint8_t &stored = slot[slotlayout::partySize.offset];
    stored = encodePartySize(stored, m_cmbParty->currentIndex());
}

// Reached only by a user choice; TPartyPanel::partySizeChosen may switch the shown member from it.
void TPartySizePanel::cmbPartyClick() { emit sizeChosen(m_cmbParty->currentIndex() + 1); }

void TPartySizePanel::resetToEmpty()
{
    m_cmbParty->setEnabled(false);
    m_cmbParty->setCurrentIndex(0);
}

void TPartySizePanel::enableForFile() { m_cmbParty->setEnabled(true); }

void TPartySizePanel::setAccessibleNames() { m_cmbParty->setAccessibleName(plainCaption(title())); }

// Builds the status page and wires each control to its handler; the size panel reports sizes, and
// the three Edit menu actions drive the clipboard.
TPartyPanel::TPartyPanel(QWidget *page, SelectedSlot &slot, TGridEdits &grids, TPartySizePanel &size,
                         TCharaCommands commands)
    : TPagePanel(page), m_slot(slot), m_commands(commands)
{
    setObjectName(QStringLiteral("partyPanel"));
    m_grp2 = group(this, "grp2", 85, 7, 323, 46, tr("変更キャラ"));
    // Six buttons 50 pixels apart, all disabled until partySizeShown enables the first ones for
    // the slot's party size.
    for (int k = 1; k <= kPartyMemberCount; ++k) {
        auto *rd = new QRadioButton(tr("%1番目").arg(k), m_grp2);
        const QByteArray name = "rdChara" + QByteArray::number(k);
        place(rd, name.constData(), 10 + 50 * (k - 1), 18, 50, 17);
        rd->setStyle(controlStyle());
        rd->setEnabled(false);
        m_rdChara[static_cast<std::size_t>(k - 1)] = rd;
    }
    // Checked before the toggled connections below exist, so this runs no member switch.
    m_rdChara[0]->setChecked(true);

    const GridDescription &status = statusGrid();
    // One row more than the status rows: row 0 holds the column header, rows 1..13 the values.
    m_sGrid1 = grid(this, "sGrid1", status.columnCount(), kStatusRowCount + 1, 10, 62, 120, 242, {status.widths[0]});
    m_btnSetStatus1 = button(this, "btnSetStatus1", 10, 312, 59, 23, tr("最 弱"));
    m_btnSetStatus2 = button(this, "btnSetStatus2", 70, 312, 59, 23, tr("最 強"));

    m_grp3 = group(this, "grp3", 137, 58, 271, 97, tr("特性"));
    m_lblSt1 = label(m_grp3, "lblSt1", 12, 21, tr("キャラの名前 :"));
    m_lblSt2 = label(m_grp3, "lblSt2", 12, 45, tr("キャラの姿 :"));
    m_lblSt3 = label(m_grp3, "lblSt3", 12, 69, tr("所持術名1・2 :"));
    m_cmbChara1 = combo(m_grp3, "cmbChara1", 94, 17, 167);
    m_cmbChara1->setMaxVisibleItems(20);
    m_cmbChara1->addItems(texts(charaNameEntries()));
    m_cmbChara2 = combo(m_grp3, "cmbChara2", 94, 41, 167);
    m_cmbChara2->setMaxVisibleItems(20);
    m_cmbChara2->addItems(texts(appearanceEntries()));
    m_cmbJutu1 = combo(m_grp3, "cmbJutu1", 94, 65, 82, texts(firstSchoolEntries()));
    m_cmbJutu2 = combo(m_grp3, "cmbJutu2", 179, 65, 82, texts(secondSchoolEntries()));

    const GridDescription &equipment = equipmentGrid();
    m_sGrid2 = grid(this, "sGrid2", equipment.columnCount(), kCodeRowCount + 1, 137, 164, 271, 174,
                    {equipment.widths[0]});
    coverControls();

    // Auto-exclusive buttons emit toggled twice per click, false for the old one and true for the
    // new; only the true one switches, so each click stores and shows once.
    for (int k = 1; k <= kPartyMemberCount; ++k)
        connect(m_rdChara[static_cast<std::size_t>(k - 1)], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                rdCharaClick(k);
        });
    connect(m_btnSetStatus1, &QPushButton::clicked, this, [this] { btnSetStatusClick(kWeakestPreset); });
    connect(m_btnSetStatus2, &QPushButton::clicked, this, [this] { btnSetStatusClick(kStrongestPreset); });
    // activated fires only on a user's choice, so readCharaRecord setting these boxes leaves the
    // level cells alone.
    connect(m_cmbJutu1, &QComboBox::activated, this, [this] { cmbJutuClick(1); });
    connect(m_cmbJutu2, &QComboBox::activated, this, [this] { cmbJutuClick(2); });
    connect(&size, &TPartySizePanel::sizeShown, this, [this](int members) { partySizeShown(members); });
    connect(&size, &TPartySizePanel::sizeChosen, this, [this](int members) { partySizeChosen(members); });
    connect(m_commands.cancel, &QAction::triggered, this, [this] { menuCancelClick(); });
    connect(m_commands.copy, &QAction::triggered, this, [this] { menuCopyClick(); });
    connect(m_commands.paste, &QAction::triggered, this, [this] { menuPasteClick(); });
    grids.attach(m_sGrid1, status);
    grids.attach(m_sGrid2, equipment);
}

void TPartyPanel::showSlot(ConstSlotBytes slot) { readCharaRecord(slot, m_shownMember); }

void TPartyPanel::collectSlot(SlotBytes slot) { writeCharaRecord(slot, m_shownMember); }

// Fills the combos and grids from any member's record without changing m_shownMember;
// menuPasteClick relies on that to show the copy source. Values above a row's limit arrive already
// capped.
void TPartyPanel::readCharaRecord(ConstSlotBytes slot, int member)
{
    const CharaView v = decodeCharaRecord(charaRecordAt(slot, member));
    m_cmbChara1->setCurrentIndex(v.nameEntry);
    m_cmbChara2->setCurrentIndex(v.appearanceEntry);
    m_cmbJutu1->setCurrentIndex(v.school1Entry);
    m_cmbJutu2->setCurrentIndex(v.school2Entry);
    const GridDescription &status = statusGrid();
    const GridDescription &equipment = equipmentGrid();
    for (int row = 1; row <= kStatusRowCount; ++row)
        m_sGrid1->setCell(1, row, u8(gridCellText(status, 1, statusValue(v.status, row))));
    for (int row = 1; row <= kCodeRowCount; ++row) {
        const int code = v.codes[static_cast<std::size_t>(row - 1)];
        // An empty code (255) shows as the empty-code text; the name follows from the row through
        // the equipment description: items for rows 1..8, techniques after.
        m_sGrid2->setCell(equipment.codeColumn(), row, u8(codeText(code)));
        m_sGrid2->setCell(equipment.nameColumn(), row, shownGameText(gridNameOf(equipment, row, code)));
    }
}

// Gathers the controls into a view and stores it over the member's old record, so bytes 15..16 and
// the high bits of byte 9 survive; values wrap modulo 256, HP modulo 65536.
void TPartyPanel::writeCharaRecord(SlotBytes slot, int member)
{
    CharaView v;
    v.nameEntry = m_cmbChara1->currentIndex();
    v.appearanceEntry = m_cmbChara2->currentIndex();
    v.school1Entry = m_cmbJutu1->currentIndex();
    v.school2Entry = m_cmbJutu2->currentIndex();
    for (int row = 1; row <= kStatusRowCount; ++row)
        statusValue(v.status, row) = numberOfCell(m_sGrid1->cell(1, row).toStdString());
    const int codeCol = equipmentGrid().codeColumn();
    for (int row = 1; row <= kCodeRowCount; ++row)
        v.codes[static_cast<std::size_t>(row - 1)] = codeOfCell(m_sGrid2->cell(codeCol, row).toStdString());
    encodeCharaRecord(v, charaRecordAt(slot, member));
}

// Runs after the size panel shows a slot's size: only buttons 1..members stay enabled, so with 4
// members buttons 5 and 6 are disabled.
void TPartyPanel::partySizeShown(int members)
{
    for (int k = 1; k <= kPartyMemberCount; ++k)
        m_rdChara[static_cast<std::size_t>(k - 1)]->setEnabled(k <= members);
    if (m_shownMember > members) {
        // Nothing is stored here: the page shows a member of another slot or
        // file. The shown member moves first, so the button's click handler
        // finds the member already selected and stores nothing.
        m_shownMember = 1;
        m_rdChara[0]->setChecked(true);
        // The record just read replaces any pasted values, so there is nothing to undo.
        m_commands.cancel->setEnabled(false);
        readCharaRecord(m_slot.slot(), m_shownMember);
    }
}

// Runs on the user's choice of size. With member 5 checked and 3 chosen, buttons 4..6 go disabled
// and member 1 is checked, which stores member 5 and shows member 1.
void TPartyPanel::partySizeChosen(int members)
{
    int checked = 0;
    for (int k = 1; k <= kPartyMemberCount; ++k) {
        QRadioButton *rd = m_rdChara[static_cast<std::size_t>(k - 1)];
        rd->setEnabled(k <= members);
        if (rd->isChecked())
            checked = k;
    }
    // Checking member 1 runs the member switch: the shown member is stored.
    if (checked > members)
        m_rdChara[0]->setChecked(true);
}

// Stores before m_shownMember moves, so the controls' values land in the member they were read
// from. Without an open file only the selection moves. Rechecking the shown member does nothing.
void TPartyPanel::rdCharaClick(int member)
{
    if (member == m_shownMember || member < 1 || member > kPartyMemberCount)
        return;
    const bool fileOpen = m_slot.fileOpen();
    if (fileOpen)
        writeCharaRecord(m_slot.slot(), m_shownMember);
    m_shownMember = member;
    if (fileOpen)
        readCharaRecord(m_slot.slot(), m_shownMember);
    // Pasted values were stored into the old member above; Undo no longer applies to them.
    m_commands.cancel->setEnabled(false);
}

// Only fills the status cells; the record changes at the next store. Preset 1 puts 1 in all 13
// rows.
void TPartyPanel::btnSetStatusClick(int preset)
{
    const auto values = statusPreset(preset);
    for (int row = 1; row <= kStatusRowCount; ++row)
        m_sGrid1->setCell(1, row, QString::number(statusValue(values, row)));
}

// Keeps school and level consistent: choosing none sets the level row (12 or 13) to 0, choosing a
// school over a level of 0 sets it to 1, and any other level, say 7, stays.
void TPartyPanel::cmbJutuClick(int school)
{
    QComboBox *combo = school == 1 ? m_cmbJutu1 : m_cmbJutu2;
    const int row = schoolLevelRow(school);
    if (combo->currentIndex() == kNoSchoolEntry)
        m_sGrid1->setCell(1, row, QStringLiteral("0"));
    else if (m_sGrid1->cell(1, row) == QStringLiteral("0"))
        m_sGrid1->setCell(1, row, QStringLiteral("1"));
}

// Stores the shown member first so its record holds what the page shows, then remembers only its
// number; a later paste reads whatever that record holds then.
void TPartyPanel::menuCopyClick()
{
    if (!m_slot.fileOpen())
        return;
    writeCharaRecord(m_slot.slot(), m_shownMember);
    m_copySource = m_shownMember;
    m_commands.cancel->setEnabled(false);
    m_commands.paste->setEnabled(true);
}

// Shows the copy source's record while m_shownMember still names the target, so the pasted values
// reach the target at its next store, such as a member switch or collectSlot.
void TPartyPanel::menuPasteClick()
{
    if (!m_slot.fileOpen())
        return;
    // The selection (button and shown member) keeps naming the target member.
    readCharaRecord(m_slot.slot(), m_copySource);
    m_commands.cancel->setEnabled(true);
}

// Rereads the shown member's stored record, dropping pasted or edited values not yet stored.
void TPartyPanel::menuCancelClick()
{
    if (!m_slot.fileOpen())
        return;
    readCharaRecord(m_slot.slot(), m_shownMember);
    m_commands.cancel->setEnabled(false);
}

void TPartyPanel::resetToEmpty()
{
    // The selection first, so that checking member 1 below stores nothing.
    m_shownMember = 1;
    m_copySource = 1;
    for (QAction *a : {m_commands.cancel, m_commands.copy, m_commands.paste})
        a->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{m_btnSetStatus1, m_btnSetStatus2})
        w->setEnabled(false);
    for (QRadioButton *rd : m_rdChara)
        rd->setEnabled(false);
    // If another member was checked, toggled runs rdCharaClick(1), which returns at once since
    // member 1 is already shown.
    m_rdChara[0]->setChecked(true);
    for (QComboBox *c : {m_cmbChara1, m_cmbChara2, m_cmbJutu1, m_cmbJutu2})
        c->setCurrentIndex(0);
    // Column headers, row labels and empty values.
    const GridDescription &equipment = equipmentGrid();
    m_sGrid1->setCell(1, 0, tr("値"));
    m_sGrid2->setCell(equipment.codeColumn(), 0, tr("Code"));
    m_sGrid2->setCell(equipment.nameColumn(), 0, tr("装備武具・技・術名"));
    for (int r = 1; r <= kStatusRowCount; ++r) {
        m_sGrid1->setCell(0, r, QStringLiteral(" ") + statusRowText(r));
        m_sGrid1->setCell(1, r, QStringLiteral("0"));
    }
    for (int r = 1; r <= kCodeRowCount; ++r) {
        m_sGrid2->setCell(0, r, QStringLiteral(" ") + codeRowText(r));
        m_sGrid2->setCell(equipment.codeColumn(), r, u8(kEmptyCodeText));
        m_sGrid2->setCell(equipment.nameColumn(), r, shownGameText(kNoName));
    }
}

// Paste stays disabled until menuCopyClick names a copy source.
void TPartyPanel::enableForFile()
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_btnSetStatus1, m_btnSetStatus2})
        w->setEnabled(true);
    m_commands.copy->setEnabled(true);
    m_commands.paste->setEnabled(false);
}

void TPartyPanel::setAccessibleNames()
{
    // Qt on Linux announces a combo box by its value and takes its label
    // from the relations: a buddy label beside it or the group around it.
    m_lblSt1->setBuddy(m_cmbChara1);
    m_lblSt2->setBuddy(m_cmbChara2);
    m_lblSt3->setBuddy(m_cmbJutu1);
    m_cmbChara1->setAccessibleName(plainCaption(m_lblSt1->text()));
    m_cmbChara2->setAccessibleName(plainCaption(m_lblSt2->text()));
    // "所持術名1・2" labels both school boxes: "所持術名1" and "所持術名2".
    m_cmbJutu1->setAccessibleName(tr("所持術名%1").arg(1));
    m_cmbJutu2->setAccessibleName(tr("所持術名%1").arg(2));
    // The second box also names lblSt3, the label it shares with the first, without being its
    // buddy.
    accessible::alsoLabelledBy(m_cmbJutu2, m_lblSt3);
    m_sGrid1->setAccessibleName(tr("ステータス"));
    m_sGrid2->setAccessibleName(tr("装備武具・技・術名"));
}

// Lists the party size change as the combo would show each byte, or the raw number for a byte
// outside 1..7, such as 0.
void TPartySizePanel::describeChanges(TChangeList &changes) const
{
    const auto shown = [this](std::uint8_t stored) {
        const int entry = partyEntryOf(stored);
        return entry < 0 ? QString::number(stored) : m_cmbParty->itemText(entry);
    };
    const std::size_t at = slotlayout::partySize.offset;
    changes.value(plainCaption(title()), shown(changes.before()[at]), shown(changes.after()[at]), slotlayout::partySize);
}

// For each member whose 41-byte record differs, decodes both versions and reports every field with
// its slot byte range, labelled by the member's button text, such as 2番目.
void TPartyPanel::describeChanges(TChangeList &changes) const
{
    const GridDescription &equipment = equipmentGrid();
    for (int member = 1; member <= kPartyMemberCount; ++member) {
        if (!changes.differs({charaRecordOffset(member), kCharaRecordSize}))
            continue;
        const CharaView a = decodeCharaRecord(charaRecordAt(changes.before(), member));
        const CharaView b = decodeCharaRecord(charaRecordAt(changes.after(), member));
        const QString who = m_rdChara[static_cast<std::size_t>(member - 1)]->text() + u' ';
        // Moves a record field to slot bytes: member 2's HP, record bytes 2..3, lies at
        // charaRecordOffset(2) + 2.
        const auto inSlot = [member](RecordField f) {
            return slotlayout::Range{charaRecordOffset(member) + f.offset, f.length};
        };
        const auto entry = [](const QComboBox *box, int index) { return box->itemText(index); };
        changes.value(who + m_cmbChara1->accessibleName(), entry(m_cmbChara1, a.nameEntry),
                      entry(m_cmbChara1, b.nameEntry), inSlot(charfield::nameIndex));
        changes.value(who + m_cmbChara2->accessibleName(), entry(m_cmbChara2, a.appearanceEntry),
                      entry(m_cmbChara2, b.appearanceEntry), inSlot(charfield::appearance));
        // Status values compare as shown, capped at each row's limit by decodeCharaRecord.
        for (int row = 1; row <= kStatusRowCount; ++row) {
            changes.value(who + statusRowText(row), QString::number(statusValue(a.status, row)),
                          QString::number(statusValue(b.status, row)), inSlot(statusRowField(row)));
            // A school shares its byte with its level.
            if (row == schoolLevelRow(1))
                changes.value(who + m_cmbJutu1->accessibleName(), entry(m_cmbJutu1, a.school1Entry),
                              entry(m_cmbJutu1, b.school1Entry), inSlot(statusRowField(row)));
            if (row == schoolLevelRow(2))
                changes.value(who + m_cmbJutu2->accessibleName(), entry(m_cmbJutu2, a.school2Entry),
                              entry(m_cmbJutu2, b.school2Entry), inSlot(statusRowField(row)));
        }
        for (int row = 1; row <= kCodeRowCount; ++row) {
            const auto i = static_cast<std::size_t>(row - 1);
            const auto shown = [&](int code) {
                return u8(codeText(code)) + u' ' + shownGameText(gridNameOf(equipment, row, code));
            };
            changes.value(who + codeRowText(row), shown(a.codes[i]), shown(b.codes[i]), inSlot(codeRowField(row)));
        }
    }
}
