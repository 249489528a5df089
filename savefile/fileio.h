// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer: the only code that touches the save file on disk. Kept
// behind an interface, with one virtual seam per file operation, so tests can
// inject failures.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

class QFileDevice;

class TSaveFileIo {
public:
    enum class WriteResult { Ok, CannotOpen, WriteFailed };

    virtual ~TSaveFileIo() = default;
    // Size as the directory reports it; 0 when there is no such file.
    virtual std::uint64_t fileSize(const QString &path) = 0;
    // Gives the owner write permission when the path names a regular file;
    // other permission bits stay, and nothing else is ever changed. Silent on failure.
    virtual void makeWritable(const QString &path) = 0;
    // The file's first 8192 bytes (fewer when the file is shorter); nothing when it cannot be read.
    virtual std::optional<QByteArray> readHead(const QString &path) = 0;
    // Replaces `bytes.size()` bytes at `fileOffset` of an existing file and
    // keeps every other byte. CannotOpen when the file cannot be opened for
    // update; WriteFailed when the bytes could not be made to reach the disk.
    virtual WriteResult writeSlot(const QString &path, std::uint64_t fileOffset, std::span<const std::uint8_t> bytes) = 0;
};

// The real disk. A save replaces the file atomically where the replacement
// cannot be told from the original: the file's current bytes, with only the
// slot changed, go to a temporary file in the same folder, which is synced to
// disk and renamed over the original, so the file is at every moment either
// the old or the new one. The slot is written in place, and synced, where the
// replacement would differ (a file with more than one name, of another owner
// or group, with extended attributes or access lists; a size the load does
// not accept), and where no temporary file can be made or renamed.
class TDiskSaveFileIo : public TSaveFileIo {
public:
    std::uint64_t fileSize(const QString &path) override;
    void makeWritable(const QString &path) override;
    std::optional<QByteArray> readHead(const QString &path) override;
    WriteResult writeSlot(const QString &path, std::uint64_t fileOffset, std::span<const std::uint8_t> bytes) override;

protected:
    // The temporary file of an atomic save while it is written.
    struct Temporary {
        QFile file;      // open for writing on `descriptor`, which it does not own
        std::string path;
        int descriptor = -1;
    };

    // Seams: one file operation each.
    virtual qint64 writeBytes(QFileDevice &file, const char *data, qint64 size);
    virtual bool flushFile(QFileDevice &file);
    // Makes what was written to the file durable on disk.
    virtual bool syncFile(QFileDevice &file);
    // Creates the temporary file beside `target` and opens `temp.file` on it.
    virtual bool openTemporary(Temporary &temp, const QString &target);
    // Runs after the new contents are written and synced, before they replace the file.
    virtual void beforeReplace() {}
    // Renames the temporary file over the original.
    virtual bool replaceFile(const std::string &from, const std::string &to);
    // Closes a file written in place.
    virtual bool closeFile(QFile &file);

private:
    WriteResult writeInPlace(const QString &path, std::uint64_t fileOffset, std::span<const std::uint8_t> bytes);
    bool slotIsOnDisk(const QString &path, std::uint64_t fileOffset, std::span<const std::uint8_t> bytes);
    static void discard(Temporary &temp);
};
