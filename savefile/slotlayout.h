// SPDX-License-Identifier: GPL-3.0-or-later
// Where each piece of a slot lies: every byte range the save-data rules read
// or write, named once. The codecs take their offsets from here.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace quorvane {

// Bytes per slot.
inline constexpr std::size_t kSlotSize = 2730;

namespace slotlayout {

// `length` bytes from slot offset `offset`.
struct Range {
    std::size_t offset;
    std::size_t length;
    constexpr std::size_t first() const { return offset; }
    constexpr std::size_t last() const { return offset + length - 1; }
    constexpr std::size_t end() const { return offset + length; }
    // Slot offset of byte `i` of the range.
    constexpr std::size_t at(std::size_t i) const { return offset + i; }
};

inline constexpr Range checksum{0, 2};       // little-endian sum over the rest of the slot
inline constexpr std::size_t blankTestLength = 10; // a slot whose first bytes are all one value is blank

// Party members.
inline constexpr std::size_t charaRecordSize = 41;
inline constexpr int charaRecordCount = 6;
inline constexpr Range charaRecords{2, charaRecordSize * charaRecordCount}; // member 1..6, one after another
// Slot offset of member n's record (n = 1..6): 2, 43, 84, 125, 166, 207.
constexpr std::size_t charaRecordOffset(int member)
{
    return charaRecords.at(charaRecordSize * static_cast<std::size_t>(member - 1));
}
inline constexpr Range partySize{272, 1};    // 1..7; 7 shows and counts as one member
inline constexpr Range roster{282, 6};       // character code of member 1..6, rebuilt at save
inline constexpr Range charaMarks{517, 16};  // a 4-bit mark per character code 0..31, rebuilt at save
inline constexpr Range code31Byte{619, 1};   // low nibble 6 while code 31 is in the party

// The protagonist.
inline constexpr Range nameCodes{248, 8};    // eight character codes
inline constexpr Range star{256, 1};
inline constexpr Range weapon{257, 1};
inline constexpr Range dialogueType{577, 1};
inline constexpr Range greed{585, 1};        // high nibble; the low nibble belongs to other data

// Slot-wide values.
inline constexpr Range playHours{258, 1};
inline constexpr Range playMinutes{259, 1};
inline constexpr Range positionZ{262, 2};
inline constexpr Range money{273, 2};
inline constexpr Range bankDeposit{275, 4};
inline constexpr Range positionX{1962, 1};
inline constexpr Range positionY{1963, 1};

// Inventory, flags and levels.
inline constexpr Range inventory{289, 64};   // 32 places of code and count
inline constexpr Range placeBits{493, 21};   // place-name flags among bits of other data
inline constexpr Range tecFlags{653, 32};    // one bit per technique code, most significant first
inline constexpr Range enemyLevels{693, 17}; // one byte per enemy category

// Bytes the event boxes write at save (box number in the name).
inline constexpr Range eventBox01{279, 2};
inline constexpr Range warehouse{353, 140};  // box 09: the warehouse counts
inline constexpr Range eventBoxes15To18{561, 2};
inline constexpr Range eventBox10{563, 1};
inline constexpr Range eventBox11{564, 1};
inline constexpr Range eventBox14{568, 1};
inline constexpr Range eventBox13{583, 1};
inline constexpr Range eventBox08{601, 1};
inline constexpr Range eventBox12{602, 1};
inline constexpr Range eventBox02{685, 6};
inline constexpr Range eventBox06{1774, 32};
inline constexpr Range eventBox07{1840, 6};
inline constexpr Range eventBox05{1852, 8};
inline constexpr Range eventBox03{1923, 6};
inline constexpr Range eventBox04{1935, 2};

inline constexpr std::array all{
    checksum,  charaRecords, nameCodes,   star,       weapon,      playHours,        playMinutes, positionZ,
    partySize, money,        bankDeposit, eventBox01, roster,      inventory,        warehouse,   placeBits,
    charaMarks, eventBoxes15To18, eventBox10, eventBox11, eventBox14, dialogueType,  eventBox13,  greed,
    eventBox08, eventBox12,  code31Byte,  tecFlags,   eventBox02,  enemyLevels,      eventBox06,  eventBox07,
    eventBox05, eventBox03,  eventBox04,  positionX,  positionY,
};

// Every range is non-empty, lies inside the slot and shares no byte with another.
constexpr bool rangesAreApart()
{
    std::array sorted = all;
    std::sort(sorted.begin(), sorted.end(), [](const Range &a, const Range &b) { return a.offset < b.offset; });
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (sorted[i].length == 0 || sorted[i].end() > kSlotSize)
            return false;
        if (i > 0 && sorted[i - 1].end() > sorted[i].offset)
            return false;
    }
    return true;
}
static_assert(rangesAreApart());
static_assert(checksum.offset == 0 && blankTestLength <= kSlotSize);
// The records end where the name begins; the name ends where the star begins.
static_assert(charaRecords.end() == nameCodes.offset && nameCodes.end() == star.offset);
// The technique flags end where the bytes of event box 02 begin.
static_assert(tecFlags.end() == eventBox02.offset);

} // namespace slotlayout
} // namespace quorvane
