// SPDX-License-Identifier: GPL-3.0-or-later
#include "party/partypanel_ui.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "controls/designed_ui.h"
#include "controls/stringgrid_ui.h"
#include "gamedata/gamedata.h"
#include "gamedata/windowlists.h"
#include "grids/gridedits_ui.h"
#include "grids/gridrules.h"
#include "party/charrecord.h"

using namespace quorvane;
using namespace designed;

namespace {

constexpr int kValueCol = 1;                  // sGrid1 values, sGrid2 codes
constexpr int kNameCol = 2;                   // sGrid2 names
constexpr int kWeakestPreset = 1;             // statusPreset of "最 弱"; any other gives "最 強"
constexpr int kStrongestPreset = 2;

// sGrid1 row of a spell school's level: school 1 (cmbJutu1) row 12, school 2 row 13.
constexpr int schoolLevelRow(int school) { return 11 + school; }

// Name shown beside a code: items for the equipment rows 1..8, marked
// technique names for rows 9..24.
QString codeName(int row, int code)
{
    return u8(row < kFirstTechniqueCodeRow ? itemName(code) : techniqueName(code, true));
}


} // namespace

TPartyPanel::TPartyPanel(QWidget *page, EditSession &session, TGridEdits &grids) : m_session(session)
{
    m_grp1 = group(page, "grp1", 10, 7, 69, 46, QStringLiteral("パーティー"));
    m_cmbParty = combo(m_grp1, "cmbParty", 9, 16, 51,
                       {QStringLiteral("1人"), QStringLiteral("2人"), QStringLiteral("3人"), QStringLiteral("4人"),
                        QStringLiteral("5人"), QStringLiteral("6人")});
    m_grp2 = group(page, "grp2", 85, 7, 323, 46, QStringLiteral("変更キャラ"));
    for (int k = 1; k <= kPartyMemberCount; ++k) {
        auto *rd = new QRadioButton(QStringLiteral("%1番目").arg(k), m_grp2);
        const QByteArray name = "rdChara" + QByteArray::number(k);
        place(rd, name.constData(), 10 + 50 * (k - 1), 18, 50, 17);
        rd->setStyle(controlStyle());
        rd->setEnabled(false);
        m_rdChara[static_cast<std::size_t>(k - 1)] = rd;
    }
    m_rdChara[0]->setChecked(true);

    m_sGrid1 = grid(page, "sGrid1", 2, 14, 10, 62, 120, 242, {65, 49});
    m_btnSetStatus1 = button(page, "btnSetStatus1", 10, 312, 59, 23, QStringLiteral("最 弱"));
    m_btnSetStatus2 = button(page, "btnSetStatus2", 70, 312, 59, 23, QStringLiteral("最 強"));

    m_grp3 = group(page, "grp3", 137, 58, 271, 97, QStringLiteral("特性"));
    m_lblSt1 = label(m_grp3, "lblSt1", 12, 21, QStringLiteral("キャラの名前 :"));
    m_lblSt2 = label(m_grp3, "lblSt2", 12, 45, QStringLiteral("キャラの姿 :"));
    m_lblSt3 = label(m_grp3, "lblSt3", 12, 69, QStringLiteral("所持術名1・2 :"));
    m_cmbChara1 = combo(m_grp3, "cmbChara1", 94, 17, 167);
    m_cmbChara1->setMaxVisibleItems(20);
    m_cmbChara1->addItems(texts(charaNameEntries()));
    m_cmbChara2 = combo(m_grp3, "cmbChara2", 94, 41, 167);
    m_cmbChara2->setMaxVisibleItems(20);
    m_cmbChara2->addItems(texts(appearanceEntries()));
    m_cmbJutu1 = combo(m_grp3, "cmbJutu1", 94, 65, 82, texts(firstSchoolEntries()));
    m_cmbJutu2 = combo(m_grp3, "cmbJutu2", 179, 65, 82, texts(secondSchoolEntries()));

    m_sGrid2 = grid(page, "sGrid2", 3, 25, 137, 164, 271, 174, {65, 40, 143});

    connect(m_cmbParty, &QComboBox::activated, this, [this] { cmbPartyClick(); });
    for (int k = 1; k <= kPartyMemberCount; ++k)
        connect(m_rdChara[static_cast<std::size_t>(k - 1)], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                rdCharaClick(k);
        });
    connect(m_btnSetStatus1, &QPushButton::clicked, this, [this] { btnSetStatusClick(kWeakestPreset); });
    connect(m_btnSetStatus2, &QPushButton::clicked, this, [this] { btnSetStatusClick(kStrongestPreset); });
    connect(m_cmbJutu1, &QComboBox::activated, this, [this] { cmbJutuClick(1); });
    connect(m_cmbJutu2, &QComboBox::activated, this, [this] { cmbJutuClick(2); });
    grids.attach(m_sGrid1, 1);
    grids.attach(m_sGrid2, 2);
}

