// SPDX-License-Identifier: GPL-3.0-or-later
// What a save will write, in words, before the player says Yes: the details
// of the save question compare the slot to be written with the slot on disk,
// field by field, in the words the window shows, page by page.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "savefile/saveimage.h"

class TChangeList;

struct SavePreview {
    using Describe = std::function<void(TChangeList &)>;
    struct Page {
        QString title;
        std::vector<Describe> describe; // its panels' describeChanges, in the order of the table
    };
    std::vector<Page> pages;
    std::vector<Describe> atSave;      // what the panels write at a save, in the order of the table
    bool loadedChecksumMatched = true; // of the slot as it was loaded
    std::uint64_t slotFileOffset = 0;  // where the slot lies in the file
};

// The details: every change from `onDisk` to `written` as the panels tell
// it, then what the panels write at a save and the rebuilt bytes;
// `fileSize` is the file's size now. `everyByteExplained`: whether each byte
// that differs has a line of its own (else it is listed raw).
QString describeSave(const SavePreview &preview, quorvane::ConstSlotBytes onDisk, quorvane::ConstSlotBytes written,
                     std::optional<std::uint64_t> fileSize, bool *everyByteExplained = nullptr);
