// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/slotvalues.h"

#include <algorithm>

#include "savefile/bytefields.h"
#include "savefile/numbertext.h"

namespace quorvane {

namespace {

using namespace slotvalues;

// Every field of this subsystem, as byte ranges: they must not overlap, and
// must stay clear of the character records (2..247) and the name (248..255).
constexpr bool fieldsAreSeparate()
{
    std::array<SlotField, 11> all{};
    std::size_t n = 0;
    for (const SlotField &f : numericFields)
        all[n++] = f;
    all[n++] = {greedByte, 1};
    all[n++] = {star.offset, 1};
    all[n++] = {weapon.offset, 1};
    all[n++] = {dialogue.offset, 1};
    for (std::size_t i = 0; i < n; ++i) {
        const SlotField a = all[i];
        if (a.width < 1 || a.width > 4 || a.offset < slotlayout::nameCodes.end() || a.offset + a.width > kSlotSize)
            return false;
        for (std::size_t j = i + 1; j < n; ++j) {
            const SlotField b = all[j];
            if (a.offset < b.offset + b.width && b.offset < a.offset + a.width)
                return false;
        }
    }
    return true;
}
static_assert(fieldsAreSeparate());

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
    for (std::size_t tag = 0; tag < numericFields.size(); ++tag)
        v.edits[tag] = readField(slot, numericFields[tag].offset, numericFields[tag].width);
    v.edits[greedTag] = static_cast<std::uint32_t>(highNibble(slot[greedByte]));
    v.star = shownIndex(slot[star.offset], star);
    v.weapon = shownIndex(slot[weapon.offset], weapon);
    v.dialogue = shownIndex(slot[dialogue.offset], dialogue);
    return v;
}

void encodeSlotValues(const SlotValuesView &view, SlotBytes slot)
{
    for (std::size_t tag = 0; tag < numericFields.size(); ++tag)
        writeField(slot, numericFields[tag].offset, numericFields[tag].width, view.edits[tag]);
    // greed * 16 + old low nibble, low 8 bits kept
    setHighNibble(slot[greedByte], static_cast<int>(view.edits[greedTag] & 0x0F));
    storeIndex(slot, star, view.star);
    storeIndex(slot, weapon, view.weapon);
    storeIndex(slot, dialogue, view.dialogue);
}

std::uint32_t numericEditLimit(int tag)
{
    switch (tag) {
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

std::string normaliseNumericText(int tag, std::string_view text)
{
    // The ten-digit bank deposit beyond 2147483647 (2100000000) is the clamp
    // of a saturated value, like every other number above its edit's limit.
    const std::uint32_t n = std::min(editValue(text), numericEditLimit(tag));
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
