// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed lists the window shows beside the save data: row labels of the value
// grids and the entries of the fixed choice lists. UTF-8, static lifetime;
// users cannot replace them.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quorvane {

// Row labels of the status rows 1..13: HP, LP, WP, JP and the weapon and spell levels.
std::span<const std::string_view> statusRowLabels();
// Row label of code row 1..24: weapons 1..4, armour 1..4, techniques 1..8,
// spells 1..8, each numbered within its kind ("武器(1)").
std::string codeRowLabel(int row);
// Row label of inventory place 1..32: "持物01" .. "持物32".
std::string inventoryRowLabel(int row);
// Row labels of the enemy levels, rows 1..17: the enemy categories.
std::span<const std::string_view> enemyCategories();
// The lists of the first and second spell school: "（なし）" and the schools
// each can hold.
std::span<const std::string_view> firstSchoolEntries();
std::span<const std::string_view> secondSchoolEntries();
// The star list: the five stars; the favourite weapon list, "なし" last.
inline constexpr int kStarEntryCount = 5;
inline constexpr int kWeaponEntryCount = 9;
std::span<const std::string_view> starEntries();
std::span<const std::string_view> weaponEntries();
// The last entry of the dialogue-type list, after the protagonists.
inline constexpr std::string_view kUnknownDialogueEntry = "？？？";
// Captions of the technique list's three modes (1..3).
std::span<const std::string_view> tecModeCaptions();

} // namespace quorvane
