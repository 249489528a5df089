// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: opening a save file, finding its slots, switching slots and
// writing the selected slot back.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "app/prompter.h"
#include "app/uniQuorvane.h"
#include "savefile/fileio.h"
#include "savefile/saveimage.h"

using namespace quorvane;

namespace {

// The (-1) and (-2) endings tell the extension refusal from the size refusal.
const QString kUnsupportedExtension = QStringLiteral("このセーブデータは対応していません。(-1)");
const QString kUnsupportedSize = QStringLiteral("このセーブデータは対応していません。(-2)");
const QString kNoValidSlot = QStringLiteral("変更するセーブデータが見つかりませんでした。");
const QString kSaveFileMissing = QStringLiteral("保存するファイルが見つかりません。\nファイルが存在するかを確認してください。");
const QString kUnreadable = QStringLiteral("セーブデータを読み込めませんでした。\nファイルを読み取れるかを確認してください。");
const QString kChangedOnDisk = QStringLiteral("ディスク上のこのセーブは、開いた後に変更されています。");
const QString kWriteFailed = QStringLiteral("データを保存できませんでした。\nファイルへの書き込みに失敗しました。");

} // namespace

// A cancelled dialog returns before openFileName changes, so the open file and slot stay as they
// were.
void TFrmMain::menuFileOpenClick()
{
    focusPageControl(*this);
    const QString chosen = prompter().askOpenFileName(this, QStringLiteral("セーブファイル(*.srm)"));
    if (chosen.isEmpty())
        return;
    openFileName = chosen;
    loadSaveFile(false);
}

// Each refusal shows its message and returns the window to the empty state; the checks run in
// order: extension, size, readability, then at least one valid slot.
void TFrmMain::loadSaveFile(bool fromCommandLine)
{
    const auto refuse = [this](const QString &message) {
        prompter().showError(this, message);
        resetToEmpty();
    };
    // Only a command-line name is checked for the .srm suffix; the open dialog calls with false.
    if (fromCommandLine && QFileInfo(openFileName).suffix().compare(QStringLiteral("srm"), Qt::CaseInsensitive) != 0) {
        refuse(kUnsupportedExtension);
        return;
    }
    // Sizes up to 8192 and exactly 16384 pass, so 16000 is refused.
    if (!acceptedFileSize(fileIo().fileSize(openFileName))) {
        refuse(kUnsupportedSize);
        return;
    }
    fileIo().makeWritable(openFileName);
    const std::optional<QByteArray> head = fileIo().readHead(openFileName);
    if (!head) {
        refuse(kUnreadable);
        return;
    }
    // The image is cleared before the copy, so bytes a short file does not reach are zero, not
    // left from the previous file.
    loadImageFromFileBytes(saveImage, std::span(reinterpret_cast<const std::uint8_t *>(head->constData()),
                                                static_cast<std::size_t>(head->size())));
    // Taken before any edit, this copy is what slotChangedOnDisk compares against and what a
    // successful save updates.
    diskImage = saveImage;
    if (!findValidSlots()) {
        refuse(kNoValidSlot);
        return;
    }
    menuFileSave->setEnabled(true);
    menuCopy->setEnabled(true);
    menuPaste->setEnabled(false);
    QWidget *needFile[] = {cmbParty, btnSetStatus1, btnSetStatus2, btnRename, btnSetItem, btnSelWaz1, btnSelWaz2,
                           btnSetLevel, btnSelPlace1, btnSelPlace2, chkPlace, rdTec[0], rdTec[1], rdTec[2]};
    for (QWidget *w : needFile)
        w->setEnabled(true);
    // The panels read the slot that findValidSlots just selected through slotBase.
    readSlotSettings();
    readCharaRecord();
    readTecChecks();
}

