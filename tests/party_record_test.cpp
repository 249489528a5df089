// SPDX-License-Identifier: GPL-3.0-or-later
// Character record codec: what the status tab shows of a record and what a
// store writes back, the party size byte, the presets and the row limits.
#include "party/charrecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

using Record = std::array<std::uint8_t, kCharaRecordSize>;
using Bytes = std::vector<std::pair<int, std::uint8_t>>;

// A record that a store leaves as it is: no spell school in either place,
// empty code fields, and marks in the bytes the tab never shows.
Record plainRecord()
{
    // Value-initialisation zeroes every byte before the marks are set.
    Record r{};
    r[9] = 0x80;  // bits 6..7 of the sword level byte
    r[13] = 0xC0; // no first school
    r[14] = 0x40; // no second school
    // Bytes 15 and 16 hold opposite bit patterns, so a store that wrote either byte would fail the
    // byte-by-byte comparison.
    r[15] = 0x5A;
    r[16] = 0xA5;
    // Bytes 17 to 40 are code fields; 255 is the empty code, so every code reads as empty.
    for (int i = 17; i <= 40; ++i)
        r[i] = 255;
    return r;
}

// Takes the record by value and overwrites the listed offsets in order, so a later pair for the
// same offset wins.
Record with(Record r, const Bytes &bytes)
{
    for (const auto &[offset, value] : bytes)
        r[offset] = value;
    return r;
}

// One codec case: the stored bytes are applied over plainRecord(), then the optional checks and
// the optional edit run, then the store.
struct RecordCase {
    const char *what;
    Bytes stored;                                  // over plainRecord()
    std::function<void(const CharaView &)> shown;  // checks on the decoded view
    std::function<void(CharaView &)> edit;         // the user's change, if any
    // The expected bytes are applied over the record as stored, so bytes a case does not list must
    // come back unchanged.
    Bytes expected;                                // after the store; every other byte as stored
};

