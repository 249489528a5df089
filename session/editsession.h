// SPDX-License-Identifier: GPL-3.0-or-later
// EditSession: the editor's working state, independent of the window. It
// owns the save image being edited, the file's bytes as they were loaded,
// the selected slot, and what outlives a slot switch: the event selections
// of each slot, the member the Edit menu copied, the technique list's mode,
// the shown member, the protagonist's name codes between reading and storing
// the slot, and the last text a cell editor reported. The file commands load
// into it and store from it; the panels show and collect its selected slot.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "naming/namecodes.h"
#include "savefile/saveimage.h"
#include "settings/events.h"

namespace quorvane {

class EditSession {
public:
    // The working copy of the file's image.
    SaveImage image{};
    // The file's bytes as the last load read them, each slot updated when a
    // save writes it: what the disk held when the user began editing.
    SaveImage diskImage{};
    // The open file (UTF-8), empty while none is.
    std::string fileName;
    // Image offset of the selected slot.
    std::size_t slotBase = 0;
    // Party member 1..6 shown on the status page.
    int shownMember = 1;
    // The member whose record the Edit menu copied (1..6).
    int copySource = 1;
    // The technique list's mode, 1..3.
    int tecMode = 1;
    // The event boxes of each slot; never in the file.
    std::array<EventRecord, kSlotCount> eventState{};
    // The name codes of the selected slot, from its read to its store.
    NameCodes nameCodes{};
    // The last text a cell editor reported.
    std::string lastEditText;
    bool lastEditTextSet = false;

    bool fileOpen() const { return !fileName.empty(); }
    SlotBytes slot() { return slotAt(image, slotBase); }
    ConstSlotBytes slot() const { return slotAt(image, slotBase); }
    int slotNumber() const { return slotNumberOf(slotBase); }
    EventRecord &slotEvents() { return eventState[static_cast<std::size_t>(slotNumber() - 1)]; }

    // The empty window's state: no file, slot 1, member 1, technique mode 1,
    // member 1 as copy source. Images, events and name codes stay.
    void resetSelection();
    // Clears the event boxes of every slot.
    void clearEvents();

    // Takes a file's first bytes as both the working copy and the disk image.
    void loadFileBytes(std::span<const std::uint8_t> fileBytes);
    // Selects the first slot that passes the validity test. The validity of
    // each slot, in slot order; the selection stays when none is valid.
    std::array<bool, kSlotCount> selectFirstValidSlot();
    // Selects slot n (1..3).
    void selectSlot(int slotNumber) { slotBase = slotBaseOf(slotNumber); }
    // Whether the selected slot of a file's bytes read now differs from what
    // the disk held when it was loaded or last saved.
    bool slotChangedOnDisk(std::span<const std::uint8_t> fileBytesNow) const;
    // Recomputes the selected slot's checksum before it is written.
    void sealSlot();
    // The selected slot as the file now holds it after a successful write.
    void slotWritten();
};

} // namespace quorvane
