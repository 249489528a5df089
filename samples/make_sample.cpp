// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the bundled sample save: a synthetic 8192-byte file with two slots
// in use (slot 3 blank), built with the editor's own save rules so that every
// value lies within what the window shows. Usage: quorvane-make-sample OUT.srm
#include <cstdio>
#include <fstream>
#include <vector>

#include "naming/namecodes.h"
#include "party/charrecord.h"
#include "savefile/bytefields.h"
#include "savefile/saveimage.h"
#include "settings/enemylevels.h"
#include "settings/inventory.h"
#include "settings/placeflags.h"
#include "settings/slotvalues.h"
#include "techniques/tecflags.h"

using namespace quorvane;

namespace {

void fillSlot(SaveImage &image, int slotNumber, int partySize)
{
    // The checksum at the end is computed from image, so it runs only after every encoder has
    // written into this slot.
    const SlotBytes slot = slotAt(image, slotBaseOf(slotNumber));
    const int s = slotNumber;
    slot[slotlayout::partySize.offset] = static_cast<std::uint8_t>(partySize);
    // All six member records are filled whatever partySize is. Their values come from the slot and
    // member numbers: slot 2, member 3 gets name entry 23 and appearance entry 43.
    for (int member = 1; member <= 6; ++member) {
        CharaView v;
        v.nameEntry = 10 * s + member;
        v.appearanceEntry = 20 * s + member;
        v.status = {300 + 50 * member, 12 + member, 20 + member, 40 + member, 5 + member, 10 + member,
                    member, 2 * member, 3 * member, 4 * member, 5 * member, member, 2 + member};
        v.school1Entry = 1 + member % 4;
        v.school2Entry = 1 + member % 2;
        for (int row = 0; row < kCodeRowCount; ++row)
            v.codes[static_cast<std::size_t>(row)] = row % 5 == 4 ? 255 : 16 + 7 * row + member;
        encodeCharaRecord(v, charaRecordAt(slot, member));
    }
    encodeNameCodes(NameCodes{130, 131, static_cast<std::uint8_t>(131 + s), 80, 80, 80, 80, 80}, slot);

    // The first value grows with the slot: 12345 for slot 1 and 24690 for slot 2.
    const SlotValuesView values{12345u * static_cast<unsigned>(s), 500000u, 12, 34, 40, 50, 600, 3};
    encodeSlotValues(values, slot);
    encodeListEntry(1, slotvalues::star, slot);
    encodeListEntry(2, slotvalues::weapon, slot);
    encodeListEntry(3 + s, slotvalues::dialogueType, slot);

    InventoryView inventory;
    // The first 12 of the 32 places hold codes 30, 33, … 63 with counts 1 to 12. The rest hold 255
    // with count 0.
    for (int p = 0; p < 32; ++p) {
        const bool used = p < 12;
        inventory.codes[static_cast<std::size_t>(p)] = used ? 30 + 3 * p : 255;
        inventory.counts[static_cast<std::size_t>(p)] = used ? 1 + p : 0;
    }
    encodeInventory(inventory, slot);

    EnemyLevelsView levels;
    // Levels rise by 5 and are offset by the slot number, so slot 2 gets 2, 7, 12, … up to 82.
    for (int r = 0; r < 17; ++r)
        levels.levels[static_cast<std::size_t>(r)] = 5 * r + s;
    encodeEnemyLevels(levels, slot);

    PlaceChecks places{};
    // Every even-numbered place item is checked.
    for (int i = 0; i < kPlaceItemCount; i += 2)
        places[static_cast<std::size_t>(i)] = true;
    encodePlaceFlags(places, slot);

    for (int mode = 1; mode <= 3; ++mode) {
        const auto items = tecItems(mode);
        std::vector<bool> checks(items.size());
        // In each of the three modes, every third item is checked, starting with the first.
        for (std::size_t k = 0; k < checks.size(); k += 3)
            checks[k] = true;
        encodeTecChecks(checks, mode, slot);
    }
    // This runs last, so the checksum covers every byte written above.
    slotChecksum(image, slotBaseOf(slotNumber));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvane-make-sample OUT.srm\n");
        return 2;
    }
    SaveImage image{};
    fillSlot(image, 1, 4);
    fillSlot(image, 2, 6);
    // The image is copied into a zero-filled file of kPlainFileSize bytes at kImageFileOffset.
    // Slot 3 is never filled, so it stays zero.
    std::vector<char> file(kPlainFileSize, 0);
    for (std::size_t i = 0; i < kImageSize; ++i)
        file[kImageFileOffset + i] = static_cast<char>(image[i]);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    // The exit status is 1 when the stream could not be opened or the write failed, and 2 for
    // wrong usage.
    return out ? 0 : 1;
}
