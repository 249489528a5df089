// SPDX-License-Identifier: GPL-3.0-or-later
// Game-text files of the user: the rules a file is checked against, which
// line a fault is reported on, and what a replaced table shows.
#include "gamedata/gamedata.h"
#include "gamedata/gametexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

// The rows of a compiled-in table as its file holds them.
std::vector<std::string> builtInRows(GameTextTable table)
{
    std::vector<std::string> rows;
    const auto names = [&](std::span<const std::string_view> entries, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            rows.emplace_back(entries[i].substr(6)); // after "NNN : "
    };
    // Each case fills rows in code order, so row i of the result is the text that code i shows;
    // the files compare and edit rows by that position.
    switch (table) {
    case GameTextTable::items:
        for (int code = 0; code < kItemRowCount; ++code)
            rows.emplace_back(itemName(code));
        break;
    case GameTextTable::techniques:
        for (int code = 0; code < kTechniqueRowCount; ++code)
            rows.emplace_back(techniqueName(code, false));
        break;
    case GameTextTable::charaNames: names(charaNameEntries(), 256); break;
    // Only 160 of the 161 appearance entries belong to the file. The last entry, "160 : 不明", stays
    // as it is even after a replacement, as ReplacedTablesAreWhatTheLookupsShow checks.
    case GameTextTable::appearances: names(appearanceEntries(), 160); break;
    // Protagonists, places and captions have no numeric prefix, so they are copied as they stand.
    case GameTextTable::protagonists: rows.assign(protagonistNames().begin(), protagonistNames().end()); break;
    case GameTextTable::places: rows.assign(placeNames().begin(), placeNames().end()); break;
    case GameTextTable::eventCaptions: rows.assign(eventCaptions().begin(), eventCaptions().end()); break;
    }
    return rows;
}

// Every row, the last included, is followed by eol, so the result always ends with a line end. For
// example, {"a", "b"} with "\r\n" gives "a\r\nb\r\n", and no rows give an empty file.
std::string fileOf(const std::vector<std::string> &rows, std::string_view eol = "\n")
{
    std::string file;
    for (const std::string &row : rows)
        file += row + std::string(eol);
    return file;
}

// The compiled-in rows with some rows replaced (row index, text).
std::string edited(GameTextTable table, std::initializer_list<std::pair<int, std::string_view>> changes)
{
    // Each index in changes must lie inside the table, because operator[] does not check it. Later
    // changes to the same row overwrite earlier ones.
    std::vector<std::string> rows = builtInRows(table);
    for (const auto &[row, text] : changes)
        rows[static_cast<std::size_t>(row)] = text;
    return fileOf(rows);
}

// Replacing a table changes what itemName and the other lookups return for the rest of the
// process. Restoring after each test keeps one test's replacement from showing up in the next, and
// lets builtInRows read compiled-in texts at the start of each test.
class GameTextFiles : public testing::Test {
protected:
    void TearDown() override { restoreBuiltInGameTexts(); }
};

TEST_F(GameTextFiles, CompiledInTablesPassTheirOwnRules)
{
    // Each rules entry is tested on two points: its rowCount must equal the size of the
    // compiled-in table, and the unchanged table written as a file must raise no fault.
    for (const GameTextRules &rules : gameTextRules()) {
        const std::vector<std::string> rows = builtInRows(rules.table);
        EXPECT_EQ(static_cast<int>(rows.size()), rules.rowCount) << rules.fileName;
        const GameTextCheck check = checkGameTextFile(rules.table, fileOf(rows));
        EXPECT_TRUE(check.ok()) << rules.fileName << " line " << check.line << " fault "
                                << static_cast<int>(check.fault);
    }
}

