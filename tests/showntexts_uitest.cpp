// SPDX-License-Identifier: GPL-3.0-or-later
// The game-data texts and fixed lists as the window shows them: as written
// in the Japanese window; in the English one the placeholders in English
// words with ASCII digits and the fixed texts translated; the rows of a
// table the player supplied as the player wrote them in either.
#include <QtTest>
#include <string>
#include <vector>

#include "app/language_ui.h"
#include "gamedata/gamedata.h"
#include "gamedata/gametexts.h"
#include "gamedata/showntexts_ui.h"
#include "gamedata/usergametexts_ui.h"
#include "gamedata/windowlists.h"

namespace {

QString u8text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Every text the lookups give for the compiled-in tables and fixed lists.
std::vector<std::string_view> everyListedText(std::vector<std::string> &labels)
{
    std::vector<std::string_view> texts;
    for (int code = -1; code <= 255; ++code) {
        texts.push_back(quorvane::itemName(code));
        texts.push_back(quorvane::techniqueName(code, false));
        texts.push_back(quorvane::techniqueName(code, true));
    }
    for (auto list : {quorvane::charaNameEntries(), quorvane::appearanceEntries(), quorvane::protagonistNames(),
                      quorvane::placeNames(), quorvane::eventCaptions(), quorvane::statusRowLabels(),
                      quorvane::enemyCategories(), quorvane::firstSchoolEntries(), quorvane::secondSchoolEntries(),
                      quorvane::starEntries(), quorvane::weaponEntries(), quorvane::tecModeCaptions()})
        texts.insert(texts.end(), list.begin(), list.end());
    texts.push_back(quorvane::kUnknownDialogueEntry);
    for (int row = 1; row <= 24; ++row)
        labels.push_back(quorvane::codeRowLabel(row));
    for (int row = 1; row <= 32; ++row)
        labels.push_back(quorvane::inventoryRowLabel(row));
    texts.insert(texts.end(), labels.begin(), labels.end());
    return texts;
}

// Kana, CJK ideographs and full-width forms: what no English text holds.
bool hasJapanese(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

QByteArray itemsFileWith(int row, std::string_view text)
{
    std::string bytes;
    for (int code = 0; code < quorvane::kItemRowCount; ++code)
        bytes += std::string(code == row ? text : quorvane::itemName(code)) + '\n';
    return QByteArray::fromStdString(bytes);
}

} // namespace

class ShownTextsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { quorvane::restoreBuiltInGameTexts(); }

    // One of each kind of text, in each language.
    void eachKindReadsInTheWindowsLanguage()
    {
        const std::string slotLabel = quorvane::inventoryRowLabel(5);
        const std::string codeLabel = quorvane::codeRowLabel(10);
        const struct {
            std::string_view text;
            const char *english;
        } cases[] = {
            {quorvane::itemName(7), "Item 007"},
            {quorvane::techniqueName(41, false), "Technique 041"},
            {quorvane::techniqueName(230, true), "!Technique 230"},
            {quorvane::techniqueName(0, false), "Unarmed"},
            {quorvane::itemName(255), "(none)"},
            {quorvane::charaNameEntries()[3], "003 : Character 003"},
            {quorvane::appearanceEntries()[quorvane::kUnknownAppearanceEntry], "160 : Unknown"},
            {quorvane::protagonistNames()[0], "Hero 1"},
            {quorvane::placeNames()[1], "Place 01"},
            {quorvane::eventCaptions()[12], "Rematch foe A"},
            {codeLabel, "Tech 2"},
            {slotLabel, "Slot 05"},
        };
        for (const auto &c : cases)
            QCOMPARE(shownGameText(c.text), u8text(c.text));
        const TWindowTranslations english(quorvane::UiLanguage::English);
        for (const auto &c : cases)
            QCOMPARE(shownGameText(c.text), QString::fromUtf8(c.english));
    }

    // No compiled-in text is left Japanese in the English window; the
    // Japanese window shows each as written.
    void everyCompiledInTextReadsEnglish()
    {
        std::vector<std::string> labels;
        const std::vector<std::string_view> texts = everyListedText(labels);
        QVERIFY(texts.size() > 1300);
        for (std::string_view text : texts)
            QCOMPARE(shownGameText(text), u8text(text));
        const TWindowTranslations english(quorvane::UiLanguage::English);
        QStringList left;
        for (std::string_view text : texts)
            if (const QString shown = shownGameText(text); hasJapanese(shown))
                left << shown;
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
    }

    // A player's table shows as written, placeholders and fixed texts of
    // the editor's alike; the compiled-in tables beside it are translated.
    void playersRowsStayAsWritten()
    {
        QVERIFY(quorvane::replaceGameTexts(quorvane::GameTextTable::items, itemsFileWith(5, "剣").toStdString()).ok());
        std::string charaNames;
        for (std::string_view entry : quorvane::charaNameEntries())
            charaNames += std::string(entry.substr(6)) + '\n';
        QVERIFY(quorvane::replaceGameTexts(quorvane::GameTextTable::charaNames, charaNames).ok());
        std::string appearances;
        for (int i = 0; i < quorvane::kUnknownAppearanceEntry; ++i)
            appearances += std::string(quorvane::appearanceEntries()[static_cast<std::size_t>(i)].substr(6)) + '\n';
        QVERIFY(quorvane::replaceGameTexts(quorvane::GameTextTable::appearances, appearances).ok());
        const TWindowTranslations english(quorvane::UiLanguage::English);
        QCOMPARE(shownGameText(quorvane::itemName(5)), QStringLiteral("剣"));
        QCOMPARE(shownGameText(quorvane::itemName(7)), QStringLiteral("道具００７"));
        QCOMPARE(shownGameText(quorvane::charaNameEntries()[3]), QStringLiteral("003 : 人物００３"));
        QCOMPARE(shownGameText(quorvane::appearanceEntries()[30]), QStringLiteral("030 : 正体不明"));
        // The list's last entry is the editor's, after the player's rows.
        QCOMPARE(shownGameText(quorvane::appearanceEntries()[quorvane::kUnknownAppearanceEntry]),
                 QStringLiteral("160 : Unknown"));
        QCOMPARE(shownGameText(quorvane::techniqueName(1, false)), QStringLiteral("Sword"));
        QCOMPARE(shownWeaponEntries().value(0), QStringLiteral("Swd")); // the narrow list's own word
        quorvane::restoreBuiltInGameTexts();
        QCOMPARE(shownGameText(quorvane::itemName(7)), QStringLiteral("Item 007"));
    }

    // The message about a player's file that is not used, in English.
    void unusedFilesAreNamedInEnglish()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("items.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(itemsFileWith(0, " "));
        file.close();
        const TWindowTranslations english(quorvane::UiLanguage::English);
        QCOMPARE(loadUserGameTexts(dir.path()),
                 QStringLiteral("These files cannot be used; the built-in data is used instead.\n(%1)\n"
                                "items.txt line 1: The line is empty.")
                     .arg(QDir::toNativeSeparators(dir.path())));
    }
};

QTEST_MAIN(ShownTextsTest)
#include "showntexts_uitest.moc"
