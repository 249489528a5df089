// SPDX-License-Identifier: GPL-3.0-or-later
// One-way event changes written at save, and the party tables the game keeps
// about who is in the party (rebuilt on every save).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "savefile/saveimage.h"

namespace quorvane {

// The boxes of one slot, kept in memory only (eventState holds one per slot):
// byte 0 is chkEventSet, bytes 1..18 are chkEvent01..chkEvent18; 0 = unchecked.
using EventRecord = std::array<std::uint8_t, 19>;
inline constexpr int kEventBoxCount = 18;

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

// In box order; a box's rows run in order (box 06 overwrites 1787 after its fill).
inline constexpr std::array<EventWrite, 27> boxEffects{{
    {1, Op::SetBits, 279, 279, 0x5F},     // 陣形全取得: bits 0..4, 6
    {1, Op::SetBits, 280, 280, 0xE0},     //   bits 5..7
    {2, Op::Fill, 685, 690, 0xFF},        // 陣形技・術全取得
    {3, Op::Fill, 1923, 1928, 0xFF},      // ﾏｽｺﾝ陣形全取得
    {4, Op::Fill, 1935, 1936, 0xFF},      // ﾏｽｺﾝ作戦全取得
    {5, Op::Fill, 1852, 1859, 0xFF},      // ﾄﾚｰﾄﾞ技全取得
    {6, Op::Fill, 1774, 1804, 0xFF},      // ﾄﾚｰﾄﾞ物件全取得
    {6, Op::Fill, 1787, 1787, 0xF7},
    {6, Op::Fill, 1805, 1805, 0xFE},
    {7, Op::Fill, 1840, 1842, 0x00},      // ﾄﾚｰﾄﾞ総資金MAX
    {7, Op::Fill, 1843, 1843, 0xF0},
    {7, Op::Fill, 1844, 1844, 0xFF},
    {7, Op::Fill, 1845, 1845, 0x7F},
    {8, Op::SetBits, 601, 601, 0x02},     // ﾄﾚｰﾄﾞｲﾍﾞﾝﾄ発生中
    {9, Op::Fill, 353, 360, 0x63},        // 倉庫ｱｲﾃﾑ全取得: warehouse counts
    {9, Op::Fill, 361, 468, 0x99},
    {9, Op::Fill, 469, 484, 0x63},
    {9, Op::Fill, 485, 492, 0x99},
    {10, Op::ClearBits, 563, 563, 0x0F},  // ﾄｰﾅﾒﾝﾄ参加可
    {11, Op::ClearBits, 564, 564, 0x08},  // an item counts as not yet obtained
    {12, Op::ClearBits, 602, 602, 0x03},  // another item counts as not yet obtained
    {13, Op::ClearBits, 583, 583, 0x08},  // 13..18: a battle can be fought again
    {14, Op::ClearBits, 568, 568, 0xE0},
    {15, Op::ClearBits, 562, 562, 0x0F},
    {16, Op::ClearBits, 561, 561, 0xF0},
    {17, Op::ClearBits, 562, 562, 0xF0},
    {18, Op::ClearBits, 561, 561, 0x0F},
}};

inline constexpr std::size_t partyCount = 272;     // 1..6 members; 7 counts as 6 here
inline constexpr std::size_t partyRoster = 282;    // 282..287: character code of member 1..6
inline constexpr int rosterSize = 6;
inline constexpr std::size_t charaMarkTable = 517; // 517..532: a 4-bit mark per code 0..31
inline constexpr int markedCodes = 32;
inline constexpr std::size_t code31Byte = 619;     // low nibble 6 while code 31 is in the party
inline constexpr int partyMark = 0xA;              // in the party
inline constexpr int keptMark = 0xC;               // another state of codes 0..7, never overwritten
} // namespace events

// Writes at save: the changes of the checked boxes when record[0] is not 0,
// then clears every party mark and rebuilds the roster and the marks from the
// party count and the members' character codes.
void applyEventFlags(SlotBytes slot, const EventRecord &record);

} // namespace quorvane
