// SPDX-License-Identifier: GPL-3.0-or-later
#include "savefile/fileio_ui.h"

#include <QCoreApplication>

#include "platform/text.h"
#include "savefile/saveimage.h"

#ifdef _WIN32

QString pathText(std::string_view native) { return QString::fromUtf8(native.data(), qsizetype(native.size())); }

std::string nativePath(const QString &path) { return path.toStdString(); }

#else

namespace {

constexpr char16_t kEscapedByte = 0xDC00; // U+DC80..U+DCFF: the byte 0x80..0xFF

} // namespace

QString pathText(std::string_view native)
{
    QString text;
    text.reserve(qsizetype(native.size()));
    for (std::size_t at = 0; at < native.size();) {
        const auto c = platform::utf8Decode(native, at);
        if (!c) {
            text += QChar(char16_t(kEscapedByte | static_cast<unsigned char>(native[at])));
            ++at;
            continue;
        }
        text += QString::fromUcs4(&c->code, 1);
        at += c->length;
    }
    return text;
}

std::string nativePath(const QString &path)
{
    std::string bytes;
    bytes.reserve(std::size_t(path.size()));
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        if (unit >= 0xDC80 && unit <= 0xDCFF) { // a low surrogate of a pair is taken with its high one
            bytes += static_cast<char>(unit & 0xFF);
            continue;
        }
        qsizetype length = 1;
        if (QChar::isHighSurrogate(unit) && i + 1 < path.size() && QChar::isLowSurrogate(path[i + 1].unicode()))
            length = 2;
        bytes += QStringView(path).mid(i, length).toUtf8().toStdString();
        i += length - 1;
    }
    return bytes;
}

#endif

namespace {

// The steps a failure names in its details.
constexpr const char *kExamining = QT_TRANSLATE_NOOP("TDiskSaveFileIo", "ファイルの確認");
constexpr const char *kResolving = QT_TRANSLATE_NOOP("TDiskSaveFileIo", "名前の解決");
constexpr const char *kOpening = QT_TRANSLATE_NOOP("TDiskSaveFileIo", "ファイルを開く");
constexpr const char *kReading = QT_TRANSLATE_NOOP("TDiskSaveFileIo", "読み取り");
constexpr const char *kAllowingWrites = QT_TRANSLATE_NOOP("TDiskSaveFileIo", "書き込みの許可");
constexpr const char *kWriting = QT_TRANSLATE_NOOP("TDiskSaveFileIo", "書き込み");
constexpr const char *kSyncing = QT_TRANSLATE_NOOP("TDiskSaveFileIo", "ディスクへの同期");
constexpr const char *kClosing = QT_TRANSLATE_NOOP("TDiskSaveFileIo", "ファイルを閉じる");
constexpr const char *kSyncingFolder = QT_TRANSLATE_NOOP("TDiskSaveFileIo", "フォルダーの同期");
// What the name led to instead of the loaded file.
constexpr const char *kNotRegular =
    QT_TRANSLATE_NOOP("TDiskSaveFileIo", "原因: 通常のファイルではありません（フォルダー、パイプ、デバイスなど）");
constexpr const char *kOtherFile =
    QT_TRANSLATE_NOOP("TDiskSaveFileIo", "原因: この名前は開いたときとは別のファイルを指しています");
constexpr const char *kLink = QT_TRANSLATE_NOOP("TDiskSaveFileIo", "原因: この名前はリンクに置き換えられています");
constexpr const char *kNothingLoaded = QT_TRANSLATE_NOOP("TDiskSaveFileIo", "原因: 読み込んだファイルがありません");
// Why this user may not write the file, where no system call failed.
constexpr const char *kBecameReadOnly =
    QT_TRANSLATE_NOOP("TDiskSaveFileIo", "原因: ファイルは読み取り専用です（保存の確認の後に変更されました）");
constexpr const char *kDenied =
    QT_TRANSLATE_NOOP("TDiskSaveFileIo",
                      "原因: このファイルに書き込む権限がありません（ほかのユーザーのファイルなど）");
constexpr const char *kReadOnlyMedium =
    QT_TRANSLATE_NOOP("TDiskSaveFileIo",
                      "原因: 読み取り専用のメディアです（読み取り専用でマウントされている、書き込み禁止のカードなど）");
constexpr const char *kLocked =
    QT_TRANSLATE_NOOP("TDiskSaveFileIo", "原因: ファイルは変更できないように設定されています");
// Another program opened the file just as the save exchanged it for the new one,
// and the old one could not be put back.
constexpr const char *kNotPutBack = QT_TRANSLATE_NOOP("TDiskSaveFileIo", "元のファイルを戻す");

QString translated(const char *text) { return QCoreApplication::translate("TDiskSaveFileIo", text); }

void note(QString *reason, const char *lines)
{
    if (reason)
        *reason = translated(lines);
}

// The step that just failed, with the cause the system gave for it.
void noteSystemFailure(QString *reason, const char *step)
{
    const int code = platform::lastError(); // before anything else calls the system
    if (!reason)
        return;
    const QString text = QString::fromUtf8(platform::errorText(code));
    const QString cause =
        code == 0 ? QCoreApplication::translate("TDiskSaveFileIo", "不明（システムからの報告はありません）")
        : text.isEmpty()
            ? QCoreApplication::translate("TDiskSaveFileIo", "エラー番号 %1").arg(code)
            : QCoreApplication::translate("TDiskSaveFileIo", "%1（エラー番号 %2）").arg(text, QString::number(code));
    *reason = QCoreApplication::translate("TDiskSaveFileIo", "操作: %1\n原因: %2").arg(translated(step), cause);
}

std::optional<QByteArray> readHead(int descriptor, QString *reason)
{
    const auto head = platform::readAt(descriptor, 0, quorvane::kPlainFileSize);
    if (!head) {
        noteSystemFailure(reason, kReading);
        return std::nullopt;
    }
    return QByteArray(head->data(), qsizetype(head->size()));
}

// True when both files have the same extended attributes with the same
// values, access lists included: the replacement neither loses nor gains any.
bool sameAttributes(int original, int temporary)
{
    const auto had = platform::extendedAttributes(original);
    const auto has = platform::extendedAttributes(temporary);
    return had && has && *had == *has;
}

} // namespace

