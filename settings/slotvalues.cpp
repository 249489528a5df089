// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/slotvalues.h"

#include <algorithm>

#include "savefile/bytefields.h"
#include "savefile/numbertext.h"

namespace quorvane {

namespace {

using namespace slotvalues;

// The number fields fit readField; that no field of the slot shares a byte
// with another is proved with the slot layout.
constexpr bool numberFieldsFit()
{
    for (const slotlayout::Range &f : numericFields)
        if (f.length < 1 || f.length > 4)
            return false;
    return true;
}
static_assert(numberFieldsFit());

int shownIndex(std::uint8_t stored, const CatchAllField &list)
{
    return std::min<int>(stored, list.catchAll);
}

void storeIndex(SlotBytes slot, const CatchAllField &list, int index)
{
    std::uint8_t &b = slot[list.offset];
    if (b >= list.catchAll && index == list.catchAll)
        return; // a value the list cannot show survives while the catch-all stays selected
    b = static_cast<std::uint8_t>(index);
}

} // namespace

SlotValuesView decodeSlotValues(ConstSlotBytes slot)
{
    SlotValuesView v;
    for (std::size_t edit = 0; edit < numericFields.size(); ++edit)
        v.edits[edit] = readField(slot, numericFields[edit]);
    v.edits[greedEdit] = static_cast<std::uint32_t>(highNibble(slot[slotlayout::greed.offset]));
    v.star = shownIndex(slot[star.offset], star);
    v.weapon = shownIndex(slot[weapon.offset], weapon);
    v.dialogue = shownIndex(slot[dialogue.offset], dialogue);
    return v;
}

void encodeSlotValues(const SlotValuesView &view, SlotBytes slot)
{
    for (std::size_t edit = 0; edit < numericFields.size(); ++edit)
        writeField(slot, numericFields[edit], view.edits[edit]);
    // greed * 16 + old low nibble, low 8 bits kept
    setHighNibble(slot[slotlayout::greed.offset], static_cast<int>(view.edits[greedEdit] & 0x0F));
    storeIndex(slot, star, view.star);
    storeIndex(slot, weapon, view.weapon);
    storeIndex(slot, dialogue, view.dialogue);
}

std::uint32_t numericEditLimit(int edit)
{
    switch (edit) {
    case 0:
    case 6:
        return 65535;
    case 1:
        return 2100000000;
    case 7:
        return 15;
    case 8:
        return 99;
    default:
        return 255;
    }
}

std::string normaliseNumericText(int edit, std::string_view text)
{
    // The ten-digit bank deposit beyond 2147483647 (2100000000) is the clamp
    // of a saturated value, like every other number above its edit's limit.
    const std::uint32_t n = std::min(editValue(text), numericEditLimit(edit));
    return std::to_string(n);
}

std::string_view dialogueSample(unsigned type)
{
    switch (type) {
    case 0:
    case 1:
    case 2:
        return "「～あるな。」";
    case 3:
        return "「～あるぜ。」";
    case 5:
    case 6:
        return "「～あるわね。」";
    case 7:
        return "「～ありますわ。」";
    default: // 4, and every value from 8 up
        return "「～あるわ。」";
    }
}

} // namespace quorvane
