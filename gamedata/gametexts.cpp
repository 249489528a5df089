// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamedata/gametexts.h"

#include <array>
#include <utility>

#include "gamedata/gamedata.h"
#include "platform/text.h"

namespace quorvane {
namespace {

constexpr std::array<GameTextRules, kGameTextTableCount> kRules = {{
    {GameTextTable::items, "items.txt", kItemRowCount, 16},
    {GameTextTable::techniques, "techniques.txt", kTechniqueRowCount, 20},
    {GameTextTable::charaNames, "chara_names.txt", kCharaNameEntryCount, 16},
    {GameTextTable::appearances, "appearances.txt", kAppearanceEntryCount - 1, 20},
    {GameTextTable::protagonists, "protagonists.txt", kProtagonistCount, 16},
    // no wider than row 0, the longest fixed row of the list
    {GameTextTable::places, "places.txt", kPlaceCount, 22},
    // a 122-pixel check box at a 12-pixel font: at most 6 pixels a byte
    {GameTextTable::eventCaptions, "event_captions.txt", kEventCaptionCount, 16},
}};

struct FixedRow {
    int row;
    std::string_view text;
};

// Rows whose texts belong to the editor, not to the game; a file keeps them.
constexpr FixedRow kFixedItems[] = {
    {238, "アイテムいいいい"}, {246, "アイテムえふろく"}, {247, "アイテムえふなな"},
    {248, "アイテムえふはち"}, {249, "アイテムえふく"},   {250, "アイテムえふええ"},
    {251, "アイテムえふびい"}, {252, "アイテムえふしい"}, {253, "アイテムえふでい"},
};
constexpr FixedRow kFixedTechniques[] = {
    {0, "素手"},  {1, "剣"},   {2, "大剣"},  {3, "斧"},   {4, "棍棒"},  {5, "小剣"},  {6, "槍"},  {7, "弓"},
    {8, "なし"},  {9, "なし"}, {10, "なし"}, {11, "なし"}, {12, "なし"},
    {71, "みてい"}, {72, "みてい"}, {108, "みてい"}, {109, "みてい"},
    {129, "みてい"}, {147, "みてい"}, {166, "みてい"}, {169, "みてい"},
    {216, "わざでいはち"}, {217, "わざでいく"}, {218, "わざでいええ"}, {219, "わざでいびい"},
    {249, "みきりえふく"}, {250, "みきりえふええ"}, {251, "みきりえふびい"},
    {252, "みきりえふしい"}, {253, "みきりえふでい"}, {254, "みきりえふいい"},
};
constexpr FixedRow kFixedCharaNames[] = {{52, "????????"}};
constexpr FixedRow kFixedAppearances[] = {
    {30, "正体不明"},  {90, "正体不明"},  {92, "正体不明"},  {94, "正体不明"},  {95, "正体不明"},
    {96, "正体不明"},  {99, "正体不明"},  {100, "正体不明"}, {101, "正体不明"}, {102, "正体不明"},
    {103, "正体不明"}, {104, "正体不明"}, {105, "正体不明"}, {114, "正体不明"}, {121, "正体不明"},
    {122, "正体不明"}, {146, "正体不明"}, {147, "正体不明"}, {150, "正体不明"}, {154, "正体不明"},
};
constexpr FixedRow kFixedPlaces[] = {{0, "東方地域のマップ表示可"}};
constexpr FixedRow kFixedEventCaptions[] = {
    {0, "陣形全取得"},      {1, "陣形技・術全取得"}, {2, "ﾏｽｺﾝ陣形全取得"},   {3, "ﾏｽｺﾝ作戦全取得"},
    {4, "ﾄﾚｰﾄﾞ技全取得"},   {5, "ﾄﾚｰﾄﾞ物件全取得"},  {6, "ﾄﾚｰﾄﾞ総資金MAX"}, {7, "ﾄﾚｰﾄﾞｲﾍﾞﾝﾄ発生中"},
    {8, "倉庫ｱｲﾃﾑ全取得"},  {9, "ﾄｰﾅﾒﾝﾄ参加可"},
};

std::span<const FixedRow> fixedRows(GameTextTable table)
{
    switch (table) {
    case GameTextTable::items: return kFixedItems;
    case GameTextTable::techniques: return kFixedTechniques;
    case GameTextTable::charaNames: return kFixedCharaNames;
    case GameTextTable::appearances: return kFixedAppearances;
    case GameTextTable::places: return kFixedPlaces;
    case GameTextTable::eventCaptions: return kFixedEventCaptions;
    case GameTextTable::protagonists: break;
    }
    return {};
}

// Boxes 11 and 12 name an item not yet obtained, boxes 13..18 an opponent
// that can be fought again.
std::string_view captionSuffix(int row)
{
    if (row == 10 || row == 11)
        return "未入手";
    if (row >= 12 && row <= 17)
        return "戦闘可";
    return {};
}

// C0 controls, DEL and the C1 controls U+0080..U+009F, in text checked to be
// well-formed UTF-8 before.
bool hasControlCharacter(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto c = platform::utf8Decode(s, i);
        if (!c)
            return false; // not UTF-8: a fault found before this one
        if (c->code < 0x20 || (c->code >= 0x7F && c->code <= 0x9F))
            return true;
        i += c->length;
    }
    return false;
}

// Nothing but blanks (U+0020, U+3000) or nothing at all.
bool isBlank(std::string_view s)
{
    constexpr std::string_view ideographicSpace = "\u3000";
    while (!s.empty()) {
        if (s.front() == ' ')
            s.remove_prefix(1);
        else if (s.starts_with(ideographicSpace))
            s.remove_prefix(ideographicSpace.size());
        else
            return false;
    }
    return true;
}

GameTextFault checkRow(const GameTextRules &rules, int row, std::string_view text, std::string_view &expected)
{
    if (!platform::isUtf8(text))
        return GameTextFault::notUtf8;
    if (hasControlCharacter(text))
        return GameTextFault::controlCharacter;
    if (isBlank(text))
        return GameTextFault::emptyRow;
    for (const FixedRow &fixed : fixedRows(rules.table)) {
        if (fixed.row == row && text != fixed.text) {
            expected = fixed.text;
            return GameTextFault::fixedRowChanged;
        }
    }
    if (rules.table == GameTextTable::techniques && row >= kFirstMarkedTechnique && text.starts_with(kTechniqueMark))
        return GameTextFault::markWritten;
    if (rules.table == GameTextTable::eventCaptions) {
        const std::string_view suffix = captionSuffix(row);
        if (!suffix.empty() && (!text.ends_with(suffix) || isBlank(text.substr(0, text.size() - suffix.size())))) {
            expected = suffix;
            return GameTextFault::suffixMissing;
        }
    }
    const std::optional<std::string> sjis = platform::utf8ToShiftJis(text);
    if (!sjis)
        return GameTextFault::noShiftJis;
    if (sjis->size() > rules.byteLimit)
        return GameTextFault::overByteLimit;
    return GameTextFault::none;
}

} // namespace

