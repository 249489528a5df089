// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: opening a save file, finding its slots, switching slots and
// writing the selected slot back.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "app/prompter_ui.h"
#include "app/uniQuorvane_ui.h"
#include "controls/panel_ui.h"
#include "savefile/fileio_ui.h"
#include "savefile/saveimage.h"

using namespace quorvane;

namespace {

const QString kUnsupportedExtension = QStringLiteral("このセーブデータは対応していません。(-1)");
const QString kUnsupportedSize = QStringLiteral("このセーブデータは対応していません。(-2)");
const QString kNoValidSlot = QStringLiteral("変更するセーブデータが見つかりませんでした。");
const QString kSaveFileMissing = QStringLiteral("保存するファイルが見つかりません。\nファイルが存在するかを確認してください。");
const QString kUnreadable = QStringLiteral("セーブデータを読み込めませんでした。\nファイルを読み取れるかを確認してください。");
const QString kChangedOnDisk = QStringLiteral("ディスク上のこのセーブは、開いた後に変更されています。");
const QString kWriteFailed = QStringLiteral("データを保存できませんでした。\nファイルへの書き込みに失敗しました。");
const QString kReplaced = QStringLiteral("データを保存できませんでした。\n"
                                         "ファイルは開いた後に別のファイルに置き換えられています。\n"
                                         "ファイルを開き直してください。");
const QString kOpenElsewhere =
    QStringLiteral("このファイルは他のプログラムが開いています。エミュレーターは先に閉じてください。");
const QString kReadOnly = QStringLiteral("このファイルは読み取り専用です。保存すると書き込みを許可します。");
const QString kNotWritable = QStringLiteral("データを保存できませんでした。\n"
                                            "このファイルには書き込めません（書き込む権限がないか、読み取り専用のメディアです）。");
// Where the system cannot tell whether another program has the file open.
const QString kCannotTellRemote =
    QStringLiteral("このファイルはネットワークまたは FUSE のファイルシステムの上にあるため、"
                   "他のプログラム（ほかのコンピューターのものを含む）が開いているかを確かめられません。"
                   "エミュレーターは先に閉じてください。");
const QString kCannotTell = QStringLiteral("他のプログラムがこのファイルを開いているかを確かめられません。"
                                           "エミュレーターは先に閉じてください。");

// The question's line for a file this user cannot write; empty for one the save can write.
QString cannotWriteLine(platform::WriteAccess access)
{
    const auto line = [](const QString &why) {
        return QStringLiteral("このファイルには書き込めません（%1）。このままでは保存できません。").arg(why);
    };
    switch (access) {
    case platform::WriteAccess::Writable:
    case platform::WriteAccess::ReadOnly: break;
    case platform::WriteAccess::Denied: return line(QStringLiteral("書き込む権限がありません"));
    case platform::WriteAccess::ReadOnlyMedium: return line(QStringLiteral("読み取り専用のメディアです"));
    case platform::WriteAccess::Locked: return line(QStringLiteral("変更できないように設定されています"));
    }
    return QString();
}

std::span<const std::uint8_t> bytesOf(const QByteArray &bytes)
{
    return std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
}

// The details of an error box: the file, then what was found.
QString errorDetails(const QString &path, const QString &found)
{
    const QString file = QStringLiteral("ファイル: %1").arg(QDir::toNativeSeparators(path));
    return found.isEmpty() ? file : file + u'\n' + found;
}

// Taken from the text alone, as the extension test does.
QString extensionFound(const QString &path)
{
    qsizetype nameStart = path.lastIndexOf(u'/') + 1;
#ifdef _WIN32
    nameStart = std::max(nameStart, path.lastIndexOf(u'\\') + 1);
#endif
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString extension = dot >= nameStart ? path.mid(dot) : QStringLiteral("なし");
    return QStringLiteral("拡張子: %1（.srm のみ対応）").arg(extension);
}

QString sizeFound(std::uint64_t size)
{
    return QStringLiteral("サイズ: %1 バイト（%2 バイト以下、または %3 バイト）")
        .arg(QString::number(size), QString::number(kPlainFileSize), QString::number(kDoubledFileSize));
}

// What the slot test saw in each slot of a file that has none in use.
QString noSlotFound(std::uint64_t size, const SaveImage &image)
{
    QString found = QStringLiteral("サイズ: %1 バイト\n原因: 使用中のセーブがありません").arg(QString::number(size));
    for (int n = 1; n <= kSlotCount; ++n) {
        const SlotTest test = testSlot(slotAt(image, slotBaseOf(n)));
        found += QStringLiteral("\nセーブNo.%1: ").arg(n);
        if (test.blank)
            found += QStringLiteral("先頭 %1 バイトがすべて 0x%2")
                         .arg(QString::number(slotlayout::blankTestLength),
                              QString::number(test.firstByte, 16).rightJustified(2, u'0').toUpper());
        else
            found += QStringLiteral("パーティー人数のバイトが %1（%2〜%3 のみ有効）")
                         .arg(test.partySize)
                         .arg(SlotTest::kFewestMembers)
                         .arg(SlotTest::kMostMembers);
    }
    return found;
}

const QString &saveFailureMessage(TSaveFileIo::WriteResult result)
{
    switch (result) {
    case TSaveFileIo::WriteResult::CannotOpen: return kSaveFileMissing;
    case TSaveFileIo::WriteResult::Replaced: return kReplaced;
    case TSaveFileIo::WriteResult::NotWritable: return kNotWritable;
    case TSaveFileIo::WriteResult::Ok:
    case TSaveFileIo::WriteResult::WriteFailed: break;
    }
    return kWriteFailed;
}

} // namespace

