// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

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
        file[at + slotfield::partySize] = 3;
    }
    return file;
}

} // namespace

TEST(EditSession, LoadKeepsTheFileAsWorkingCopyAndDiskImage)
{
    const auto file = fileWith({true, true, false}, 5);
    EditSession s;
    s.image.fill(0xAA);
    s.loadFileBytes(file);
    for (std::size_t i = 0; i < kImageSize; ++i) {
        ASSERT_EQ(s.image[i], file[i + kImageFileOffset]) << i;
        ASSERT_EQ(s.diskImage[i], file[i + kImageFileOffset]) << i;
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
    EditSession s;
    s.loadFileBytes(fileWith({true, true, true}, 13));
    s.selectSlot(3);
    const SaveImage before = s.diskImage;
    for (std::size_t i = 0; i < kImageSize; ++i)
        s.image[i] = static_cast<std::uint8_t>(s.image[i] + 1);
    s.sealSlot();
    const SaveImage edited = s.image;
    SaveImage sealed = edited;
    slotChecksum(sealed, slotBaseOf(3));
    EXPECT_EQ(s.image, sealed);

    s.slotWritten();
    for (std::size_t i = 0; i < kImageSize; ++i) {
        const bool inSlot = i >= slotBaseOf(3);
        ASSERT_EQ(s.diskImage[i], inSlot ? s.image[i] : before[i]) << i;
    }
}

TEST(EditSession, TheEmptyWindowForgetsTheSelectionButNotTheEvents)
{
    EditSession s;
    s.fileName = "/saves/a.srm";
    s.selectSlot(3);
    s.shownMember = 4;
    s.copySource = 5;
    s.tecMode = 2;
    s.slotEvents()[3] = 1;
    s.resetSelection();
    EXPECT_FALSE(s.fileOpen());
    EXPECT_EQ(s.slotNumber(), 1);
    EXPECT_EQ(s.shownMember, 1);
    EXPECT_EQ(s.copySource, 1);
    EXPECT_EQ(s.tecMode, 1);
    EXPECT_EQ(s.eventState[2][3], 1);
    s.clearEvents();
    for (const EventRecord &record : s.eventState)
        for (std::uint8_t b : record)
            EXPECT_EQ(b, 0);
}
