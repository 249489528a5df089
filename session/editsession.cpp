// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/editsession.h"

#include <algorithm>

namespace quorvane {

// slotBase 0 is slot 1, so slotNumber reports 1 in the empty window.
void EditSession::closeFile()
{
    m_slotBase = 0;
    m_fileName.clear();
}

void EditSession::loadFileBytes(std::span<const std::uint8_t> fileBytes)
{
    loadImageFromFileBytes(m_image, fileBytes);
    m_diskImage = m_image;
}

std::array<bool, kSlotCount> EditSession::selectFirstValidSlot()
{
    const auto valid = findValidSlots(m_image);
    // The index of the first true value is 0-based, so a result at index 1 selects slot 2.
    const auto first = std::find(valid.begin(), valid.end(), true);
    if (first != valid.end())
        selectSlot(static_cast<int>(first - valid.begin()) + 1);
    return valid;
}

bool EditSession::slotChangedOnDisk(std::span<const std::uint8_t> fileBytesNow) const
{
    SaveImage now{};
    loadImageFromFileBytes(now, fileBytesNow);
    const auto before = slotAt(m_diskImage, m_slotBase);
    return !std::equal(before.begin(), before.end(), slotAt(now, m_slotBase).begin());
}

bool EditSession::loadedChecksumMatched() const
{
    SaveImage sealed = m_diskImage;
    slotChecksum(sealed, m_slotBase);
    const auto stored = slotlayout::checksum;
    return std::equal(sealed.begin() + static_cast<std::ptrdiff_t>(m_slotBase + stored.first()),
                      sealed.begin() + static_cast<std::ptrdiff_t>(m_slotBase + stored.end()),
                      m_diskImage.begin() + static_cast<std::ptrdiff_t>(m_slotBase + stored.first()));
}

// Only the selected slot is copied; the other slots of the disk image keep the bytes of the last
// load or of their own last save.
void EditSession::slotWritten()
{
    const auto written = slotAt(m_image, m_slotBase);
    std::copy(written.begin(), written.end(), slotAt(m_diskImage, m_slotBase).begin());
}

} // namespace quorvane