// LP 128 reads as 0 for every name, but only names 8 and 10 write a zero LP back as 128. The sword
// level byte keeps bits 6 and 7: for example, 0x7F has level 63, shown as 50 and stored as 0x40 |
// 0x32 = 0x72.
const RecordCase kRecordCases[] = {
    {"HP 1500 shows 999 and stores E7 03", {{2, 0xDC}, {3, 0x05}},
     [](const CharaView &v) { EXPECT_EQ(v.status.hp, 999); }, nullptr, {{2, 0xE7}, {3, 0x03}}},
    {"name 8 with LP 0 stores 128", {{0, 8}, {4, 0}},
     [](const CharaView &v) { EXPECT_EQ(v.status.currentLp, 0); }, nullptr, {{4, 128}}},
    {"name 8 with LP 128 shows 0 and keeps 128", {{0, 8}, {4, 128}},
     [](const CharaView &v) { EXPECT_EQ(v.status.currentLp, 0); }, nullptr, {}},
    {"name 10 with LP 0 stores 128", {{0, 10}, {4, 0}}, nullptr, nullptr, {{4, 128}}},
    {"name 3 with LP 128 shows 0 and stores 0", {{0, 3}, {4, 128}},
     [](const CharaView &v) { EXPECT_EQ(v.status.currentLp, 0); }, nullptr, {{4, 0}}},
    {"name changed from 3 to 8 with LP 0 stores 128", {{0, 3}, {4, 0}}, nullptr,
     [](CharaView &v) { v.nameEntry = 8; }, {{0, 8}, {4, 128}}},
    {"name 8 with LP 5 stores 5", {{0, 8}, {4, 128}}, nullptr, [](CharaView &v) { v.status.currentLp = 5; }, {{4, 5}}},
    {"LP 150 shows 99", {{4, 150}}, [](const CharaView &v) { EXPECT_EQ(v.status.currentLp, 99); }, nullptr, {{4, 99}}},
    {"WP and JP above 250 show 250", {{5, 255}, {8, 251}, {6, 250}},
     [](const CharaView &v) {
         EXPECT_EQ(v.status.currentWp, 250);
         EXPECT_EQ(v.status.maxWp, 250);
         EXPECT_EQ(v.status.maxJp, 250);
     },
     nullptr, {{5, 250}, {8, 250}}},
    {"appearance 200 shows entry 160 and stays 200", {{1, 200}},
     [](const CharaView &v) { EXPECT_EQ(v.appearanceEntry, 160); }, nullptr, {}},
    {"appearance 12 set to entry 160 stores 160", {{1, 12}},
     [](const CharaView &v) { EXPECT_EQ(v.appearanceEntry, 12); },
     [](CharaView &v) { v.appearanceEntry = 160; }, {{1, 160}}},
    {"appearance 200 set to entry 5 stores 5", {{1, 200}}, nullptr,
     [](CharaView &v) { v.appearanceEntry = 5; }, {{1, 5}}},
    {"b9 0xC5 shows 5; 7 stores 0xC7", {{9, 0xC5}},
     [](const CharaView &v) { EXPECT_EQ(v.status.swordLevel, 5); },
     [](CharaView &v) { v.status.swordLevel = 7; }, {{9, 0xC7}}},
    {"b9 0x7F shows 50 and keeps bits 6..7", {{9, 0x7F}},
     [](const CharaView &v) { EXPECT_EQ(v.status.swordLevel, 50); }, nullptr, {{9, 0x72}}},
    {"levels 1..4 store 81 30 10", {}, nullptr,
     [](CharaView &v) {
         // Axe takes bits 0 to 5 of byte 10. Spear takes bits 6 and 7 of byte 10 plus the low 4
         // bits of byte 11. Bow takes the high 4 bits of byte 11 plus the low 2 bits of byte 12.
         // Martial arts takes the high 6 bits of byte 12. So spear 2 puts 0x80 in byte 10, giving
         // 0x81.
         v.status.axeLevel = 1;
         v.status.spearLevel = 2;
         v.status.bowLevel = 3;
         v.status.martialArtsLevel = 4;
     },
     {{10, 0x81}, {11, 0x30}, {12, 0x10}}},
    {"81 30 10 show levels 1..4", {{10, 0x81}, {11, 0x30}, {12, 0x10}},
     [](const CharaView &v) {
         EXPECT_EQ((std::array{v.status.axeLevel, v.status.spearLevel, v.status.bowLevel, v.status.martialArtsLevel}),
                   (std::array{1, 2, 3, 4}));
     },
     nullptr, {}},
    {"packed levels of 63 show 50 each", {{10, 0xFF}, {11, 0xFF}, {12, 0xFF}},
     [](const CharaView &v) {
         // Each field of 63 is capped to 50 (0x32) and repacked: byte 10 = 50 + (2 << 6) = 0xB2,
         // byte 11 = 12 + (2 << 4) = 0x2C, byte 12 = 3 + (50 << 2) = 0xCB.
         EXPECT_EQ((std::array{v.status.axeLevel, v.status.spearLevel, v.status.bowLevel, v.status.martialArtsLevel}),
                   (std::array{50, 50, 50, 50}));
     },
     nullptr, {{10, 0xB2}, {11, 0x2C}, {12, 0xCB}}},
    {"b13 0x05 shows 蒼龍術 5 and stays", {{13, 0x05}},
     [](const CharaView &v) {
         // In byte 13, bits 6 and 7 choose the first school: 00 gives entry 2, 01 gives 4, 10
         // gives 3 and 11 gives 1. The low 6 bits hold the level.
         EXPECT_EQ(v.school1Entry, 2);
         EXPECT_EQ(v.status.school1Level, 5);
     },
     nullptr, {}},
    {"b13 0x45 shows 朱鳥術", {{13, 0x45}}, [](const CharaView &v) { EXPECT_EQ(v.school1Entry, 4); }, nullptr, {}},
    {"b13 0x85 shows 白虎術", {{13, 0x85}}, [](const CharaView &v) { EXPECT_EQ(v.school1Entry, 3); }, nullptr, {}},
    {"b13 0xC5 shows 玄武術", {{13, 0xC5}}, [](const CharaView &v) { EXPECT_EQ(v.school1Entry, 1); }, nullptr, {}},
    {"b13 0x00 shows （なし） 0 and stores 0xC0", {{13, 0x00}},
     [](const CharaView &v) {
         // A first school level of 0 shows as entry 0 and is written back as the "none" byte 0xC0,
         // whatever the school bits held.
         EXPECT_EQ(v.school1Entry, 0);
         EXPECT_EQ(v.status.school1Level, 0);
     },
     nullptr, {{13, 0xC0}}},
    {"b13 0x3F shows 蒼龍術 at level 50", {{13, 0x3F}},
     [](const CharaView &v) {
         EXPECT_EQ(v.school1Entry, 2);
         EXPECT_EQ(v.status.school1Level, 50);
     },
     nullptr, {{13, 0x32}}},
    {"（なし） with level 30 stores 0xC0", {{13, 0x05}}, nullptr,
     [](CharaView &v) { v.school1Entry = 0; v.status.school1Level = 30; }, {{13, 0xC0}}},
    {"白虎術 with level 0 stores 0xC0", {{13, 0x05}}, nullptr,
     [](CharaView &v) { v.school1Entry = 3; v.status.school1Level = 0; }, {{13, 0xC0}}},
    {"白虎術 9 stores 0x89, 月術 9 0xC9", {}, nullptr,
     [](CharaView &v) {
         // Entry 3 with level 9 gives 0x80 | 9 in byte 13, and second entry 2 with level 9 gives
         // 0xC0 | 9 in byte 14.
         v.school1Entry = 3;
         v.status.school1Level = 9;
         v.school2Entry = 2;
         v.status.school2Level = 9;
     },
     {{13, 0x89}, {14, 0xC9}}},
    {"b14 0x85 shows 太陽術 5 and stores 0x05", {{14, 0x85}},
     [](const CharaView &v) {
         // In byte 14 only bit 6 picks the second school: clear gives entry 1 and set gives entry
         // 2. The store writes bit 7 equal to bit 6, so 0x85 becomes 0x05 and 0x45 becomes 0xC5.
         EXPECT_EQ(v.school2Entry, 1);
         EXPECT_EQ(v.status.school2Level, 5);
     },
     nullptr, {{14, 0x05}}},
    {"b14 0x45 shows 月術 5 and stores 0xC5", {{14, 0x45}},
     [](const CharaView &v) {
         EXPECT_EQ(v.school2Entry, 2);
         EXPECT_EQ(v.status.school2Level, 5);
     },
     nullptr, {{14, 0xC5}}},
    {"b14 0xC0 shows （なし） and stores 0x40", {{14, 0xC0}},
     [](const CharaView &v) { EXPECT_EQ(v.school2Entry, 0); }, nullptr, {{14, 0x40}}},
    {"second （なし） with level 30 stores 0x40", {{14, 0x05}}, nullptr,
     [](CharaView &v) { v.school2Entry = 0; v.status.school2Level = 30; }, {{14, 0x40}}},
    {"codes show equipment first, then techniques and spells",
     {{33, 1}, {36, 4}, {37, 5}, {40, 8}, {17, 9}, {24, 16}, {25, 17}, {32, 24}},
     [](const CharaView &v) {
         // codes[0] to codes[7] live in bytes 33 to 40, and codes[8] to codes[23] live in bytes 17
         // to 32. That is why codes[1] goes to byte 34 and codes[22] to byte 31.
         EXPECT_EQ((std::array{v.codes[0], v.codes[3], v.codes[4], v.codes[7], v.codes[8], v.codes[15],
                               v.codes[16], v.codes[23]}),
                   (std::array{1, 4, 5, 8, 9, 16, 17, 24}));
         EXPECT_EQ(v.codes[1], 255);
     },
     [](CharaView &v) { v.codes[1] = 2; v.codes[8] = 255; v.codes[22] = 23; },
     {{34, 2}, {17, 255}, {31, 23}}},
    {"values are stored modulo 256, HP modulo 65536", {}, nullptr,
     [](CharaView &v) {
         // The expected bytes follow by wrapping: 300 - 256 = 44. 70000 - 65536 = 4464 = 0x1170,
         // stored low byte first. -1 becomes 255, 260 becomes 4, and codes[9] = -2 becomes 254 in
         // byte 18.
         v.nameEntry = 300;
         v.status.hp = 70000;
         v.status.currentLp = -1;
         v.status.currentWp = 260;
         v.codes[0] = 300;
         v.codes[9] = -2;
     },
     {{0, 44}, {2, 0x70}, {3, 0x11}, {4, 255}, {5, 4}, {33, 44}, {18, 254}}},
    // Unvalidated levels stay within their 6 bits and never reach a
    // neighbouring field or the school bits.
    {"a level above 63 keeps to its own field", {}, nullptr,
     [](CharaView &v) {
         // 70 is 0x46, whose low 6 bits are 6: byte 9 keeps its 0x80 mark and becomes 0x86. Axe 69
         // leaves 5 in byte 10, and school level 70 leaves 6 under entry 2's zero school bits.
         v.status.swordLevel = 70;
         v.status.axeLevel = 69;
         v.school1Entry = 2;
         v.status.school1Level = 70;
     },
     {{9, 0x86}, {10, 0x05}, {13, 0x06}}},
};

