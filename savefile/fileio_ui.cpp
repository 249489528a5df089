#include "savefile/fileio.h"

#include <QFile>
#include <QFileInfo>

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

TSaveFileIo::WriteResult TDiskSaveFileIo::writeAt(const QString &path, std::uint64_t fileOffset,
                                                  std::span<const std::uint8_t> bytes)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return WriteResult::CannotOpen;
    if (!file.seek(static_cast<qint64>(fileOffset)))
        return WriteResult::WriteFailed;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char *>(bytes.data()), size) != size)
        return WriteResult::WriteFailed;
    if (!file.flush())
        return WriteResult::WriteFailed;
    file.close();
    return file.error() == QFileDevice::NoError ? WriteResult::Ok : WriteResult::WriteFailed;
}
