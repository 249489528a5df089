// SPDX-License-Identifier: GPL-3.0-or-later
// One-way event changes written at save, and the party tables the game keeps
// about who is in the party (rebuilt on every save).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "gamedata/gamedata.h"
#include "savefile/saveimage.h"
#include "savefile/slotlayout.h"

namespace quorvane {

// The boxes of one slot, kept in memory only (the window holds one per slot):
// byte 0 is the box that turns the event changes on, bytes 1..18 are event
// boxes 01..18; 0 = unchecked.
inline constexpr int kEventBoxCount = kEventCaptionCount; // one box per caption
using EventRecord = std::array<std::uint8_t, kEventBoxCount + 1>;

namespace events {
// A change a box writes over the bytes first..last.
struct EventWrite {
    enum class Op : std::uint8_t {
        SetBits,   // bits of `value` set, the others kept
        ClearBits, // bits of `value` cleared, the others kept
        Fill,      // every byte becomes `value`
    };
    int box; // 1..18
    Op op;
    std::size_t first;
    std::size_t last;
    std::uint8_t value;
};
using Op = EventWrite::Op;

// Box `box` applies `op` with `value` to bytes from..to of `range`.
constexpr EventWrite write(int box, Op op, slotlayout::Range range, std::size_t from, std::size_t to, std::uint8_t value)
{
    return {box, op, range.at(from), range.at(to), value};
}
// ... and to the whole range.
constexpr EventWrite write(int box, Op op, slotlayout::Range range, std::uint8_t value)
{
    return {box, op, range.first(), range.last(), value};
}

// In box order; a box's rows run in order (box 06 overwrites 1787 after its fill).
inline constexpr std::array<EventWrite, 27> boxEffects{{
    write(1, Op::SetBits, slotlayout::eventBox01, 0, 0, 0x5F),         // 陣形全取得: 279, bits 0..4, 6
    write(1, Op::SetBits, slotlayout::eventBox01, 1, 1, 0xE0),         //   280, bits 5..7
    write(2, Op::Fill, slotlayout::eventBox02, 0xFF),                  // 陣形技・術全取得: 685..690
    write(3, Op::Fill, slotlayout::eventBox03, 0xFF),                  // ﾏｽｺﾝ陣形全取得: 1923..1928
    write(4, Op::Fill, slotlayout::eventBox04, 0xFF),                  // ﾏｽｺﾝ作戦全取得: 1935..1936
    write(5, Op::Fill, slotlayout::eventBox05, 0xFF),                  // ﾄﾚｰﾄﾞ技全取得: 1852..1859
    write(6, Op::Fill, slotlayout::eventBox06, 0, 30, 0xFF),           // ﾄﾚｰﾄﾞ物件全取得: 1774..1804
    write(6, Op::Fill, slotlayout::eventBox06, 13, 13, 0xF7),          //   1787
    write(6, Op::Fill, slotlayout::eventBox06, 31, 31, 0xFE),          //   1805
    write(7, Op::Fill, slotlayout::eventBox07, 0, 2, 0x00),            // ﾄﾚｰﾄﾞ総資金MAX: 1840..1842
    write(7, Op::Fill, slotlayout::eventBox07, 3, 3, 0xF0),            //   1843
    write(7, Op::Fill, slotlayout::eventBox07, 4, 4, 0xFF),            //   1844
    write(7, Op::Fill, slotlayout::eventBox07, 5, 5, 0x7F),            //   1845
    write(8, Op::SetBits, slotlayout::eventBox08, 0x02),               // ﾄﾚｰﾄﾞｲﾍﾞﾝﾄ発生中: 601
    write(9, Op::Fill, slotlayout::warehouse, 0, 7, 0x63),             // 倉庫ｱｲﾃﾑ全取得: 353..360
    write(9, Op::Fill, slotlayout::warehouse, 8, 115, 0x99),           //   361..468
    write(9, Op::Fill, slotlayout::warehouse, 116, 131, 0x63),         //   469..484
    write(9, Op::Fill, slotlayout::warehouse, 132, 139, 0x99),         //   485..492
    write(10, Op::ClearBits, slotlayout::eventBox10, 0x0F),            // ﾄｰﾅﾒﾝﾄ参加可: 563
    write(11, Op::ClearBits, slotlayout::eventBox11, 0x08),            // 564: an item counts as not yet obtained
    write(12, Op::ClearBits, slotlayout::eventBox12, 0x03),            // 602: another item counts as not yet obtained
    write(13, Op::ClearBits, slotlayout::eventBox13, 0x08),            // 583; 13..18: a battle can be fought again
    write(14, Op::ClearBits, slotlayout::eventBox14, 0xE0),            // 568
    write(15, Op::ClearBits, slotlayout::eventBoxes15To18, 1, 1, 0x0F), // 562
    write(16, Op::ClearBits, slotlayout::eventBoxes15To18, 0, 0, 0xF0), // 561
    write(17, Op::ClearBits, slotlayout::eventBoxes15To18, 1, 1, 0xF0), // 562
    write(18, Op::ClearBits, slotlayout::eventBoxes15To18, 0, 0, 0x0F), // 561
}};

// The party tables: slotlayout::roster (the character code of member 1..6,
// as many as the party size, 7 counting as 6 here), slotlayout::charaMarks
// (a 4-bit mark per character code 0..31) and slotlayout::code31Byte (low
// nibble 6 while code 31 is in the party).
inline constexpr int markedCodes = 2 * static_cast<int>(slotlayout::charaMarks.length);
inline constexpr int partyMark = 0xA;              // in the party
inline constexpr int keptMark = 0xC;               // another state of codes 0..7, never overwritten
} // namespace events

// Writes at save: the changes of the checked boxes when record[0] is not 0,
// then clears every party mark and rebuilds the roster and the marks from the
// party count and the members' character codes.
void applyEventFlags(SlotBytes slot, const EventRecord &record);

} // namespace quorvane
