// SPDX-License-Identifier: GPL-3.0-or-later
// The status tab and the character clipboard, driven with real events on the
// real window: what a record shows, what a store writes back, the member
// switch, the party size, presets, spell-school combos, copy, paste and undo.
#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/language_ui.h"
#include "controls/stringgrid_ui.h"
#include "gamedata/gamedata.h"
#include "party/charrecord.h"
#include "uitestsupport.h"

using namespace quorvane;

namespace {

using Record = std::array<std::uint8_t, kCharaRecordSize>;


// What member n of a slot shows: distinct per slot and member, every value
// within its cell's limit, so a store writes the record back unchanged.
CharaView memberView(int slot, int n)
{
    const int k = 6 * slot + n;
    CharaView v;
    v.nameEntry = 20 + k;
    v.appearanceEntry = 40 + k;
    v.status = {300 + k, 10 + k, 50 + k, 60 + k, 70 + k, 80 + k, k, k + 1, k + 2, k + 3, k + 4, 10 + k, 20 + k};
    v.school1Entry = 1 + k % 4;
    v.school2Entry = 1 + k % 2;
    v.codes.fill(255);
    v.codes[0] = k;         // weapon 1
    v.codes[5] = 100 + k;   // armour 2
    v.codes[8] = 215 + k;   // technique 1, 222..233: names with the mark
    v.codes[23] = 50 + k;   // spell 8
    return v;
}

// The record of memberView, with its own marks in the bytes the tab never
// shows (bytes 15..16, bits 6..7 of byte 9).
Record memberRecord(int slot, int n)
{
    Record r{};
    r[9] = static_cast<std::uint8_t>((n % 4) << 6);
    r[15] = static_cast<std::uint8_t>(0xA0 + n);
    r[16] = static_cast<std::uint8_t>(0x50 + slot);
    encodeCharaRecord(memberView(slot, n), r);
    return r;
}

void putRecord(QByteArray &file, int slot, int n, const Record &r)
{
    const int at = kSlotFileOffset[slot - 1] + static_cast<int>(charaRecordOffset(n));
    for (std::size_t i = 0; i < r.size(); ++i)
        file[at + static_cast<int>(i)] = static_cast<char>(r[i]);
}

// Slots 1 and 2 valid, each with six known members and the given party size.
QByteArray partyFile(int partySize1 = 6, int partySize2 = 6)
{
    QByteArray file = makeSaveBytes({1, 2});
    for (int slot = 1; slot <= 2; ++slot)
        for (int n = 1; n <= 6; ++n)
            putRecord(file, slot, n, memberRecord(slot, n));
    file[kSlotFileOffset[0] + 272] = static_cast<char>(partySize1);
    file[kSlotFileOffset[1] + 272] = static_cast<char>(partySize2);
    return file;
}

Record recordIn(TFrmMain &w, int slot, int n)
{
    const auto r = charaRecordAt(slotAt(saveImage(w), slotBaseOf(slot)), n);
    Record out{};
    std::copy(r.begin(), r.end(), out.begin());
    return out;
}

Record recordInFile(const QByteArray &file, int slot, int n)
{
    Record out{};
    const int at = kSlotFileOffset[slot - 1] + static_cast<int>(charaRecordOffset(n));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::uint8_t>(file[at + static_cast<int>(i)]);
    return out;
}

// The status tab shows exactly the values of `v`.
void expectShows(TFrmMain &w, const CharaView &v)
{
    QCOMPARE(control<QComboBox>(w, "cmbChara1")->currentIndex(), v.nameEntry);
    QCOMPARE(control<QComboBox>(w, "cmbChara2")->currentIndex(), v.appearanceEntry);
    QCOMPARE(control<QComboBox>(w, "cmbJutu1")->currentIndex(), v.school1Entry);
    QCOMPARE(control<QComboBox>(w, "cmbJutu2")->currentIndex(), v.school2Entry);
    for (int row = 1; row <= kStatusRowCount; ++row)
        QCOMPARE(sGrid(w, 1)->cell(1, row), QString::number(statusValue(v.status, row)));
    for (int row = 1; row <= kCodeRowCount; ++row) {
        const int code = v.codes[static_cast<std::size_t>(row - 1)];
        QCOMPARE(sGrid(w, 2)->cell(1, row), code == 255 ? QStringLiteral("-") : QString::number(code));
        const std::string_view name = row <= 8 ? itemName(code) : techniqueName(code, true);
        QCOMPARE(sGrid(w, 2)->cell(2, row), u8(name));
    }
}

void clickMember(TFrmMain &w, int n)
{
    QTest::mouseClick(rdChara(w, n), Qt::LeftButton);
}

// A choice in a closed combo box with the keyboard, as the user makes it.
void chooseWithKey(QComboBox *combo, Qt::Key key)
{
    combo->setFocus();
    QTest::keyClick(combo, key);
}

// A choice from the open list: arrow keys to the entry, then Enter.
void chooseEntry(QComboBox *combo, int entry)
{
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    const Qt::Key step = entry > view->currentIndex().row() ? Qt::Key_Down : Qt::Key_Up;
    for (int guard = 0; view->currentIndex().row() != entry && guard < 256; ++guard)
        QTest::keyClick(view, step);
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(combo->currentIndex(), entry);
}

void press(TFrmMain &w, Qt::Key key) { QTest::keyClick(&w, key, Qt::ControlModifier); }

// Whether `text` holds kana, kanji or full-width forms.
bool hasJapanese(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF) || (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF);
    });
}

} // namespace

