// SPDX-License-Identifier: GPL-3.0-or-later
// The save question's details: every change the save will write, in the
// window's words, made by the save's own steps on a copy of the slot.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include "app/uniQuorvane_ui.h"
#include "controls/checklist_ui.h"
#include "controls/myedit_ui.h"
#include "controls/stringgrid_ui.h"
#include "controls/text_ui.h"
#include "gamedata/gamedata.h"
#include "gamedata/windowlists.h"
#include "naming/heropanel_ui.h"
#include "naming/namecodes.h"
#include "party/charrecord.h"
#include "settings/inventory.h"
#include "settings/slotvalues.h"
#include "techniques/tecflags.h"
#include "uitestsupport.h"

using namespace quorvane;

using Slot = std::array<std::uint8_t, kSlotSize>;

namespace {

// The lines of a save question's details that name a change, without the
// checksum, which changes with any of them.
QStringList changeLines(const QString &details)
{
    // Change lines are the ones the details indent by two spaces. Headers and notes are not
    // indented, so they drop out. Each kept line is trimmed, so tests compare bare text.
    QStringList lines;
    for (const QString &line : details.split(u'\n'))
        if (line.startsWith(QStringLiteral("  ")) && !line.contains(QStringLiteral("チェックサム")))
            lines << line.trimmed();
    return lines;
}

// Answers No to the save question, so the image is left as it was, and returns the details of the
// last question shown. If no question was shown at all, it returns an empty string.
QString details(WindowUnderTest &t)
{
    t.saveAnswering(false);
    return t.prompter.shown.empty() ? QString() : t.prompter.shown.back().details;
}

// Slot 1's bytes as they stand in the window's save image, found at the base offset slotBaseOf
// gives for slot number 1.
ConstSlotBytes slotOne(TFrmMain &w) { return slotAt(saveImage(w), slotBaseOf(1)); }

// A name as the details show it: its text, and its codes too when one of
// them has no glyph.
QString shownName(const NameCodes &codes)
{
    // A △ in the decoded text marks at least one code without a glyph. Only then are the numeric
    // codes appended.
    const QString text = fromShiftJis(loadedNameText(codes));
    if (!text.contains(QStringLiteral("△")))
        return text;
    QStringList numbers;
    for (const std::uint8_t c : codes)
        numbers << QString::number(c);
    // For example, codes 81 81 81 81 81 81 81 5 give the text followed by （コード 81 81 81 81 81 81
    // 81 5）, the form case 11 expects.
    return text + QStringLiteral("（コード %1）").arg(numbers.join(u' '));
}

// An item as the details show it: the code's text, a space, then the item's name, used on both
// sides of the weapon line.
QString codeAndItem(int code) { return u8(codeText(code)) + u' ' + itemText(code); }

} // namespace

class SavePreviewTest : public QObject {
    Q_OBJECT
private slots:
    // The row's index is the case number in the switch below, so this order must match it. The row
    // without glyphs is listed last as 11, although the switch places case 11 before case 10.
    void eachEditIsListedWithItsOldAndNewValue_data()
    {
        QTest::addColumn<int>("kind");
        const char *kinds[] = {"HP",   "weapon code", "party size", "money", "star", "item count",
                               "technique", "name", "enemy level", "place", "dialogue", "name without glyphs"};
        for (int k = 0; k < int(std::size(kinds)); ++k)
            QTest::newRow(kinds[k]) << k;
    }