TEST(PartyRecord, EdgeCases)
{
    // The record is decoded, checked, edited, then encoded in place over the same bytes, so any
    // byte the encoder does not own must survive from the input.
    for (const RecordCase &c : kRecordCases) {
        SCOPED_TRACE(c.what);
        Record r = with(plainRecord(), c.stored);
        CharaView view = decodeCharaRecord(r);
        if (c.shown)
            c.shown(view);
        if (c.edit)
            c.edit(view);
        // The expected record is built before encodeCharaRecord overwrites r, because it must
        // start from the bytes as stored.
        const Record expected = with(r, c.expected);
        encodeCharaRecord(view, r);
        for (std::size_t i = 0; i < r.size(); ++i)
            EXPECT_EQ(r[i], expected[i]) << "byte " << i;
    }
}

// The marks in bytes 9 and 13 to 16 must not show: the record decodes to a default view whose
// codes are all empty (255).
TEST(PartyRecord, PlainRecordIsShownAsEmpty)
{
    const CharaView v = decodeCharaRecord(plainRecord());
    CharaView empty;
    empty.codes.fill(255);
    EXPECT_EQ(v, empty);
}

TEST(PartyRecord, AllOnesShowTheStrongestPreset)
{
    // With every byte 0xFF, the appearance caps at 160 and every status row reaches its limit,
    // which is preset 2. Both school bit pairs are set, giving entries 1 and 2.
    Record r;
    r.fill(0xFF);
    const CharaView v = decodeCharaRecord(r);
    EXPECT_EQ(v.nameEntry, 255);
    EXPECT_EQ(v.appearanceEntry, 160);
    EXPECT_EQ(v.status, statusPreset(2));
    EXPECT_EQ(v.school1Entry, 1); // 玄武術
    EXPECT_EQ(v.school2Entry, 2); // 月術
    for (int code : v.codes)
        EXPECT_EQ(code, 255);
}

