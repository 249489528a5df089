// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamedata/windowlists.h"

#include <array>

namespace quorvane {

namespace {

// Thirteen labels in status-row order; index 0 labels row 1.
constexpr std::array<std::string_view, 13> kStatusRows{"HP",   "現在LP", "現在WP", "最大WP", "現在JP",
                                                       "最大JP", "剣LV",  "斧LV",   "槍LV",   "弓LV",
                                                       "体術LV", "術1LV", "術2LV"};
constexpr std::array<std::string_view, 17> kEnemyCategories{
    "お供",   "骸骨系", "悪魔系", "獣系",   "魚系",   "獣人系", "植物系", "水棲系", "精霊系",
    "不死系", "両生系", "蛇系",   "無機系", "昆虫系", "有翼系", "亡霊系", "妖精系"};
constexpr std::array<std::string_view, 5> kFirstSchools{"（なし）", "玄武術", "蒼龍術", "白虎術", "朱鳥術"};
constexpr std::array<std::string_view, 3> kSecondSchools{"（なし）", "太陽術", "月術"};
// Sized by the header's counts, so a list longer than its count does not compile.
constexpr std::array<std::string_view, kStarEntryCount> kStars{"歳星", "螢惑", "鎮星", "太白", "辰星"};
constexpr std::array<std::string_view, kWeaponEntryCount> kWeapons{"剣", "大剣", "斧", "棍棒", "小剣", "槍", "弓", "素手", "なし"};
constexpr std::array<std::string_view, 3> kTecModes{"技極意", "見切り", "固有技"};

} // namespace

// Each span views a static array, so it stays valid for the program's whole run.
std::span<const std::string_view> statusRowLabels() { return kStatusRows; }

std::string codeRowLabel(int row)
{
    struct Kind { int firstRow; std::string_view name; };
    // Kinds run from the highest first row down, so the first match is the row's kind: row 12
    // fails 17, meets 9 and gives "技名(4)"; a row below 1 matches none and gets an empty string.
    constexpr Kind kinds[] = {{17, "術名"}, {9, "技名"}, {5, "防具"}, {1, "武器"}};
    for (const Kind &k : kinds)
        if (row >= k.firstRow)
            return std::string(k.name) + "(" + std::to_string(row - k.firstRow + 1) + ")";
    return std::string();
}

std::string inventoryRowLabel(int row)
{
    const std::string digits = std::to_string(row);
    // A one-digit row gets a leading zero: row 5 gives "持物05", row 32 stays "持物32".
    return std::string("持物") + (digits.size() < 2 ? "0" : "") + digits;
}

std::span<const std::string_view> enemyCategories() { return kEnemyCategories; }
// In both school lists, index 0 is the "（なし）" entry.
std::span<const std::string_view> firstSchoolEntries() { return kFirstSchools; }
std::span<const std::string_view> secondSchoolEntries() { return kSecondSchools; }
std::span<const std::string_view> starEntries() { return kStars; }
std::span<const std::string_view> weaponEntries() { return kWeapons; }
std::span<const std::string_view> tecModeCaptions() { return kTecModes; }

} // namespace quorvane
