// SPDX-License-Identifier: GPL-3.0-or-later
// The slot-wide settings on the real window: numeric edits under typing, the
// lists with their catch-all entries, inventory, enemy levels, place flags and
// event boxes, each through a load and a save of a real file.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>

#include "app/language_ui.h"
#include "controls/checklist_ui.h"
#include "controls/myedit_ui.h"
#include "controls/stringgrid_ui.h"
#include "settings/placeflags.h"
#include "uitestsupport.h"

namespace {

using Pokes = std::vector<std::pair<int, int>>; // slot offset, byte value

// A three-slot file with `pokes` written into slot `slot`.
QByteArray fixture(const Pokes &pokes, int slot = 1)
{
    // Drives the main window through QTest on save files built by fixture, which writes chosen
    // bytes into one slot of a generated three-slot file. Most tests open a file with
    // WindowOnFile, change controls with keys or clicks, and save through saveAnswering. They then
    // compare slot bytes in the saved file, read with slotByte, against what was poked, so each
    // check covers loading, display and writing. Numeric edits are found by tag, grids by number
    // and other controls by object name, and showPage brings a control's page up before keys are
    // sent to it. Slot switches go through the save menu, and the event boxes keep one record per
    // slot, which reaches the file only on save.
    QByteArray bytes = makeSaveBytes({1, 2, 3});
    for (const auto &[offset, value] : pokes)
        bytes[kSlotFileOffset[slot - 1] + offset] = static_cast<char>(value);
    return bytes;
}

int slotByte(const QByteArray &file, int offset, int slot = 1)
{
    // quint8 makes bytes 0x80..0xFF compare as 128..255 rather than as negative chars.
    return quint8(file[kSlotFileOffset[slot - 1] + offset]);
}

void clickButton(QPushButton *b)
{
    // This is checked first, since clicking a disabled button changes nothing and the later
    // comparisons would then test the unchanged state.
    QVERIFY(b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

// Each private slot is one test with a window of its own; a slot ending in _data feeds rows to the
// test of the same name.
class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row types keys into the numeric edit with the given tag and expects the final text.
    // Money stops at 65535, and the bank stops at 2100000000 even for values that fit a signed
    // 32-bit int. Tag 3 accepts 200, and leading zeros and letters are dropped as they are typed.
    void typedValuesAreCutToTheEditsLimit_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("money above 65535") << 0 << "70000" << "65535";
        QTest::newRow("bank, ten nines") << 1 << "9999999999" << "2100000000";
        QTest::newRow("bank, largest signed") << 1 << "2147483647" << "2100000000";
        QTest::newRow("bank just below the limit") << 1 << "2099999999" << "2099999999";
        QTest::newRow("bank, ten zeros") << 1 << "0000000000" << "0";
        QTest::newRow("minutes are not limited to 59") << 3 << "200" << "200";
        QTest::newRow("position X") << 4 << "256" << "255";
        QTest::newRow("position Z") << 6 << "65536" << "65535";
        QTest::newRow("greed") << 7 << "16" << "15";
        QTest::newRow("leading zeros dropped") << 2 << "007" << "7";
        QTest::newRow("letters dropped") << 5 << "1x2" << "12";
        QTest::newRow("item count") << 8 << "99" << "99";
        QTest::newRow("enemy level") << 9 << "300" << "255";
    }
    void typedValuesAreCutToTheEditsLimit()
    {
        QFETCH(int, tag);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        WindowUnderTest t;
        TMyEdit *edit = numericEdit(*t.w, tag);
        // The edit's page is shown first so the typed keys reach it.
        showPage(*t.w, pageOf(*t.w, edit));
        keyinput::typeIntoEdit(edit, keys);
        QCOMPARE(edit->text(), shown);
    }

    void clearingLeavesASelectedZero()
    {
        WindowUnderTest t;
        TMyEdit *money = numericEdit(*t.w, 0);
        showPage(*t.w, 1);
        keyinput::typeIntoEdit(money, "123");
        // Backspace by backspace down to the empty text.
        for (int k = 0; k < 3; ++k)
            QTest::keyClick(money, Qt::Key_Backspace);
        // Deleting the last digit leaves a selected 0, so the next digit replaces it: 8, not 08.
        QCOMPARE(money->text(), QStringLiteral("0"));
        QCOMPARE(money->selectedText(), QStringLiteral("0"));
        QTest::keyClicks(money, "8");
        QCOMPARE(money->text(), QStringLiteral("8"));

        // Select all and delete; then a second Delete on the selected "0".
        TMyEdit *bank = numericEdit(*t.w, 1);
        keyinput::typeIntoEdit(bank, "4711");
        QTest::keyClick(bank, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(bank, Qt::Key_Delete);
        // Deleting a full selection also leaves a selected 0, and a further Delete on it keeps
        // that 0.
        QCOMPARE(bank->selectedText(), QStringLiteral("0"));
        QTest::keyClick(bank, Qt::Key_Delete);
        QCOMPARE(bank->text(), QStringLiteral("0"));
        QCOMPARE(bank->selectedText(), QStringLiteral("0"));
        QTest::keyClicks(bank, "52");
        QCOMPARE(bank->text(), QStringLiteral("52"));

        // Typing 0 in front of a number normalises to the number.
        QTest::keyClick(bank, Qt::Key_Home);
        QTest::keyClicks(bank, "0");
        QCOMPARE(bank->text(), QStringLiteral("52"));
    }

    void storedValuesShowAndSurviveASave()
    {
        const Pokes pokes = {{273, 0x39}, {274, 0x30},                           // money 12345
                             {275, 0x00}, {276, 0x5E}, {277, 0xD0}, {278, 0xB2}, // bank B2D05E00
                             {258, 200},  {259, 99},   {1962, 7},   {1963, 254}, // time, X, Y
                             {262, 0xFF}, {263, 0xFF},                           // Z
                             {585, 0x3A}};                                       // greed 3, low nibble A
        // The bank bytes hold 0xB2D05E00 = 3000000000 low byte first, which is above the limit, so
        // the edit shows 2100000000; money 0x3039 is 12345.
        WindowOnFile opened("values.srm", fixture(pokes));
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        // In tag order these are money, bank, bytes 258, 259, 1962 and 1963, Z from 262..263, and
        // greed from the high nibble of 585.
        const QStringList shown = {"12345", "2100000000", "200", "99", "7", "254", "65535", "3"};
        for (int tag = 0; tag < 8; ++tag)
            QCOMPARE(numericEdit(w, tag)->text(), shown[tag]);

        showPage(w, 1);
        // Greed 15 goes into the high nibble of 585, and tag 3 writes byte 259.
        keyinput::typeIntoEdit(numericEdit(w, 7), "15");
        keyinput::typeIntoEdit(numericEdit(w, 3), "5");
        t.saveAnswering(true);
        const QByteArray saved = readFile(path);
        // The bank deposit is stored at its limit, 2100000000 = 7D2B7500.
        QCOMPARE(slotByte(saved, 275), 0x00);
        QCOMPARE(slotByte(saved, 276), 0x75);
        QCOMPARE(slotByte(saved, 277), 0x2B);
        QCOMPARE(slotByte(saved, 278), 0x7D);
        QCOMPARE(slotByte(saved, 585), 0xFA); // greed 15 over the kept low nibble A
        QCOMPARE(slotByte(saved, 259), 5);
        // Every other poked byte, including Z's two 0xFF bytes, must be written back as it was
        // read.
        for (const auto &[offset, value] : pokes)
            if (offset < 275 || offset > 278)
                if (offset != 585 && offset != 259)
                    QCOMPARE(slotByte(saved, offset), value);
    }

    // Each row stores a value in a list's byte and checks the index shown and the byte saved. A
    // value the list cannot show selects its last entry but is saved unchanged unless a key picks
    // an entry, and then that entry's own value is saved. For example, star 7 shows index 4 and
    // stays 7, while star 2 moved by End to index 4 saves 4.
    void listsKeepWhatTheyCannotShow_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shownIndex");
        QTest::addColumn<int>("key"); // 0: left alone
        QTest::addColumn<int>("saved");
        QTest::newRow("star 7 left alone") << "cmbSt01" << 256 << 7 << 4 << 0 << 7;
        QTest::newRow("star 7, choose 太白") << "cmbSt01" << 256 << 7 << 4 << int(Qt::Key_Up) << 3;
        QTest::newRow("star 2, choose 辰星") << "cmbSt01" << 256 << 2 << 2 << int(Qt::Key_End) << 4;
        QTest::newRow("star 3 left alone") << "cmbSt01" << 256 << 3 << 3 << 0 << 3;
        QTest::newRow("weapon 12 left alone") << "cmbSt02" << 257 << 12 << 8 << 0 << 12;
        QTest::newRow("weapon 3, choose なし") << "cmbSt02" << 257 << 3 << 3 << int(Qt::Key_End) << 8;
        QTest::newRow("weapon 255, choose 素手") << "cmbSt02" << 257 << 255 << 8 << int(Qt::Key_Up) << 7;
        QTest::newRow("dialogue 9 left alone") << "cmbCharaMsg" << 577 << 9 << 8 << 0 << 9;
        QTest::newRow("dialogue 8 left alone") << "cmbCharaMsg" << 577 << 8 << 8 << 0 << 8;
        QTest::newRow("dialogue 9, choose type 0") << "cmbCharaMsg" << 577 << 9 << 8 << int(Qt::Key_Home) << 0;
    }
    void listsKeepWhatTheyCannotShow()
    {
        QFETCH(QString, combo);
        QFETCH(int, offset);
        QFETCH(int, stored);
        QFETCH(int, shownIndex);
        QFETCH(int, key);
        QFETCH(int, saved);
        // Bytes 256, 257 and 577 start at 0, and the row's poke comes last, so it overrides its
        // own byte.
        WindowOnFile opened("lists.srm", fixture({{256, 0}, {257, 0}, {577, 0}, {offset, stored}}));
        auto &[dir, path, t] = opened;
        auto *list = findNamed<QComboBox>(t.w.get(), combo);
        QCOMPARE(list->currentIndex(), shownIndex);
        if (key != 0) {
            showPage(*t.w, pageOf(*t.w, list));
            // With key 0 the list stays as loaded; any other key moves its current index.
            QTest::keyClick(list, Qt::Key(key));
        }
        t.saveAnswering(true);
        QCOMPARE(slotByte(readFile(path), offset), saved);
    }

    void dialogueTypeShowsItsPortraitAndSample()
    {
        // By list index 0..8 ("？？？" gives the line of type 4).
        const QStringList samples = {"「～あるな。」",   "「～あるな。」",   "「～あるな。」",
                                     "「～あるぜ。」",   "「～あるわ。」",   "「～あるわね。」",
                                     "「～あるわね。」", "「～ありますわ。」", "「～あるわ。」"};
        // Returns the one portrait visible within grp8, -1 for none and -2 for more than one.
        // isVisibleTo judges visibility by the group rather than the screen, so this works before
        // page 2 is shown.
        const auto portraitShown = [](TFrmMain &w) {
            int shown = -1;
            for (int k = 0; k < 8; ++k) {
                if (Img(w, k)->isVisibleTo(control<QGroupBox>(w, "grp8"))) {
                    if (shown != -1)
                        return -2; // more than one
                    shown = k;
                }
            }
            return shown;
        };
        WindowOnFile opened("talk.srm", fixture({{577, 9}}));
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        // A stored 9: "？？？", no portrait, the sample of type 4.
        QCOMPARE(control<QComboBox>(w, "cmbCharaMsg")->currentText(), QStringLiteral("？？？"));
        QCOMPARE(portraitShown(w), -1);
        // The sample for index 8 is the same line as for index 4.
        QCOMPARE(control<QLabel>(w, "lblSt16")->text(), samples[8]);

        showPage(w, 2);
        // Home goes to index 0, and each Down steps one index through all nine entries; only the
        // first eight entries have a portrait.
        QTest::keyClick(control<QComboBox>(w, "cmbCharaMsg"), Qt::Key_Home);
        for (int index = 0; index < 9; ++index) {
            if (index > 0)
                QTest::keyClick(control<QComboBox>(w, "cmbCharaMsg"), Qt::Key_Down);
            QCOMPARE(control<QComboBox>(w, "cmbCharaMsg")->currentIndex(), index);
            QCOMPARE(portraitShown(w), index < 8 ? index : -1);
            QCOMPARE(control<QLabel>(w, "lblSt16")->text(), samples[index]);
        }
        // A slot of type 4 read by a slot switch shows the fifth portrait.
        slotBytes(*t.w, 2)[577] = 4;
        menuSelSave(w, 2)->trigger();
        QCOMPARE(portraitShown(w), 4);
        QCOMPARE(control<QLabel>(w, "lblSt16")->text(), samples[4]);
    }

    void setAllItemCounts_data()
    {
        QTest::addColumn<QString>("count");
        QTest::newRow("99") << "99";
        QTest::newRow("0") << "0";
    }
    void setAllItemCounts()
    {
        QFETCH(QString, count);
        // Even places hold item p, odd places are empty with count 5.
        Pokes pokes;
        for (int p = 0; p < 32; ++p) {
            // Even places hold item p with count 40; odd places hold code 255 with count 5.
            pokes.push_back({289 + 2 * p, p % 2 == 0 ? p : 255});
            pokes.push_back({290 + 2 * p, p % 2 == 0 ? 40 : 5});
        }
        const QByteArray original = fixture(pokes);
        WindowOnFile opened("items.srm", original);
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        // Row r shows place r - 1: row 2 is the empty place 1, shown as -, with count 5 and the
        // no-item name, and row 3 holds code 2.
        QCOMPARE(sGrid(w, 3)->cell(1, 2), QStringLiteral("-"));
        QCOMPARE(sGrid(w, 3)->cell(2, 2), QStringLiteral("5"));
        QCOMPARE(sGrid(w, 3)->cell(3, 2), QStringLiteral("（なし）"));
        QCOMPARE(sGrid(w, 3)->cell(1, 3), QStringLiteral("2"));

        showPage(w, 1);
        keyinput::typeIntoEdit(numericEdit(w, 8), count);
        clickButton(control<QPushButton>(w, "btnSetItem"));
        // Set changes the count only in rows that hold an item, which are the odd rows; empty
        // places keep 5.
        for (int r = 1; r <= 32; ++r)
            QCOMPARE(sGrid(w, 3)->cell(2, r), r % 2 == 1 ? count : QStringLiteral("5"));
        t.saveAnswering(true);
        const QByteArray saved = readFile(path);
        for (int p = 0; p < 32; ++p) {
            QCOMPARE(slotByte(saved, 289 + 2 * p), p % 2 == 0 ? p : 255);
            QCOMPARE(slotByte(saved, 290 + 2 * p), p % 2 == 0 ? count.toInt() : 5);
        }
        // The bytes just outside 289..352 keep their values.
        QCOMPARE(slotByte(saved, 288), slotByte(original, 288));
        QCOMPARE(slotByte(saved, 353), slotByte(original, 353)); // the first warehouse byte
    }

    void setAllEnemyLevels()
    {
        const QByteArray original = fixture({{693, 1}, {709, 2}});
        WindowOnFile opened("levels.srm", original);
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        QCOMPARE(sGrid(w, 4)->cell(1, 1), QStringLiteral("1"));
        QCOMPARE(sGrid(w, 4)->cell(1, 17), QStringLiteral("2"));
        showPage(w, 2);
        // The edit cuts 300 to 255, so Set fills all 17 level rows with 255.
        keyinput::typeIntoEdit(numericEdit(w, 9), "300");
        clickButton(control<QPushButton>(w, "btnSetLevel"));
        for (int r = 1; r <= 17; ++r)
            QCOMPARE(sGrid(w, 4)->cell(1, r), QStringLiteral("255"));
        t.saveAnswering(true);
        const QByteArray saved = readFile(path);
        for (int offset = 693; offset <= 709; ++offset)
            QCOMPARE(slotByte(saved, offset), 255);
        // Bytes 692 and 710 border the level bytes 693..709 and must be kept.
        QCOMPARE(slotByte(saved, 692), slotByte(original, 692));
        QCOMPARE(slotByte(saved, 710), slotByte(original, 710));
    }

    void placeFlagsTouchOnlyTheirBits()
    {
        using quorvane::placeFlagMap;
        // Byte 503 has only bit 3 (not an item); byte 493 bits 0..5 (not items).
        const QByteArray original = fixture({{503, 0x08}, {493, 0x3F}});
        WindowOnFile opened("places.srm", original);
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        showPage(w, 2);
        // None of these items reads as checked, because the poked bits belong to other data.
        for (int i : {0, 1, 31, 32, 33, 34, 35, 36})
            QVERIFY2(!control<TCheckListBox>(w, "clstPlace")->checked(i), qPrintable(QString::number(i)));
        for (int i : {0, 1, 33})
            QVERIFY(keyinput::toggleItem(control<TCheckListBox>(w, "clstPlace"), i));
        t.saveAnswering(true);
        QByteArray saved = readFile(path);
        // Items 0, 1 and 33 are bits 6, 7 of 493 and bit 4 of 503: 0x3F | 0xC0 = 0xFF and 0x08 |
        // 0x10 = 0x18.
        QCOMPARE(slotByte(saved, 503), 0x18);
        QCOMPARE(slotByte(saved, 493), 0xFF);

        // Clear all (dropped items included) leaves only the bits of other data.
        QVERIFY(control<QCheckBox>(w, "chkPlace")->isChecked());
        // chkPlace is checked, so clear all also clears the dropped items.
        clickButton(control<QPushButton>(w, "btnSelPlace2"));
        t.saveAnswering(true);
        saved = readFile(path);
        std::array<int, 21> named{};
        for (const quorvane::PlaceFlagBit &f : placeFlagMap)
            named[f.offset - 493] |= 1 << f.bit;
        for (int offset = 493; offset <= 513; ++offset) {
            // The state before clearing is the first save: 0xFF in 493, 0x18 in 503, and the
            // file's own bytes elsewhere.
            const int before = offset == 493 ? 0xFF : offset == 503 ? 0x18 : slotByte(original, offset);
            QCOMPARE(slotByte(saved, offset), before & ~named[offset - 493]);
        }
        QCOMPARE(slotByte(saved, 503), 0x08);
        QCOMPARE(slotByte(saved, 493), 0x3F);
    }

    void selectAllPassesOverDroppedPlaces()
    {
        // These are the items that the select-all and clear-all buttons pass over while chkPlace
        // is unchecked.
        const std::vector<int> dropped = {24, 26, 27, 39, 42, 43, 48, 49, 52};
        // Of all place bits only item 24's (byte 501 bit 5, a dropped item) is set.
        Pokes pokes;
        for (int offset = 493; offset <= 513; ++offset)
            pokes.push_back({offset, 0});
        pokes.push_back({501, 0x20});
        WindowOnFile opened("dropped.srm", fixture(pokes));
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        showPage(w, 2);
        QVERIFY(control<TCheckListBox>(w, "clstPlace")->checked(24));
        // Item 40 is checked by hand before check all.
        QVERIFY(keyinput::toggleItem(control<TCheckListBox>(w, "clstPlace"), 40));
        // Space unchecks chkPlace, so both buttons now pass over the dropped items.
        QTest::keyClick(control<QCheckBox>(w, "chkPlace"), Qt::Key_Space);
        QVERIFY(!control<QCheckBox>(w, "chkPlace")->isChecked());
        clickButton(control<QPushButton>(w, "btnSelPlace1"));
        int checkedCount = 0;
        for (int i = 0; i < 55; ++i) {
            const bool isDropped = std::find(dropped.begin(), dropped.end(), i) != dropped.end();
            QCOMPARE(control<TCheckListBox>(w, "clstPlace")->checked(i), !isDropped || i == 24);
            checkedCount += control<TCheckListBox>(w, "clstPlace")->checked(i) ? 1 : 0;
        }
        // 55 items less 9 dropped ones gives 46, plus item 24, which was already checked: 47.
        QCOMPARE(checkedCount, 47);
        QCOMPARE(control<TCheckListBox>(w, "clstPlace")->currentRow(), 0);

        clickButton(control<QPushButton>(w, "btnSelPlace2"));
        for (int i = 0; i < 55; ++i) {
            const bool isDropped = std::find(dropped.begin(), dropped.end(), i) != dropped.end();
            // Clear all also passes over the dropped items, so item 24 alone stays checked.
            QCOMPARE(control<TCheckListBox>(w, "clstPlace")->checked(i), isDropped && i == 24);
        }
        // With chkPlace checked again, check all reaches all 55 items.
        QTest::keyClick(control<QCheckBox>(w, "chkPlace"), Qt::Key_Space);
        clickButton(control<QPushButton>(w, "btnSelPlace1"));
        for (int i = 0; i < 55; ++i)
            QVERIFY(control<TCheckListBox>(w, "clstPlace")->checked(i));
    }

    void eventBoxesFollowTheirSlotAndReachTheFileOnSave()
    {
        // Box 2 fills 685..690; the ends start as 0x12 and 0x34, so a write of 0xFF shows.
        const QByteArray original = fixture({{685, 0x12}, {690, 0x34}});
        WindowOnFile opened("events.srm", original);
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        showPage(w, 2);
        QCheckBox *box02 = chkEvent(w, 2);
        // Box 2 stays disabled until the master box chkEventSet is checked.
        QVERIFY(!box02->isEnabled());
        QTest::keyClick(control<QCheckBox>(w, "chkEventSet"), Qt::Key_Space);
        QVERIFY(box02->isEnabled());
        QTest::keyClick(box02, Qt::Key_Space);
        QVERIFY(box02->isChecked());

        // Slot 2 has its own record; slot 1's checks come back with it.
        menuSelSave(w, 2)->trigger();
        QVERIFY(!control<QCheckBox>(w, "chkEventSet")->isChecked());
        QVERIFY(!box02->isChecked() && !box02->isEnabled());
        menuSelSave(w, 1)->trigger();
        QVERIFY(control<QCheckBox>(w, "chkEventSet")->isChecked());
        QVERIFY(box02->isChecked() && box02->isEnabled());
        QCOMPARE(int(saveImage(w)[685]), 0x12); // a slot switch writes no effect
        QCOMPARE(int(saveImage(w)[690]), 0x34);

        // Unchecked master box: the checks stay, nothing is written.
        QTest::keyClick(control<QCheckBox>(w, "chkEventSet"), Qt::Key_Space);
        QVERIFY(box02->isChecked() && !box02->isEnabled());
        // The save runs with the master box unchecked, so the event bytes must not change.
        t.saveAnswering(true);
        QByteArray saved = readFile(path);
        QCOMPARE(slotByte(saved, 685), 0x12);
        QCOMPARE(slotByte(saved, 690), 0x34);

        QTest::keyClick(control<QCheckBox>(w, "chkEventSet"), Qt::Key_Space);
        // With the master box checked again, the save writes box 2's change: 0xFF across 685..690,
        // while 691 keeps its value.
        t.saveAnswering(true);
        saved = readFile(path);
        for (int offset = 685; offset <= 690; ++offset)
            QCOMPARE(slotByte(saved, offset), 0xFF);
        QCOMPARE(slotByte(saved, 691), slotByte(original, 691));
        QVERIFY(box02->isChecked()); // the boxes stay as they were after a save

        // Slot 2 saved: its record is empty, so its bytes stay.
        menuSelSave(w, 2)->trigger();
        t.saveAnswering(true);
        saved = readFile(path);
        // Slot 2's own record has no checks, so its bytes are saved as they were.
        QCOMPARE(slotByte(saved, 685, 2), slotByte(original, 685, 2));
    }
    // The English window: the panels' own texts, the grid headings, the
    // accessible names built from them and the save details' lines.
    void englishWindowShowsTheSettingsTexts()
    {
        const TWindowTranslations english(quorvane::UiLanguage::English);
        WindowOnFile opened("english.srm", fixture({}));
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        const auto text = [&w](const char *name) { return control<QLabel>(w, name)->text(); };
        const auto title = [&w](const char *name) { return control<QGroupBox>(w, name)->title(); };
        const auto caption = [&w](const char *name) { return control<QAbstractButton>(w, name)->text(); };
        // Each pair holds a shown text and the English text it must equal; the portrait's
        // accessible name is built from the first dialogue entry.
        const std::pair<QString, QString> shown[] = {
            {text("lblSt4"), "Money :"},
            {text("lblSt5"), "Bank :"},
            {text("lblSt6"), "Time :"},
            {text("lblSt8"), "X, Y :"},
            {text("lblSt10"), "Greed :"},
            {numericEdit(w, 0)->accessibleName(), "Money"},
            {numericEdit(w, 3)->accessibleName(), "Time (minutes)"},
            {numericEdit(w, 5)->accessibleName(), "Y position"},
            {numericEdit(w, 6)->accessibleName(), "Z position"},
            {title("grp5"), "Item count"},
            {text("lblSt14"), "each"},
            {caption("btnSetItem"), "Set"},
            {numericEdit(w, 8)->accessibleName(), "Item count"},
            {sGrid(w, 3)->cell(2, 0), "Qty"},
            {sGrid(w, 3)->accessibleName(), "Item"},
            {title("grp7"), "All enemy levels"},
            {text("lblSt15"), "LV"},
            {sGrid(w, 4)->cell(1, 0), "Level"},
            {title("grp8"), "Dialogue type"},
            {Img(w, 0)->accessibleName(), "Portrait of " + control<QComboBox>(w, "cmbCharaMsg")->itemText(0)},
            {title("grp9"), "Place names shown"},
            {caption("chkPlace"), "Include unused"},
            {caption("btnSelPlace1"), "Check all"},
            {caption("chkEventSet"), "Set event flags"},
            {control<QGroupBox>(w, "grp10")->accessibleName(), "Set event flags"},
        };
        for (const auto &[actual, expected] : shown)
            QCOMPARE(actual, expected);

        // Setting Z to 7 and checking box 2 gives the save prompt a value line and an event line.
        numericEdit(w, 6)->setText(QStringLiteral("7"));
        showPage(w, 2);
        QTest::keyClick(control<QCheckBox>(w, "chkEventSet"), Qt::Key_Space);
        QTest::keyClick(chkEvent(w, 2), Qt::Key_Space);
        // The prompt is answered no, but the prompter still keeps the details it showed, and their
        // lines are checked below.
        t.saveAnswering(false);
        QVERIFY(!t.prompter.shown.empty());
        const QStringList lines = t.prompter.shown.back().details.split(u'\n');
        // The old Z value comes from the fixture, so only its digits are matched.
        QVERIFY(lines.contains(QRegularExpression(QStringLiteral("^  Z position: [0-9]+ → 7$"))));
        QVERIFY(lines.contains(QStringLiteral("One-way event changes (cannot be undone once saved)")));
        // Box 2's line uses the box's own caption and names the range it fills with FF.
        QVERIFY(lines.contains(QStringLiteral("  ") + chkEvent(w, 2)->text() + QStringLiteral(": set bytes 685-690 to FF")));
    }
};

// QTEST_MAIN builds the application and runs the private slots as tests; the moc include supplies
// the Q_OBJECT code of SettingsTest.
QTEST_MAIN(SettingsTest)
#include "settings_uitest.moc"
