// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any byte string, of any length, as a save file.
//
// The file is accepted or refused by its size, read into the image, and its
// slots tested. For every valid slot, everything the window shows is decoded
// and stored back over a copy, codec by codec, in the order of a save; the
// event changes and the party tables are applied and the checksum computed.
// Checks, each ending the run with a message and abort():
//   (i)   no crash and no undefined behaviour (the fuzzing build runs under
//         AddressSanitizer and UndefinedBehaviorSanitizer);
//   (ii)  each store changes only the bits the save format gives to it, and
//         storing what was read changes nothing where no rule of the window
//         normalises the shown value (everything but the character records
//         and a bank deposit above its limit);
//   (iii) the other two slots and the bytes outside the slot never change;
//   (iv)  storing is idempotent: what is shown after a store is what was
//         shown before it, and a second save changes no byte.
// Alongside, the image, the slot test, the checksum, the event changes and
// the party tables are compared with their rules as the save format states
// them; every shown value must lie within what its control can show, grid
// values and codes must read back from their cell text, and the name must
// come back from its text; and views decoded from other bytes are stored
// over the slot to check (ii) with values that differ from the stored ones.
//
// The bit sets and rules (fuzz/formatrules.h) are written out from the save
// format on purpose instead of being taken from the codecs' own tables, so
// that a wrong table entry is found too.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/formatrules.h"
#include "naming/namecodes.h"
#include "party/charrecord.h"
#include "savefile/numbertext.h"
#include "savefile/saveimage.h"
#include "settings/enemylevels.h"
#include "settings/events.h"
#include "settings/inventory.h"
#include "settings/placeflags.h"
#include "settings/slotvalues.h"
#include "techniques/tecflags.h"

using namespace quorvane;
using namespace quorvane::fuzz;