std::optional<std::uint64_t> TDiskSaveFileIo::fileSize(const QString &path, QString *reason)
{
    const std::string native = nativePath(path);
    if (const auto facts = platform::fileFacts(native)) {
        if (facts->regular)
            return facts->size;
        note(reason, kNotRegular);
        return std::nullopt;
    }
    if (platform::pathState(native) == platform::PathState::Absent)
        return 0;
    noteSystemFailure(reason, kExamining);
    return std::nullopt;
}

TDiskSaveFileIo::~TDiskSaveFileIo() { unload(); }

void TDiskSaveFileIo::unload()
{
    if (m_loaded)
        platform::releaseAnchor(m_loaded->anchor);
    m_loaded.reset();
}

std::optional<QByteArray> TDiskSaveFileIo::load(const QString &path, QString *reason)
{
    unload();
    // The player's own links are followed here, once; later the name is
    // only ever taken to lead to this very file.
    const auto resolved = platform::resolvedPath(nativePath(path));
    if (!resolved) {
        noteSystemFailure(reason, kResolving);
        return std::nullopt;
    }
    platform::OpenedFile opened = platform::openRegularFile(*resolved, false);
    if (opened.error == platform::OpenError::NotRegular) {
        note(reason, kNotRegular);
        return std::nullopt;
    }
    if (opened.error != platform::OpenError::None) {
        noteSystemFailure(reason, kOpening);
        return std::nullopt;
    }
    auto head = readHead(opened.descriptor, reason);
    if (!head) {
        platform::closeFile(opened.descriptor);
        return std::nullopt;
    }
    // Kept until the next load: see platform::FileAnchor.
    m_loaded = Loaded{*resolved, platform::anchorFile(opened)};
    return head;
}

