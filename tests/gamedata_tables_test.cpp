// SPDX-License-Identifier: GPL-3.0-or-later
// Structural rules of the compiled game-data tables: sizes, fixed rows, the
// rows that share a text, the technique mark, the list entry format and the
// Shift-JIS byte limits. They hold for any texts the data files may carry.
#include "gamedata/gamedata.h"

#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// Bytes of `utf8` in code page 932; nullopt when a character has no mapping.
std::optional<std::size_t> shiftJisLength(std::string_view utf8)
{
    const auto sjis = platform::utf8ToShiftJis(utf8);
    if (!sjis)
        return std::nullopt;
    return sjis->size();
}

std::vector<std::string_view> itemRows()
{
    std::vector<std::string_view> rows;
    for (int code = 0; code < kItemRowCount; ++code)
        rows.push_back(itemName(code));
    return rows;
}

std::vector<std::string_view> techniqueRows()
{
    std::vector<std::string_view> rows;
    for (int code = 0; code < kTechniqueRowCount; ++code)
        rows.push_back(techniqueName(code, false));
    return rows;
}

// Groups of indices (two or more) whose rows carry the same text.
std::set<std::set<int>> sharedTextGroups(const std::vector<std::string_view> &rows)
{
    std::map<std::string_view, std::set<int>> byText;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        byText[rows[i]].insert(i);
    std::set<std::set<int>> groups;
    for (const auto &[text, codes] : byText)
        if (codes.size() > 1)
            groups.insert(codes);
    return groups;
}

// The name part of a "NNN : name" list entry, after checking the prefix.
std::string_view entryName(std::string_view entry, int index)
{
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%03d : ", index);
    EXPECT_TRUE(entry.starts_with(prefix)) << "entry " << index << ": " << entry;
    return entry.substr(std::min<std::size_t>(6, entry.size()));
}

TEST(GamedataTables, ListSizes)
{
    EXPECT_EQ(charaNameEntries().size(), 256u);
    EXPECT_EQ(appearanceEntries().size(), 161u);
    EXPECT_EQ(protagonistNames().size(), 8u);
    EXPECT_EQ(placeNames().size(), 55u);
    EXPECT_EQ(eventCaptions().size(), 18u);
    EXPECT_EQ(kItemRowCount, 255);
    EXPECT_EQ(kTechniqueRowCount, 255);
}

TEST(GamedataTables, CodesWithoutRowGiveNone)
{
    for (int code : {255, 256, -1, 1000, INT_MIN, INT_MAX}) {
        EXPECT_EQ(itemName(code), "（なし）") << code;
        EXPECT_EQ(techniqueName(code, false), "（なし）") << code;
        EXPECT_EQ(techniqueName(code, true), "（なし）") << code;
    }
}

TEST(GamedataTables, FixedItemRows)
{
    const std::pair<int, std::string_view> fixed[] = {
        {238, "アイテムいいいい"}, {246, "アイテムえふろく"}, {247, "アイテムえふなな"},
        {248, "アイテムえふはち"}, {249, "アイテムえふく"},   {250, "アイテムえふええ"},
        {251, "アイテムえふびい"}, {252, "アイテムえふしい"}, {253, "アイテムえふでい"},
    };
    for (const auto &[code, text] : fixed)
        EXPECT_EQ(itemName(code), text) << code;
}

TEST(GamedataTables, FixedTechniqueRows)
{
    std::vector<std::pair<int, std::string_view>> fixed = {
        {0, "素手"}, {1, "剣"}, {2, "大剣"}, {3, "斧"}, {4, "棍棒"}, {5, "小剣"}, {6, "槍"}, {7, "弓"},
        {216, "わざでいはち"}, {217, "わざでいく"}, {218, "わざでいええ"}, {219, "わざでいびい"},
        {249, "みきりえふく"}, {250, "みきりえふええ"}, {251, "みきりえふびい"},
        {252, "みきりえふしい"}, {253, "みきりえふでい"}, {254, "みきりえふいい"},
    };
    for (int code = 8; code <= 12; ++code)
        fixed.emplace_back(code, "なし");
    for (int code : {71, 72, 108, 109, 129, 147, 166, 169})
        fixed.emplace_back(code, "みてい");
    for (const auto &[code, text] : fixed)
        EXPECT_EQ(techniqueName(code, false), text) << code;
}

// The listed groups share one text, and no other rows do: a row that
// accidentally repeats another would make two codes look alike in a picker.
TEST(GamedataTables, SharedItemTextsAreExactlyTheListedGroups)
{
    const std::set<std::set<int>> expected = {
        {7, 113}, {19, 76}, {29, 56}, {47, 78}, {52, 77}, {100, 129}, {123, 174},
        {140, 141, 142, 143}, {158, 159},
    };
    EXPECT_EQ(sharedTextGroups(itemRows()), expected);
}