namespace {

// Everything the window shows of a slot.

struct Shown {
    int partyEntry = -1;
    std::array<CharaView, 6> members{};
    SlotValuesView values{};
    int star = 0;
    int weapon = 0;
    int dialogueType = 0;
    NameCodes name{};
    InventoryView inventory{};
    EnemyLevelsView enemies{};
    PlaceChecks places{};
    std::array<std::vector<bool>, 3> tecChecks{};
};

// The edits show their values after the change rule: a value above its
// field's limit shows as the limit. The rule without the edits' text gives
// the same.
SlotValuesView asShown(const SlotValuesView &stored)
{
    SlotValuesView v = stored;
    for (const SlotValueField &f : slotvalues::all)
        v.*f.value = editValue(normaliseNumberText(numberText(v.*f.value), f.limit));
    if (v != normalisedSlotValues(stored))
        fail("slot values", "normalisedSlotValues differs from the edits' change rule");
    return v;
}

Shown decodeAll(ConstSlotBytes slot)
{
    Shown s;
    s.partyEntry = partyEntryOf(slot[kPartyCount]);
    for (int m = 1; m <= 6; ++m)
        s.members[static_cast<std::size_t>(m - 1)] = decodeCharaRecord(charaRecordAt(slot, m));
    s.values = asShown(decodeSlotValues(slot));
    s.star = decodeListEntry(slot, slotvalues::star);
    s.weapon = decodeListEntry(slot, slotvalues::weapon);
    s.dialogueType = decodeListEntry(slot, slotvalues::dialogueType);
    s.name = decodeNameCodes(slot);
    s.inventory = decodeInventory(slot);
    s.enemies = decodeEnemyLevels(slot);
    s.places = decodePlaceFlags(slot);
    for (int mode = 1; mode <= 3; ++mode)
        s.tecChecks[static_cast<std::size_t>(mode - 1)] = decodeTecChecks(slot, mode);
    return s;
}

QV_NO_COVERAGE void requireSameShown(const Shown &a, const Shown &b, int slotNumber, const char *when)
{
    const auto differs = [&](const char *view) {
        fail("(iv)", std::string(view) + " of slot " + std::to_string(slotNumber) + " shows differently " + when);
    };
    if (a.partyEntry != b.partyEntry)
        differs("party size");
    for (std::size_t m = 0; m < 6; ++m)
        if (!(a.members[m] == b.members[m]))
            differs(("CharaView of member " + std::to_string(m + 1)).c_str());
    if (a.values != b.values)
        differs("SlotValuesView");
    if (a.star != b.star || a.weapon != b.weapon || a.dialogueType != b.dialogueType)
        differs("star, weapon or dialogue type");
    if (a.name != b.name)
        differs("name codes");
    if (a.inventory.codes != b.inventory.codes || a.inventory.counts != b.inventory.counts)
        differs("InventoryView");
    if (a.enemies.levels != b.enemies.levels)
        differs("EnemyLevelsView");
    if (a.places != b.places)
        differs("PlaceChecks");
    for (std::size_t k = 0; k < 3; ++k)
        if (a.tecChecks[k] != b.tecChecks[k])
            differs(("technique checks of mode " + std::to_string(k + 1)).c_str());
}

// The masks of the stores whose bits do not depend on the slot, made once.
struct Masks {
    std::array<SlotMask, 6> chara;
    std::array<SlotMask, 3> tec;
    SlotMask party = partyMask();
    SlotMask values = valuesMask();
    SlotMask star = starMask();
    SlotMask weapon = weaponMask();
    SlotMask dialogue = dialogueMask();
    SlotMask name = nameMask();
    SlotMask inventory = inventoryMask();
    SlotMask enemies = enemyMask();
    SlotMask places = placeMask();
    SlotMask checksum = checksumMask();
    Masks()
    {
        for (int m = 1; m <= 6; ++m)
            chara[static_cast<std::size_t>(m - 1)] = charaMask(m);
        for (int mode = 1; mode <= 3; ++mode)
            tec[static_cast<std::size_t>(mode - 1)] = tecMask(mode);
    }
};
const Masks &masks()
{
    static const Masks m;
    return m;
}

// One store step: runs `store` on the slot of `image`, then checks that it
// kept to `mask` (ii) and to its slot (iii).
// Whether a store of what was read must leave its bytes exactly as they were.
enum class RoundTrip { Normalises, Exact };

template <class Store>
void storeStep(const char *function, SaveImage &image, std::size_t base, const SlotMask &mask, Store store,
               RoundTrip kind = RoundTrip::Normalises)
{
    const SaveImage before = image;
    store(slotAt(image, base));
    requireOnlyMasked(function, slotNumberOf(base), slotAt(before, base), slotAt(image, base), mask);
    requireOutsideUnchanged(function, before, image, base);
    if (kind == RoundTrip::Exact)
        requireRoundTrip(function, slotNumberOf(base), slotAt(before, base), slotAt(image, base));
}

// A save of the slot at `base`: every view stored back in the save's order,
// the event changes and party tables, the checksum.
void storeAll(const Shown &s, SaveImage &image, std::size_t base, const EventRecord &record)
{
    constexpr auto exact = RoundTrip::Exact;
    for (int mode = 1; mode <= 3; ++mode)
        storeStep("encodeTecChecks", image, base, masks().tec[static_cast<std::size_t>(mode - 1)], [&](SlotBytes slot) {
            encodeTecChecks(s.tecChecks[static_cast<std::size_t>(mode - 1)], mode, slot);
        }, exact);
    for (int m = 1; m <= 6; ++m)
        storeStep("encodeCharaRecord", image, base, masks().chara[static_cast<std::size_t>(m - 1)],
                  [&](SlotBytes slot) {
                      encodeCharaRecord(s.members[static_cast<std::size_t>(m - 1)], charaRecordAt(slot, m));
                  });
    storeStep("encodePartySize", image, base, masks().party, [&](SlotBytes slot) {
        slot[kPartyCount] = encodePartySize(slot[kPartyCount], s.partyEntry);
    }, exact);

    // Of the slot-wide values only a bank deposit above 2100000000 is shown,
    // and so stored, as that limit.
    SaveImage expected = image;
    const SlotBytes expectedSlot = slotAt(expected, base);
    const std::uint32_t bank = expectedSlot[275] | (expectedSlot[276] << 8) | (expectedSlot[277] << 16) |
                               (static_cast<std::uint32_t>(expectedSlot[278]) << 24);
    if (bank > 2100000000u)
        for (std::size_t k = 0; k < 4; ++k)
            expectedSlot[275 + k] = static_cast<std::uint8_t>(2100000000u >> (8 * k));
    storeStep("encodeSlotValues", image, base, masks().values,
              [&](SlotBytes slot) { encodeSlotValues(s.values, slot); });
    requireRoundTrip("encodeSlotValues", slotNumberOf(base), expectedSlot, slotAt(image, base));
    storeStep("encodeListEntry (star)", image, base, masks().star,
              [&](SlotBytes slot) { encodeListEntry(s.star, slotvalues::star, slot); }, exact);
    storeStep("encodeListEntry (weapon)", image, base, masks().weapon,
              [&](SlotBytes slot) { encodeListEntry(s.weapon, slotvalues::weapon, slot); }, exact);
    storeStep("encodeListEntry (dialogue type)", image, base, masks().dialogue,
              [&](SlotBytes slot) { encodeListEntry(s.dialogueType, slotvalues::dialogueType, slot); }, exact);

    storeStep("encodeNameCodes", image, base, masks().name,
              [&](SlotBytes slot) { encodeNameCodes(s.name, slot); }, exact);
    storeStep("encodeInventory", image, base, masks().inventory,
              [&](SlotBytes slot) { encodeInventory(s.inventory, slot); }, exact);
    storeStep("encodeEnemyLevels", image, base, masks().enemies,
              [&](SlotBytes slot) { encodeEnemyLevels(s.enemies, slot); }, exact);
    storeStep("encodePlaceFlags", image, base, masks().places,
              [&](SlotBytes slot) { encodePlaceFlags(s.places, slot); }, exact);

    const SaveImage beforeEvents = image;
    storeStep("applyEventFlags", image, base, eventsMask(record, slotAt(beforeEvents, base)),
              [&](SlotBytes slot) { applyEventFlags(slot, record); });
    requireEventRules(record, slotAt(beforeEvents, base), slotAt(image, base), slotNumberOf(base));

    storeStep("slotChecksum", image, base, masks().checksum, [&](SlotBytes) { slotChecksum(image, base); });
    const ConstSlotBytes slot = slotAt(image, base);
    const std::uint16_t stored = static_cast<std::uint16_t>(slot[0] | (slot[1] << 8));
    if (stored != referenceChecksum(slot, slotNumberOf(base)))
        fail("checksum rule", "slotChecksum of slot " + std::to_string(slotNumberOf(base)) + " stored " +
                                  std::to_string(stored) + ", the rule gives " +
                                  std::to_string(referenceChecksum(slot, slotNumberOf(base))));
}

// Stores that are not plain round trips: views decoded from other bytes
// written over the slot must still keep to their bits (ii).
void storeForeign(const Shown &foreign, SaveImage image, std::size_t base)
{
    for (int mode = 1; mode <= 3; ++mode) {
        std::vector<bool> flipped = foreign.tecChecks[static_cast<std::size_t>(mode - 1)];
        flipped.flip();
        storeStep("encodeTecChecks (other checks)", image, base, masks().tec[static_cast<std::size_t>(mode - 1)],
                  [&](SlotBytes slot) { encodeTecChecks(flipped, mode, slot); });
    }
    for (int m = 1; m <= 6; ++m) // as a paste of another record
        storeStep("encodeCharaRecord (other record)", image, base, masks().chara[static_cast<std::size_t>(m - 1)],
                  [&](SlotBytes slot) {
                      encodeCharaRecord(foreign.members[static_cast<std::size_t>(6 - m)], charaRecordAt(slot, m));
                  });
    for (int entry = 0; entry < 6; ++entry)
        storeStep("encodePartySize (other entry)", image, base, masks().party, [&](SlotBytes slot) {
            slot[kPartyCount] = encodePartySize(slot[kPartyCount], entry);
        });
    storeStep("encodeSlotValues (other values)", image, base, masks().values,
              [&](SlotBytes slot) { encodeSlotValues(foreign.values, slot); });
    storeStep("encodeListEntry (other star)", image, base, masks().star,
              [&](SlotBytes slot) { encodeListEntry(foreign.star, slotvalues::star, slot); });
    storeStep("encodeListEntry (other weapon)", image, base, masks().weapon,
              [&](SlotBytes slot) { encodeListEntry(foreign.weapon, slotvalues::weapon, slot); });
    storeStep("encodeListEntry (other dialogue type)", image, base, masks().dialogue,
              [&](SlotBytes slot) { encodeListEntry(foreign.dialogueType, slotvalues::dialogueType, slot); });
    storeStep("encodeNameCodes (other name)", image, base, masks().name,
              [&](SlotBytes slot) { encodeNameCodes(foreign.name, slot); });
    storeStep("encodeInventory (other inventory)", image, base, masks().inventory,
              [&](SlotBytes slot) { encodeInventory(foreign.inventory, slot); });
    storeStep("encodeEnemyLevels (other levels)", image, base, masks().enemies,
              [&](SlotBytes slot) { encodeEnemyLevels(foreign.enemies, slot); });
    PlaceChecks flipped = foreign.places;
    for (bool &c : flipped)
        c = !c;
    storeStep("encodePlaceFlags (other checks)", image, base, masks().places,
              [&](SlotBytes slot) { encodePlaceFlags(flipped, slot); });
}

// Every shown value lies within what its control can show: the list
// entries exist and the grid values are at most their row's limit.
QV_NO_COVERAGE void requireShownRanges(const Shown &s, int slotNumber)
{
    const auto require = [&](bool ok, const std::string &what) {
        if (!ok)
            fail("shown range", what + " of slot " + std::to_string(slotNumber));
    };
    // Status rows 1..13: HP 999, LP 99, WP and JP 250, levels 50.
    constexpr std::array<int, 13> kLimits{999, 99, 250, 250, 250, 250, 50, 50, 50, 50, 50, 50, 50};
    require(s.partyEntry >= 0 && s.partyEntry <= 5, "party entry " + std::to_string(s.partyEntry));
    for (std::size_t m = 0; m < 6; ++m) {
        const CharaView &v = s.members[m];
        const std::string who = "member " + std::to_string(m + 1) + " ";
        require(v.nameEntry >= 0 && v.nameEntry <= 255, who + "name entry " + std::to_string(v.nameEntry));
        require(v.appearanceEntry >= 0 && v.appearanceEntry <= 160,
                who + "appearance entry " + std::to_string(v.appearanceEntry));
        require(v.school1Entry >= 0 && v.school1Entry <= 4, who + "school 1 entry " + std::to_string(v.school1Entry));
        require(v.school2Entry >= 0 && v.school2Entry <= 2, who + "school 2 entry " + std::to_string(v.school2Entry));
        for (std::size_t r = 0; r < kLimits.size(); ++r) {
            const int value = statusValue(v.status, static_cast<int>(r) + 1);
            require(value >= 0 && value <= kLimits[r],
                    who + "status row " + std::to_string(r + 1) + " value " + std::to_string(value));
        }
        // A school shown without a level, or a level without a school.
        require((v.school1Entry == 0) == (v.status.school1Level == 0), who + "school 1 and its level disagree");
        require((v.school2Entry == 0) == (v.status.school2Level == 0), who + "school 2 and its level disagree");
        for (int code : v.codes)
            require(code >= 0 && code <= 255, who + "code " + std::to_string(code));
    }
    // Money, bank, hours, minutes, X, Y, Z, greed.
    const SlotValuesView &values = s.values;
    const std::array<std::pair<std::uint32_t, std::uint32_t>, 8> kValueLimits{{
        {values.money, 65535}, {values.bankDeposit, 2100000000}, {values.hours, 255}, {values.minutes, 255},
        {values.x, 255}, {values.y, 255}, {values.z, 65535}, {values.greed, 15},
    }};
    for (std::size_t k = 0; k < kValueLimits.size(); ++k)
        require(kValueLimits[k].first <= kValueLimits[k].second,
                "slot value " + std::to_string(k + 1) + " value " + std::to_string(kValueLimits[k].first));
    require(s.star >= 0 && s.star <= 4, "star entry " + std::to_string(s.star));
    require(s.weapon >= 0 && s.weapon <= 8, "weapon entry " + std::to_string(s.weapon));
    require(s.dialogueType >= 0 && s.dialogueType <= 8, "dialogue type entry " + std::to_string(s.dialogueType));
    for (int mode = 1; mode <= 3; ++mode)
        require(s.tecChecks[static_cast<std::size_t>(mode - 1)].size() == techniquesOfMode(mode).size(),
                "technique mode " + std::to_string(mode) + " item count");
}

// The grid cells show numbers as text and "-" for code 255; reading a cell
// back gives the value that was shown.
void requireCellTexts(const Shown &s, int slotNumber)
{
    const auto check = [&](int value, bool isCode, const char *what) {
        // The texts and the reading the window's panels use.
        const std::string text = isCode ? codeText(value) : numberText(value);
        const int back = isCode ? codeOfCell(text) : numberOfCell(text);
        if (back != value)
            fail("cell text", std::string(what) + " " + std::to_string(value) + " of slot " +
                                  std::to_string(slotNumber) + " shows as \"" + text + "\" and reads back as " +
                                  std::to_string(back));
    };
    for (const CharaView &v : s.members) {
        for (int row = 1; row <= kStatusRowCount; ++row)
            check(statusValue(v.status, row), false, "status value");
        for (int code : v.codes)
            check(code, true, "record code");
    }
    for (std::size_t p = 0; p < s.inventory.codes.size(); ++p) {
        check(s.inventory.codes[p], true, "item code");
        check(s.inventory.counts[p], false, "item count");
    }
    for (int level : s.enemies.levels)
        check(level, false, "enemy level");
}

// The name as text and back to codes (the name dialog): characters keep
// their codes; the blank 80, its twin 230 and the codes without a glyph
// (0..79) come back as the blank.
void requireNameText(const NameCodes &codes, int slotNumber)
{
    NameCodeFields fields{};
    std::copy(codes.begin(), codes.end(), fields.begin());
    const std::string shown = loadedNameText(codes);
    const NameCodeFields back = codesFromName(nameFromCodes(fields));
    const NameCodeFields again = codesFromName(shown);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const int c = codes[i];
        const int expected = c >= 81 && c != 230 ? c : 80;
        if (back[i] != expected || again[i] != expected)
            fail("name text", "code " + std::to_string(c) + " at name position " + std::to_string(i + 1) +
                                  " of slot " + std::to_string(slotNumber) + " comes back as " +
                                  std::to_string(back[i]) + " / " + std::to_string(again[i]));
    }
}

