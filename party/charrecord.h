// SPDX-License-Identifier: GPL-3.0-or-later
// Character records: the six 41-byte party member records of a slot, the
// party size byte, and the values the status tab shows for one record.
#pragma once

#include "savefile/saveimage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quorvane {

inline constexpr std::size_t kCharaRecordSize = slotlayout::charaRecordSize;
inline constexpr int kPartyMemberCount = slotlayout::charaRecordCount;

using CharaRecordBytes = std::span<std::uint8_t, kCharaRecordSize>;
using ConstCharaRecordBytes = std::span<const std::uint8_t, kCharaRecordSize>;

// One field of a record: its offset within the record and its length.
using RecordField = slotlayout::Range;

// CharacterRecord layout. All values unsigned; the one two-byte field (HP) is
// little-endian.
namespace charfield {
inline constexpr RecordField nameIndex{0, 1};    // name index 0..255 (the name list entry)
inline constexpr RecordField appearance{1, 1};   // appearance 0..255; 160..255 share one entry
inline constexpr RecordField hp{2, 2};           // "HP"
inline constexpr RecordField currentLp{4, 1};    // "現在LP"; 128 reads as 0
inline constexpr RecordField currentWp{5, 1};    // "現在WP"
inline constexpr RecordField maxWp{6, 1};        // "最大WP"
inline constexpr RecordField currentJp{7, 1};    // "現在JP"
inline constexpr RecordField maxJp{8, 1};        // "最大JP"
inline constexpr RecordField swordLevel{9, 1};   // bits 0..5 "剣LV"; bits 6..7 kept as stored
inline constexpr RecordField packedLevels{10, 3}; // 24-bit LE: axe 0..5, spear 6..11, bow 12..17, martial 18..23
inline constexpr RecordField school1{13, 1};     // bits 6..7 first spell school, bits 0..5 its level
inline constexpr RecordField school2{14, 1};     // bit 6 second spell school, bits 0..5 its level
inline constexpr RecordField notShown{15, 2};    // never changed by the editor
inline constexpr RecordField techniques{17, 8};  // technique codes 1..8, 255 = empty
inline constexpr RecordField spells{25, 8};      // spell codes 1..8, 255 = empty
inline constexpr RecordField weapons{33, 4};     // weapon item codes 1..4, 255 = empty
inline constexpr RecordField armour{37, 4};      // armour item codes 1..4, 255 = empty

inline constexpr std::array all{nameIndex, appearance, hp,         currentLp, currentWp, maxWp,
                                currentJp, maxJp,      swordLevel, packedLevels, school1, school2,
                                notShown,  techniques, spells,     weapons,   armour};
} // namespace charfield

// The fields follow one another without gap or overlap and fill the record.
constexpr bool fieldsTileRecord()
{
    std::size_t next = 0;
    for (const RecordField &f : charfield::all) {
        if (f.offset != next || f.length == 0)
            return false;
        next = f.offset + f.length;
    }
    return next == kCharaRecordSize;
}
static_assert(fieldsTileRecord());

using slotlayout::charaRecordOffset;
static_assert(charaRecordOffset(kPartyMemberCount) + kCharaRecordSize == slotlayout::charaRecords.end());

// Record of member 1..6 within a slot.
inline CharaRecordBytes charaRecordAt(SlotBytes slot, int member)
{
    return slot.subspan(charaRecordOffset(member)).first<kCharaRecordSize>();
}
inline ConstCharaRecordBytes charaRecordAt(ConstSlotBytes slot, int member)
{
    return slot.subspan(charaRecordOffset(member)).first<kCharaRecordSize>();
}

// The status rows 1..13: HP, LP, WP, JP and the weapon and spell levels.
inline constexpr int kStatusRowCount = 13;
// The code rows 1..24: weapons 1..4, armour 1..4, techniques 1..8, spells 1..8.
inline constexpr int kCodeRowCount = 24;
// Rows 9..24 show technique names: the equipment rows come first.
inline constexpr int kFirstTechniqueCodeRow = static_cast<int>(charfield::weapons.length + charfield::armour.length) + 1;
static_assert(kCodeRowCount == kFirstTechniqueCodeRow - 1 +
                                   static_cast<int>(charfield::techniques.length + charfield::spells.length));