    // Each row makes one edit through a control. It then expects the details to hold exactly one
    // change line besides the checksum, with the old value before the arrow and the new one after.
    void eachEditIsListedWithItsOldAndNewValue()
    {
        QFETCH(int, kind);
        LoadedWindow l;
        QVERIFY(l.ready());
        TFrmMain &w = l.w;
        // A first save rebuilds what every save rebuilds, so the disk holds it.
        QVERIFY(l.t.saveWithYes());
        // Read after the first save, so the old values in each expected line are what the disk
        // holds.
        const ConstSlotBytes slot = slotOne(w);
        const CharaView member = decodeCharaRecord(charaRecordAt(slot, 1));
        const SlotValuesView values = decodeSlotValues(slot);
        const int starEntry = decodeListEntry(slot, slotvalues::star);
        const int dialogueEntry = decodeListEntry(slot, slotvalues::dialogueType);
        QString expected;
        switch (kind) {
        case 0: {
            // Picks a value that always differs from the current one: 400 if HP is already 500,
            // else 500. The edit therefore never leaves the slot unchanged, and the later cases
            // toggle their values the same way.
            const int hp = member.status.hp == 500 ? 400 : 500;
            l.enterText(sGrid(w, 1), 1, 1, QString::number(hp));
            expected = QStringLiteral("1番目 HP: %1 → %2").arg(member.status.hp).arg(hp);
            break;
        }
        case 1: {
            // Toggles between codes 12 and 13, so the first weapon code always changes.
            const int code = member.codes[0] == 12 ? 13 : 12;
            l.enterText(sGrid(w, 2), 1, 1, QString::number(code));
            expected = QStringLiteral("1番目 武器(1): %1 → %2").arg(codeAndItem(member.codes[0]), codeAndItem(code));
            break;
        }
        case 2: {
            auto *party = control<QComboBox>(w, QStringLiteral("cmbParty"));
            // Moves between entries 1 and 2. The old text is read before setCurrentIndex replaces
            // it.
            const int entry = party->currentIndex() == 1 ? 2 : 1;
            const QString before = party->currentText();
            party->setCurrentIndex(entry);
            expected = QStringLiteral("パーティー: %1 → %2").arg(before, party->itemText(entry));
            break;
        }
        case 3: {
            // Money is typed as text into numeric edit 0, as 123 or 124, whichever differs from
            // the stored value.
            const QString money = values.money == 123 ? QStringLiteral("124") : QStringLiteral("123");
            numericEdit(w, 0)->setText(money);
            expected = QStringLiteral("所持金: %1 → %2").arg(values.money).arg(money);
            break;
        }
        case 4: {
            auto *star = control<QComboBox>(w, QStringLiteral("cmbSt01"));
            // The old name is the combo's text at the entry the slot holds, not at the combo's
            // current index.
            const int entry = starEntry == 0 ? 1 : 0;
            star->setCurrentIndex(entry);
            expected = QStringLiteral("宿星: %1 → %2").arg(star->itemText(starEntry), star->itemText(entry));
            break;
        }
        case 5: {
            const InventoryView inventory = decodeInventory(slot);
            // The first item's count goes to column 2, row 1 of grid 3, toggling between 7 and 8.
            const int count = inventory.counts[0] == 7 ? 8 : 7;
            l.enterText(sGrid(w, 3), 2, 1, QString::number(count));
            expected = QStringLiteral("持物01 個数: %1 → %2").arg(inventory.counts[0]).arg(count);
            break;
        }
        case 6: {
            auto *list = control<TCheckListBox>(w, QStringLiteral("clstTec"));
            // The old state comes from the slot's flag for technique t, not from the list. Row 0
            // is flipped.
            const int t = tecItems(1)[0];
            const bool was = tecFlag(slot, t);
            list->setChecked(0, !was);
            expected = QStringLiteral("極意習得した技 %1: %2 → %3")
                           .arg(u8(techniqueName(t, false)), was ? QStringLiteral("オン") : QStringLiteral("オフ"),
                                was ? QStringLiteral("オフ") : QStringLiteral("オン"));
            break;
        }
        case 7: {
            const NameCodes before = decodeNameCodes(slot);
            NameCodes codes = before;
            // Only the first code changes, between 100 and 101. The text is rebuilt from the
            // codes, so the text and codes passed to takeName agree.
            codes[0] = static_cast<std::uint8_t>(before[0] == 100 ? 101 : 100);
            const QString text = fromShiftJis(loadedNameText(codes));
            control<THeroPanel>(w, QStringLiteral("grp4"))->takeName(text, codes);
            expected = QStringLiteral("名前: %1 → %2").arg(shownName(before), shownName(codes));
            break;
        }
        case 8: {
            // The stored level is the byte at enemyLevels.offset, and the first enemy category
            // names the line.
            const int level = slot[slotlayout::enemyLevels.offset] == 9 ? 8 : 9;
            l.enterText(sGrid(w, 4), 1, 1, QString::number(level));
            expected = QStringLiteral("敵LV %1: %2 → %3")
                           .arg(u8(enemyCategories()[0]))
                           .arg(slot[slotlayout::enemyLevels.offset])
                           .arg(level);
            break;
        }
        case 9: {
            auto *list = control<TCheckListBox>(w, QStringLiteral("clstPlace"));
            // Here the old state is read from the list itself, not from the slot bytes.
            const bool was = list->checked(0);
            list->setChecked(0, !was);
            expected = QStringLiteral("地名表示の選択 %1: %2 → %3")
                           .arg(u8(placeNames()[0]), was ? QStringLiteral("オン") : QStringLiteral("オフ"),
                                was ? QStringLiteral("オフ") : QStringLiteral("オン"));
            break;
        }
        case 11: {
            // Codes below 80 have no glyph: the line shows the codes.
            const NameCodes before = decodeNameCodes(slot);
            NameCodes codes{};
            // Seven codes of 81 and a last code of 5. Because 5 is below 80, the text must end
            // with △, and the line spells out all eight codes.
            codes.fill(81);
            codes[7] = 5;
            const QString text = fromShiftJis(loadedNameText(codes));
            QVERIFY(text.endsWith(QStringLiteral("△")));
            control<THeroPanel>(w, QStringLiteral("grp4"))->takeName(text, codes);
            expected = QStringLiteral("名前: %1 → %2（コード 81 81 81 81 81 81 81 5）").arg(shownName(before), text);
            break;
        }
        case 10: {
            auto *dialogue = control<QComboBox>(w, QStringLiteral("cmbCharaMsg"));
            // Toggles between dialogue entries 0 and 1, reading the old text at the slot's entry.
            const int entry = dialogueEntry == 0 ? 1 : 0;
            dialogue->setCurrentIndex(entry);
            expected = QStringLiteral("台詞タイプ設定: %1 → %2").arg(dialogue->itemText(dialogueEntry),
                                                                 dialogue->itemText(entry));
            break;
        }
        }
        // The details of the question a save would ask after the edit, with No answered so nothing
        // is written.
        const QString shown = details(l.t);
        // On failure, the message shows every change line joined by | followed by the expected
        // line.
        QVERIFY2(changeLines(shown) == QStringList{expected}, qPrintable(changeLines(shown).join(QStringLiteral("|")) + QStringLiteral("\nexpected: ") + expected));
        QVERIFY2(shown.contains(QStringLiteral("チェックサム: ")), qPrintable(shown));
        // The question itself is as it always was.
        QCOMPARE(l.t.prompter.shown.back().text, QStringLiteral("セーブNo.1 のデータを保存します。\nよろしいですか？"));
    }