// The normalisation a show-and-store applies to a record, written from the
// record description: values above what a row shows become the limit, LP 128
// stays only for names 8 and 10 (and LP 0 becomes 128 for them), a school
// level of 0 becomes the "none" byte, byte 14 writes bit 7 equal to bit 6.
// Bytes 0, 1 and 15..40 and bits 6..7 of byte 9 never change.
Record normalised(const Record &in)
{
    // Independent reference for the store: starts from a copy and rewrites only bytes 2 to 14.
    Record out = in;
    const auto clamp = [](int v, int limit) { return std::min(v, limit); };

    // HP is little-endian in bytes 2 and 3. For example, 0xDC + 256 × 5 = 1500, which is capped to
    // 999.
    const int hp = clamp(in[2] + 256 * in[3], 999);
    out[2] = static_cast<std::uint8_t>(hp & 0xFF);
    out[3] = static_cast<std::uint8_t>(hp >> 8);

    // 128 reads as LP 0, so for names 8 and 10 both 0 and 128 come back as 128, and for any other
    // name they come back as 0.
    const int lp = in[4] == 128 ? 0 : clamp(in[4], 99);
    out[4] = static_cast<std::uint8_t>(lp == 0 && (in[0] == 8 || in[0] == 10) ? 128 : lp);
    for (int i = 5; i <= 8; ++i)
        out[i] = static_cast<std::uint8_t>(clamp(in[i], 250));
    out[9] = static_cast<std::uint8_t>((in[9] & 0xC0) | clamp(in[9] & 0x3F, 50));

    // The four 6-bit levels are unpacked across bytes 10 to 12, capped at 50, and repacked in the
    // same bit positions.
    const int axe = clamp(in[10] & 0x3F, 50);
    const int spear = clamp((in[10] >> 6) | ((in[11] & 0x0F) << 2), 50);
    const int bow = clamp((in[11] >> 4) | ((in[12] & 0x03) << 4), 50);
    const int martial = clamp(in[12] >> 2, 50);
    out[10] = static_cast<std::uint8_t>(axe + ((spear & 3) << 6));
    out[11] = static_cast<std::uint8_t>((spear >> 2) + ((bow & 0x0F) << 4));
    out[12] = static_cast<std::uint8_t>((bow >> 4) + (martial << 2));

    const int l13 = in[13] & 0x3F;
    // A level of 0 gives 0xC0 and drops the school bits; otherwise the school bits stay and the
    // level is capped.
    out[13] = static_cast<std::uint8_t>(l13 == 0 ? 0xC0 : (in[13] & 0xC0) | clamp(l13, 50));
    const int l14 = in[14] & 0x3F;
    // Bit 6 alone selects the school, so bit 7 is rewritten from it; a level of 0 gives 0x40.
    out[14] = static_cast<std::uint8_t>(l14 == 0 ? 0x40 : ((in[14] & 0x40) ? 0xC0 : 0x00) | clamp(l14, 50));
    return out;
}

