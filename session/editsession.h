// SPDX-License-Identifier: GPL-3.0-or-later
// EditSession: what the slot commands share, independent of the window: the
// save image being edited, the file's bytes as they were loaded, the open
// file and the selected slot. The commands load into it and store from it;
// the panels see only its selected slot (SelectedSlot) and keep their own
// state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "savefile/saveimage.h"
#include "session/selectedslot.h"

namespace quorvane {

class EditSession final : public SelectedSlot {
public:
    // The open file (the system's form of its name), empty while none is.
    bool fileOpen() const override { return !m_fileName.empty(); }
    const std::string &fileName() const { return m_fileName; }
    void setFileName(std::string name) { m_fileName = std::move(name); }
    // The empty window: no file, slot 1. The images stay.
    void closeFile();

    // The working copy of the file's image.
    const SaveImage &image() const { return m_image; }
    // The selected slot of the working copy.
    SlotBytes slot() override { return slotAt(m_image, m_slotBase); }
    ConstSlotBytes slot() const { return slotAt(m_image, m_slotBase); }
    // Slot n (1..3) of the working copy.
    SlotBytes slotNumbered(int slotNumber) { return slotAt(m_image, slotBaseOf(slotNumber)); }
    int slotNumber() const override { return slotNumberOf(m_slotBase); }
    // Where the selected slot lies in the file.
    std::size_t slotFileOffset() const { return m_slotBase + kImageFileOffset; }

    // Takes a file's first bytes as both the working copy and the disk image.
    void loadFileBytes(std::span<const std::uint8_t> fileBytes);
    // Selects the first slot that passes the validity test. The validity of
    // each slot, in slot order; the selection stays when none is valid.
    std::array<bool, kSlotCount> selectFirstValidSlot();
    // Selects slot n (1..3).
    void selectSlot(int slotNumber) { m_slotBase = slotBaseOf(slotNumber); }
    // Whether the selected slot of a file's bytes read now differs from what
    // the disk held when it was loaded or last saved.
    bool slotChangedOnDisk(std::span<const std::uint8_t> fileBytesNow) const;
    // The selected slot as the disk held it when it was loaded or last saved.
    ConstSlotBytes loadedSlot() const { return slotAt(m_diskImage, m_slotBase); }
    // Whether that slot's stored checksum matched its bytes.
    bool loadedChecksumMatched() const;
    // The selected slot as the file now holds it after a successful write.
    void slotWritten();

private:
    SaveImage m_image{};
    // The file's bytes as the last load read them, each slot updated when a
    // save writes it: what the disk held when the user began editing.
    SaveImage m_diskImage{};
    std::string m_fileName;
    std::size_t m_slotBase = 0; // image offset of the selected slot
};

} // namespace quorvane