std::span<const GameTextRules> gameTextRules() { return kRules; }

const GameTextRules &gameTextRules(GameTextTable table) { return kRules[static_cast<std::size_t>(table)]; }

GameTextCheck checkGameTextFile(GameTextTable table, std::string_view bytes, std::vector<std::string> *rows)
{
    const GameTextRules &rules = gameTextRules(table);
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (bytes.starts_with(bom))
        bytes.remove_prefix(bom.size());

    // The first line end tells the file's kind: a carriage return alone
    // there makes a file of CR line ends, which is not taken apart. A
    // carriage return alone after that is a control character in its row.
    if (const std::size_t first = bytes.find_first_of("\r\n");
        first != std::string_view::npos && bytes[first] == '\r' && !bytes.substr(first + 1).starts_with('\n'))
        return {GameTextFault::crLineEnds, 1, {}};

    std::vector<std::string_view> lines;
    bool lastEnded = false; // the last line ends in a line feed
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        lastEnded = end != std::string_view::npos;
        if (!lastEnded)
            break;
        bytes.remove_prefix(end + 1); // a final line feed starts no row
    }
    // One empty line after the last row ends the file too; a second one is a row.
    if (lines.size() >= 2 && lastEnded && lines.back().empty())
        lines.pop_back();

    const int count = static_cast<int>(lines.size());
    if (count > rules.rowCount)
        return {GameTextFault::tooManyRows, rules.rowCount + 1, {}, count};
    if (count < rules.rowCount)
        return {GameTextFault::tooFewRows, count + 1, {}, count};
    for (int row = 0; row < count; ++row) {
        GameTextCheck check;
        check.fault = checkRow(rules, row, lines[static_cast<std::size_t>(row)], check.expected);
        if (!check.ok()) {
            check.line = row + 1;
            return check;
        }
    }

    if (rows)
        rows->assign(lines.begin(), lines.end());
    return {};
}

GameTextCheck replaceGameTexts(GameTextTable table, std::string_view bytes)
{
    std::vector<std::string> rows;
    const GameTextCheck check = checkGameTextFile(table, bytes, &rows);
    if (check.ok())
        setGameTextRows(table, std::move(rows));
    return check;
}

} // namespace quorvane
