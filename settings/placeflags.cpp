// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/placeflags.h"

#include <algorithm>

#include "savefile/bytefields.h"
#include "savefile/slotlayout.h"

namespace quorvane {

namespace {

constexpr bool mapIsOrderedAndInRange()
{
    for (std::size_t i = 0; i < placeFlagMap.size(); ++i) {
        const PlaceFlagBit f = placeFlagMap[i];
        if (f.offset < slotlayout::placeBits.first() || f.offset > slotlayout::placeBits.last() || f.bit < 0 || f.bit > 7)
            return false;
        if (f.offset == 494 || f.offset == 507 || f.offset == 510 || f.offset == 512)
            return false;
        if (i > 0) {
            const PlaceFlagBit p = placeFlagMap[i - 1];
            if (f.offset < p.offset || (f.offset == p.offset && f.bit <= p.bit))
                return false; // ascending also means no bit is owned twice
        }
    }
    return true;
}
static_assert(mapIsOrderedAndInRange());

constexpr bool droppedAreItems()
{
    for (int i : droppedPlaceItems)
        if (i < 0 || i >= kPlaceItemCount)
            return false;
    return true;
}
static_assert(droppedAreItems());

} // namespace

PlaceChecks decodePlaceFlags(ConstSlotBytes slot)
{
    PlaceChecks checks{};
    for (std::size_t i = 0; i < placeFlagMap.size(); ++i)
        checks[i] = getBit(slot, placeFlagMap[i].offset, placeFlagMap[i].bit);
    return checks;
}

void encodePlaceFlags(const PlaceChecks &checks, SlotBytes slot)
{
    for (std::size_t i = 0; i < placeFlagMap.size(); ++i)
        setBit(slot, placeFlagMap[i].offset, placeFlagMap[i].bit, checks[i]);
}

void selectAllPlaces(PlaceChecks &checks, bool check, bool includeDropped)
{
    for (int i = 0; i < kPlaceItemCount; ++i) {
        const bool dropped = std::find(droppedPlaceItems.begin(), droppedPlaceItems.end(), i) != droppedPlaceItems.end();
        if (dropped && !includeDropped)
            continue;
        checks[static_cast<std::size_t>(i)] = check;
    }
}

} // namespace quorvane
