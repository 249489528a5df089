// SPDX-License-Identifier: GPL-3.0-or-later
#include "savefile/fileio.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "savefile/saveimage.h"

std::uint64_t TDiskSaveFileIo::fileSize(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() ? static_cast<std::uint64_t>(info.size()) : 0;
}

void TDiskSaveFileIo::makeWritable(const QString &path)
{
    QFile file(path);
    const auto perms = file.permissions();
    if (file.exists() && !(perms & QFileDevice::WriteOwner))
        file.setPermissions(perms | QFileDevice::WriteOwner);
}

std::optional<QByteArray> TDiskSaveFileIo::readHead(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(static_cast<qint64>(quorvane::kPlainFileSize));
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

qint64 TDiskSaveFileIo::writeBytes(QFileDevice &file, const char *data, qint64 size) { return file.write(data, size); }

bool TDiskSaveFileIo::flushFile(QFileDevice &file) { return file.flush(); }

bool TDiskSaveFileIo::openTemporary(QSaveFile &file) { return file.open(QIODevice::WriteOnly); }

bool TDiskSaveFileIo::commitFile(QSaveFile &file) { return file.commit(); }

bool TDiskSaveFileIo::closeFile(QFile &file)
{
    file.close();
    return file.error() == QFileDevice::NoError;
}

TSaveFileIo::WriteResult TDiskSaveFileIo::writeSlot(const QString &path, std::uint64_t fileOffset,
                                                    std::span<const std::uint8_t> bytes)
{
    // The file must exist and open for update, as for an in-place write.
    QFile original(path);
    if (!QFileInfo(path).isFile() || !original.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return WriteResult::CannotOpen;
    QByteArray contents = original.readAll();
    const bool readOk = original.error() == QFileDevice::NoError;
    original.close();
    if (!readOk)
        return WriteResult::WriteFailed;

    // A short file grows up to the end of the written slot.
    const auto end = static_cast<qsizetype>(fileOffset + bytes.size());
    if (contents.size() < end)
        contents.resize(end, '\0');
    std::copy(bytes.begin(), bytes.end(), contents.begin() + static_cast<qsizetype>(fileOffset));

    QSaveFile out(path);
    out.setDirectWriteFallback(false);
    if (!openTemporary(out))
        return writeInPlace(path, fileOffset, bytes);
    if (writeBytes(out, contents.constData(), contents.size()) != contents.size() || !flushFile(out)) {
        out.cancelWriting();
        return WriteResult::WriteFailed;
    }
    beforeReplace();
    return commitFile(out) ? WriteResult::Ok : WriteResult::WriteFailed;
}

TSaveFileIo::WriteResult TDiskSaveFileIo::writeInPlace(const QString &path, std::uint64_t fileOffset,
                                                       std::span<const std::uint8_t> bytes)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return WriteResult::CannotOpen;
    const auto size = static_cast<qint64>(bytes.size());
    const bool written = file.seek(static_cast<qint64>(fileOffset)) &&
                         writeBytes(file, reinterpret_cast<const char *>(bytes.data()), size) == size &&
                         flushFile(file);
    const bool closed = closeFile(file);
    return written && closed ? WriteResult::Ok : WriteResult::WriteFailed;
}
