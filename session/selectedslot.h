// SPDX-License-Identifier: GPL-3.0-or-later
// SelectedSlot: what a panel sees of the file being edited: whether a file
// is open, and the selected slot of the working copy with its number. A
// panel reads and writes the slot through it; it cannot load or save.
#pragma once

#include "savefile/saveimage.h"

namespace quorvane {

class SelectedSlot {
public:
    virtual bool fileOpen() const = 0;
    // 1..3; 1 in the empty window.
    virtual int slotNumber() const = 0;
    // The selected slot of the working copy.
    virtual SlotBytes slot() = 0;

protected:
    ~SelectedSlot() = default;
};

} // namespace quorvane
