// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer: the only code that touches the save file on disk. Kept
// behind an interface, with one virtual seam per file operation, so tests can
// inject failures.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/files.h"

// A path as the system has it and as the window holds it. POSIX names are
// bytes: a byte that is not part of valid UTF-8 (a Shift-JIS or Latin-1
// name) stands in the text as U+DC80..U+DCFF and goes back unchanged.
// Windows names are UTF-16 and convert as they are.
QString pathText(std::string_view native);
std::string nativePath(const QString &path);

// An operation that fails and is given a `reason` stores there, for the
// details of its message, why it failed: lines "操作: <step>" and "原因: <the
// system's words and error number>", or one line "原因: ..." that tells what
// the name led to instead of the file. Only writeSlot with makeWritable
// ever changes a file's permissions.
class TSaveFileIo {
public:
    // Replaced: the name no longer leads to the file that was loaded.
    // NotWritable: the file is there but this user may not write it (no
    // permission, a read-only medium, a file marked unchangeable).
    enum class WriteResult { Ok, CannotOpen, WriteFailed, Replaced, NotWritable };

    virtual ~TSaveFileIo() = default;
    // Size as the directory reports it, links followed; 0 when there is no
    // such file, nothing when what is there is not a regular file.
    virtual std::optional<std::uint64_t> fileSize(const QString &path, QString *reason) = 0;
    // Reads the first 8192 bytes (fewer when the file is shorter) of the
    // regular file the path leads to, and makes that file the loaded one:
    // the file later reads and saves go to, whatever the name leads to then.
    // Nothing when it cannot be read; no file is loaded then.
    virtual std::optional<QByteArray> load(const QString &path, QString *reason) = 0;
    // The loaded file's first 8192 bytes as they are now; nothing when it
    // cannot be read or its name leads to another file.
    virtual std::optional<QByteArray> readLoaded() = 0;
    // Whether the name still leads to the loaded file: Ok, CannotOpen (nothing
    // there, or no regular file) or Replaced.
    virtual WriteResult checkLoaded(QString *reason) = 0;
    // Whether another program has the loaded file open, as far as the system can tell.
    virtual platform::Sharing loadedSharing() = 0;
    // Whether this user may write the loaded file now; Writable when it cannot be examined.
    virtual platform::WriteAccess loadedWriteAccess() = 0;
    // Replaces `bytes.size()` bytes at `fileOffset` of the loaded file and
    // keeps every other byte. With `makeWritable` (the player agreed to it)
    // a read-only file is first made writable for its owner, nothing else
    // about its permissions changing; without it, its permissions stay and a
    // read-only file is NotWritable. CannotOpen when the file is gone;
    // Replaced when its name now leads to another file or a link;
    // NotWritable when this user may not write it; WriteFailed when making it
    // writable, or any write, sync or close failed.
    virtual WriteResult writeSlot(std::uint64_t fileOffset, std::span<const std::uint8_t> bytes, bool makeWritable,
                                  QString *reason) = 0;
};

