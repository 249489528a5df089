// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "rulestestsupport.h"
#include "session/editsession.h"

using namespace quorvane;

namespace {

// A file of 8192 bytes whose slot n passes the validity test where `valid`
// says so and is blank otherwise.
std::vector<std::uint8_t> fileWith(std::array<bool, kSlotCount> valid, unsigned seed)
{
    std::vector<std::uint8_t> file(kPlainFileSize);
    for (int n = 1; n <= kSlotCount; ++n) {
        const std::size_t at = kImageFileOffset + slotBaseOf(n);
        if (!valid[static_cast<std::size_t>(n - 1)])
            continue;
        const Slot slot = randomSlot(seed + static_cast<unsigned>(n));
        std::copy(slot.begin(), slot.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
        file[at] = 1;
        file[at + 1] = 2; // the first ten bytes are not all one value
        file[at + slotlayout::partySize.offset] = 3;
    }
    return file;
}

} // namespace

TEST(EditSession, LoadKeepsTheFileAsWorkingCopyAndDiskImage)
{
    const auto file = fileWith({true, true, false}, 5);
    EditSession s;
    s.loadFileBytes(fileWith({true, true, true}, 6));
    s.loadFileBytes(file);
    for (std::size_t i = 0; i < kImageSize; ++i)
        ASSERT_EQ(s.image()[i], file[i + kImageFileOffset]) << i;
    // The disk image is the file: no slot counts as changed on disk.
    for (int n = 1; n <= kSlotCount; ++n) {
        s.selectSlot(n);
        EXPECT_FALSE(s.slotChangedOnDisk(file)) << n;
        EXPECT_EQ(s.slotFileOffset(), kImageFileOffset + slotBaseOf(n));
    }
}

TEST(EditSession, SelectsTheFirstValidSlot)
{
    struct Case { std::array<bool, kSlotCount> valid; int selected; } cases[] = {
        {{true, true, true}, 1}, {{false, true, true}, 2}, {{false, false, true}, 3}, {{false, false, false}, 2},
    };
    for (const Case &c : cases) {
        EditSession s;
        s.selectSlot(2); // what stays when no slot is valid
        s.loadFileBytes(fileWith(c.valid, 9));
        EXPECT_EQ(s.selectFirstValidSlot(), c.valid);
        EXPECT_EQ(s.slotNumber(), c.selected);
    }
}

TEST(EditSession, OnlyTheSelectedSlotOfTheDiskCounts)
{
    const auto file = fileWith({true, true, true}, 11);
    EditSession s;
    s.loadFileBytes(file);
    s.selectSlot(2);
    EXPECT_FALSE(s.slotChangedOnDisk(file));

    auto otherSlotSaved = file;
    otherSlotSaved[kImageFileOffset + slotBaseOf(3) + 40] ^= 0x01;
    EXPECT_FALSE(s.slotChangedOnDisk(otherSlotSaved));

    auto thisSlotSaved = file;
    thisSlotSaved[kImageFileOffset + slotBaseOf(2) + kSlotSize - 1] ^= 0x80;
    EXPECT_TRUE(s.slotChangedOnDisk(thisSlotSaved));
    // A file cut short before the slot's end no longer holds it.
    EXPECT_TRUE(s.slotChangedOnDisk(std::span(file).first(kImageFileOffset + slotBaseOf(2) + 100)));
}

TEST(EditSession, AWrittenSlotBecomesTheDiskImageOfThatSlotAlone)
{
    const auto file = fileWith({true, true, true}, 13);
    EditSession s;
    s.loadFileBytes(file);
    for (int n = 1; n <= kSlotCount; ++n)
        for (std::uint8_t &b : s.slotNumbered(n))
            b = static_cast<std::uint8_t>(b + 1);
    s.selectSlot(3);
    // As a save puts the sealed copy of the slot into the working copy.
    SaveImage toSave = s.image();
    slotChecksum(toSave, slotBaseOf(3));
    const auto sealedSlot = slotAt(std::as_const(toSave), slotBaseOf(3));
    std::copy(sealedSlot.begin(), sealedSlot.end(), s.slot().begin());
    SaveImage sealed{};
    loadImageFromFileBytes(sealed, file);
    for (std::uint8_t &b : sealed)
        b = static_cast<std::uint8_t>(b + 1);
    slotChecksum(sealed, slotBaseOf(3));
    EXPECT_EQ(s.image(), sealed);

    // What the disk now holds: slot 3 as written, the others as loaded.
    auto written = file;
    std::copy(s.slot().begin(), s.slot().end(), written.begin() + static_cast<std::ptrdiff_t>(s.slotFileOffset()));
    EXPECT_TRUE(s.slotChangedOnDisk(written));
    s.slotWritten();
    EXPECT_FALSE(s.slotChangedOnDisk(written));
    for (int n : {1, 2}) {
        s.selectSlot(n);
        EXPECT_FALSE(s.slotChangedOnDisk(file)) << n;
    }
}

TEST(EditSession, TheEmptyWindowForgetsTheFileAndTheSlot)
{
    EditSession s;
    s.setFileName("/saves/a.srm");
    s.selectSlot(3);
    EXPECT_TRUE(s.fileOpen());
    s.closeFile();
    EXPECT_FALSE(s.fileOpen());
    EXPECT_EQ(s.slotNumber(), 1);
}