    // With no edit after a first save, the details are a single sentence rather than a list.
    void unchangedSlotSaysSoInOneLine()
    {
        LoadedWindow l;
        QVERIFY(l.ready());
        // Without this save, the parts every save rebuilds would show up as changes.
        QVERIFY(l.t.saveWithYes());
        QCOMPARE(details(l.t), QStringLiteral("チェックサムのほかに変わるところはありません。"));
    }

    void eventChangesOfTheSlotAreListedInAnotherFile()
    {
        // Ticks stay per slot number across files: a change ticked and saved
        // in file A is written into file B too, and B's question says so.
        QTemporaryDir dir;
        // Both files come from the same call, so a change listed for b comes from the ticks
        // carried over from a.
        const QString a = writeFile(dir, "a.srm", makeSaveBytes({1}));
        const QString b = writeFile(dir, "b.srm", makeSaveBytes({1}));
        WindowUnderTest t;
        t.openThroughMenu(a);
        // The event checkbox chkEventSet is ticked along with event box 2.
        control<QCheckBox>(*t.w, QStringLiteral("chkEventSet"))->setChecked(true);
        chkEvent(*t.w, 2)->setChecked(true);
        QVERIFY(t.saveWithYes());
        // After reopening, the ticks are still set, so b's details name the box and set bytes 685
        // to 690 to FF.
        t.openThroughMenu(b);
        const QString shown = details(t);
        QVERIFY2(shown.contains(QStringLiteral("一方向のイベント変更")), qPrintable(shown));
        const QString box = chkEvent(*t.w, 2)->text() + QStringLiteral(": バイト 685～690を FF にする");
        QVERIFY2(shown.contains(box), qPrintable(shown));
    }

    void aDamagedChecksumIsTheFirstLine()
    {
        QByteArray bytes = makeSaveBytes({1});
        // XOR with 0x55 alters the first byte of the first slot in the file, so its checksum no
        // longer matches at load. The warning must lead the details.
        bytes[kSlotFileOffset[0]] = char(bytes[kSlotFileOffset[0]] ^ 0x55);
        WindowOnFile opened("damaged.srm", bytes);
        auto &[dir, path, t] = opened;
        QVERIFY(details(t).startsWith(QStringLiteral("読み込み時、このスロットのチェックサムは一致していませんでした")));
    }

    void aShortFileIsExtendedAndSaysSo()
    {
        // Only the first 2000 bytes are kept. The details must say that saving grows the file to
        // 2732 bytes.
        WindowOnFile opened("short.srm", makeSaveBytes({1}).left(2000));
        auto &[dir, path, t] = opened;
        QVERIFY2(details(t).contains(QStringLiteral("ファイルは 2000 バイトです。保存すると 2732 バイトに伸びます。")),
                 qPrintable(t.prompter.shown.back().details));
    }