class PartyTest : public QObject {
    Q_OBJECT

private slots:
    void recordIsShownAtItsLimitsAndStoredBack()
    {
        QByteArray file = partyFile();
        Record r = memberRecord(1, 1);
        r[0] = 3;                     // name index 3: a stored LP 128 goes back as 0
        r[1] = 200;                   // appearance beyond the list
        r[2] = 0xDC;                  // HP 1500
        r[3] = 0x05;
        r[4] = 128;
        r[9] = 0xC5;                  // sword level 5 with both high bits set
        r[13] = 0x00;                 // level 0: no first school, whatever the bits
        r[14] = 0x85;                 // bit 6 clear: "太陽術", level 5
        putRecord(file, 1, 1, r);
        Record r2 = memberRecord(1, 2);
        r2[0] = 8;                    // name index 8 keeps its LP 128
        r2[4] = 128;
        putRecord(file, 1, 2, r2);
        WindowOnFile opened("limits.srm", file);
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;

        QCOMPARE(sGrid(w, 1)->cell(1, 1), QStringLiteral("999"));
        QCOMPARE(sGrid(w, 1)->cell(1, 2), QStringLiteral("0"));
        QCOMPARE(sGrid(w, 1)->cell(1, 7), QStringLiteral("5"));
        QCOMPARE(control<QComboBox>(w, "cmbChara2")->currentText(), QStringLiteral("160 : 不明"));
        QCOMPARE(control<QComboBox>(w, "cmbJutu1")->currentText(), QStringLiteral("（なし）"));
        QCOMPARE(sGrid(w, 1)->cell(1, 12), QStringLiteral("0"));
        QCOMPARE(control<QComboBox>(w, "cmbJutu2")->currentText(), QStringLiteral("太陽術"));
        QCOMPARE(sGrid(w, 1)->cell(1, 13), QStringLiteral("5"));

        clickMember(w, 2);
        QCOMPARE(shownMember(w), 2);
        QCOMPARE(sGrid(w, 1)->cell(1, 2), QStringLiteral("0"));
        clickMember(w, 1);
        const Record stored1 = recordIn(w, 1, 1);
        QCOMPARE(int(stored1[2]), 0xE7);
        QCOMPARE(int(stored1[3]), 0x03);
        QCOMPARE(int(stored1[1]), 200);
        QCOMPARE(int(stored1[4]), 0);
        QCOMPARE(int(stored1[9]), 0xC5);
        QCOMPARE(int(stored1[13]), 0xC0);
        QCOMPARE(int(stored1[14]), 0x05);
        QCOMPARE(int(stored1[15]), int(r[15]));
        QCOMPARE(control<QComboBox>(w, "cmbChara2")->currentIndex(), kUnknownAppearanceEntry);
        QCOMPARE(recordIn(w, 1, 2), r2); // LP 128 of name 8 stays, nothing else moved

        // The tab fills every cell, names included, from the record.
        clickMember(w, 3);
        expectShows(w, memberView(1, 3));
    }