TSaveFileIo::WriteResult TDiskSaveFileIo::checkLoaded(QString *reason)
{
    if (!m_loaded) {
        note(reason, kNothingLoaded);
        return WriteResult::CannotOpen;
    }
    // Both read now: the anchor keeps its number from going to another file.
    const platform::FileAt now = platform::regularFileAt(m_loaded->path);
    switch (now.error) {
    case platform::OpenError::None: break;
    case platform::OpenError::Link: note(reason, kLink); return WriteResult::Replaced;
    case platform::OpenError::NotRegular: note(reason, kNotRegular); return WriteResult::CannotOpen;
    case platform::OpenError::Missing:
    case platform::OpenError::Denied:
    case platform::OpenError::Failed: noteSystemFailure(reason, kExamining); return WriteResult::CannotOpen;
    }
    const auto anchored = platform::identityOf(m_loaded->anchor);
    if (!anchored) {
        noteSystemFailure(reason, kExamining);
        return WriteResult::CannotOpen;
    }
    if (!(now.identity == *anchored)) {
        note(reason, kOtherFile);
        return WriteResult::Replaced;
    }
    return WriteResult::Ok;
}

TSaveFileIo::WriteResult TDiskSaveFileIo::openLoaded(platform::OpenedFile &opened, bool forUpdate, QString *reason)
{
    if (!m_loaded) {
        note(reason, kNothingLoaded);
        return WriteResult::CannotOpen;
    }
    opened = platform::openRegularFile(m_loaded->path, forUpdate);
    switch (opened.error) {
    case platform::OpenError::None: break;
    case platform::OpenError::Link: note(reason, kLink); return WriteResult::Replaced;
    case platform::OpenError::NotRegular: note(reason, kNotRegular); return WriteResult::CannotOpen;
    case platform::OpenError::Denied:
        noteSystemFailure(reason, kOpening);
        return forUpdate ? WriteResult::NotWritable : WriteResult::CannotOpen;
    case platform::OpenError::Missing:
    case platform::OpenError::Failed: noteSystemFailure(reason, kOpening); return WriteResult::CannotOpen;
    }
    const auto anchored = platform::identityOf(m_loaded->anchor);
    if (!anchored || !(opened.identity == *anchored)) {
        platform::closeFile(opened.descriptor);
        opened.descriptor = -1;
        note(reason, kOtherFile);
        return WriteResult::Replaced;
    }
    return WriteResult::Ok;
}

std::optional<QByteArray> TDiskSaveFileIo::readLoaded()
{
    platform::OpenedFile opened;
    if (openLoaded(opened, false, nullptr) != WriteResult::Ok)
        return std::nullopt;
    auto head = readHead(opened.descriptor, nullptr);
    platform::closeFile(opened.descriptor);
    return head;
}

platform::Sharing TDiskSaveFileIo::loadedSharing()
{
    if (checkLoaded(nullptr) != WriteResult::Ok)
        return platform::Sharing::CannotTell;
    const platform::Sharing sharing = platform::takeWriteLease(m_loaded->anchor, m_loaded->path);
    platform::releaseWriteLease(m_loaded->anchor);
    return sharing;
}

platform::WriteAccess TDiskSaveFileIo::loadedWriteAccess()
{
    if (checkLoaded(nullptr) != WriteResult::Ok)
        return platform::WriteAccess::Writable;
    const auto facts = platform::fileFacts(m_loaded->path);
    return facts ? platform::writeAccess(m_loaded->path, *facts) : platform::WriteAccess::Writable;
}

bool TDiskSaveFileIo::makeOwnerWritable(const std::string &path, const platform::FileAnchor &anchor)
{
    return platform::makeOwnerWritable(path, anchor);
}

platform::WriteError TDiskSaveFileIo::writeBytes(int descriptor, std::uint64_t offset, const char *data,
                                                 std::size_t size)
{
    return platform::writeAt(descriptor, offset, data, size);
}

platform::WriteError TDiskSaveFileIo::syncFile(int descriptor) { return platform::syncFile(descriptor); }

bool TDiskSaveFileIo::closeFile(int descriptor) { return platform::closeFile(descriptor); }

platform::TemporaryFile TDiskSaveFileIo::openTemporary(const std::string &target)
{
    return platform::createTemporaryBeside(target);
}

platform::ExchangeResult TDiskSaveFileIo::exchangeFiles(const std::string &from, const std::string &to)
{
    return platform::exchangeFiles(from, to);
}

