// The file layer: the only code that touches the save file on disk. Kept
// behind an interface so tests can inject failures.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>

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
    // Writes `bytes` at `fileOffset` of an existing file without truncating it.
    virtual WriteResult writeAt(const QString &path, std::uint64_t fileOffset, std::span<const std::uint8_t> bytes) = 0;
};

class TDiskSaveFileIo : public TSaveFileIo {
public:
    std::uint64_t fileSize(const QString &path) override;
    void makeWritable(const QString &path) override;
    std::optional<QByteArray> readHead(const QString &path) override;
    WriteResult writeAt(const QString &path, std::uint64_t fileOffset, std::span<const std::uint8_t> bytes) override;
};
