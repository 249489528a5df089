// SPDX-License-Identifier: GPL-3.0-or-later
// The technique checklist and its three views, driven with real clicks and keys.
#include <functional>

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

#include "app/language_ui.h"
#include "controls/checklist_ui.h"
#include "gamedata/gamedata.h"
#include "techniques/tecflags.h"
#include "gamedata/showntexts_ui.h"
#include "uitestsupport.h"

namespace {

constexpr int kFlags = 653; // slot offset of the technique flags
// 32 bytes of 8 flags cover techniques 0..255.
constexpr int kFlagBytes = 32;

// A file whose slot 1 holds `flags` in bytes 653..684 (every byte when one value).
QByteArray saveWithFlags(int flags)
{
    // Slot 1 is the only valid slot in this file.
    QByteArray bytes = makeSaveBytes({1});
    // A negative value keeps the pattern bytes makeSaveBytes wrote, so neighbouring flag bytes
    // differ.
    if (flags >= 0)
        for (int i = 0; i < kFlagBytes; ++i)
            bytes[kSlotFileOffset[0] + kFlags + i] = static_cast<char>(flags);
    return bytes;
}

// Reads a byte of slot 1 from the file on disk, with slotOffset counted from the start of the
// slot.
quint8 flagByte(const QByteArray &file, int slotOffset)
{
    return static_cast<quint8>(file[kSlotFileOffset[0] + slotOffset]);
}

// Reads the window's in-memory image rather than the file, with the tecflags layout: technique 15
// is byte 654, mask 0x80 >> 7 = 0x01.
bool techniqueFlag(TFrmMain &w, int t)
{
    return (saveImage(w)[static_cast<std::size_t>(kFlags + t / 8)] & (0x80 >> (t % 8))) != 0;
}

// The name as the checklist shows it, for comparing item texts.
QString tecName(int t) { return QString::fromUtf8(quorvane::techniqueName(t, false).data()); }

// A real mouse click, so the switch goes through the radio button's own signal.
void chooseMode(TFrmMain &w, int mode)
{
    QTest::mouseClick(rdTec(w, mode), Qt::LeftButton);
}

} // namespace

