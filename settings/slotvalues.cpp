// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/slotvalues.h"

#include <algorithm>

#include "savefile/bytefields.h"
#include "savefile/numbertext.h"

namespace quorvane {

namespace {

using namespace slotvalues;

// The values stored as whole little-endian fields; greed is a nibble. They
// fit readField; that no field of the slot shares a byte with another is
// proved with the slot layout.
constexpr std::array wholeFields{money, bankDeposit, hours, minutes, x, y, z};
static_assert(wholeFields.size() + 1 == all.size());

constexpr bool fieldsFit()
{
    for (const SlotValueField &f : wholeFields)
        if (f.bytes.length < 1 || f.bytes.length > 4)
            return false;
    return greed.bytes.length == 1 && star.bytes.length == 1 && weapon.bytes.length == 1 &&
           dialogueType.bytes.length == 1;
}
static_assert(fieldsFit());

} // namespace

SlotValuesView decodeSlotValues(ConstSlotBytes slot)
{
    SlotValuesView v;
    for (const SlotValueField &f : wholeFields)
        v.*f.value = readField(slot, f.bytes);
    v.greed = static_cast<std::uint32_t>(highNibble(slot[greed.bytes.offset]));
    return v;
}

SlotValuesView normalisedSlotValues(SlotValuesView view)
{
    for (const SlotValueField &f : all)
        view.*f.value = std::min(view.*f.value, f.limit);
    return view;
}

void encodeSlotValues(const SlotValuesView &view, SlotBytes slot)
{
    for (const SlotValueField &f : wholeFields)
        writeField(slot, f.bytes, view.*f.value);
    // greed * 16 + old low nibble, low 8 bits kept
    setHighNibble(slot[greed.bytes.offset], static_cast<int>(view.greed & 0x0F));
}

std::string normaliseNumberText(std::string_view text, std::uint32_t limit)
{
    // The ten-digit bank deposit beyond 2147483647 (2100000000) is the clamp
    // of a saturated value, like every other number above its limit.
    return std::to_string(std::min(editValue(text), limit));
}

int decodeListEntry(ConstSlotBytes slot, const CatchAllField &list)
{
    return std::min<int>(slot[list.bytes.offset], list.catchAll);
}

void encodeListEntry(int entry, const CatchAllField &list, SlotBytes slot)
{
    std::uint8_t &b = slot[list.bytes.offset];
    if (b >= list.catchAll && entry == list.catchAll)
        return; // a value the list cannot show survives while the catch-all stays selected
    b = static_cast<std::uint8_t>(entry);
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
