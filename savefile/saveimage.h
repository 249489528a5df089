// SPDX-License-Identifier: GPL-3.0-or-later
// The .srm file, its in-memory image and its three slots.
//
// File layout: bytes 0..1 are never interpreted or written; slot n (1..3) lies
// at file offset 2 + 2730 * (n - 1); bytes from 8192 on (16384-byte files)
// are never written. The image holds file bytes 2..8191.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "savefile/slotlayout.h"

namespace quorvane {

inline constexpr int kSlotCount = 3;
inline constexpr std::size_t kImageSize = kSlotSize * kSlotCount; // 8190
inline constexpr std::size_t kImageFileOffset = 2;                // image byte 0 = file byte 2
inline constexpr std::uint64_t kPlainFileSize = 8192;
inline constexpr std::uint64_t kDoubledFileSize = 16384;

static_assert(kImageFileOffset + kImageSize == kPlainFileSize);

using SaveImage = std::array<std::uint8_t, kImageSize>;
using SlotBytes = std::span<std::uint8_t, kSlotSize>;
using ConstSlotBytes = std::span<const std::uint8_t, kSlotSize>;

// Image offset of slot n (1..3) and slot number of an image offset.
constexpr std::size_t slotBaseOf(int slotNumber) { return static_cast<std::size_t>(slotNumber - 1) * kSlotSize; }
constexpr int slotNumberOf(std::size_t slotBase) { return static_cast<int>(slotBase / kSlotSize) + 1; }

inline SlotBytes slotAt(SaveImage &image, std::size_t slotBase)
{
    return SlotBytes(image.data() + slotBase, kSlotSize);
}
inline ConstSlotBytes slotAt(const SaveImage &image, std::size_t slotBase)
{
    return ConstSlotBytes(image.data() + slotBase, kSlotSize);
}

// Sizes of 8192 and less, and exactly 16384, are accepted.
bool acceptedFileSize(std::uint64_t size);

// What the validity test sees in a slot.
struct SlotTest {
    static constexpr int kFewestMembers = 1, kMostMembers = 7; // party sizes accepted
    bool blank = false;         // its first ten bytes are all one value
    std::uint8_t firstByte = 0; // its first byte
    std::uint8_t partySize = 0; // its party size byte
    bool valid() const { return !blank && partySize >= kFewestMembers && partySize <= kMostMembers; }
};
SlotTest testSlot(ConstSlotBytes slot);

// A slot is offered when its first ten bytes are not all one value and its
// party size byte holds 1..7. The stored checksum plays no part.
bool slotIsValid(ConstSlotBytes slot);

// Validity of the three slots, in slot order.
std::array<bool, kSlotCount> findValidSlots(const SaveImage &image);

// Recomputes slot offsets 0..1 over the 1364 words at offsets 2..2729. The sum
// starts at the slot number; a carry out of 16 bits is dropped after every
// fourth word and added back at the low end after the others.
void slotChecksum(SaveImage &image, std::size_t slotBase);

// Fills the image from the file's bytes: file bytes 2..8191, as many as exist.
// Image bytes the file does not reach are cleared, so nothing of an earlier
// file can remain.
void loadImageFromFileBytes(SaveImage &image, std::span<const std::uint8_t> fileBytes);

} // namespace quorvane