void TFrmMain::menuFileOpenClick()
{
    focusPageControl();
    const QString chosen = prompter().askOpenFileName(this, QStringLiteral("セーブファイル(*.srm)"));
    if (chosen.isEmpty())
        return;
    openPath(chosen);
}

// The session keeps the name as the system has it.
QString TFrmMain::openFileName() const { return pathText(m_session.fileName()); }

void TFrmMain::setOpenFileName(const QString &path) { m_session.setFileName(nativePath(path)); }

void TFrmMain::openPath(const QString &path)
{
    setOpenFileName(path);
    loadSaveFile(false);
}

void TFrmMain::loadSaveFile(bool fromCommandLine)
{
    const QString fileName = openFileName();
    const auto refuse = [this, &fileName](const QString &message, const QString &found) {
        prompter().showError(this, message, errorDetails(fileName, found));
        resetToEmpty();
    };
    // The extension is read from the text: the system cannot take apart a
    // path too long for it.
    if (fromCommandLine && !fileName.endsWith(QStringLiteral(".srm"), Qt::CaseInsensitive)) {
        refuse(kUnsupportedExtension, extensionFound(fileName));
        return;
    }
    // A folder, pipe or device is not read at all. Loading changes nothing
    // on disk, not even a read-only file's permissions.
    QString reason;
    const std::optional<std::uint64_t> size = fileIo().fileSize(fileName, &reason);
    if (!size) {
        refuse(kUnreadable, reason);
        return;
    }
    if (!acceptedFileSize(*size)) {
        refuse(kUnsupportedSize, sizeFound(*size));
        return;
    }
    const std::optional<QByteArray> head = fileIo().load(fileName, &reason);
    if (!head) {
        refuse(kUnreadable, reason);
        return;
    }
    m_session.loadFileBytes(bytesOf(*head));
    if (!findValidSlots()) {
        refuse(kNoValidSlot, noSlotFound(*size, m_session.image()));
        return;
    }
    enableForFile();
    showSelectedSlot(true);
}

bool TFrmMain::findValidSlots()
{
    const auto valid = m_session.selectFirstValidSlot();
    bool any = false;
    for (int n = 1; n <= kSlotCount; ++n) {
        QAction *item = m_menuSelSaveItems[static_cast<std::size_t>(n - 1)];
        item->setChecked(false);
        item->setEnabled(valid[static_cast<std::size_t>(n - 1)]);
        any = any || valid[static_cast<std::size_t>(n - 1)];
    }
    if (!any)
        return false;
    m_menuSelSaveItems[static_cast<std::size_t>(m_session.slotNumber() - 1)]->setChecked(true);
    return true;
}