bool TDiskSaveFileIo::replaceFile(const std::string &from, const std::string &to)
{
    return platform::replaceFile(from, to);
}

bool TDiskSaveFileIo::syncFolder(const std::string &path) { return platform::syncFolderOf(path); }

namespace {

// Closes and removes a temporary file, as far as it is still there.
void discard(platform::TemporaryFile &temp)
{
    if (temp.descriptor >= 0)
        platform::closeFile(temp.descriptor);
    temp.descriptor = -1;
    if (!temp.path.empty())
        platform::removeFile(temp.path);
    temp.path.clear();
}

} // namespace

// The write lease of a save, let go on every way out.
class TDiskSaveFileIo::LeaseHeld {
public:
    explicit LeaseHeld(const platform::FileAnchor &anchor) : m_anchor(anchor) {}
    ~LeaseHeld() { release(); }
    LeaseHeld(const LeaseHeld &) = delete;
    LeaseHeld &operator=(const LeaseHeld &) = delete;
    void release()
    {
        if (m_held)
            platform::releaseWriteLease(m_anchor);
        m_held = false;
    }
    void taken() { m_held = true; }

private:
    const platform::FileAnchor &m_anchor;
    bool m_held = false;
};

// The file that is to replace the loaded one: the loaded file's bytes with
// the slot changed, the temporary they go to, and the anchor the new file
// will have. What of it is not put at the file's name goes when the save
// ends: the anchor is let go and the temporary removed.
struct TDiskSaveFileIo::Replacement {
    std::string contents;
    platform::TemporaryFile temp;
    std::optional<platform::FileAnchor> anchor;

    Replacement() = default;
    ~Replacement()
    {
        if (anchor)
            platform::releaseAnchor(*anchor);
        discard(temp);
    }
    Replacement(const Replacement &) = delete;
    Replacement &operator=(const Replacement &) = delete;
};

TSaveFileIo::WriteResult TDiskSaveFileIo::writeSlot(std::uint64_t fileOffset, std::span<const std::uint8_t> bytes,
                                                    bool makeWritable, QString *reason)
{
    if (const WriteResult there = checkLoaded(reason); there != WriteResult::Ok)
        return there;
    if (const WriteResult allowed = allowWriting(makeWritable, reason); allowed != WriteResult::Ok)
        return allowed;
    // Copies an earlier save left when it was cut off hold nothing the file
    // lacks; the name was just checked to lead to the loaded file.
    platform::removeStaleTemporaries(m_loaded->path, m_loaded->anchor);
    if (const auto done = replaceAtomically(fileOffset, bytes, reason))
        return *done;
    return writeInPlace(fileOffset, bytes, reason);
}

TSaveFileIo::WriteResult TDiskSaveFileIo::allowWriting(bool makeWritable, QString *reason)
{
    const std::string &target = m_loaded->path;
    const auto facts = platform::fileFacts(target);
    switch (facts ? platform::writeAccess(target, *facts) : platform::WriteAccess::Writable) {
    case platform::WriteAccess::Writable: break;
    case platform::WriteAccess::ReadOnly:
        // Made read-only after the question was asked: the player did not agree.
        if (!makeWritable) {
            note(reason, kBecameReadOnly);
            return WriteResult::NotWritable;
        }
        if (!makeOwnerWritable(target, m_loaded->anchor)) {
            noteSystemFailure(reason, kAllowingWrites);
            return WriteResult::WriteFailed;
        }
        break;
    case platform::WriteAccess::Denied: note(reason, kDenied); return WriteResult::NotWritable;
    case platform::WriteAccess::ReadOnlyMedium: note(reason, kReadOnlyMedium); return WriteResult::NotWritable;
    case platform::WriteAccess::Locked: note(reason, kLocked); return WriteResult::NotWritable;
    }
    return WriteResult::Ok;
}