    void memberSwitchStoresTheEditedMember()
    {
        WindowOnFile opened("switch.srm", partyFile());
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        clickMember(w, 3);
        expectShows(w, memberView(1, 3));
        QVERIFY(rdChara(w, 3)->isChecked());

        chooseEntry(control<QComboBox>(w, "cmbChara1"), 77);
        keyinput::typeIntoCell(sGrid(w, 1), 1, 7, QStringLiteral("75"));
        clickMember(w, 2);
        expectShows(w, memberView(1, 2));
        Record expected = memberRecord(1, 3);
        expected[0] = 77;
        expected[9] = static_cast<std::uint8_t>((expected[9] & 0xC0) | 50); // typed 75, cut to 50
        QCOMPARE(recordIn(w, 1, 3), expected);
        QCOMPARE(recordIn(w, 1, 2), memberRecord(1, 2));

        clickMember(w, 3);
        QCOMPARE(control<QComboBox>(w, "cmbChara1")->currentIndex(), 77);
        QCOMPARE(sGrid(w, 1)->cell(1, 7), QStringLiteral("50"));
    }

    void partySizeByte_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("loadedMembers");
        QTest::addColumn<QList<int>>("choices"); // cmbParty entries chosen in turn
        QTest::addColumn<int>("saved");
        QTest::newRow("7 shows one member and stays") << 7 << 1 << QList<int>{} << 7;
        QTest::newRow("7 with 2人 chosen") << 7 << 1 << QList<int>{1} << 2;
        QTest::newRow("7 with 2人 then 1人 chosen") << 7 << 1 << QList<int>{1, 0} << 7;
        QTest::newRow("4 with 1人 chosen") << 4 << 4 << QList<int>{0} << 1;
        QTest::newRow("4 unchanged") << 4 << 4 << QList<int>{} << 4;
    }
    void partySizeByte()
    {
        QFETCH(int, stored);
        QFETCH(int, loadedMembers);
        QFETCH(QList<int>, choices);
        QFETCH(int, saved);
        WindowOnFile opened("party.srm", partyFile(stored));
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        const auto expectMembers = [&w](int members) {
            QCOMPARE(control<QComboBox>(w, "cmbParty")->currentText(), QStringLiteral("%1人").arg(members));
            for (int k = 1; k <= 6; ++k)
                QCOMPARE(rdChara(w, k)->isEnabled(), k <= members);
        };
        expectMembers(loadedMembers);
        for (int entry : choices) {
            chooseEntry(control<QComboBox>(w, "cmbParty"), entry);
            expectMembers(entry + 1);
        }
        QCOMPARE(int(saveImage(w)[272]), stored); // the byte changes only when stored

        t.saveAnswering(true);
        QCOMPARE(int(quint8(readFile(path)[kSlotFileOffset[0] + 272])), saved);
    }

    void smallerPartyMovesToMemberOne()
    {
        QTemporaryDir dir;
        const QString other = writeFile(dir, "three.srm", partyFile(3, 3));
        WindowUnderTest t;
        t.openThroughMenu(writeFile(dir, "six.srm", partyFile(6, 3)));
        TFrmMain &w = *t.w;

        // "3人" while member 5 is shown: member 5's edits are stored, member 1 shows.
        clickMember(w, 5);
        chooseEntry(control<QComboBox>(w, "cmbChara1"), 90);
        chooseEntry(control<QComboBox>(w, "cmbParty"), 2);
        QCOMPARE(shownMember(w), 1);
        QVERIFY(rdChara(w, 1)->isChecked());
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(rdChara(w, k)->isEnabled(), k <= 3);
        expectShows(w, memberView(1, 1));
        QCOMPARE(int(recordIn(w, 1, 5)[0]), 90);

        // A slot switch with member 5 shown: stored into slot 1, slot 2 shows
        // member 1 and its record 5 stays as it was.
        chooseEntry(control<QComboBox>(w, "cmbParty"), 5);
        clickMember(w, 5);
        chooseEntry(control<QComboBox>(w, "cmbChara1"), 91);
        menuSelSave(w, 2)->trigger();
        QCOMPARE(int(recordIn(w, 1, 5)[0]), 91);
        QCOMPARE(shownMember(w), 1);
        QVERIFY(rdChara(w, 1)->isChecked());
        expectShows(w, memberView(2, 1));
        QCOMPARE(recordIn(w, 2, 5), memberRecord(2, 5));

        // Another file loaded with member 5 shown: its member 1 shows, its
        // record 5 is not written.
        menuSelSave(w, 1)->trigger();
        clickMember(w, 5);
        t.openThroughMenu(other);
        QCOMPARE(openFileName(w), other);
        QCOMPARE(shownMember(w), 1);
        expectShows(w, memberView(1, 1));
        QCOMPARE(recordIn(w, 1, 5), memberRecord(1, 5));
    }

    void presetsFillTheStatusValues_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("最 弱") << 1 << QStringList(13, QStringLiteral("1"));
        QTest::newRow("最 強") << 2
                              << QStringList{"999", "99", "250", "250", "250", "250", "50",
                                             "50",  "50", "50",  "50",  "50",  "50"};
    }
    void presetsFillTheStatusValues()
    {
        QFETCH(int, button);
        QFETCH(QStringList, values);
        WindowOnFile opened("preset.srm", partyFile());
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        chooseEntry(control<QComboBox>(w, "cmbJutu2"), 0); // no second school: its preset level is dropped
        QPushButton *b = button == 1 ? control<QPushButton>(w, "btnSetStatus1") : control<QPushButton>(w, "btnSetStatus2");
        QTest::mouseClick(b, Qt::LeftButton);
        for (int row = 1; row <= 13; ++row)
            QCOMPARE(sGrid(w, 1)->cell(1, row), values[row - 1]);
        const CharaView before = memberView(1, 1);
        QCOMPARE(control<QComboBox>(w, "cmbChara1")->currentIndex(), before.nameEntry);
        QCOMPARE(control<QComboBox>(w, "cmbJutu1")->currentIndex(), before.school1Entry);
        QCOMPARE(recordIn(w, 1, 1), memberRecord(1, 1)); // nothing stored yet

        clickMember(w, 2);
        clickMember(w, 1);
        for (int row = 1; row <= 12; ++row)
            QCOMPARE(sGrid(w, 1)->cell(1, row), values[row - 1]);
        QCOMPARE(sGrid(w, 1)->cell(1, 13), QStringLiteral("0"));
        QCOMPARE(control<QComboBox>(w, "cmbJutu2")->currentIndex(), 0);
    }

    void schoolComboKeepsTheLevelInStep()
    {
        QByteArray file = partyFile();
        Record r = memberRecord(1, 1);
        r[13] = 0x05; // "蒼龍術", level 5
        r[14] = 0x40; // no second school
        putRecord(file, 1, 1, r);
        WindowOnFile opened("school.srm", file);
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        QCOMPARE(control<QComboBox>(w, "cmbJutu1")->currentText(), QStringLiteral("蒼龍術"));

        struct Step {
            QComboBox *combo;
            Qt::Key key;
            const char *school;
            int row;
            const char *level;
        };
        const Step steps[] = {
            {control<QComboBox>(w, "cmbJutu1"), Qt::Key_Down, "白虎術", 12, "5"},   // another school keeps the level
            {control<QComboBox>(w, "cmbJutu1"), Qt::Key_Home, "（なし）", 12, "0"}, // no school clears it
            {control<QComboBox>(w, "cmbJutu1"), Qt::Key_Down, "玄武術", 12, "1"},   // a school over level 0 gives 1
            {control<QComboBox>(w, "cmbJutu2"), Qt::Key_End, "月術", 13, "1"},
            {control<QComboBox>(w, "cmbJutu2"), Qt::Key_Up, "太陽術", 13, "1"},
        };
        for (const Step &s : steps) {
            chooseWithKey(s.combo, s.key);
            QCOMPARE(s.combo->currentText(), QString::fromUtf8(s.school));
            QCOMPARE(sGrid(w, 1)->cell(1, s.row), QString::fromUtf8(s.level));
        }
        clickMember(w, 2);
        QCOMPARE(int(recordIn(w, 1, 1)[13]), 0xC1); // "玄武術" level 1
        QCOMPARE(int(recordIn(w, 1, 1)[14]), 0x01); // "太陽術" level 1
    }

    void clipboardCopiesAMemberNumber()
    {
        WindowOnFile opened("clip.srm", partyFile());
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        QVERIFY(action(w, "menuCopy")->isEnabled());
        QVERIFY(!action(w, "menuPaste")->isEnabled());
        QVERIFY(!action(w, "menuCancel")->isEnabled());

        // Copy member 2 with an unsaved edit: the copy stores it first.
        clickMember(w, 2);
        chooseEntry(control<QComboBox>(w, "cmbChara1"), 60);
        press(w, Qt::Key_R);
        QCOMPARE(int(recordIn(w, 1, 2)[0]), 60);
        QVERIFY(action(w, "menuPaste")->isEnabled());
        QVERIFY(!action(w, "menuCancel")->isEnabled());
        const Record copied = recordIn(w, 1, 2);

        // Paste onto member 4: member 2's values show, the selection stays 4.
        clickMember(w, 4);
        const Record own4 = recordIn(w, 1, 4);
        press(w, Qt::Key_W);
        QCOMPARE(shownMember(w), 4);
        QVERIFY(rdChara(w, 4)->isChecked());
        QVERIFY(action(w, "menuCancel")->isEnabled());
        expectShows(w, decodeCharaRecord(copied));
        QCOMPARE(recordIn(w, 1, 4), own4); // a paste writes nothing

        // Clicking the shown member's button does nothing.
        clickMember(w, 4);
        QVERIFY(action(w, "menuCancel")->isEnabled());
        QCOMPARE(recordIn(w, 1, 4), own4);

        // Undo shows member 4's own record again.
        press(w, Qt::Key_U);
        expectShows(w, memberView(1, 4));
        QVERIFY(!action(w, "menuCancel")->isEnabled());
        QCOMPARE(recordIn(w, 1, 4), own4);

        // Paste again and switch away: record 4 takes member 2's values and
        // keeps the bytes the tab does not show; record 2 is unchanged.
        press(w, Qt::Key_W);
        QVERIFY(action(w, "menuCancel")->isEnabled());
        clickMember(w, 1);
        QVERIFY(!action(w, "menuCancel")->isEnabled());
        QVERIFY(action(w, "menuPaste")->isEnabled()); // the clipboard stays filled
        const Record pasted = recordIn(w, 1, 4);
        QCOMPARE(decodeCharaRecord(pasted), decodeCharaRecord(copied));
        QCOMPARE(int(pasted[15]), int(own4[15]));
        QCOMPARE(int(pasted[16]), int(own4[16]));
        QCOMPARE(pasted[9] & 0xC0, own4[9] & 0xC0);
        QCOMPARE(recordIn(w, 1, 2), copied);

        // The clipboard names a member, not a slot: in slot 2 the paste reads
        // slot 2's member 2. Slot switch and save leave the menu as it is.
        menuSelSave(w, 2)->trigger();
        QVERIFY(action(w, "menuPaste")->isEnabled());
        press(w, Qt::Key_W);
        expectShows(w, memberView(2, 2));
        t.saveAnswering(true);
        QVERIFY(action(w, "menuCancel")->isEnabled() && action(w, "menuPaste")->isEnabled());
        QCOMPARE(decodeCharaRecord(recordInFile(readFile(path), 2, 1)), memberView(2, 2));

        // A new load empties the clipboard.
        t.openThroughMenu(path);
        QVERIFY(!action(w, "menuPaste")->isEnabled());
    }

    // After a member switch, Enter on the name cell of sGrid2 shows the
    // picker over it on this member's code, and leaving the picker names this
    // member's code: code and name of every row agree.
    void pickerAfterAMemberSwitchServesTheShownMember_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("weapon 1, cmbItem") << 1;
        QTest::newRow("armour 2, cmbItem") << 6;
        QTest::newRow("technique 1, cmbTec") << 9;
    }
    void pickerAfterAMemberSwitchServesTheShownMember()
    {
        QFETCH(int, row);
        WindowOnFile opened("picker.srm", partyFile());
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(shownMember(w), 1);
        TStringGrid *g = sGrid(w, 2);
        auto *picker = control<QComboBox>(w, row >= 9 ? "cmbTec" : "cmbItem");
        const auto codeOf = [row](int n) { return memberView(1, n).codes[static_cast<std::size_t>(row - 1)]; };

        // The name cell becomes current from the code cell with an arrow key.
        g->setFocus(Qt::OtherFocusReason);
        g->setCurrentCellQuietly(1, row);
        QTest::keyClick(g, Qt::Key_Right);
        QVERIFY(picker->isVisible());
        QCOMPARE(picker->currentIndex(), codeOf(1));

        clickMember(w, 2);
        QVERIFY(rdChara(w, 2)->isChecked());
        QVERIFY(!picker->isVisible());
        expectShows(w, memberView(1, 2));
        QCOMPARE(g->col(), 2);
        QCOMPARE(g->row(), row);

        // Back to the grid by the keyboard, its current cell unchanged, and Enter.
        control<QWidget>(w, "cmbJutu2")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), g);
        QTest::keyClick(g, Qt::Key_Return);
        QVERIFY(picker->isVisible());
        QCOMPARE(QApplication::focusWidget(), picker);
        QCOMPARE(picker->currentIndex(), codeOf(2));
        QCOMPARE(picker->geometry(), pickerPlaceOver(g, 2, row, picker));
        QVERIFY(pickerCoversCell(g, 2, row, picker));

        QTest::keyClick(picker, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), g);
        QVERIFY(!picker->isVisible());
        expectShows(w, memberView(1, 2));
        clickMember(w, 1);
        QCOMPARE(recordIn(w, 1, 2), memberRecord(1, 2));
    }

    // The English window's status tab: captions, the grids' fixed cells, the
    // accessible names built from them and the words of the save details.
    void statusTabSpeaksEnglish()
    {
        const TWindowTranslations english(UiLanguage::English);
        WindowOnFile opened("english.srm", partyFile());
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        QCOMPARE(control<QGroupBox>(w, "grp1")->title(), QStringLiteral("Party"));
        QCOMPARE(control<QGroupBox>(w, "grp2")->title(), QStringLiteral("Member to edit"));
        QCOMPARE(control<QGroupBox>(w, "grp3")->title(), QStringLiteral("Traits"));
        QCOMPARE(rdChara(w, 6)->text(), QStringLiteral("#6"));
        QCOMPARE(control<QPushButton>(w, "btnSetStatus1")->text(), QStringLiteral("Min"));
        QCOMPARE(control<QPushButton>(w, "btnSetStatus2")->text(), QStringLiteral("Max"));
        QCOMPARE(control<QLabel>(w, "lblSt3")->text(), QStringLiteral("Schools :"));
        auto *party = control<QComboBox>(w, "cmbParty");
        for (int entry = 0; entry < party->count(); ++entry)
            QCOMPARE(party->itemText(entry), QString::number(entry + 1));
        QCOMPARE(control<QComboBox>(w, "cmbJutu1")->accessibleName(), QStringLiteral("Spell school 1"));
        QCOMPARE(control<QComboBox>(w, "cmbJutu2")->accessibleName(), QStringLiteral("Spell school 2"));
        QCOMPARE(control<QComboBox>(w, "cmbChara2")->accessibleName(), QStringLiteral("Look"));
        QCOMPARE(sGrid(w, 1)->accessibleName(), QStringLiteral("Status"));
        QCOMPARE(sGrid(w, 2)->cell(2, 0), QStringLiteral("Gear, tech, spells"));
        QCOMPARE(sGrid(w, 1)->cell(0, 11), QStringLiteral(" Martial LV"));
        // The first and last row of each kind.
        const std::pair<int, const char *> codeRows[] = {{1, " Weapon 1"}, {4, " Weapon 4"}, {5, " Armour 1"},
                                                         {8, " Armour 4"}, {9, " Tech 1"},   {16, " Tech 8"},
                                                         {17, " Spell 1"}, {24, " Spell 8"}};
        for (const auto &[row, label] : codeRows)
            QCOMPARE(sGrid(w, 2)->cell(0, row), QString::fromLatin1(label));
        for (const int n : {1, 2}) {
            TStringGrid *g = sGrid(w, n);
            for (int col = 0; col < g->colCount(); ++col)
                QVERIFY2(!hasJapanese(g->cell(col, 0)), qPrintable(g->cell(col, 0)));
            for (int row = 1; row < g->rowCount(); ++row)
                QVERIFY2(!hasJapanese(g->cell(0, row)), qPrintable(g->cell(0, row)));
        }

        QTest::mouseClick(control<QPushButton>(w, "btnSetStatus2"), Qt::LeftButton);
        t.saveAnswering(false);
        QVERIFY(!t.prompter.shown.empty());
        const QString details = t.prompter.shown.back().details;
        const CharaView before = memberView(1, 1);
        for (const QString &line :
             {QStringLiteral("#1 HP: %1 → 999").arg(before.status.hp),
              QStringLiteral("#1 Martial LV: %1 → 50").arg(before.status.martialArtsLevel),
              QStringLiteral("#1 Spell 2 LV: %1 → 50").arg(before.status.school2Level)})
            QVERIFY2(details.contains(line), qPrintable(details));
    }

    void copyTakesTheValueBeingTyped()
    {
        WindowOnFile opened("typing.srm", partyFile());
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        keyinput::typeIntoCell(sGrid(w, 1), 1, 7, QStringLiteral("75"));
        press(w, Qt::Key_R);
        QCOMPARE(sGrid(w, 1)->cell(1, 7), QStringLiteral("50"));
        QCOMPARE(recordIn(w, 1, 1)[9] & 0x3F, 50);
    }
};

QTEST_MAIN(PartyTest)
#include "party_uitest.moc"
