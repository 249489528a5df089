// SPDX-License-Identifier: GPL-3.0-or-later
#include "party/charrecord.h"

#include "gamedata/gamedata.h"
#include "savefile/bytefields.h"

#include <algorithm>

namespace quorvane {
namespace {

using namespace charfield;

constexpr int kLevelBits = 6;
constexpr int kLpUnset = 128; // "現在LP" 128 reads as 0 (stored for name indices 8 and 10)

// Status rows (1-based) of the values with a special rule.
constexpr int kHpRow = 1;
constexpr int kLpRow = 2;
constexpr int kFirstOneByteRow = 3; // rows 3..6: bytes 5..8
constexpr int kSwordRow = 7;
constexpr int kFirstPackedRow = 8;  // rows 8..11: the packed levels
constexpr int kSchool1Row = schoolLevelRow(1);

// The levels packed in packedLevels, lowest bits first.
constexpr std::array<int StatusValues::*, 4> kPackedLevels{&StatusValues::axeLevel, &StatusValues::spearLevel,
                                                           &StatusValues::bowLevel, &StatusValues::martialArtsLevel};
static_assert(statusRows[kFirstPackedRow - 1] == kPackedLevels.front());

// Value bits `first`..`first + count - 1` of a stored byte.
constexpr int bitsOf(std::uint8_t b, int first, int count) { return static_cast<int>(bitField(b, first, count)); }
constexpr std::uint8_t withBits(std::uint8_t b, int first, int count, std::uint32_t value)
{
    return static_cast<std::uint8_t>(withBitField(b, first, count, value));
}

// Bits 7..6 of byte 13 and the first school's entry they show: 00 "蒼龍術",
// 01 "朱鳥術", 10 "白虎術", 11 "玄武術". Without a school byte 13 holds 11
// with level 0.
constexpr std::array<int, 4> kSchool1EntryOfBits{2, 4, 3, 1};
constexpr int kSchool1NoneBits = 3;
// Bit 6 of byte 14 shows the second school's entry 1 "太陽術" (0) or 2
// "月術" (1); bit 7 is not read. Written as 00 or 11; without a school byte
// 14 holds 01 with level 0.
constexpr int kSchool2NoneBits = 1;

constexpr int kNoSchool = -1;

// School bits to store for a first school entry; kNoSchool for "（なし）".
int school1BitsOf(int entry)
{
    for (int bits = 0; bits < 4; ++bits)
        if (kSchool1EntryOfBits[bits] == entry)
            return bits;
    return kNoSchool;
}

int school2BitsOf(int entry)
{
    switch (entry) {
    case 1: return 0; // "太陽術"
    case 2: return 3; // "月術"
    default: return kNoSchool;
    }
}

std::uint8_t byteOf(int value) { return static_cast<std::uint8_t>(value); } // value mod 256

// Byte 13 or 14 from its level cell and school: level 0 or no school stores
// the "none" bits with level 0, and the level is dropped.
std::uint8_t schoolByte(int level, int schoolBits, int noneBits)
{
    if (level == 0 || schoolBits == kNoSchool)
        return withBits(0, kLevelBits, 2, static_cast<std::uint32_t>(noneBits));
    const std::uint8_t levelOnly = withBits(0, 0, kLevelBits, static_cast<std::uint32_t>(level));
    return withBits(levelOnly, kLevelBits, 2, static_cast<std::uint32_t>(schoolBits));
}

} // namespace

RecordField statusRowField(int row)
{
    if (row == kHpRow)
        return hp;
    if (row == kLpRow)
        return currentLp;
    if (row >= kFirstOneByteRow && row < kSwordRow)
        return {currentWp.offset + static_cast<std::size_t>(row - kFirstOneByteRow), 1};
    if (row == kSwordRow)
        return swordLevel;
    if (row >= kFirstPackedRow && row < kSchool1Row)
        return packedLevels;
    return row == kSchool1Row ? school1 : school2;
}

RecordField codeRowField(int row)
{
    // Equipment first (weapons, armour), then techniques and spells.
    const auto i = static_cast<std::size_t>(row - 1);
    const std::size_t equipment = weapons.length + armour.length;
    return i < equipment ? RecordField{weapons.offset + i, 1} : RecordField{techniques.offset + i - equipment, 1};
}

int statusLimit(int row)
{
    if (row == kHpRow)
        return 999;
    if (row == kLpRow)
        return 99;
    if (row >= kFirstOneByteRow && row < kSwordRow)
        return 250;
    if (row >= kSwordRow && row <= kStatusRowCount)
        return 50;
    return 0;
}

StatusValues statusPreset(int preset)
{
    StatusValues values;
    for (int row = 1; row <= kStatusRowCount; ++row)
        statusValue(values, row) = preset == 1 ? 1 : statusLimit(row);
    return values;
}

CharaView decodeCharaRecord(ConstCharaRecordBytes r)
{
    CharaView v;
    v.nameEntry = r[nameIndex.offset];
    const int look = r[appearance.offset];
    v.appearanceEntry = std::min(look, kUnknownAppearanceEntry);

    StatusValues &s = v.status;
    s.hp = static_cast<int>(readField(r, hp));
    s.currentLp = r[currentLp.offset] == kLpUnset ? 0 : r[currentLp.offset];
    s.currentWp = r[currentWp.offset];
    s.maxWp = r[maxWp.offset];
    s.currentJp = r[currentJp.offset];
    s.maxJp = r[maxJp.offset];
    s.swordLevel = bitsOf(r[swordLevel.offset], 0, kLevelBits);
    const std::uint32_t packed = readField(r, packedLevels);
    for (std::size_t i = 0; i < kPackedLevels.size(); ++i)
        s.*kPackedLevels[i] = static_cast<int>(bitField(packed, kLevelBits * static_cast<int>(i), kLevelBits));

    // A school level of 0 shows "（なし）" whatever the school bits say.
    const std::uint8_t b13 = r[school1.offset];
    s.school1Level = bitsOf(b13, 0, kLevelBits);
    v.school1Entry = s.school1Level == 0 ? kNoSchoolEntry : kSchool1EntryOfBits[bitsOf(b13, kLevelBits, 2)];
    const std::uint8_t b14 = r[school2.offset];
    s.school2Level = bitsOf(b14, 0, kLevelBits);
    v.school2Entry = s.school2Level == 0 ? kNoSchoolEntry : 1 + bitsOf(b14, 6, 1);

    for (int row = 1; row <= kStatusRowCount; ++row)
        statusValue(s, row) = std::min(statusValue(s, row), statusLimit(row));

    // The code rows: the equipment first, then techniques and spells.
    for (std::size_t i = 0; i < weapons.length + armour.length; ++i)
        v.codes[i] = r[weapons.offset + i];
    for (std::size_t i = 0; i < techniques.length + spells.length; ++i)
        v.codes[weapons.length + armour.length + i] = r[techniques.offset + i];
    return v;
}

void encodeCharaRecord(const CharaView &v, CharaRecordBytes r)
{
    const StatusValues &s = v.status;

    r[nameIndex.offset] = byteOf(v.nameEntry);
    // Entry 160 stands for every stored 160..255; it stores 160 only over a
    // value the list can show.
    if (v.appearanceEntry != kUnknownAppearanceEntry)
        r[appearance.offset] = byteOf(v.appearanceEntry);
    else if (r[appearance.offset] < kUnknownAppearanceEntry)
        r[appearance.offset] = byteOf(kUnknownAppearanceEntry);

    writeField(r, hp, static_cast<std::uint32_t>(s.hp));
    const std::uint8_t name = r[nameIndex.offset];
    r[currentLp.offset] = s.currentLp == 0 && (name == 8 || name == 10) ? byteOf(kLpUnset) : byteOf(s.currentLp);
    r[currentWp.offset] = byteOf(s.currentWp);
    r[maxWp.offset] = byteOf(s.maxWp);
    r[currentJp.offset] = byteOf(s.currentJp);
    r[maxJp.offset] = byteOf(s.maxJp);

    r[swordLevel.offset] = withBits(r[swordLevel.offset], 0, kLevelBits, static_cast<std::uint32_t>(s.swordLevel));
    std::uint32_t packed = 0;
    for (std::size_t i = 0; i < kPackedLevels.size(); ++i)
        packed = withBitField(packed, kLevelBits * static_cast<int>(i), kLevelBits,
                              static_cast<std::uint32_t>(s.*kPackedLevels[i]));
    writeField(r, packedLevels, packed);

    r[school1.offset] = schoolByte(s.school1Level, school1BitsOf(v.school1Entry), kSchool1NoneBits);
    r[school2.offset] = schoolByte(s.school2Level, school2BitsOf(v.school2Entry), kSchool2NoneBits);

    for (std::size_t i = 0; i < weapons.length + armour.length; ++i)
        r[weapons.offset + i] = byteOf(v.codes[i]);
    for (std::size_t i = 0; i < techniques.length + spells.length; ++i)
        r[techniques.offset + i] = byteOf(v.codes[weapons.length + armour.length + i]);
    // Bytes 15..16 (notShown) are left as they are.
}

int partyEntryOf(std::uint8_t stored)
{
    const int members = stored == 7 ? 1 : stored;
    return members >= 1 && members <= kPartyMemberCount ? members - 1 : -1;
}

std::uint8_t encodePartySize(std::uint8_t stored, int entry)
{
    if (entry < 0 || entry >= kPartyMemberCount)
        return stored;
    if (stored == 7 && entry == 0)
        return stored;
    return static_cast<std::uint8_t>(entry + 1);
}

} // namespace quorvane
