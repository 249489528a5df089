// SPDX-License-Identifier: GPL-3.0-or-later
// Game-data tables: item and technique names by code, the entries of the
// character name and appearance lists, the protagonists of the dialogue-type
// list, the place-flag items and the event box captions. The rows are
// compiled in; files the user supplies may replace a table at start-up
// (gametexts.h). All texts are UTF-8; each one encodes in Shift-JIS (code
// page 932) within the byte limit of its list.
#pragma once

#include <span>
#include <string_view>

namespace quorvane {

// Item and technique codes 0..254 have a row; 255 is the empty value of every
// code field and has none.
inline constexpr int kItemRowCount = 255;
inline constexpr int kTechniqueRowCount = 255;
// Text of every code without a row (255, negative, above 255).
inline constexpr std::string_view kNoName = "（なし）";

// Techniques 220..254 can be shown with this mark in front.
inline constexpr int kFirstMarkedTechnique = 220;
inline constexpr std::string_view kTechniqueMark = "！";

inline constexpr int kCharaNameEntryCount = 256;  // the name list, index = name byte
inline constexpr int kAppearanceEntryCount = 161; // the appearance list
inline constexpr int kUnknownAppearanceEntry = 160; // "160 : 不明", stored 160..255
inline constexpr int kProtagonistCount = 8;       // dialogue types 0..7
inline constexpr int kPlaceCount = 55;            // items of the place-flag list
inline constexpr int kEventCaptionCount = 18;     // event boxes 01..18

// Row `code` of the item table; kNoName for any code outside 0..254.
std::string_view itemName(int code);

// Row `code` of the technique table; kNoName for any code outside 0..254.
// With `marked`, codes 220..254 get kTechniqueMark in front.
std::string_view techniqueName(int code, bool marked);

// "000 : name" .. "255 : name", entry index = stored name byte.
std::span<const std::string_view> charaNameEntries();
// "000 : name" .. "159 : name", then "160 : 不明".
std::span<const std::string_view> appearanceEntries();
// The eight protagonists, dialogue types 0..7 (the list adds "？？？" itself).
std::span<const std::string_view> protagonistNames();
// Items 0..54 of the place-flag list.
std::span<const std::string_view> placeNames();
// Captions of event boxes 01..18.
std::span<const std::string_view> eventCaptions();

// Whether `text`, as one of the lookups above handed it out, is a row or an
// entry of a table the player supplied (setGameTextRows), not a compiled-in one.
bool isPlayersGameText(std::string_view text);

} // namespace quorvane
