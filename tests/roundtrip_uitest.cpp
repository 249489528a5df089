// SPDX-License-Identifier: GPL-3.0-or-later
// Whole save round trips on the bundled sample, whose slots hold only values
// the controls can show: a save without edits changes only what every save
// rebuilds, and edits made on all three tabs reach exactly their bytes.
#include <QAction>
#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>

#include "controls/checklist.h"
#include "controls/myedit.h"
#include "controls/stringgrid.h"
#include "savefile/bytefields.h"
#include "settings/events.h"
#include "uitestsupport.h"

using namespace quorvane;

namespace {

QByteArray sampleBytes() { return readFile(QStringLiteral(QV_SAMPLE_SAVE)); }

SaveImage imageOf(const QByteArray &file)
{
    SaveImage image{};
    loadImageFromFileBytes(image, std::span(reinterpret_cast<const std::uint8_t *>(file.constData()),
                                            static_cast<std::size_t>(file.size())));
    return image;
}

QByteArray slotOf(const QByteArray &file, int slot) { return file.mid(2 + 2730 * (slot - 1), 2730); }

QByteArray slotOf(const SaveImage &image, int slot)
{
    return QByteArray(reinterpret_cast<const char *>(image.data()) + 2730 * (slot - 1), 2730);
}

void showPage(TFrmMain &w, int index)
{
    QTabBar *bar = w.pgCtrl->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// Clicks a grid cell, types into it and ends the edit with Enter.
void typeIntoCell(TStringGrid *grid, int col, int row, const QString &text)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualItemRect(grid->item(row - 1, col - 1)).center());
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(ch.unicode()), QString(ch), {});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents(); // Enter commits the editor through a queued call
}

void typeIntoEdit(TMyEdit *edit, const QString &text)
{
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

void toggleItem(TCheckListBox *list, int index)
{
    QListWidgetItem *item = list->item(index);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QTest::keyClick(list, Qt::Key_Space);
}

bool saveWithYes(WindowUnderTest &t)
{
    t.prompter.answers.push_back(true);
    QTest::keyClick(t.w.get(), Qt::Key_S, Qt::ControlModifier);
    return t.prompter.shown.size() == 1 && t.prompter.shown[0].kind == QStringLiteral("question");
}

} // namespace

class RoundTripTest : public QObject {
    Q_OBJECT

private slots:
    void saveWithoutEditsChangesOnlyTheRebuiltBytes_data()
    {
        QTest::addColumn<int>("slot");
        QTest::newRow("slot 1") << 1;
        QTest::newRow("slot 2") << 2;
    }
    void saveWithoutEditsChangesOnlyTheRebuiltBytes()
    {
        QFETCH(int, slot);
        QTemporaryDir dir;
        const QByteArray original = sampleBytes();
        QCOMPARE(original.size(), 8192);
        const QString path = writeFile(dir, "sample.srm", original);
        WindowUnderTest t;
        t.openThroughMenu(path);
        if (slot != 1)
            t.w->menuSelSaveItems[static_cast<std::size_t>(slot - 1)]->trigger();
        QVERIFY(saveWithYes(t));
        const QByteArray saved = readFile(path);

        // What every save rebuilds: roster, party marks, byte 619, checksum.
        SaveImage expected = imageOf(original);
        applyEventFlags(slotAt(expected, slotBaseOf(slot)), EventRecord{});
        slotChecksum(expected, slotBaseOf(slot));
        QCOMPARE(slotOf(saved, slot), slotOf(expected, slot));
        for (int other = 1; other <= 3; ++other)
            if (other != slot)
                QCOMPARE(slotOf(saved, other), slotOf(original, other));
        QCOMPARE(saved.left(2), original.left(2));
        QCOMPARE(saved.mid(8192), original.mid(8192));

        // Only those bytes may differ from the file as it was.
        const QByteArray before = slotOf(original, slot), after = slotOf(saved, slot);
        for (int i = 0; i < 2730; ++i) {
            const bool rebuilt = i <= 1 || (i >= 282 && i <= 287) || (i >= 517 && i <= 532) || i == 619;
            if (!rebuilt)
                QVERIFY2(before[i] == after[i], qPrintable(QStringLiteral("slot byte %1 changed").arg(i)));
        }
    }

    void editsOnEveryTabReachExactlyTheirBytes()
    {
        QTemporaryDir dir;
        const QByteArray original = sampleBytes();
        const QString path = writeFile(dir, "sample.srm", original);
        WindowUnderTest t;
        TFrmMain &w = *t.w;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        t.openThroughMenu(path);
        const bool tecItem1Was = w.clstTec->checked(1);
        const bool placeItem1Was = w.clstPlace->checked(1);

        // Status tab: member 1's HP.
        showPage(w, 0);
        typeIntoCell(w.sGrid1, 1, 1, QStringLiteral("500"));
        QCOMPARE(w.sGrid1->cell(1, 1), QStringLiteral("500"));
        // Second tab: money, a technique flag, an inventory count.
        showPage(w, 1);
        typeIntoEdit(w.numericEdit[0], QStringLiteral("999"));
        toggleItem(w.clstTec, 1); // technique 16
        typeIntoCell(w.sGrid3, 2, 1, QStringLiteral("42"));
        // Third tab: an enemy level, a place flag, an event change.
        showPage(w, 2);
        typeIntoCell(w.sGrid4, 1, 2, QStringLiteral("77"));
        toggleItem(w.clstPlace, 1); // byte 493, bit 7
        QTest::mouseClick(w.chkEventSet, Qt::LeftButton);
        QTest::mouseClick(w.chkEvent[1], Qt::LeftButton); // bytes 685..690
        QVERIFY(w.chkEvent[1]->isChecked());

        // Away to slot 2 and back: the edits stay in memory, slot 2 stores
        // back exactly what it held.
        w.menuSelSaveItems[1]->trigger();
        QCOMPARE(slotOf(w.saveImage, 2), slotOf(original, 2));
        w.menuSelSaveItems[0]->trigger();
        QCOMPARE(w.sGrid1->cell(1, 1), QStringLiteral("500"));
        QVERIFY(w.chkEvent[1]->isChecked());
        QVERIFY(saveWithYes(t));

        SaveImage expected = imageOf(original);
        const SlotBytes s = slotAt(expected, 0);
        writeField(s, 2 + 2, 2, 500);    // member 1, HP
        writeField(s, 273, 2, 999);      // money
        setBit(s, 655, 7, !tecItem1Was); // technique 16: byte 655, mask 0x80
        s[290] = 42;                     // place 0, count
        s[694] = 77;                     // enemy level row 2
        setBit(s, 493, 7, !placeItem1Was);
        EventRecord record{};
        record[0] = 1;
        record[2] = 1;
        applyEventFlags(s, record);
        slotChecksum(expected, 0);
        const QByteArray saved = readFile(path);
        for (int i = 0; i < 2730; ++i)
            QVERIFY2(slotOf(saved, 1)[i] == slotOf(expected, 1)[i],
                     qPrintable(QStringLiteral("slot byte %1: %2, expected %3")
                                    .arg(i)
                                    .arg(quint8(slotOf(saved, 1)[i]))
                                    .arg(quint8(slotOf(expected, 1)[i]))));
        QCOMPARE(saved.mid(2732), original.mid(2732));
        QCOMPARE(saved.left(2), original.left(2));
    }
};

QTEST_MAIN(RoundTripTest)
#include "roundtrip_uitest.moc"
