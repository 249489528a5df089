// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/events.h"

#include <algorithm>

#include "savefile/bytefields.h"

namespace quorvane {

namespace {

using namespace events;

constexpr bool effectsAreWellFormed()
{
    int box = 1;
    for (const EventWrite &w : boxEffects) {
        if (w.box != box && w.box != box + 1)
            return false; // box order, and no box without a change
        box = w.box;
        if (w.first > w.last || w.last >= kSlotSize)
            return false;
        // the party tables are rebuilt after the box effects; no box writes them
        for (const slotlayout::Range &table : {slotlayout::roster, slotlayout::charaMarks, slotlayout::code31Byte})
            if (w.first <= table.last() && table.first() <= w.last)
                return false;
    }
    return box == kEventBoxCount;
}
static_assert(effectsAreWellFormed());

void applyWrite(SlotBytes slot, const EventWrite &w)
{
    for (std::size_t offset = w.first; offset <= w.last; ++offset) {
        if (w.op == Op::Fill) {
            writeField(slot, offset, 1, w.value);
            continue;
        }
        for (int bit = 0; bit < 8; ++bit)
            if (getBit(w.value, bit))
                setBit(slot, offset, bit, w.op == Op::SetBits);
    }
}

// Code c's mark: byte c / 2 of the mark table, high nibble for even c, low nibble for odd c.
int charaMark(SlotBytes slot, int code)
{
    const std::uint8_t b = slot[slotlayout::charaMarks.at(static_cast<std::size_t>(code / 2))];
    return code % 2 == 0 ? highNibble(b) : lowNibble(b);
}

void setCharaMark(SlotBytes slot, int code, int mark)
{
    std::uint8_t &b = slot[slotlayout::charaMarks.at(static_cast<std::size_t>(code / 2))];
    if (code % 2 == 0)
        setHighNibble(b, mark);
    else
        setLowNibble(b, mark);
}

void writeBoxEffects(SlotBytes slot, const EventRecord &record)
{
    for (const EventWrite &w : boxEffects)
        if (record[static_cast<std::size_t>(w.box)] != 0)
            applyWrite(slot, w);
}

// Only 0xA marks are cleared, one nibble at a time; every other mark stays.
void clearPartyMarks(SlotBytes slot)
{
    for (int code = 0; code < markedCodes; ++code)
        if (charaMark(slot, code) == partyMark)
            setCharaMark(slot, code, 0);
}

void rebuildRosterAndMarks(SlotBytes slot)
{
    const int n = std::min<int>(slot[slotlayout::partySize.offset], static_cast<int>(slotlayout::roster.length));
    for (int k = 1; k <= n; ++k) {
        // First byte of member k's record.
        int c = slot[slotlayout::charaRecordOffset(k)];
        slot[slotlayout::roster.at(static_cast<std::size_t>(k - 1))] = static_cast<std::uint8_t>(c);
        if (c > 40)
            continue;
        if (c >= 32)
            c = 18; // codes 32..40 share the mark of code 18; the roster keeps the real code
        if (c == 31)
            setLowNibble(slot[slotlayout::code31Byte.offset], 6);
        if (c < 8 && charaMark(slot, c) == keptMark)
            continue;
        setCharaMark(slot, c, partyMark);
    }
}

} // namespace

void applyEventFlags(SlotBytes slot, const EventRecord &record)
{
    if (record[0] != 0)
        writeBoxEffects(slot, record);
    clearPartyMarks(slot);
    rebuildRosterAndMarks(slot);
}

} // namespace quorvane