// Each slot item is unchecked and enabled only if its slot is valid; the first valid one is
// checked and selected, so validity {false, true, true} selects slot 2 at image offset 2730. With
// none valid, slotBase is left unchanged and false is returned.
bool TFrmMain::findValidSlots()
{
    const auto valid = quorvane::findValidSlots(saveImage);
    int first = 0;
    for (int n = 1; n <= kSlotCount; ++n) {
        QAction *item = menuSelSaveItems[static_cast<std::size_t>(n - 1)];
        item->setChecked(false);
        item->setEnabled(valid[static_cast<std::size_t>(n - 1)]);
        if (valid[static_cast<std::size_t>(n - 1)] && first == 0)
            first = n;
    }
    if (first == 0)
        return false;
    menuSelSaveItems[static_cast<std::size_t>(first - 1)]->setChecked(true);
    slotBase = slotBaseOf(first);
    return true;
}

void TFrmMain::menuFileSaveClick()
{
    if (openFileName.isEmpty())
        return;
    focusPageControl(*this);
    QString question = QStringLiteral("セーブNo.%1 のデータを保存します。\n").arg(slotNumberOf(slotBase));
    // The disk check runs before the question so the user can decline when another program has
    // saved into the slot.
    if (slotChangedOnDisk())
        question += kChangedOnDisk + u'\n';
    question += QStringLiteral("よろしいですか？");
    if (!prompter().askYesNo(this, QStringLiteral("保存確認"), question))
        return;
    writeTecChecks();
    writeCharaRecord();
    writeSlotSettings();
    applyEventFlags();
    // The checksum is computed last because it covers bytes that the four writes above have just
    // changed.
    slotChecksum(saveImage, slotBase);
    // Only the selected slot is written, at its file offset: slot 2 gives 2730 + 2 = 2732.
    const auto result = fileIo().writeSlot(openFileName, slotBase + kImageFileOffset, slotAt(saveImage, slotBase));
    if (result == TSaveFileIo::WriteResult::Ok) {
        // The disk image is updated only after a successful write, so after a failure the next
        // save still compares against the bytes last loaded or saved.
        const auto written = slotAt(saveImage, slotBase);
        std::copy(written.begin(), written.end(), slotAt(diskImage, slotBase).begin());
    } else if (result == TSaveFileIo::WriteResult::CannotOpen) {
        prompter().showError(this, kSaveFileMissing);
    } else {
        prompter().showError(this, kWriteFailed);
    }
}

bool TFrmMain::slotChangedOnDisk()
{
    // Another program (the game, through its emulator) may have saved into
    // the slot since the file was loaded. A file that cannot be read now is
    // left to the save to report.
    const std::optional<QByteArray> head = fileIo().readHead(openFileName);
    if (!head)
        return false;
    // Its slot bytes come from the file as read now, for comparison with diskImage's copy of the
    // same slot.
    SaveImage now{};
    loadImageFromFileBytes(now, std::span(reinterpret_cast<const std::uint8_t *>(head->constData()),
                                          static_cast<std::size_t>(head->size())));
    const auto before = slotAt(diskImage, slotBase);
    return !std::equal(before.begin(), before.end(), slotAt(now, slotBase).begin());
}

void TFrmMain::menuSelSaveClick(QObject *sender)
{
    if (openFileName.isEmpty())
        return;
    const int tag = tagOf(sender);
    auto *item = qobject_cast<QAction *>(sender);
    // A checkable action toggles when it is triggered, so the check mark is set back to whether
    // this item is the current slot.
    if (tag < 1 || tag > kSlotCount || slotBaseOf(tag) == slotBase) {
        // The chosen item stays the checked one.
        if (item)
            item->setChecked(slotBaseOf(tag) == slotBase);
        return;
    }
    focusPageControl(*this);
    // The panels' edits are written into saveImage before the switch, so they remain in the
    // working copy when this slot is chosen again.
    writeTecChecks();
    writeCharaRecord();
    writeSlotSettings();
    for (QAction *a : menuSelSaveItems)
        a->setChecked(false);
    menuSelSaveItems[static_cast<std::size_t>(tag - 1)]->setChecked(true);
    // slotBase changes before the reads, so the panels show the newly chosen slot.
    slotBase = slotBaseOf(tag);
    readTecChecks();
    readCharaRecord();
    readSlotSettings();
}
