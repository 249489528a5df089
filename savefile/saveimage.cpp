// SPDX-License-Identifier: GPL-3.0-or-later
#include "savefile/saveimage.h"

#include <algorithm>

#include "savefile/bytefields.h"

namespace quorvane {

bool acceptedFileSize(std::uint64_t size)
{
    return size <= kPlainFileSize || size == kDoubledFileSize;
}

SlotTest testSlot(ConstSlotBytes slot)
{
    const auto first = slot.subspan(0, slotlayout::blankTestLength);
    SlotTest test;
    test.blank = std::all_of(first.begin(), first.end(), [&](std::uint8_t b) { return b == first[0]; });
    test.firstByte = first[0];
    test.partySize = slot[slotlayout::partySize.offset];
    return test;
}

bool slotIsValid(ConstSlotBytes slot) { return testSlot(slot).valid(); }

std::array<bool, kSlotCount> findValidSlots(const SaveImage &image)
{
    std::array<bool, kSlotCount> valid{};
    for (int n = 1; n <= kSlotCount; ++n)
        valid[static_cast<std::size_t>(n - 1)] = slotIsValid(slotAt(image, slotBaseOf(n)));
    return valid;
}

void slotChecksum(SaveImage &image, std::size_t slotBase)
{
    // Word by word: s += w; above 65535, s -= 65536 after every fourth word
    // (the carry dropped) and s -= 65535 after the others (added back at the
    // low end). Three steps of the second kind are an end-around-carry sum:
    // its result is the total's residue mod 65535 taken in 1..65535 (0 only
    // for a zero total), which two folds of the plain total give. So each
    // group of four words needs no branch.
    const SlotBytes slot = slotAt(image, slotBase);
    const std::uint8_t *p = slot.data() + slotlayout::checksum.end();
    std::uint32_t s = static_cast<std::uint32_t>(slotNumberOf(slotBase));
    constexpr std::size_t kWords = (kSlotSize - slotlayout::checksum.end()) / 2; // 1364 words
    constexpr std::size_t kGroups = kWords / 4;
    static_assert(kWords % 4 == 0);
    const auto word = [](const std::uint8_t *w) { return static_cast<std::uint32_t>(w[0] | w[1] << 8); };
    for (std::size_t g = 0; g < kGroups; ++g, p += 8) {
        std::uint32_t t = s + (word(p) + word(p + 2) + word(p + 4));
        t = (t & 0xFFFF) + (t >> 16);
        t = (t & 0xFFFF) + (t >> 16);
        s = (t + word(p + 6)) & 0xFFFF;
    }
    writeField(slot, slotlayout::checksum, s);
}

void loadImageFromFileBytes(SaveImage &image, std::span<const std::uint8_t> fileBytes)
{
    image.fill(0);
    if (fileBytes.size() <= kImageFileOffset)
        return;
    const auto count = std::min(fileBytes.size() - kImageFileOffset, kImageSize);
    std::copy_n(fileBytes.begin() + kImageFileOffset, count, image.begin());
}

} // namespace quorvane