void TPartyPanel::readCharaRecord()
{
    const CharaView v = decodeCharaRecord(charaRecordAt(m_session.slot(), m_session.shownMember));
    m_cmbChara1->setCurrentIndex(v.nameEntry);
    m_cmbChara2->setCurrentIndex(v.appearanceEntry);
    m_cmbJutu1->setCurrentIndex(v.school1Entry);
    m_cmbJutu2->setCurrentIndex(v.school2Entry);
    for (int row = 1; row <= kStatusRowCount; ++row)
        m_sGrid1->setCell(kValueCol, row, QString::number(v.status[static_cast<std::size_t>(row - 1)]));
    for (int row = 1; row <= kCodeRowCount; ++row) {
        const int code = v.codes[static_cast<std::size_t>(row - 1)];
        m_sGrid2->setCell(kValueCol, row, u8(codeText(code)));
        m_sGrid2->setCell(kNameCol, row, codeName(row, code));
    }
}

void TPartyPanel::writeCharaRecord()
{
    CharaView v;
    v.nameEntry = m_cmbChara1->currentIndex();
    v.appearanceEntry = m_cmbChara2->currentIndex();
    v.school1Entry = m_cmbJutu1->currentIndex();
    v.school2Entry = m_cmbJutu2->currentIndex();
    for (int row = 1; row <= kStatusRowCount; ++row)
        v.status[static_cast<std::size_t>(row - 1)] = numberOfCell(m_sGrid1->cell(kValueCol, row).toStdString());
    for (int row = 1; row <= kCodeRowCount; ++row)
        v.codes[static_cast<std::size_t>(row - 1)] = codeOfCell(m_sGrid2->cell(kValueCol, row).toStdString());
    encodeCharaRecord(v, charaRecordAt(m_session.slot(), m_session.shownMember));
}

void TPartyPanel::readPartySize()
{
    const int entry = partyEntryOf(m_session.slot()[slotfield::partySize]);
    if (entry < 0)
        return; // a slot that cannot be selected: keep the controls as they are
    const int members = entry + 1;
    m_cmbParty->setCurrentIndex(entry);
    for (int k = 1; k <= kPartyMemberCount; ++k)
        m_rdChara[static_cast<std::size_t>(k - 1)]->setEnabled(k <= members);
    if (m_session.shownMember > members) {
        // Nothing is stored here: the page shows a member of another slot or
        // file. The shown member moves first, so the button's click handler
        // finds the member already selected and stores nothing.
        m_session.shownMember = 1;
        m_rdChara[0]->setChecked(true);
        emit cancelAvailable(false);
        readCharaRecord();
    }
}

void TPartyPanel::writePartySize()
{
    std::uint8_t &stored = m_session.slot()[slotfield::partySize];
    stored = encodePartySize(stored, m_cmbParty->currentIndex());
}

void TPartyPanel::rdCharaClick(int member)
{
    if (member == m_session.shownMember || member < 1 || member > kPartyMemberCount)
        return;
    const bool fileOpen = m_session.fileOpen();
    if (fileOpen)
        writeCharaRecord();
    m_session.shownMember = member;
    if (fileOpen)
        readCharaRecord();
    emit cancelAvailable(false);
}