class TechniquesTest : public QObject {
    Q_OBJECT

private slots:
    void modesListTheirTechniques_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // Row names are labels only; the columns give the mode, its item count and its first and
        // last technique.
        QTest::newRow("技極意") << 1 << 115 << 15 << 165;
        QTest::newRow("見切り, no mark") << 2 << 35 << 220 << 254;
        QTest::newRow("固有技") << 3 << 38 << 13 << 146;
    }
    void modesListTheirTechniques()
    {
        QFETCH(int, mode);
        QFETCH(int, count);
        QFETCH(int, first);
        QFETCH(int, last);
        WindowOnFile opened("a.srm", saveWithFlags(0));
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        showPage(w, 1);
        // Start from another mode, so that every row switches.
        chooseMode(w, mode == 1 ? 2 : 1);
        chooseMode(w, mode);
        QCOMPARE(techniqueMode(w), mode);
        // The list shows the mode's items in order, so its first and last rows name the first and
        // last technique.
        QCOMPARE(control<TCheckListBox>(w, "clstTec")->itemCount(), count);
        QCOMPARE(control<TCheckListBox>(w, "clstTec")->item(0)->text(), tecName(first));
        QCOMPARE(control<TCheckListBox>(w, "clstTec")->item(count - 1)->text(), tecName(last));
    }

    void ticksAreCommittedOnModeSwitchOnly()
    {
        WindowOnFile opened("a.srm", saveWithFlags(0));
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        showPage(w, 1);
        QVERIFY(keyinput::toggleItem(control<TCheckListBox>(w, "clstTec"), 0)); // technique 15
        QVERIFY(keyinput::toggleItem(control<TCheckListBox>(w, "clstTec"), 3)); // technique 18
        QVERIFY(control<TCheckListBox>(w, "clstTec")->checked(0) && control<TCheckListBox>(w, "clstTec")->checked(3));

        // Choosing the mode already selected neither commits nor reloads.
        chooseMode(w, 1);
        QVERIFY(control<TCheckListBox>(w, "clstTec")->checked(0) && control<TCheckListBox>(w, "clstTec")->checked(3));
        // The ticks still live only in the list; the image keeps the file's zero flags.
        QVERIFY(!techniqueFlag(w, 15));
        // Neither does a mode that no button stands for.
        for (int mode : {0, 4})
            techniqueModeClick(w, mode);
        QCOMPARE(techniqueMode(w), 1);
        QVERIFY(control<TCheckListBox>(w, "clstTec")->checked(0));

        chooseMode(w, 2);
        // Leaving mode 1 writes its ticks into the image: 15 and 18 become set, and 16 stays as
        // the file had it.
        QVERIFY(techniqueFlag(w, 15) && techniqueFlag(w, 18) && !techniqueFlag(w, 16));
        // The mode-2 list is loaded from the image, whose mode-2 flags are all zero.
        for (int k = 0; k < control<TCheckListBox>(w, "clstTec")->itemCount(); ++k)
            QVERIFY(!control<TCheckListBox>(w, "clstTec")->checked(k));
        chooseMode(w, 1);
        // Coming back reloads mode 1 from the image, so the committed ticks reappear on rows 0 and
        // 3.
        for (int k = 0; k < control<TCheckListBox>(w, "clstTec")->itemCount(); ++k)
            QCOMPARE(control<TCheckListBox>(w, "clstTec")->checked(k), k == 0 || k == 3);
    }

    void selectAllInMode2ThenSaveSetsOnlyItsBits()
    {
        const QByteArray before = saveWithFlags(-1); // pattern bytes
        WindowOnFile opened("a.srm", before);
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        showPage(w, 1);
        chooseMode(w, 2);
        // btnSelWaz1 ticks every mode-2 row.
        QTest::mouseClick(control<QPushButton>(w, "btnSelWaz1"), Qt::LeftButton);
        // Answering yes writes the file; the save also commits the ticks of the mode still shown,
        // since mode 2 was never left.
        t.saveAnswering(true);

        const QByteArray after = readFile(path);
        // Bytes below 680 hold no mode-2 technique and must come back unchanged.
        for (int offset = kFlags; offset < 680; ++offset)
            QCOMPARE(flagByte(after, offset), flagByte(before, offset));
        QCOMPARE(flagByte(after, 680), quint8(flagByte(before, 680) | 0x0F));
        for (int offset = 681; offset <= 683; ++offset)
            QCOMPARE(flagByte(after, offset), quint8(0xFF));
        QCOMPARE(flagByte(after, 684), quint8(flagByte(before, 684) | 0xFE));
    }

    void clearingAllInEveryModeKeepsTheUnlistedFlags()
    {
        // Every flag is set, so every row of every mode starts ticked.
        WindowOnFile opened("a.srm", saveWithFlags(0xFF));
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        showPage(w, 1);
        for (int mode : {1, 2, 3}) {
            chooseMode(w, mode);
            for (int k = 0; k < control<TCheckListBox>(w, "clstTec")->itemCount(); ++k)
                QVERIFY2(control<TCheckListBox>(w, "clstTec")->checked(k), qPrintable(QStringLiteral("mode %1 item %2").arg(mode).arg(k)));
            // Clears this mode's rows; the next chooseMode commits them, and the save commits mode
            // 3.
            QTest::mouseClick(control<QPushButton>(w, "btnSelWaz2"), Qt::LeftButton);
        }
        t.saveAnswering(true);

        const QByteArray after = readFile(path);
        for (int offset = kFlags; offset < kFlags + kFlagBytes; ++offset) {
            quint8 expected = 0x00;
            // The same expectation as the unit test: byte 653 and bytes 674..679 hold no listed
            // technique, and the edge bytes keep only their unlisted bits.
            if (offset == 653 || (offset >= 674 && offset <= 679))
                expected = 0xFF;
            else if (offset == 654)
                expected = 0xF8;
            else if (offset == 673)
                expected = 0x03;
            else if (offset == 680)
                expected = 0xF0;
            else if (offset == 684)
                expected = 0x01;
            QCOMPARE(flagByte(after, offset), expected);
        }
    }

    void itemZeroIsSelectedAfterEveryRefill()
    {
        WindowOnFile opened("a.srm", saveWithFlags(0));
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        showPage(w, 1);
        // Each step refills the list: a mode switch, select all, clear all and a reopening of the
        // file.
        const std::function<void()> steps[] = {
            [&] { chooseMode(w, 3); },
            [&] { QTest::mouseClick(control<QPushButton>(w, "btnSelWaz1"), Qt::LeftButton); },
            [&] { QTest::mouseClick(control<QPushButton>(w, "btnSelWaz2"), Qt::LeftButton); },
            [&] { t.openThroughMenu(path); }, // readTecChecks in the mode kept
        };
        for (const auto &step : steps) {
            // Row 5 is made current first, so a reset to row 0 is visible.
            keyinput::clickItem(control<TCheckListBox>(w, "clstTec"), 5);
            QCOMPARE(control<TCheckListBox>(w, "clstTec")->itemIndex(), 5);
            step();
            QCOMPARE(control<TCheckListBox>(w, "clstTec")->itemIndex(), 0);
        }
        // Reopening the file kept the mode chosen in the first step.
        QCOMPARE(techniqueMode(w), 3);

        // A failed load brings back mode 1 and its items, unticked.
        QVERIFY(keyinput::toggleItem(control<TCheckListBox>(w, "clstTec"), 2));
        // 8193 zero bytes, a file the window fails to load.
        t.openThroughMenu(writeFile(dir, "short.srm", QByteArray(8193, '\0')));
        QCOMPARE(techniqueMode(w), 1);
        QVERIFY(rdTec(w, 1)->isChecked());
        QCOMPARE(control<TCheckListBox>(w, "clstTec")->itemCount(), 115);
        QCOMPARE(control<TCheckListBox>(w, "clstTec")->itemIndex(), 0);
        for (int k = 0; k < control<TCheckListBox>(w, "clstTec")->itemCount(); ++k)
            QVERIFY(!control<TCheckListBox>(w, "clstTec")->checked(k));
    }
    // The English window: the panel's captions, the list's accessible name
    // and the save details' flag lines.
    void englishWindowShowsTheTechniquesTexts()
    {
        // Created before the window opens and alive for the whole test.
        const TWindowTranslations english(quorvane::UiLanguage::English);
        WindowOnFile opened("a.srm", saveWithFlags(0));
        auto &[dir, path, t] = opened;
        TFrmMain &w = *t.w;
        showPage(w, 1);
        QCOMPARE(control<QGroupBox>(w, "grp6")->title(), QStringLiteral("Mastered techniques"));
        QCOMPARE(control<TCheckListBox>(w, "clstTec")->accessibleName(), QStringLiteral("Mastered techniques"));
        QCOMPARE(control<QPushButton>(w, "btnSelWaz2")->text(), QStringLiteral("Clear all"));
        auto *selectAll = control<QPushButton>(w, "btnSelWaz1");
        QCOMPARE(selectAll->text(), QStringLiteral("Check all"));
        QTest::mouseClick(selectAll, Qt::LeftButton);
        // Answering no leaves the file unwritten, but the question and its details are still
        // recorded in prompter.shown.
        t.saveAnswering(false);
        QVERIFY(!t.prompter.shown.empty());
        const QStringList lines = t.prompter.shown.back().details.split(u'\n');
        // The technique as the English window names it.
        const QString first =
            QRegularExpression::escape(shownGameText(quorvane::techniqueName(quorvane::tecItems(1).front(), false)));
        // Each changed flag gets a detail line indented by two spaces; here the first mode-1
        // technique went from off to on.
        QVERIFY(lines.contains(QRegularExpression(QStringLiteral("^  Mastered techniques %1: off → on$").arg(first))));
    }
};

// Creates the application and runs every private slot, each _data slot feeding the test of the
// same name.
QTEST_MAIN(TechniquesTest)
#include "techniques_uitest.moc"
