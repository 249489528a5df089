#include "savefile/saveimage.h"

#include <algorithm>

#include "savefile/bytefields.h"

namespace quorvane {

bool acceptedFileSize(std::uint64_t size)
{
    return size <= kPlainFileSize || size == kDoubledFileSize;
}

bool slotIsValid(ConstSlotBytes slot)
{
    const auto first = slot.subspan(0, slotfield::blankTestLength);
    const bool blank = std::all_of(first.begin(), first.end(), [&](std::uint8_t b) { return b == first[0]; });
    const std::uint8_t party = slot[slotfield::partySize];
    return !blank && party >= 1 && party <= 7;
}

std::array<bool, kSlotCount> findValidSlots(const SaveImage &image)
{
    std::array<bool, kSlotCount> valid{};
    for (int n = 1; n <= kSlotCount; ++n)
        valid[static_cast<std::size_t>(n - 1)] = slotIsValid(slotAt(image, slotBaseOf(n)));
    return valid;
}

void slotChecksum(SaveImage &image, std::size_t slotBase)
{
    const SlotBytes slot = slotAt(image, slotBase);
    std::uint32_t s = static_cast<std::uint32_t>(slotNumberOf(slotBase));
    for (std::size_t k = 1; k <= kSlotSize / 2 - 1; ++k) {
        s += readField(slot, 2 * k, 2);
        if (s > 0xFFFF)
            s -= (k % 4 == 0) ? 0x10000 : 0xFFFF;
    }
    writeField(slot, slotfield::checksum, 2, s);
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