TEST_F(GameTextFiles, FaultsAndTheirLines)
{
    using F = GameTextFault;
    using T = GameTextTable;
    const std::string items = fileOf(builtInRows(T::items));
    // rfind starts at size - 2, so it skips the final line feed and finds the one that ends row
    // 253. The substring therefore keeps rows 0 to 253 with their line ends: 254 rows, one short
    // of 255.
    const std::string itemsMinusLast = items.substr(0, items.rfind('\n', items.size() - 2) + 1);
    const std::string itemsCrLf = fileOf(builtInRows(T::items), "\r\n");
    const struct {
        const char *what;
        T table;
        std::string file;
        F fault;
        int line;
        std::string_view expected;
    } cases[] = {
        // byte limits count Shift-JIS bytes, not UTF-8 bytes
        {"8 full-width = 16 bytes", T::items, edited(T::items, {{7, "あいうえおかきく"}}), F::none, 0, {}},
        {"16 half-width kana = 16 bytes", T::items, edited(T::items, {{7, "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀ"}}), F::none, 0, {}},
        {"9 full-width = 18 bytes", T::items, edited(T::items, {{7, "あいうえおかきくけ"}}), F::overByteLimit, 8, {}},
        {"17 ASCII", T::items, edited(T::items, {{0, "ABCDEFGHIJKLMNOPQ"}}), F::overByteLimit, 1, {}},
        {"technique of 10 full-width", T::techniques, edited(T::techniques, {{20, "あいうえおかきくけこ"}}), F::none, 0, {}},
        {"technique of 11 full-width", T::techniques, edited(T::techniques, {{20, "あいうえおかきくけこさ"}}),
         F::overByteLimit, 21, {}},
        {"place of 22 bytes", T::places, edited(T::places, {{54, "あいうえおかきくけこさ"}}), F::none, 0, {}},
        {"place of 24 bytes", T::places, edited(T::places, {{4, "あいうえおかきくけこさし"}}), F::overByteLimit, 5, {}},
        // characters and bytes
        {"no Shift-JIS form", T::items, edited(T::items, {{3, "caf\u00e9"}}), F::noShiftJis, 4, {}},
        {"Shift-JIS bytes, not UTF-8", T::items, edited(T::items, {{5, "\x93\xB9\x8B\xEF"}}), F::notUtf8, 6, {}},
        {"overlong UTF-8", T::items, edited(T::items, {{5, "A\xC0\xAF"}}), F::notUtf8, 6, {}},
        {"UTF-8 cut short", T::items, edited(T::items, {{5, "\xE9\x81"}}), F::notUtf8, 6, {}},
        {"surrogate", T::items, edited(T::items, {{5, "\xED\xA0\x80"}}), F::notUtf8, 6, {}},
        {"tab", T::items, edited(T::items, {{9, "A\tB"}}), F::controlCharacter, 10, {}},
        // C1 controls are control characters as much as C0 ones
        {"first C1 control", T::items, edited(T::items, {{9, "A\u0080B"}}), F::controlCharacter, 10, {}},
        {"next line (C1)", T::items, edited(T::items, {{9, "A\u0085"}}), F::controlCharacter, 10, {}},
        {"last C1 control", T::items, edited(T::items, {{9, "\u009FB"}}), F::controlCharacter, 10, {}},
        {"empty row", T::items, edited(T::items, {{9, ""}}), F::emptyRow, 10, {}},
        {"blank row", T::items, edited(T::items, {{9, " \u3000 "}}), F::emptyRow, 10, {}},
        // rows that are fixed
        {"fixed item row", T::items, edited(T::items, {{238, "別の名前"}}), F::fixedRowChanged, 239,
         "アイテムいいいい"},
        {"fixed technique row", T::techniques, edited(T::techniques, {{10, "剣"}}), F::fixedRowChanged, 11, "なし"},
        {"fixed name row", T::charaNames, edited(T::charaNames, {{52, "名前"}}), F::fixedRowChanged, 53, "????????"},
        {"fixed appearance row", T::appearances, edited(T::appearances, {{154, "姿"}}), F::fixedRowChanged, 155,
         "正体不明"},
        {"fixed place row", T::places, edited(T::places, {{0, "地図"}}), F::fixedRowChanged, 1,
         "東方地域のマップ表示可"},
        {"fixed caption", T::eventCaptions, edited(T::eventCaptions, {{9, "参加可"}}), F::fixedRowChanged, 10,
         "ﾄｰﾅﾒﾝﾄ参加可"},
        // the technique mark and the caption suffixes are the editor's
        {"mark in the marked range", T::techniques, edited(T::techniques, {{220, "！技"}}), F::markWritten, 221, {}},
        {"mark below the marked range", T::techniques, edited(T::techniques, {{215, "！技"}}), F::none, 0, {}},
        {"caption with its suffix", T::eventCaptions, edited(T::eventCaptions, {{10, "鍵未入手"}, {17, "竜戦闘可"}}),
         F::none, 0, {}},
        {"caption without suffix", T::eventCaptions, edited(T::eventCaptions, {{11, "鍵"}}), F::suffixMissing, 12,
         "未入手"},
        {"caption that names nothing", T::eventCaptions, edited(T::eventCaptions, {{13, "　戦闘可"}}),
         F::suffixMissing, 14, "戦闘可"},
        {"caption with the other suffix", T::eventCaptions, edited(T::eventCaptions, {{12, "竜未入手"}}),
         F::suffixMissing, 13, "戦闘可"},
        // row count
        {"one row too many", T::items, items + "道具\n", F::tooManyRows, 256, {}},
        // one empty line ends the file; any other empty line is a row
        {"one empty line at the end", T::items, items + "\n", F::none, 0, {}},
        {"one empty line at the end, CR LF", T::items, itemsCrLf + "\r\n", F::none, 0, {}},
        {"two empty lines at the end", T::items, items + "\n\n", F::tooManyRows, 256, {}},
        {"two empty lines at the end, CR LF", T::items, itemsCrLf + "\r\n\r\n", F::tooManyRows, 256, {}},
        {"a line of blanks at the end", T::items, items + " \n", F::tooManyRows, 256, {}},
        {"an empty line at the end of a short file", T::items, itemsMinusLast + "\n", F::tooFewRows, 255, {}},
        {"one row too few", T::items, itemsMinusLast, F::tooFewRows, 255, {}},
        {"empty file", T::items, "", F::tooFewRows, 1, {}},
        {"first fault in line order", T::items, edited(T::items, {{9, "A\tB"}, {2, ""}}), F::emptyRow, 3, {}},
        // line ends and the byte order mark
        {"CR LF line ends", T::items, fileOf(builtInRows(T::items), "\r\n"), F::none, 0, {}},
        {"byte order mark", T::items, "\xEF\xBB\xBF" + items, F::none, 0, {}},
        {"no final line feed", T::items, items.substr(0, items.size() - 1), F::none, 0, {}},
        {"a carriage return inside a row", T::items, edited(T::items, {{1, "A\rB"}}), F::controlCharacter, 2, {}},
        {"CR line ends", T::items, fileOf(builtInRows(T::items), "\r"), F::crLineEnds, 1, {}},
        {"CR line ends without a final one", T::items, fileOf(builtInRows(T::items), "\r").substr(0, items.size() - 1),
         F::crLineEnds, 1, {}},
        {"CR line ends after a byte order mark", T::items, "\xEF\xBB\xBF" + fileOf(builtInRows(T::items), "\r"),
         F::crLineEnds, 1, {}},
    };
    // When the check passes, the rows output must still hold exactly rowCount rows. This shows
    // that a byte order mark, CR LF ends or one trailing empty line never adds or removes a row.
    for (const auto &c : cases) {
        std::vector<std::string> rows;
        const GameTextCheck check = checkGameTextFile(c.table, c.file, &rows);
        EXPECT_EQ(check.fault, c.fault) << c.what;
        EXPECT_EQ(check.line, c.line) << c.what;
        EXPECT_EQ(check.expected, c.expected) << c.what;
        if (check.ok()) {
            EXPECT_EQ(static_cast<int>(rows.size()), gameTextRules(c.table).rowCount) << c.what;
        }
    }
}

