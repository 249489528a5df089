// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed lists the window shows beside the save data: row labels of the value
// grids and the entries of the fixed choice lists. UTF-8, static lifetime;
// users cannot replace them.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quorvane {

// Row labels of sGrid1 rows 1..13: HP, LP, WP, JP and the weapon and spell levels.
std::span<const std::string_view> statusRowLabels();
// Row label of sGrid2 row 1..24: weapons 1..4, armour 1..4, techniques 1..8,
// spells 1..8, each numbered within its kind ("武器(1)").
std::string codeRowLabel(int row);
// Row label of sGrid3 row 1..32: "持物01" .. "持物32".
std::string inventoryRowLabel(int row);
// Row labels of sGrid4 rows 1..17: the enemy categories.
std::span<const std::string_view> enemyCategories();
// cmbJutu1 and cmbJutu2: "（なし）" and the spell schools of each slot.
std::span<const std::string_view> firstSchoolEntries();
std::span<const std::string_view> secondSchoolEntries();
// cmbSt01: the five stars; cmbSt02: the favourite weapons, "なし" last.
inline constexpr int kStarEntryCount = 5;
inline constexpr int kWeaponEntryCount = 9;
std::span<const std::string_view> starEntries();
std::span<const std::string_view> weaponEntries();
// The last entry of cmbCharaMsg, after the protagonists.
inline constexpr std::string_view kUnknownDialogueEntry = "？？？";
// Captions of the technique list's three modes (rdTec1..3).
std::span<const std::string_view> tecModeCaptions();

} // namespace quorvane