void TFrmMain::menuFileSaveClick()
{
    if (!m_session.fileOpen())
        return;
    focusPageControl();
    // A file that is gone, or whose name leads to another file, is told at
    // once: there is no save to ask about.
    QString reason;
    if (const auto there = fileIo().checkLoaded(&reason); there != TSaveFileIo::WriteResult::Ok) {
        prompter().showError(this, saveFailureMessage(there), errorDetails(openFileName(), reason));
        return;
    }
    // Another program (the game, through its emulator) may have saved into
    // the slot since the file was loaded. A file that cannot be read now is
    // left to the save to report; the details then compare with the slot as
    // it was loaded.
    const std::optional<QByteArray> now = fileIo().readLoaded();
    SaveImage onDisk{};
    if (now)
        loadImageFromFileBytes(onDisk, bytesOf(*now));
    const std::size_t base = slotBaseOf(m_session.slotNumber());
    const ConstSlotBytes diskSlot = now ? slotAt(std::as_const(onDisk), base) : m_session.loadedSlot();
    const SaveImage toSave = slotToSave();
    const ConstSlotBytes written = slotAt(toSave, base);
    QString question = QStringLiteral("セーブNo.%1 のデータを保存します。\n").arg(m_session.slotNumber());
    if (now && m_session.slotChangedOnDisk(bytesOf(*now)))
        question += kChangedOnDisk + u'\n';
    const platform::Sharing sharing = fileIo().loadedSharing();
    if (sharing == platform::Sharing::OpenElsewhere)
        question += kOpenElsewhere + u'\n';
    const platform::WriteAccess access = fileIo().loadedWriteAccess();
    // Yes to this line is the player's leave to make the file writable; it
    // is asked only where the player can give that leave.
    const bool readOnly = access == platform::WriteAccess::ReadOnly;
    if (readOnly)
        question += kReadOnly + u'\n';
    if (const QString line = cannotWriteLine(access); !line.isEmpty())
        question += line + u'\n';
    question += QStringLiteral("よろしいですか？");
    QString details = saveDetails(diskSlot, written, fileIo().fileSize(openFileName(), nullptr));
    if (sharing == platform::Sharing::CannotTellRemote)
        details = kCannotTellRemote + u'\n' + details;
    else if (sharing == platform::Sharing::CannotTell)
        details = kCannotTell + u'\n' + details;
    if (!prompter().askYesNo(this, QStringLiteral("保存確認"), question, details))
        return;
    // Exactly the bytes the details describe.
    std::copy(written.begin(), written.end(), m_session.slot().begin());
    reason.clear();
    const auto result = fileIo().writeSlot(m_session.slotFileOffset(), m_session.slot(), readOnly, &reason);
    if (result == TSaveFileIo::WriteResult::Ok)
        m_session.slotWritten();
    else
        prompter().showError(this, saveFailureMessage(result), errorDetails(openFileName(), reason));
}

void TFrmMain::menuSelSaveClick(int slotNumber)
{
    if (!m_session.fileOpen())
        return;
    const bool inRange = slotNumber >= 1 && slotNumber <= kSlotCount;
    if (!inRange || slotNumber == m_session.slotNumber()) {
        // The chosen item stays the checked one.
        if (inRange)
            m_menuSelSaveItems[static_cast<std::size_t>(slotNumber - 1)]->setChecked(true);
        return;
    }
    focusPageControl();
    collectSlot(m_session.slot());
    for (QAction *a : m_menuSelSaveItems)
        a->setChecked(false);
    m_menuSelSaveItems[static_cast<std::size_t>(slotNumber - 1)]->setChecked(true);
    m_session.selectSlot(slotNumber);
    showSelectedSlot(false);
}