TEST(PartyRecord, ShowAndStoreChangesOnlyWhatTheRulesNormalise)
{
    // A fixed seed keeps the 20000 random records the same on every run, so a failing record
    // number can be reproduced.
    std::mt19937 rng(20240611);
    // Half of the bytes come from values where the rules turn.
    const std::uint8_t turns[] = {0, 1, 8, 10, 50, 51, 63, 64, 99, 100, 128, 159, 160, 250, 251, 255};
    auto pick = [&] {
        // A coin flip picks either a value where a limit or a special case turns or a fully random
        // byte.
        return rng() % 2 ? turns[rng() % std::size(turns)] : static_cast<std::uint8_t>(rng());
    };
    for (int n = 0; n < 20000; ++n) {
        Record in;
        for (auto &b : in)
            b = pick();
        Record out = in;
        const CharaView shown = decodeCharaRecord(in);
        encodeCharaRecord(shown, out);
        const Record expected = normalised(in);
        ASSERT_EQ(out, expected) << "record " << n;

        // What is shown survives the store, and a second store changes nothing.
        ASSERT_EQ(decodeCharaRecord(out), shown) << "record " << n;
        Record again = out;
        encodeCharaRecord(decodeCharaRecord(out), again);
        ASSERT_EQ(again, out) << "record " << n;
    }
}

TEST(PartyRecord, RecordsOfASlot)
{
    // Each member's record is written through charaRecordAt into the zeroed slot. The writes must
    // land in the slot itself for the checks below to pass.
    std::array<std::uint8_t, kSlotSize> slot{};
    for (int member = 1; member <= kPartyMemberCount; ++member) {
        auto r = charaRecordAt(SlotBytes(slot), member);
        r.front() = static_cast<std::uint8_t>(member);
        r.back() = static_cast<std::uint8_t>(0x10 + member);
    }
    // Records start at byte 2 and are 41 bytes apart. The last one ends at 207 + 40 = 247, so
    // bytes 1 and 248 must stay zero.
    const std::size_t starts[] = {2, 43, 84, 125, 166, 207};
    for (int member = 1; member <= kPartyMemberCount; ++member) {
        EXPECT_EQ(slot[starts[member - 1]], member);
        EXPECT_EQ(slot[starts[member - 1] + 40], 0x10 + member);
    }
    EXPECT_EQ(slot[1], 0);
    EXPECT_EQ(slot[248], 0);
}