// A row missing or added shifts every row after it: the count is the fault,
// not the first fixed row that then seems changed, nor a fault of a row.
TEST_F(GameTextFiles, AWrongRowCountComesBeforeTheRowsFaults)
{
    using F = GameTextFault;
    std::vector<std::string> missing = builtInRows(GameTextTable::items);
    missing.erase(missing.begin() + 100);
    std::vector<std::string> added = builtInRows(GameTextTable::techniques);
    added.insert(added.begin() + 20, "技");
    std::vector<std::string> faultyAndShort = builtInRows(GameTextTable::places);
    faultyAndShort[3] = "";
    faultyAndShort.pop_back();
    const struct {
        const char *what;
        GameTextTable table;
        std::string file;
        F fault;
        int line;
        int rowsFound;
    } cases[] = {
        {"a row missing before fixed rows", GameTextTable::items, fileOf(missing), F::tooFewRows, 255, 254},
        {"a row added before fixed rows", GameTextTable::techniques, fileOf(added), F::tooManyRows, 256, 256},
        {"an empty row in a short file", GameTextTable::places, fileOf(faultyAndShort), F::tooFewRows, 55, 54},
        {"an empty file", GameTextTable::protagonists, "", F::tooFewRows, 1, 0},
    };
    for (const auto &c : cases) {
        // rowsFound reports how many rows the file held, even when the check fails.
        const GameTextCheck check = checkGameTextFile(c.table, c.file);
        EXPECT_EQ(check.fault, c.fault) << c.what;
        EXPECT_EQ(check.line, c.line) << c.what;
        EXPECT_EQ(check.rowsFound, c.rowsFound) << c.what;
    }
}

