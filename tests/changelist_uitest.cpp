// SPDX-License-Identifier: GPL-3.0-or-later
// The save question's details in each language: a value shown the same with
// other stored bytes, the bytes no line explains and the count of the rest.
#include <QtTest>
#include <array>

#include "app/language_ui.h"
#include "controls/changes_ui.h"

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies its rows,
// so linesFollowTheLanguage runs once for Japanese and once for English.
class ChangeListTest : public QObject {
    Q_OBJECT
private slots:
    void linesFollowTheLanguage_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Japanese") << false
                                  << QStringList{QStringLiteral("  値: 1 → 1（保存値 01 → 81）"),
                                                 QStringLiteral("説明のない変更（バイト単位）"),
                                                 QStringLiteral("  バイト 5: 00 → 02"), QStringLiteral("  バイト 6: 00 → 03"),
                                                 QStringLiteral("ほか 1 行")};
        QTest::newRow("English") << true
                                 << QStringList{QStringLiteral("  値: 1 → 1 (stored value 01 → 81)"),
                                                QStringLiteral("Unexplained changes (byte by byte)"),
                                                QStringLiteral("  Byte 5: 00 → 02"), QStringLiteral("  Byte 6: 00 → 03"),
                                                QStringLiteral("1 more line")};
    }

    void linesFollowTheLanguage()
    {
        QFETCH(bool, english);
        QFETCH(QStringList, lines);
        const TWindowTranslations translations(english ? quorvane::UiLanguage::English
                                                       : quorvane::UiLanguage::Japanese);
        // Both slot images start as kSlotSize zero bytes, so they differ only where set below:
        // byte 2 (01 → 81) and bytes 5, 6 and 7.
        std::array<std::uint8_t, quorvane::kSlotSize> before{};
        std::array<std::uint8_t, quorvane::kSlotSize> after{};
        before[2] = 0x01;
        after[2] = 0x81; // a flag bit the control does not show
        after[5] = 0x02;
        after[6] = 0x03;
        after[7] = 0x04;
        TChangeList changes(before, after);
        // The value 値 is reported as 1 on both sides, so the expected first line shows the same
        // value with the differing stored bytes 01 → 81 in brackets.
        changes.value(QStringLiteral("値"), QStringLiteral("1"), QStringLiteral("1"), {2, 1});
        // With a limit of 4 lines, the value line, the heading and bytes 5 and 6 fill it, and byte
        // 7 is folded into the count "1 more line" or "ほか 1 行".
        QCOMPARE(changes.lines(4), lines);
    }
};

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file, not in a
// header.
QTEST_MAIN(ChangeListTest)
#include "changelist_uitest.moc"