std::optional<TSaveFileIo::WriteResult>
TDiskSaveFileIo::replaceAtomically(std::uint64_t fileOffset, std::span<const std::uint8_t> bytes, QString *reason)
{
    // From the read of the file until the rename: a program that opens the
    // file meanwhile (an emulator) would go on writing to the old file after
    // a replacement, so the slot then goes in place.
    LeaseHeld lease(m_loaded->anchor);
    if (platform::takeWriteLease(m_loaded->anchor, m_loaded->path) != platform::Sharing::Alone)
        return std::nullopt;
    lease.taken();
    Replacement next;
    if (const auto chosen = chooseReplacement(next, reason); chosen != WriteResult::Ok)
        return chosen;
    if (const auto written = writeTemporary(next, fileOffset, bytes, reason); written != WriteResult::Ok)
        return written;
    return putInPlace(next, lease, reason);
}

// Whether the replacement can stand in for the file: when it can, the file's
// bytes are read and a temporary made beside it.
std::optional<TSaveFileIo::WriteResult> TDiskSaveFileIo::chooseReplacement(Replacement &next, QString *reason)
{
    platform::OpenedFile original = platform::readerOf(m_loaded->anchor, m_loaded->path);
    const auto anchored = platform::identityOf(m_loaded->anchor);
    if (original.error != platform::OpenError::None || !anchored || !(original.identity == *anchored)) {
        if (original.descriptor >= 0)
            platform::closeFile(original.descriptor);
        return std::nullopt; // the in-place write looks again, and says what it finds
    }
    const auto chosen = copyReplaceable(original, next, reason);
    // Read only; nothing was written through it.
    platform::closeFile(original.descriptor);
    return chosen;
}

std::optional<TSaveFileIo::WriteResult> TDiskSaveFileIo::copyReplaceable(const platform::OpenedFile &original,
                                                                         Replacement &next, QString *reason)
{
    // Only a file that the replacement can stand in for is copied, and only
    // when its size is one the load accepts: nothing beyond 16384 bytes is read.
    const std::uint64_t size = original.facts.size;
    if (original.facts.linkCount != 1 || !original.facts.ownedByUser || !quorvane::acceptedFileSize(size))
        return std::nullopt;
    const auto read = platform::readAt(original.descriptor, 0, std::size_t(size));
    if (!read) {
        noteSystemFailure(reason, kReading);
        return WriteResult::WriteFailed;
    }
    // A file that changed size while it was read is left to the in-place write.
    if (read->size() != size)
        return std::nullopt;
    next.contents = *read;
    next.temp = openTemporary(m_loaded->path);
    // The replacement must gain nothing either: a folder's default access
    // list, say, gives a new file rights the original does not have.
    if (next.temp.descriptor < 0 || !platform::sameOwnership(next.temp.descriptor, original.descriptor) ||
        !sameAttributes(original.descriptor, next.temp.descriptor)) {
        discard(next.temp);
        return std::nullopt;
    }
    return WriteResult::Ok;
}

// The file's bytes with the slot changed, written to the temporary, synced,
// and the temporary closed once the new file's anchor is taken.
std::optional<TSaveFileIo::WriteResult> TDiskSaveFileIo::writeTemporary(Replacement &next, std::uint64_t fileOffset,
                                                                        std::span<const std::uint8_t> bytes,
                                                                        QString *reason)
{
    std::string &contents = next.contents;
    // A short file grows up to the end of the written slot.
    const std::size_t end = std::size_t(fileOffset + bytes.size());
    if (contents.size() < end)
        contents.resize(end, '\0');
    std::copy(bytes.begin(), bytes.end(), contents.begin() + std::ptrdiff_t(fileOffset));

    const platform::WriteError error = writeDurably(next.temp.descriptor, 0, contents.data(), contents.size(), reason);
    if (error != platform::WriteError::None) {
        discard(next.temp);
        // A full disk may still take an overwrite of blocks the file has.
        if (error == platform::WriteError::NoSpace)
            return std::nullopt;
        return WriteResult::WriteFailed;
    }
    // The new file's anchor, taken while its writing descriptor still holds it.
    next.anchor = platform::anchorTemporary(next.temp);
    if (!next.anchor)
        return std::nullopt;
    const bool closed = closeFile(next.temp.descriptor);
    next.temp.descriptor = -1;
    if (!closed) {
        noteSystemFailure(reason, kClosing);
        return WriteResult::WriteFailed;
    }
    return WriteResult::Ok;
}