// The status row of the level of spell school 1 or 2: the last two rows.
constexpr int schoolLevelRow(int school) { return kStatusRowCount - 2 + school; }

// The field behind status row 1..13 and code row 1..24 within a record.
RecordField statusRowField(int row);
RecordField codeRowField(int row);

// Entries of the first school's list: 0 "（なし）", 1 "玄武術", 2 "蒼龍術",
// 3 "白虎術", 4 "朱鳥術"; of the second's: 0 "（なし）", 1 "太陽術", 2 "月術".
inline constexpr int kNoSchoolEntry = 0;

// The member's status values as shown, in the order of the status rows.
struct StatusValues {
    int hp = 0;
    int currentLp = 0;
    int currentWp = 0;
    int maxWp = 0;
    int currentJp = 0;
    int maxJp = 0;
    int swordLevel = 0;
    int axeLevel = 0;
    int spearLevel = 0;
    int bowLevel = 0;
    int martialArtsLevel = 0;
    int school1Level = 0; // level of the first spell school
    int school2Level = 0; // level of the second spell school

    bool operator==(const StatusValues &) const = default;
};

// The value each status row shows, top to bottom (index = row - 1).
inline constexpr std::array<int StatusValues::*, kStatusRowCount> statusRows{
    &StatusValues::hp,         &StatusValues::currentLp,  &StatusValues::currentWp,        &StatusValues::maxWp,
    &StatusValues::currentJp,  &StatusValues::maxJp,      &StatusValues::swordLevel,       &StatusValues::axeLevel,
    &StatusValues::spearLevel, &StatusValues::bowLevel,   &StatusValues::martialArtsLevel, &StatusValues::school1Level,
    &StatusValues::school2Level,
};
static_assert(statusRows[schoolLevelRow(1) - 1] == &StatusValues::school1Level);
static_assert(statusRows[schoolLevelRow(2) - 1] == &StatusValues::school2Level);

// The value of status row 1..13.
constexpr int &statusValue(StatusValues &values, int row)
{
    return values.*statusRows[static_cast<std::size_t>(row - 1)];
}
constexpr int statusValue(const StatusValues &values, int row)
{
    return values.*statusRows[static_cast<std::size_t>(row - 1)];
}

// What the status tab shows of one record.
struct CharaView {
    int nameEntry = 0;                   // the name list entry (= name index)
    int appearanceEntry = 0;             // the appearance list entry 0..160
    StatusValues status{};
    int school1Entry = kNoSchoolEntry;   // the first school's list entry 0..4
    int school2Entry = kNoSchoolEntry;   // the second school's list entry 0..2
    std::array<int, kCodeRowCount> codes{}; // the code rows 1..24, 255 = empty ("-")

    bool operator==(const CharaView &) const = default;
};

// Highest value status row 1..13 shows and accepts: HP 999, LP 99, WP and JP
// 250, levels 50. 0 for a row without a value cell.
int statusLimit(int row);

// The values of a preset button: preset 1 ("最 弱") gives 1 in every row,
// any other preset ("最 強") each row's limit.
StatusValues statusPreset(int preset);

// readCharaRecord's view of a record. Stored values above a row's limit are
// shown at the limit.
CharaView decodeCharaRecord(ConstCharaRecordBytes record);

// writeCharaRecord: stores the view over the old record. Each value is stored
// modulo 256 (HP modulo 65536) and each level in its 6 bits; bytes 15..16 and
// bits 6..7 of byte 9 keep their old value, as does an appearance of 160..255
// while entry 160 is selected.
void encodeCharaRecord(const CharaView &view, CharaRecordBytes record);

// The party size list's entry (0..5) for the stored party size byte; 7
// counts as one member. -1 when the byte is outside 1..7.
int partyEntryOf(std::uint8_t stored);

// Party size byte to store for the selected party size entry: a stored 7 stays
// while "1人" is selected; otherwise entry + 1. An entry outside 0..5 (no
// selection) keeps the stored byte.
std::uint8_t encodePartySize(std::uint8_t stored, int entry);

} // namespace quorvane