// The real disk. The loaded file is kept anchored from load to save
// (platform::FileAnchor), so that its name can be checked to lead to it
// still. A save replaces the file atomically where the replacement cannot be
// told from the original: the file's current bytes, with only the slot
// changed, go to a temporary file in the same folder, which is synced to disk
// and renamed over the original, so the file is at every moment either the
// old or the new one. From the read of the file until the rename a write
// lease is held; when another program opens the file meanwhile, nothing is
// renamed and the slot goes in place, so that program's writes stay in the
// file. The slot is written in place, and synced, where the replacement would
// differ (a file with more than one name, of another owner or group, with
// other extended attributes or access lists than a new file gets; a size the
// load does not accept), where another program has the file open or the
// system cannot tell, and where no temporary file can be made, written for
// lack of space, or renamed.
class TDiskSaveFileIo : public TSaveFileIo {
public:
    TDiskSaveFileIo() = default;
    ~TDiskSaveFileIo() override;
    TDiskSaveFileIo(const TDiskSaveFileIo &) = delete;
    TDiskSaveFileIo &operator=(const TDiskSaveFileIo &) = delete;
    std::optional<std::uint64_t> fileSize(const QString &path, QString *reason) override;
    std::optional<QByteArray> load(const QString &path, QString *reason) override;
    std::optional<QByteArray> readLoaded() override;
    WriteResult checkLoaded(QString *reason) override;
    platform::Sharing loadedSharing() override;
    platform::WriteAccess loadedWriteAccess() override;
    WriteResult writeSlot(std::uint64_t fileOffset, std::span<const std::uint8_t> bytes, bool makeWritable,
                          QString *reason) override;

protected:
    // Seams: one file operation each, on the C runtime's descriptors. One
    // that fails leaves its cause in platform::lastError().
    virtual platform::WriteError writeBytes(int descriptor, std::uint64_t offset, const char *data, std::size_t size);
    // Makes what was written to the file durable on disk.
    virtual platform::WriteError syncFile(int descriptor);
    virtual bool closeFile(int descriptor);
    // Creates the temporary file beside `target`.
    virtual platform::TemporaryFile openTemporary(const std::string &target);
    // Runs after the new contents are written and synced, before they replace the file.
    virtual void beforeReplace() {}
    // Runs after the names were exchanged, before the lease is let go.
    virtual void afterExchange() {}
    // Exchanges the temporary file and the original in one step, where the
    // file system can (the replaced file then stays at the temporary's name).
    virtual platform::ExchangeResult exchangeFiles(const std::string &from, const std::string &to);
    // Renames the temporary file over the original.
    virtual bool replaceFile(const std::string &from, const std::string &to);
    // Makes the rename durable.
    virtual bool syncFolder(const std::string &path);
    // Gives the owner write permission to the file at `path` if it is the anchored one.
    virtual bool makeOwnerWritable(const std::string &path, const platform::FileAnchor &anchor);

private:
    struct Loaded {
        std::string path; // resolved when loaded: absolute, links followed
        platform::FileAnchor anchor;
    };
    class LeaseHeld;
    struct Replacement;

    // Opens the loaded file, for reading or for update, if its name still leads to it.
    WriteResult openLoaded(platform::OpenedFile &opened, bool forUpdate, QString *reason);
    // Whether this user may write the loaded file, its name just checked to
    // lead to it; a read-only file is made writable when the player agreed.
    WriteResult allowWriting(bool makeWritable, QString *reason);
    // The steps of the atomic replacement, with the lease held. Each gives
    // Ok to go on, nothing when the slot is to go in place instead, or the
    // result the save ends with.
    std::optional<WriteResult> replaceAtomically(std::uint64_t fileOffset, std::span<const std::uint8_t> bytes,
                                                 QString *reason);
    std::optional<WriteResult> chooseReplacement(Replacement &next, QString *reason);
    std::optional<WriteResult> copyReplaceable(const platform::OpenedFile &original, Replacement &next,
                                               QString *reason);
    std::optional<WriteResult> writeTemporary(Replacement &next, std::uint64_t fileOffset,
                                              std::span<const std::uint8_t> bytes, QString *reason);
    std::optional<WriteResult> putInPlace(Replacement &next, LeaseHeld &lease, QString *reason);
    std::optional<WriteResult> exchangeNames(Replacement &next, LeaseHeld &lease, QString *reason);
    WriteResult writeInPlace(std::uint64_t fileOffset, std::span<const std::uint8_t> bytes, QString *reason);
    // Writes through the seams and syncs; the failure, if any, noted in `reason`.
    platform::WriteError writeDurably(int descriptor, std::uint64_t offset, const char *data, std::size_t size,
                                      QString *reason);
    void unload();

    std::optional<Loaded> m_loaded;
};
