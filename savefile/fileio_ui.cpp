// SPDX-License-Identifier: GPL-3.0-or-later
#include "savefile/fileio.h"

#include <QFileInfo>

#include "platform/files.h"
#include "savefile/saveimage.h"

namespace {

// UTF-8, as the platform calls take paths (Qt's local encoding on POSIX
// systems; Windows converts to UTF-16 itself).
std::string nativePath(const QString &path) { return path.toStdString(); }

// True when every extended attribute of the original is on the temporary
// file with the same value, so that the replacement loses none.
bool attributesKept(const std::string &original, int temporary)
{
    const auto had = platform::extendedAttributes(original);
    const auto has = platform::extendedAttributes(temporary);
    if (!had || !has)
        return false;
    for (const auto &[name, value] : *had) {
        const auto found = has->find(name);
        if (found == has->end() || found->second != value)
            return false;
    }
    return true;
}

} // namespace

std::uint64_t TDiskSaveFileIo::fileSize(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() ? static_cast<std::uint64_t>(info.size()) : 0;
}

void TDiskSaveFileIo::makeWritable(const QString &path) { platform::makeOwnerWritable(nativePath(path)); }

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

bool TDiskSaveFileIo::syncFile(QFileDevice &file) { return platform::syncFile(file.handle()); }

bool TDiskSaveFileIo::openTemporary(Temporary &temp, const QString &target)
{
    const platform::TemporaryFile made = platform::createTemporaryBeside(nativePath(target));
    if (made.descriptor < 0)
        return false;
    temp.descriptor = made.descriptor;
    temp.path = made.path;
    if (!temp.file.open(made.descriptor, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        discard(temp);
        return false;
    }
    return true;
}

bool TDiskSaveFileIo::replaceFile(const std::string &from, const std::string &to)
{
    return platform::replaceFile(from, to);
}

bool TDiskSaveFileIo::closeFile(QFile &file)
{
    file.close();
    return file.error() == QFileDevice::NoError;
}

void TDiskSaveFileIo::discard(Temporary &temp)
{
    temp.file.close();
    if (temp.descriptor >= 0)
        platform::closeFile(temp.descriptor);
    temp.descriptor = -1;
    if (!temp.path.empty())
        platform::removeFile(temp.path);
    temp.path.clear();
}

TSaveFileIo::WriteResult TDiskSaveFileIo::writeSlot(const QString &path, std::uint64_t fileOffset,
                                                    std::span<const std::uint8_t> bytes)
{
    // The file must exist and open for update, as for an in-place write. A
    // symbolic link is followed: the file it names is the one replaced.
    const QFileInfo info(path);
    const QString target = info.isFile() ? info.canonicalFilePath() : QString();
    QFile original(target);
    if (target.isEmpty() || !original.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return WriteResult::CannotOpen;

    // Only a file that the replacement can stand in for is copied, and only
    // when its size is one the load accepts: nothing beyond 16384 bytes is read.
    const auto facts = platform::fileFacts(nativePath(target));
    const qint64 size = original.size();
    bool atomic = facts && facts->regular && facts->linkCount == 1 && facts->ownedByUser &&
                  quorvane::acceptedFileSize(static_cast<std::uint64_t>(size));
    QByteArray contents;
    if (atomic) {
        contents = original.read(size);
        if (original.error() != QFileDevice::NoError)
            return WriteResult::WriteFailed;
        // A file that changed size while it was read is left to the in-place write.
        atomic = contents.size() == size && original.size() == size;
    }
    original.close();
    if (!atomic)
        return writeInPlace(target, fileOffset, bytes);

    // A short file grows up to the end of the written slot.
    const auto end = static_cast<qsizetype>(fileOffset + bytes.size());
    if (contents.size() < end)
        contents.resize(end, '\0');
    std::copy(bytes.begin(), bytes.end(), contents.begin() + static_cast<qsizetype>(fileOffset));

    Temporary temp;
    if (!openTemporary(temp, target))
        return writeInPlace(target, fileOffset, bytes);
    if (!platform::sameOwnership(temp.descriptor, nativePath(target)) ||
        !attributesKept(nativePath(target), temp.descriptor)) {
        discard(temp);
        return writeInPlace(target, fileOffset, bytes);
    }
    if (writeBytes(temp.file, contents.constData(), contents.size()) != contents.size() || !flushFile(temp.file) ||
        !syncFile(temp.file)) {
        discard(temp);
        return WriteResult::WriteFailed;
    }
    temp.file.close();
    const bool closed = platform::closeFile(temp.descriptor);
    temp.descriptor = -1;
    if (!closed) {
        discard(temp);
        return WriteResult::WriteFailed;
    }
    beforeReplace();
    if (!replaceFile(temp.path, nativePath(target))) {
        // A folder that lets the file be written but not replaced (another
        // owner's file in a shared folder): the slot goes in place.
        discard(temp);
        return writeInPlace(target, fileOffset, bytes);
    }
    // Some file systems cannot sync a folder; the new file itself is on disk,
    // and after a crash the name shows either the old or the new file.
    platform::syncFolderOf(nativePath(target));
    return WriteResult::Ok;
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
                         flushFile(file) && syncFile(file);
    const bool closed = closeFile(file);
    if (written && closed)
        return WriteResult::Ok;
    // A write that failed may have been retried when the file was closed:
    // what counts is whether the slot is now on disk.
    return slotIsOnDisk(path, fileOffset, bytes) ? WriteResult::Ok : WriteResult::WriteFailed;
}

bool TDiskSaveFileIo::slotIsOnDisk(const QString &path, std::uint64_t fileOffset, std::span<const std::uint8_t> bytes)
{
    // Opened for update: Windows flushes a file only through a handle that may write.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) || !file.seek(static_cast<qint64>(fileOffset)))
        return false;
    const QByteArray onDisk = file.read(static_cast<qint64>(bytes.size()));
    return onDisk.size() == static_cast<qsizetype>(bytes.size()) &&
           std::equal(bytes.begin(), bytes.end(), reinterpret_cast<const std::uint8_t *>(onDisk.constData())) &&
           syncFile(file);
}