// The written temporary put at the file's name, when no other program opened
// the file and the name still leads to it; the new file is then the loaded one.
std::optional<TSaveFileIo::WriteResult> TDiskSaveFileIo::putInPlace(Replacement &next, LeaseHeld &lease,
                                                                    QString *reason)
{
    beforeReplace();
    // Another program opened the file since it was read: it writes to this
    // very file, which therefore stays.
    if (platform::writeLeaseBroken())
        return std::nullopt;
    // The name must still lead to the loaded file: whatever else is there now
    // (another file, a link) is not the player's save to replace.
    if (const WriteResult there = checkLoaded(reason); there != WriteResult::Ok)
        return there;
    if (const auto exchanged = exchangeNames(next, lease, reason); exchanged != WriteResult::Ok)
        return exchanged;
    platform::releaseAnchor(m_loaded->anchor);
    platform::anchorReplaced(*next.anchor, m_loaded->path);
    m_loaded->anchor = *next.anchor;
    next.anchor.reset();
    // Until the folder is on disk, a power cut may bring the old file back.
    if (!syncFolder(m_loaded->path)) {
        noteSystemFailure(reason, kSyncingFolder);
        return WriteResult::WriteFailed;
    }
    return WriteResult::Ok;
}

// The temporary and the file exchange names in one step, or, where the file
// system cannot do that, the temporary is renamed over the file; the lease
// is let go once the new file is at the name.
std::optional<TSaveFileIo::WriteResult> TDiskSaveFileIo::exchangeNames(Replacement &next, LeaseHeld &lease,
                                                                       QString *reason)
{
    const std::string &target = m_loaded->path;
    switch (exchangeFiles(next.temp.path, target)) {
    case platform::ExchangeResult::Exchanged:
        afterExchange();
        // A program that opened the old file between the last look and the
        // exchange has it still: it is put back, and the slot goes in place.
        lease.release();
        if (platform::writeLeaseBroken()) {
            if (exchangeFiles(next.temp.path, target) != platform::ExchangeResult::Exchanged) {
                noteSystemFailure(reason, kNotPutBack);
                next.temp.path.clear(); // the old file stays at the temporary's name
                return WriteResult::WriteFailed;
            }
            return std::nullopt;
        }
        // The old file, now at the temporary's name.
        platform::removeFile(next.temp.path);
        break;
    case platform::ExchangeResult::Unsupported:
        if (!replaceFile(next.temp.path, target)) {
            // A folder that lets the file be written but not replaced (another
            // owner's file in a shared folder): the slot goes in place.
            return std::nullopt;
        }
        lease.release();
        break;
    case platform::ExchangeResult::Failed: return std::nullopt;
    }
    next.temp.path.clear(); // nothing is at the temporary's name any more
    return WriteResult::Ok;
}

TSaveFileIo::WriteResult TDiskSaveFileIo::writeInPlace(std::uint64_t fileOffset, std::span<const std::uint8_t> bytes,
                                                       QString *reason)
{
    platform::OpenedFile file;
    if (const WriteResult opened = openLoaded(file, true, reason); opened != WriteResult::Ok)
        return opened;
    // Every step must succeed: a system reports a lost write once, to one
    // call, so nothing done afterwards can show that the slot is on disk.
    const platform::WriteError error =
        writeDurably(file.descriptor, fileOffset, reinterpret_cast<const char *>(bytes.data()), bytes.size(), reason);
    const bool closed = closeFile(file.descriptor);
    if (!closed && error == platform::WriteError::None)
        noteSystemFailure(reason, kClosing);
    return error == platform::WriteError::None && closed ? WriteResult::Ok : WriteResult::WriteFailed;
}

platform::WriteError TDiskSaveFileIo::writeDurably(int descriptor, std::uint64_t offset, const char *data,
                                                   std::size_t size, QString *reason)
{
    platform::WriteError error = writeBytes(descriptor, offset, data, size);
    if (error != platform::WriteError::None) {
        noteSystemFailure(reason, kWriting);
        return error;
    }
    error = syncFile(descriptor);
    if (error != platform::WriteError::None)
        noteSystemFailure(reason, kSyncing);
    return error;
}
