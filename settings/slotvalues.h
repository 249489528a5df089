// SPDX-License-Identifier: GPL-3.0-or-later
// Slot-wide values of the party: money, bank deposit, play time, position
// and greed, with the limits the editor keeps them to; and the protagonist's
// star, favourite weapon and dialogue type, each a one-byte list entry with
// a codec of its own.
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

// The slot-wide numbers as stored, before their limits: a bank deposit above
// its limit arrives here unchanged (normalisedSlotValues cuts it).
struct SlotValuesView {
    std::uint32_t money = 0;
    std::uint32_t bankDeposit = 0;
    std::uint32_t hours = 0;   // play time; not limited to a game limit
    std::uint32_t minutes = 0; // not limited to 59
    std::uint32_t x = 0;       // position
    std::uint32_t y = 0;
    std::uint32_t z = 0;
    std::uint32_t greed = 0;   // 0..15

    bool operator==(const SlotValuesView &) const = default;
};

// One value of the view: its member, the bytes it is stored in and the
// highest value the editor shows and stores. There is no lower limit.
struct SlotValueField {
    std::uint32_t SlotValuesView::*value;
    slotlayout::Range bytes;
    std::uint32_t limit;
};

namespace slotvalues {
// Little-endian unsigned fields of 1..4 bytes; greed is the high nibble of
// its byte, whose low nibble belongs to other data and is never changed.
inline constexpr SlotValueField money{&SlotValuesView::money, slotlayout::money, 65535};
inline constexpr SlotValueField bankDeposit{&SlotValuesView::bankDeposit, slotlayout::bankDeposit, 2100000000};
inline constexpr SlotValueField hours{&SlotValuesView::hours, slotlayout::playHours, 255};
inline constexpr SlotValueField minutes{&SlotValuesView::minutes, slotlayout::playMinutes, 255};
inline constexpr SlotValueField x{&SlotValuesView::x, slotlayout::positionX, 255};
inline constexpr SlotValueField y{&SlotValuesView::y, slotlayout::positionY, 255};
inline constexpr SlotValueField z{&SlotValuesView::z, slotlayout::positionZ, 65535};
inline constexpr SlotValueField greed{&SlotValuesView::greed, slotlayout::greed, 15};
inline constexpr std::array all{money, bankDeposit, hours, minutes, x, y, z, greed};
} // namespace slotvalues

SlotValuesView decodeSlotValues(ConstSlotBytes slot);

// What the view shows once each value is cut to its field's limit (only a
// bank deposit can lie above it).
SlotValuesView normalisedSlotValues(SlotValuesView view);

// Stores the eight values and nothing else: each field keeps the low bits
// that fit its width; greed keeps the old low nibble of its byte.
void encodeSlotValues(const SlotValuesView &view, SlotBytes slot);

// The text a number field for values up to `limit` shows once its change
// rule has run: the value of `text` (editValue: a run of digits alone, any
// other text 0; a number too large for 32 bits counts as 4294967295, above
// every limit), cut to `limit`, as decimal text without leading zeros. A bank
// deposit of ten digits beyond 2147483647 gives 2100000000.
std::string normaliseNumberText(std::string_view text, std::uint32_t limit);

// A one-byte list entry: the byte shows as the entry of its index, and the
// last entry, `catchAll`, also stands for every stored value at or above its
// index.
struct CatchAllField {
    slotlayout::Range bytes; // one byte
    int catchAll;
};

namespace slotvalues {
inline constexpr CatchAllField star{slotlayout::star, kStarEntryCount - 1};
inline constexpr CatchAllField weapon{slotlayout::weapon, kWeaponEntryCount - 1}; // "なし" last
// The protagonists, then "？？？".
inline constexpr CatchAllField dialogueType{slotlayout::dialogueType, kProtagonistCount};
} // namespace slotvalues

// The entry that `list` shows for its stored byte.
int decodeListEntry(ConstSlotBytes slot, const CatchAllField &list);

// Stores `entry` in the list's byte and nothing else. The catch-all entry
// over a stored value at or above it keeps the stored value; otherwise the
// byte becomes the entry index (low 8 bits).
void encodeListEntry(int entry, const CatchAllField &list, SlotBytes slot);

// The sample line of speech for a dialogue type (UTF-8, static lifetime).
// Types 0..7 have their own lines; every other value gives the line of type 4.
std::string_view dialogueSample(unsigned type);

} // namespace quorvane