TEST(GamedataTables, SharedTechniqueTextsAreExactlyTheListedGroups)
{
    const std::set<std::set<int>> expected = {
        {8, 9, 10, 11, 12},
        {71, 72, 108, 109, 129, 147, 166, 169},
        {13, 14}, {87, 105},
        // marked-range repeats of a row below 220
        {41, 223}, {43, 224}, {77, 228}, {62, 229}, {93, 232}, {94, 233}, {100, 234},
        {113, 236}, {130, 237}, {131, 238}, {156, 242}, {213, 247}, {73, 248},
    };
    EXPECT_EQ(sharedTextGroups(techniqueRows()), expected);
}

TEST(GamedataTables, MarkOnlyOnTheMarkedRange)
{
    EXPECT_EQ(techniqueName(219, true), "わざでいびい");
    EXPECT_EQ(techniqueName(254, true), "！みきりえふいい");
    for (int code = 0; code < kTechniqueRowCount; ++code) {
        const std::string plain(techniqueName(code, false));
        const std::string shown = code >= 220 ? "！" + plain : plain;
        EXPECT_EQ(techniqueName(code, true), shown) << code;
    }
    // A repeat differs from its source only when marked.
    EXPECT_EQ(techniqueName(223, false), techniqueName(41, false));
    EXPECT_NE(techniqueName(223, true), techniqueName(41, true));
}

TEST(GamedataTables, NameListEntries)
{
    const auto names = charaNameEntries();
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
        EXPECT_FALSE(entryName(names[i], i).empty()) << i;
    EXPECT_EQ(names[52], "052 : ????????");

    const std::set<int> unknownLooks = {30, 90, 92, 94, 95, 96, 99, 100, 101, 102, 103,
                                        104, 105, 114, 121, 122, 146, 147, 150, 154};
    const auto looks = appearanceEntries();
    for (int i = 0; i < 160; ++i) {
        const std::string_view name = entryName(looks[i], i);
        EXPECT_FALSE(name.empty()) << i;
        EXPECT_EQ(name == "正体不明", unknownLooks.contains(i)) << looks[i];
    }
    EXPECT_EQ(looks[160], "160 : 不明");
}

TEST(GamedataTables, PlacesAndCaptions)
{
    EXPECT_EQ(placeNames()[0], "東方地域のマップ表示可");

    const auto captions = eventCaptions();
    const std::string_view fixed[] = {
        "陣形全取得",       "陣形技・術全取得", "ﾏｽｺﾝ陣形全取得",   "ﾏｽｺﾝ作戦全取得",   "ﾄﾚｰﾄﾞ技全取得",
        "ﾄﾚｰﾄﾞ物件全取得",  "ﾄﾚｰﾄﾞ総資金MAX", "ﾄﾚｰﾄﾞｲﾍﾞﾝﾄ発生中", "倉庫ｱｲﾃﾑ全取得",   "ﾄｰﾅﾒﾝﾄ参加可",
    };
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(captions[i], fixed[i]) << "box " << i + 1;
    for (int i = 10; i < 18; ++i) {
        const std::string_view suffix = i < 12 ? "未入手" : "戦闘可";
        EXPECT_TRUE(captions[i].ends_with(suffix)) << "box " << i + 1 << ": " << captions[i];
        EXPECT_GT(captions[i].size(), suffix.size()) << "box " << i + 1 << " names nothing";
    }
    EXPECT_EQ(std::set<std::string_view>(captions.begin(), captions.end()).size(), captions.size());

    const auto heroes = protagonistNames();
    EXPECT_EQ(std::set<std::string_view>(heroes.begin(), heroes.end()).size(), heroes.size());
}

// Every row converts to code page 932 within its list's byte limit.
TEST(GamedataTables, ShiftJisByteLimits)
{
    ASSERT_EQ(shiftJisLength("ｱ（なし）"), 9u) << "converter check";
    ASSERT_FALSE(shiftJisLength("\u00e9"));

    struct List {
        const char *what;
        std::vector<std::string_view> rows;
        std::size_t limit;
    };
    auto names = [](std::span<const std::string_view> entries, std::size_t count) {
        std::vector<std::string_view> rows;
        for (std::size_t i = 0; i < count; ++i)
            rows.push_back(entryName(entries[i], static_cast<int>(i)));
        return rows;
    };
    const auto span = [](std::span<const std::string_view> s) {
        return std::vector<std::string_view>(s.begin(), s.end());
    };
    const List lists[] = {
        {"item", itemRows(), 16},
        {"technique", techniqueRows(), 20},
        {"character name", names(charaNameEntries(), 256), 16},
        {"appearance", names(appearanceEntries(), 161), 20},
        {"protagonist", span(protagonistNames()), 16},
        // no wider than item 0, the longest fixed item of the list
        {"place", span(placeNames()), 22},
        // a 122-pixel check box at a 12-pixel font: at most 6 pixels a byte
        {"event caption", span(eventCaptions()), 16},
    };
    for (const auto &list : lists) {
        for (std::size_t i = 0; i < list.rows.size(); ++i) {
            const auto length = shiftJisLength(list.rows[i]);
            ASSERT_TRUE(length) << list.what << " " << i << " has no Shift-JIS form: " << list.rows[i];
            EXPECT_LE(*length, list.limit) << list.what << " " << i << ": " << list.rows[i];
        }
    }
}

} // namespace
} // namespace quorvane
