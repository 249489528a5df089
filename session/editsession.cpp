// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/editsession.h"

#include <algorithm>

namespace quorvane {

void EditSession::resetSelection()
{
    slotBase = 0;
    shownMember = 1;
    tecMode = 1;
    copySource = 1;
    fileName.clear();
}

void EditSession::clearEvents()
{
    for (EventRecord &record : eventState)
        record.fill(0);
}

void EditSession::loadFileBytes(std::span<const std::uint8_t> fileBytes)
{
    loadImageFromFileBytes(image, fileBytes);
    diskImage = image;
}

std::array<bool, kSlotCount> EditSession::selectFirstValidSlot()
{
    const auto valid = findValidSlots(image);
    const auto first = std::find(valid.begin(), valid.end(), true);
    if (first != valid.end())
        selectSlot(static_cast<int>(first - valid.begin()) + 1);
    return valid;
}

bool EditSession::slotChangedOnDisk(std::span<const std::uint8_t> fileBytesNow) const
{
    SaveImage now{};
    loadImageFromFileBytes(now, fileBytesNow);
    const auto before = slotAt(diskImage, slotBase);
    return !std::equal(before.begin(), before.end(), slotAt(now, slotBase).begin());
}

void EditSession::sealSlot() { slotChecksum(image, slotBase); }

void EditSession::slotWritten()
{
    const auto written = slotAt(image, slotBase);
    std::copy(written.begin(), written.end(), slotAt(diskImage, slotBase).begin());
}

} // namespace quorvane
