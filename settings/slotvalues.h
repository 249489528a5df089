// SPDX-License-Identifier: GPL-3.0-or-later
// Slot-wide values of the party: money, bank deposit, play time, position,
// greed, and the protagonist's star, favourite weapon and dialogue type; with
// the normalisation rule of the ten numeric edits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/gamedata.h"
#include "gamedata/windowlists.h"
#include "savefile/saveimage.h"
#include "savefile/slotlayout.h"

namespace quorvane {

namespace slotvalues {
// The fields behind numericEdit 0..6, by edit number.
// Little-endian unsigned fields of 1..4 bytes.
inline constexpr std::array<slotlayout::Range, 7> numericFields{{
    slotlayout::money,       // 0: money carried
    slotlayout::bankDeposit, // 1: bank deposit
    slotlayout::playHours,   // 2: play time, hours (not limited to a game limit)
    slotlayout::playMinutes, // 3: play time, minutes (not limited to 59)
    slotlayout::positionX,   // 4: position X
    slotlayout::positionY,   // 5: position Y
    slotlayout::positionZ,   // 6: position Z
}};
// numericEdit 7: greed is the high nibble of slotlayout::greed; the low
// nibble belongs to other data and is never changed.
inline constexpr int greedEdit = 7;

// A one-byte code shown by a fixed list whose last entry, `catchAll`, also
// stands for every stored value at or above its index.
struct CatchAllField {
    std::size_t offset;
    int catchAll;
};
inline constexpr CatchAllField star{slotlayout::star.offset, kStarEntryCount - 1};       // cmbSt01
inline constexpr CatchAllField weapon{slotlayout::weapon.offset, kWeaponEntryCount - 1}; // cmbSt02, "なし" last
// cmbCharaMsg: the protagonists, then "？？？".
inline constexpr CatchAllField dialogue{slotlayout::dialogueType.offset, kProtagonistCount};
} // namespace slotvalues

// What numericEdit 0..7 and the three lists show. `edits` are the raw stored
// values, before the edits' own normalisation (a bank deposit above its limit
// arrives here unchanged); the list members are entry indices.
struct SlotValuesView {
    std::array<std::uint32_t, 8> edits{};
    int star = 0;
    int weapon = 0;
    int dialogue = 0;
};

SlotValuesView decodeSlotValues(ConstSlotBytes slot);

// Stores the edits (each field keeps the low bits that fit its width; greed
// keeps the old low nibble of byte 585) and the lists. A list left on its
// catch-all entry over a stored value at or above that entry keeps the stored
// value; otherwise the byte becomes the entry index.
void encodeSlotValues(const SlotValuesView &view, SlotBytes slot);

// Upper limit of numericEdit `edit`: 0 and 6 give 65535, 1 gives 2100000000,
// 7 gives 15, 8 gives 99, every other edit 255. There is no lower limit.
std::uint32_t numericEditLimit(int edit);

// The text numericEdit `edit` shows after its change handler has run: the
// value of `text` (editValue: a run of digits alone, any other text 0; a
// number too large for 32 bits counts as 4294967295, above every limit), cut to the edit's limit, as decimal text without leading
// zeros. A bank deposit of ten digits beyond 2147483647 gives 2100000000.
std::string normaliseNumericText(int edit, std::string_view text);

// The sample line of speech for a dialogue type (UTF-8, static lifetime).
// Types 0..7 have their own lines; every other value gives the line of type 4.
std::string_view dialogueSample(unsigned type);

} // namespace quorvane