    void everyChangedByteOfRandomEditsIsExplained()
    {
        // Random slots, random edits through the controls: every byte the save
        // would change is explained by a line, and the save writes the bytes
        // the details describe.
        LoadedWindow l;
        QVERIFY(l.ready());
        TFrmMain &w = l.w;
        // A fixed seed, so every run tries the same 1000 rounds and any failure repeats.
        QRandomGenerator random(20261217);
        const auto pick = [&](int n) { return static_cast<int>(random.bounded(n)); };
        for (int round = 0; round < 1000; ++round) {
            Slot before{};
            for (std::uint8_t &b : before)
                b = static_cast<std::uint8_t>(random.bounded(256));
            // Byte 1 is set one above byte 0, wrapping 255 to 0, so the two always differ.
            before[1] = static_cast<std::uint8_t>(before[0] + 1); // the slot is in use
            // Party size from 1 to 7.
            before[slotlayout::partySize.offset] = static_cast<std::uint8_t>(1 + pick(7));
            const SlotBytes slot = slotBytes(w, 1);
            // The random bytes overwrite slot 1 of the window's image, and showSelectedSlot
            // redisplays the slot, so the edits start from these bytes.
            std::copy(before.begin(), before.end(), slot.begin());
            w.slotCommands().showSelectedSlot(true);
            for (int edit = 0; edit < 6; ++edit) {
                // Six edits per round, each of one of seven kinds. Rows are drawn from 1 to 13, 1
                // to 24 and 1 to 32, places from 0 to 54, techniques from 0 to 37 and events from
                // 1 to 18.
                switch (pick(7)) {
                case 0: sGrid(w, 1)->setCell(1, 1 + pick(13), QString::number(pick(1200))); break;
                case 1: sGrid(w, 2)->setCell(1, 1 + pick(24), QString::number(pick(256))); break;
                case 2: sGrid(w, 3)->setCell(1 + pick(2), 1 + pick(32), QString::number(pick(256))); break;
                // The full 32-bit value goes into one of numeric edits 0 to 9.
                case 3: numericEdit(w, pick(10))->setText(QString::number(random.generate())); break;
                case 4: control<TCheckListBox>(w, QStringLiteral("clstPlace"))->setChecked(pick(55), pick(2)); break;
                case 5: control<TCheckListBox>(w, QStringLiteral("clstTec"))->setChecked(pick(38), pick(2)); break;
                case 6:
                    control<QCheckBox>(w, QStringLiteral("chkEventSet"))->setChecked(pick(2));
                    chkEvent(w, 1 + pick(18))->setChecked(pick(2));
                    break;
                }
            }
            // slotToSave returns the image a save would write. Slot 1 of it is compared with the
            // random bytes.
            const SaveImage written = w.slotCommands().slotToSave();
            const QString shown = w.slotCommands().saveDetails(before, slotAt(written, slotBaseOf(1)), 8192);
            // No line may be the fallback for a change without an explanation.
            QVERIFY2(!shown.contains(QStringLiteral("説明のない変更")), qPrintable(shown));
        }
    }

    void theSaveWritesTheBytesTheDetailsDescribe()
    {
        LoadedWindow l;
        QVERIFY(l.ready());
        TFrmMain &w = l.w;
        l.enterText(sGrid(w, 1), 1, 1, QStringLiteral("321"));
        control<QCheckBox>(w, QStringLiteral("chkEventSet"))->setChecked(true);
        chkEvent(w, 9)->setChecked(true);
        // Taken before asking, so it can later be compared with what reaches the disk.
        const SaveImage expected = w.slotCommands().slotToSave();
        const SaveImage unchanged(saveImage(w));
        l.t.saveAnswering(false);
        QCOMPARE(saveImage(w), unchanged); // No leaves the image as it was
        QVERIFY(l.t.saveWithYes());
        const QByteArray disk = readFile(openFileName(w));
        // Only the first kSlotSize bytes are compared, at slot 1's offset in the file.
        const QByteArray described(reinterpret_cast<const char *>(expected.data()), kSlotSize);
        QCOMPARE(disk.mid(kSlotFileOffset[0], kSlotSize), described);
    }

    void detailsStayBounded()
    {
        LoadedWindow l;
        QVERIFY(l.ready());
        // A fully random slot differs from the window's slot in far more places than the bound
        // allows lines for.
        Slot other{};
        QRandomGenerator random(7);
        for (std::uint8_t &b : other)
            b = static_cast<std::uint8_t>(random.bounded(256));
        const SaveImage written = l.w.slotCommands().slotToSave();
        const QStringList lines = l.w.slotCommands().saveDetails(other, slotAt(written, slotBaseOf(1)), 8192).split(u'\n');
        QVERIFY2(lines.size() <= 303, qPrintable(QString::number(lines.size()))); // two notes, 300 lines, the count
        // The last line begins with ほか, counting the changes left out.
        QVERIFY(lines.back().startsWith(QStringLiteral("ほか ")));
    }
};

// Runs each private slot as a test, with the data function feeding the rows.
QTEST_MAIN(SavePreviewTest)
#include "savepreview_uitest.moc"