// The event boxes checked for this input: a hash of its bytes, so that the
// fuzzer meets every combination (each slot is also saved with every box
// checked).
QV_NO_COVERAGE EventRecord eventRecordOf(const std::uint8_t *data, std::size_t size)
{
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        h = (h ^ data[i]) * 16777619u;
    EventRecord r{};
    for (std::size_t k = 0; k < r.size(); ++k)
        r[k] = static_cast<std::uint8_t>((h >> k) & 1u);
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (!acceptedFileSize(size))
        return 0; // refused with "(-2)": nothing is read
    const std::span<const std::uint8_t> file(data, size);

    SaveImage image;
    image.fill(0xA5); // nothing of an earlier image may remain
    loadImageFromFileBytes(image, file);
    requireImageOfFile(image, file);

    const auto valid = findValidSlots(image);
    const EventRecord record = eventRecordOf(data, size);
    for (int n = 1; n <= kSlotCount; ++n) {
        const std::size_t base = slotBaseOf(n);
        if (valid[static_cast<std::size_t>(n - 1)] != referenceSlotValid(slotAt(image, base)))
            fail("slot test", "findValidSlots says slot " + std::to_string(n) +
                                  (valid[static_cast<std::size_t>(n - 1)] ? " is" : " is not") + " valid");
        if (!valid[static_cast<std::size_t>(n - 1)])
            continue;

        const Shown shown = decodeAll(slotAt(image, base));
        requireShownRanges(shown, n);
        requireCellTexts(shown, n);
        requireNameText(shown.name, n);

        SaveImage saved = image;
        storeAll(shown, saved, base, record);
        requireOutsideUnchanged("the save", image, saved, base);
        requireSameShown(shown, decodeAll(slotAt(saved, base)), n, "after a save");

        // The same save with every event box checked, the most a save writes.
        EventRecord everyBox;
        everyBox.fill(1);
        SaveImage savedWithEveryBox = image;
        storeAll(shown, savedWithEveryBox, base, everyBox);
        requireOutsideUnchanged("the save with every event box", image, savedWithEveryBox, base);

        SaveImage savedTwice = saved;
        storeAll(decodeAll(slotAt(saved, base)), savedTwice, base, record);
        for (std::size_t o = 0; o < kSlotSize; ++o)
            if (saved[base + o] != savedTwice[base + o])
                fail("(iv)", "a second save of slot " + std::to_string(n) + " changed offset " + std::to_string(o) +
                                 " from " + hex(saved[base + o]) + " to " + hex(savedTwice[base + o]));

        // Views of the next slot's bytes, valid or not, over this slot.
        storeForeign(decodeAll(slotAt(image, slotBaseOf(n % kSlotCount + 1))), image, base);
    }
    return 0;
}
