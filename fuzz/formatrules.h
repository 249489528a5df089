// SPDX-License-Identifier: GPL-3.0-or-later
// The save format as the fuzz target checks it, written out on purpose from
// the format's description instead of being taken from the codecs' own
// tables, so that a wrong table entry is found too: which bits each store
// may change, the slot test, the checksum, the event changes and the party
// tables. Every check ends the run with a message and abort().
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "savefile/saveimage.h"
#include "settings/events.h"

// The checks' own loops carry no coverage feedback worth having and would
// slow the fuzzer down several times over.
#if defined(__clang__)
#define QV_NO_COVERAGE __attribute__((no_sanitize("coverage")))
#else
#define QV_NO_COVERAGE
#endif

namespace quorvane::fuzz {

[[noreturn]] void fail(const char *check, const std::string &what);
std::string hex(unsigned v); // two hexadecimal digits

inline constexpr std::size_t kPartyCount = 272;

// The bits of a slot a store may change, one mask byte per slot byte.
using SlotMask = std::array<std::uint8_t, kSlotSize>;

SlotMask charaMask(int member); // record 1..6
SlotMask partyMask();
SlotMask valuesMask();
SlotMask starMask();
SlotMask weaponMask();
SlotMask dialogueMask();
SlotMask nameMask();
SlotMask inventoryMask();
SlotMask enemyMask();
SlotMask placeMask();
SlotMask tecMask(int mode); // 1..3
SlotMask checksumMask();
// applyEventFlags with `record` on `slot` (the slot before it).
SlotMask eventsMask(const EventRecord &record, ConstSlotBytes slot);

// The technique numbers of a checklist mode, top to bottom.
std::vector<int> techniquesOfMode(int mode);

// Every bit that differs between `before` and `after` lies in `mask`.
QV_NO_COVERAGE void requireOnlyMasked(const char *function, int slotNumber, ConstSlotBytes before,
                                      ConstSlotBytes after, const SlotMask &mask);
// The image outside [base, base + 2730) is unchanged.
QV_NO_COVERAGE void requireOutsideUnchanged(const char *stage, const SaveImage &before, const SaveImage &after,
                                            std::size_t base);
// A store of what was just read that no rule normalises leaves every byte
// as it was; `expected` is the slot it must leave.
QV_NO_COVERAGE void requireRoundTrip(const char *function, int slotNumber, ConstSlotBytes expected,
                                     ConstSlotBytes after);
// The image holds file bytes 2..8191, and zero where the file is shorter.
QV_NO_COVERAGE void requireImageOfFile(const SaveImage &image, std::span<const std::uint8_t> file);
// The event changes and the party tables after applyEventFlags, from the
// slot before it.
QV_NO_COVERAGE void requireEventRules(const EventRecord &record, ConstSlotBytes before, ConstSlotBytes after,
                                      int slotNumber);

// The slot checksum and the slot test as the format states them.
QV_NO_COVERAGE std::uint16_t referenceChecksum(ConstSlotBytes slot, int slotNumber);
bool referenceSlotValid(ConstSlotBytes slot);

} // namespace quorvane::fuzz