TEST(PartyRecord, PartySizeByte)
{
    // A stored 1 to 6 shows as entry stored - 1, a stored 7 shows as entry 0, and any other value
    // shows no entry (-1).
    const std::pair<int, int> shown[] = {{0, -1}, {1, 0}, {2, 1}, {6, 5}, {7, 0}, {8, -1}, {255, -1}};
    for (const auto &[stored, entry] : shown)
        EXPECT_EQ(partyEntryOf(static_cast<std::uint8_t>(stored)), entry) << "stored " << stored;

    struct Store {
        int stored, entry, expected;
    };
    // A valid entry writes entry + 1, except that entry 0 over a stored 7 keeps the 7. Entries -1
    // and 6 leave the stored byte as it is.
    const Store stores[] = {
        {7, 0, 7},  // "1人" over a stored 7 keeps it
        {7, 1, 2},  // "2人" replaces it
        {7, 5, 6},
        {3, 0, 1},
        {1, 5, 6},
        {4, -1, 4}, // no selection: nothing that would hide the slot is written
        {4, 6, 4},
    };
    for (const auto &s : stores)
        EXPECT_EQ(encodePartySize(static_cast<std::uint8_t>(s.stored), s.entry), s.expected)
            << "stored " << s.stored << ", entry " << s.entry;
}

// The status rows top to bottom, each with its own value: HP, LP, WP, max
// WP, JP, max JP, then the sword, axe, spear, bow, martial arts and the two
// school levels.
TEST(PartyRecord, StatusRowsInTheirOrder)
{
    // Levels 17..20 packed six bits each from byte 10 on; schools with levels 21, 22.
    const Record r = with(plainRecord(), {{2, 0x2C}, {3, 0x01}, {4, 11}, {5, 12}, {6, 13}, {7, 14}, {8, 15},
                                          {9, 0x80 | 16}, {10, 0x91}, {11, 0x34}, {12, 0x51}, {13, 0x15}, {14, 0x16}});
    // 0x012C gives HP 300. Byte 10 = 0x91 gives axe 17 and spear 2 + (4 << 2) = 18. Byte 11 = 0x34
    // gives bow 3 + (1 << 4) = 19. Byte 12 = 0x51 gives martial arts 20.
    const CharaView v = decodeCharaRecord(r);
    const int expected[kStatusRowCount] = {300, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    for (int row = 1; row <= kStatusRowCount; ++row)
        EXPECT_EQ(statusValue(v.status, row), expected[row - 1]) << "row " << row;
}

TEST(PartyRecord, PresetsAndLimits)
{
    // Rows 0 and 14 lie outside the 13 status rows and have a limit of 0.
    const int limits[] = {0, 999, 99, 250, 250, 250, 250, 50, 50, 50, 50, 50, 50, 50, 0};
    for (int row = 0; row <= 14; ++row)
        EXPECT_EQ(statusLimit(row), limits[row]) << "row " << row;

    StatusValues weakest;
    // statusValue returns a writable reference, so the same row index both reads and sets a field.
    for (int row = 1; row <= kStatusRowCount; ++row)
        statusValue(weakest, row) = 1;
    EXPECT_EQ(statusPreset(1), weakest);
    StatusValues strongest;
    for (int row = 1; row <= kStatusRowCount; ++row)
        statusValue(strongest, row) = limits[row];
    // Tags 2, 0 and 3 all give the preset with every row at its limit.
    for (int tag : {2, 0, 3})
        EXPECT_EQ(statusPreset(tag), strongest) << "tag " << tag;
}

} // namespace
} // namespace quorvane