TEST_F(GameTextFiles, CheckedRowsAreTheLinesWithoutTheirEnds)
{
    std::vector<std::string> rows;
    // The file starts with a byte order mark, and the loop below turns each line feed into CR LF.
    const std::string file = "\xEF\xBB\xBF" + edited(GameTextTable::protagonists, {{0, "甲"}, {7, " 乙 "}});
    std::string crlf;
    for (char ch : file)
        crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    // Neither the byte order mark nor the CR LF ends may reach the rows. Row 0 coming back as just
    // "甲" shows that the mark is stripped from the first line.
    ASSERT_TRUE(checkGameTextFile(GameTextTable::protagonists, crlf, &rows).ok());
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0], "甲");
    EXPECT_EQ(rows[1], protagonistNames()[1]);
    EXPECT_EQ(rows[7], " 乙 "); // blanks around a name are kept
}

// Gives count rows that all differ, stem followed by the index: ("品", 3) gives 品0, 品1, 品2.
std::vector<std::string> numberedRows(std::string_view stem, int count)
{
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(std::string(stem) + std::to_string(i));
    return rows;
}

TEST_F(GameTextFiles, ReplacedTablesAreWhatTheLookupsShow)
{
    std::vector<std::string> items = numberedRows("品", kItemRowCount);
    // Row 238 and rows 246 to 253 are fixed, so they must keep their compiled-in text or the
    // replacement fails. Copying them from itemName works only because the fixture has just
    // restored the built-in tables.
    items[238] = "アイテムいいいい";
    for (int code = 246; code <= 253; ++code)
        items[static_cast<std::size_t>(code)] = std::string(itemName(code));
    ASSERT_TRUE(replaceGameTexts(GameTextTable::items, fileOf(items)).ok());
    EXPECT_EQ(itemName(7), "品7");
    EXPECT_EQ(itemName(254), "品254");
    // Codes outside 0 to 254 still give "（なし）" after a replacement.
    EXPECT_EQ(itemName(255), "（なし）");
    EXPECT_EQ(itemName(-1), "（なし）");

    std::vector<std::string> techniques = builtInRows(GameTextTable::techniques);
    // Rows 41 and 223 may share a text. Row 220 is written without "！", because writing the mark
    // in the marked range is a markWritten fault; the lookup adds the mark itself for codes from
    // 220 when asked.
    techniques[41] = "技甲";
    techniques[220] = "技乙";
    techniques[223] = "技甲";
    ASSERT_TRUE(replaceGameTexts(GameTextTable::techniques, fileOf(techniques)).ok());
    EXPECT_EQ(techniqueName(41, true), "技甲");
    EXPECT_EQ(techniqueName(220, true), "！技乙");
    EXPECT_EQ(techniqueName(220, false), "技乙");
    EXPECT_EQ(techniqueName(223, true), "！技甲");
    EXPECT_EQ(techniqueName(219, true), "わざでいびい");
    EXPECT_EQ(techniqueName(254, true), "！みきりえふいい");
    EXPECT_EQ(techniqueName(255, true), "（なし）");

    std::vector<std::string> names = numberedRows("名", kCharaNameEntryCount);
    names[52] = "????????";
    ASSERT_TRUE(replaceGameTexts(GameTextTable::charaNames, fileOf(names)).ok());
    ASSERT_EQ(charaNameEntries().size(), 256u);
    EXPECT_EQ(charaNameEntries()[5], "005 : 名5");
    EXPECT_EQ(charaNameEntries()[255], "255 : 名255");

    // The file holds 160 rows, yet the table keeps 161 entries, the last one still "160 : 不明".
    std::vector<std::string> looks = builtInRows(GameTextTable::appearances);
    looks[0] = "姿";
    ASSERT_TRUE(replaceGameTexts(GameTextTable::appearances, fileOf(looks)).ok());
    ASSERT_EQ(appearanceEntries().size(), 161u);
    EXPECT_EQ(appearanceEntries()[0], "000 : 姿");
    EXPECT_EQ(appearanceEntries()[160], "160 : 不明");

    // A file that breaks a rule leaves the table as it was.
    EXPECT_FALSE(replaceGameTexts(GameTextTable::items, fileOf(numberedRows("x", kItemRowCount))).ok());
    EXPECT_EQ(itemName(7), "品7");

    // builtInRows reads the lookups, so after the restore it returns compiled-in text. The
    // EXPECT_NE lines confirm it is not the replaced text.
    restoreBuiltInGameTexts();
    EXPECT_EQ(itemName(7), builtInRows(GameTextTable::items)[7]);
    EXPECT_NE(itemName(7), "品7");
    EXPECT_EQ(techniqueName(220, true), "！" + builtInRows(GameTextTable::techniques)[220]);
    EXPECT_NE(charaNameEntries()[5], "005 : 名5");
    EXPECT_NE(appearanceEntries()[0], "000 : 姿");
}

