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

class QFile;
class QFileDevice;
class QSaveFile;

class TSaveFileIo {
public:
    enum class WriteResult { Ok, CannotOpen, WriteFailed };

    virtual ~TSaveFileIo() = default;
    // Size as the directory reports it; 0 when there is no such file.
    virtual std::uint64_t fileSize(const QString &path) = 0;
    // Gives the owner write permission; other permission bits stay. Silent on failure.
    virtual void makeWritable(const QString &path) = 0;
    // The file's first 8192 bytes (fewer when the file is shorter); nothing when it cannot be read.
    virtual std::optional<QByteArray> readHead(const QString &path) = 0;
    // Replaces `bytes.size()` bytes at `fileOffset` of an existing file and
    // keeps every other byte. CannotOpen when the file cannot be opened for
    // update; WriteFailed when anything after that fails.
    virtual WriteResult writeSlot(const QString &path, std::uint64_t fileOffset, std::span<const std::uint8_t> bytes) = 0;
};

// The real disk. A save is atomic: the file's current bytes, with only the
// slot replaced, go to a temporary file in the same folder, which is flushed
// to disk and renamed over the original (keeping its permissions), so the
// file is at every moment either the old or the new one. Where no temporary
// file can be created there, the slot is written in place.
class TDiskSaveFileIo : public TSaveFileIo {
public:
    std::uint64_t fileSize(const QString &path) override;
    void makeWritable(const QString &path) override;
    std::optional<QByteArray> readHead(const QString &path) override;
    WriteResult writeSlot(const QString &path, std::uint64_t fileOffset, std::span<const std::uint8_t> bytes) override;

protected:
    // Seams: one file operation each.
    virtual qint64 writeBytes(QFileDevice &file, const char *data, qint64 size);
    virtual bool flushFile(QFileDevice &file);
    // Creates the temporary file beside the original.
    virtual bool openTemporary(QSaveFile &file);
    // Runs after the new contents are written and flushed, before they replace the file.
    virtual void beforeReplace() {}
    // Syncs the temporary file to disk and renames it over the original.
    virtual bool commitFile(QSaveFile &file);
    // Closes a file written in place.
    virtual bool closeFile(QFile &file);

private:
    WriteResult writeInPlace(const QString &path, std::uint64_t fileOffset, std::span<const std::uint8_t> bytes);
};