void TPartyPanel::cmbPartyClick()
{
    const int members = m_cmbParty->currentIndex() + 1;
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

void TPartyPanel::btnSetStatusClick(int preset)
{
    const auto values = statusPreset(preset);
    for (int row = 1; row <= kStatusRowCount; ++row)
        m_sGrid1->setCell(kValueCol, row, QString::number(values[static_cast<std::size_t>(row - 1)]));
}

void TPartyPanel::cmbJutuClick(int school)
{
    QComboBox *combo = school == 1 ? m_cmbJutu1 : m_cmbJutu2;
    const int row = schoolLevelRow(school);
    if (combo->currentIndex() == kNoSchoolEntry)
        m_sGrid1->setCell(kValueCol, row, QStringLiteral("0"));
    else if (m_sGrid1->cell(kValueCol, row) == QStringLiteral("0"))
        m_sGrid1->setCell(kValueCol, row, QStringLiteral("1"));
}

void TPartyPanel::menuCopyClick()
{
    if (!m_session.fileOpen())
        return;
    writeCharaRecord();
    m_session.copySource = m_session.shownMember;
    emit cancelAvailable(false);
    emit pasteAvailable(true);
}

void TPartyPanel::menuPasteClick()
{
    if (!m_session.fileOpen())
        return;
    // The selection (button and shown member) keeps naming the target member.
    const int target = m_session.shownMember;
    m_session.shownMember = m_session.copySource;
    readCharaRecord();
    m_session.shownMember = target;
    emit cancelAvailable(true);
}

void TPartyPanel::menuCancelClick()
{
    if (!m_session.fileOpen())
        return;
    readCharaRecord();
    emit cancelAvailable(false);
}

void TPartyPanel::resetToEmpty()
{
    QWidget *needFile[] = {m_cmbParty, m_btnSetStatus1, m_btnSetStatus2};
    for (QWidget *w : needFile)
        w->setEnabled(false);
    for (QRadioButton *rd : m_rdChara)
        rd->setEnabled(false);
    m_rdChara[0]->setChecked(true);
    for (QComboBox *c : {m_cmbParty, m_cmbChara1, m_cmbChara2, m_cmbJutu1, m_cmbJutu2})
        c->setCurrentIndex(0);
    // Name columns take what the vertical scroll bar leaves.
    const int w = m_sGrid2->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_sGrid2);
    m_sGrid2->setColWidth(1, 40);
    m_sGrid2->setColWidth(2, 158 - w);
    // Column headers, row labels and empty values.
    m_sGrid1->setCell(1, 0, QStringLiteral("値"));
    m_sGrid2->setCell(1, 0, QStringLiteral("Code"));
    m_sGrid2->setCell(2, 0, QStringLiteral("装備武具・技・術名"));
    const auto status = statusRowLabels();
    for (int r = 1; r <= kStatusRowCount; ++r) {
        m_sGrid1->setCell(0, r, QStringLiteral(" ") + u8(status[static_cast<std::size_t>(r - 1)]));
        m_sGrid1->setCell(1, r, QStringLiteral("0"));
    }
    for (int r = 1; r <= kCodeRowCount; ++r) {
        m_sGrid2->setCell(0, r, QStringLiteral(" ") + u8(codeRowLabel(r)));
        m_sGrid2->setCell(1, r, u8(kEmptyCodeText));
        m_sGrid2->setCell(2, r, u8(kNoName));
    }
}

void TPartyPanel::enableForFile()
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_cmbParty, m_btnSetStatus1, m_btnSetStatus2})
        w->setEnabled(true);
}

void TPartyPanel::setAccessibleNames()
{
    // Qt on Linux announces a combo box by its value and takes its label
    // from the relations: a buddy label beside it or the group around it.
    m_lblSt1->setBuddy(m_cmbChara1);
    m_lblSt2->setBuddy(m_cmbChara2);
    m_lblSt3->setBuddy(m_cmbJutu1);
    m_cmbParty->setAccessibleName(plainCaption(m_grp1->title()));
    m_cmbChara1->setAccessibleName(plainCaption(m_lblSt1->text()));
    m_cmbChara2->setAccessibleName(plainCaption(m_lblSt2->text()));
    // "所持術名1・2" labels both school boxes: "所持術名1" and "所持術名2".
    const QString schools = plainCaption(m_lblSt3->text());
    const qsizetype dot = schools.indexOf(u'・');
    m_cmbJutu1->setAccessibleName(schools.left(dot));
    m_cmbJutu2->setAccessibleName(schools.left(dot - 1) + schools.mid(dot + 1));
    m_sGrid1->setAccessibleName(QStringLiteral("ステータス"));
    m_sGrid2->setAccessibleName(QStringLiteral("装備武具・技・術名"));
}