TEST_F(GameTextFiles, ShortListsAreReplacedWhole)
{
    // Lists without a prefix read back exactly as written: eight protagonists, then places with
    // their fixed row 0, then captions that keep their suffixes on rows 10 and 17.
    const std::vector<std::string> heroes = numberedRows("主", kProtagonistCount);
    ASSERT_TRUE(replaceGameTexts(GameTextTable::protagonists, fileOf(heroes)).ok());
    EXPECT_EQ(std::vector<std::string>(protagonistNames().begin(), protagonistNames().end()), heroes);

    std::vector<std::string> places = numberedRows("地", kPlaceCount);
    places[0] = "東方地域のマップ表示可";
    ASSERT_TRUE(replaceGameTexts(GameTextTable::places, fileOf(places)).ok());
    EXPECT_EQ(std::vector<std::string>(placeNames().begin(), placeNames().end()), places);

    std::vector<std::string> captions = builtInRows(GameTextTable::eventCaptions);
    captions[10] = "宝未入手";
    captions[17] = "竜戦闘可";
    ASSERT_TRUE(replaceGameTexts(GameTextTable::eventCaptions, fileOf(captions)).ok());
    EXPECT_EQ(std::vector<std::string>(eventCaptions().begin(), eventCaptions().end()), captions);
}

} // namespace
} // namespace quorvane
