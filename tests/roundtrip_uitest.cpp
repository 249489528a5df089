// SPDX-License-Identifier: GPL-3.0-or-later
// Whole save round trips on the bundled sample, whose slots hold only values
// the controls can show: a save without edits changes only what every save
// rebuilds, and edits made on all three tabs reach exactly their bytes.
#include <QAction>
#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>

#include "controls/checklist_ui.h"
#include "controls/myedit_ui.h"
#include "controls/stringgrid_ui.h"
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

} // namespace

class RoundTripTest : public QObject {
    Q_OBJECT

private slots:
    void saveWithoutEditsChangesOnlyTheRebuiltBytes_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("doubled"); // 16384 bytes: the sample, then a second half never written
        QTest::newRow("slot 1") << 1 << false;
        QTest::newRow("slot 2") << 2 << false;
        QTest::newRow("slot 2 of a doubled file") << 2 << true;
    }
    void saveWithoutEditsChangesOnlyTheRebuiltBytes()
    {
        QFETCH(int, slot);
        QFETCH(bool, doubled);
        QByteArray original = sampleBytes();
        QCOMPARE(original.size(), 8192);
        if (doubled)
            for (int i = 0; i < 8192; ++i)
                original.append(static_cast<char>((i * 13 + 5) & 0xFF));
        WindowOnFile opened("sample.srm", original);
        auto &[dir, path, t] = opened;
        if (slot != 1)
            menuSelSave(*t.w, slot)->trigger();
        QVERIFY(t.prompter.shown.empty());
        QVERIFY(t.saveWithYes());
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
        QCOMPARE(saved.size(), original.size());
        if (doubled)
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
        const bool tecItem1Was = control<TCheckListBox>(w, "clstTec")->checked(1);
        const bool placeItem1Was = control<TCheckListBox>(w, "clstPlace")->checked(1);

        // Status tab: member 1's HP.
        showPage(w, 0);
        keyinput::enterIntoCell(sGrid(w, 1), 1, 1, QStringLiteral("500"));
        QCOMPARE(sGrid(w, 1)->cell(1, 1), QStringLiteral("500"));
        // Second tab: money, a technique flag, an inventory count.
        showPage(w, 1);
        keyinput::typeIntoEdit(numericEdit(w, 0), QStringLiteral("999"));
        QVERIFY(keyinput::toggleItem(control<TCheckListBox>(w, "clstTec"), 1)); // technique 16
        keyinput::enterIntoCell(sGrid(w, 3), 2, 1, QStringLiteral("42"));
        // Third tab: an enemy level, a place flag, an event change.
        showPage(w, 2);
        keyinput::enterIntoCell(sGrid(w, 4), 1, 2, QStringLiteral("77"));
        QVERIFY(keyinput::toggleItem(control<TCheckListBox>(w, "clstPlace"), 1)); // byte 493, bit 7
        QTest::mouseClick(control<QCheckBox>(w, "chkEventSet"), Qt::LeftButton);
        QTest::mouseClick(chkEvent(w, 2), Qt::LeftButton); // bytes 685..690
        QVERIFY(chkEvent(w, 2)->isChecked());

        // Away to slot 2 and back: the edits stay in memory, slot 2 stores
        // back exactly what it held.
        menuSelSave(w, 2)->trigger();
        QCOMPARE(slotOf(saveImage(w), 2), slotOf(original, 2));
        menuSelSave(w, 1)->trigger();
        QCOMPARE(sGrid(w, 1)->cell(1, 1), QStringLiteral("500"));
        QVERIFY(chkEvent(w, 2)->isChecked());
        QVERIFY(t.prompter.shown.empty());
        QVERIFY(t.saveWithYes());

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
