// SPDX-License-Identifier: GPL-3.0-or-later
// Place-name flags: bits of slot bytes 493..513 that decide which place names
// the game displays, one item of the place-flag list per bit.
#pragma once

#include <array>
#include <cstddef>

#include "gamedata/gamedata.h"
#include "savefile/saveimage.h"

namespace quorvane {

struct PlaceFlagBit {
    std::size_t offset;
    int bit; // 0 = least significant
};

inline constexpr int kPlaceItemCount = kPlaceCount;

// Item i of the list owns placeFlagMap[i], in ascending byte and bit order.
// Bytes 494, 507, 510, 512 and the bits not listed belong to other data.
inline constexpr std::array<PlaceFlagBit, kPlaceItemCount> placeFlagMap{{
    {493, 6}, {493, 7},                                     // 0..1 (0: the eastern region's map)
    {495, 4}, {495, 5}, {495, 6}, {495, 7},                 // 2..5
    {496, 5}, {496, 6}, {496, 7},                           // 6..8
    {497, 4}, {497, 5}, {497, 6},                           // 9..11
    {498, 5}, {498, 6}, {498, 7},                           // 12..14
    {499, 4}, {499, 5}, {499, 6}, {499, 7},                 // 15..18
    {500, 4}, {500, 5}, {500, 6}, {500, 7},                 // 19..22
    {501, 4}, {501, 5}, {501, 6}, {501, 7},                 // 23..26
    {502, 3}, {502, 4}, {502, 5}, {502, 6},                 // 27..30
    {503, 1}, {503, 2}, {503, 4}, {503, 5}, {503, 6}, {503, 7}, // 31..36
    {504, 4}, {504, 5}, {504, 6}, {504, 7},                 // 37..40
    {505, 3}, {505, 4}, {505, 6},                           // 41..43
    {506, 4}, {506, 5},                                     // 44..45
    {508, 4}, {508, 5},                                     // 46..47
    {509, 1}, {509, 4},                                     // 48..49
    {511, 4}, {511, 5}, {511, 6},                           // 50..52
    {513, 4}, {513, 5},                                     // 53..54
}};

// Items that stand for dropped place names: the select-all and clear-all
// buttons pass them over unless "没地名を含む" is checked.
inline constexpr std::array<int, 9> droppedPlaceItems{24, 26, 27, 39, 42, 43, 48, 49, 52};

using PlaceChecks = std::array<bool, kPlaceItemCount>;

// Read mode of syncPlaceFlags: item i is checked exactly when its bit is 1.
PlaceChecks decodePlaceFlags(ConstSlotBytes slot);

// Write mode of syncPlaceFlags: each item's bit becomes its check; no other
// bit of bytes 493..513 changes.
void encodePlaceFlags(const PlaceChecks &checks, SlotBytes slot);

// Select all or clear all: every item becomes `check`, except the dropped
// items when `includeDropped` is false, which keep their checks.
void selectAllPlaces(PlaceChecks &checks, bool check, bool includeDropped);

} // namespace quorvane
