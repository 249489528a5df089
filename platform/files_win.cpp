// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"

#include "platform/widepath_win.h"

#include <algorithm>
#include <io.h>
#include <fcntl.h>
#include <random>
#include <utility>
#include <windows.h>

namespace platform {

namespace {

using win::systemPath;

HANDLE osHandle(int descriptor)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
}

std::optional<BY_HANDLE_FILE_INFORMATION> informationOf(const std::wstring &path)
{
    const HANDLE h = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info;
    const BOOL ok = GetFileInformationByHandle(h, &info);
    CloseHandle(h);
    if (!ok)
        return std::nullopt;
    return info;
}

} // namespace

std::optional<FileFacts> fileFacts(const std::string &path)
{
    const auto info = informationOf(systemPath(path));
    if (!info)
        return std::nullopt;
    FileFacts facts;
    facts.regular = (info->dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
    facts.size = (static_cast<std::uint64_t>(info->nFileSizeHigh) << 32) | info->nFileSizeLow;
    facts.linkCount = info->nNumberOfLinks;
    // Files the user can open are the user's as far as this editor goes:
    // Windows grants access by the file's access list, not by its owner.
    facts.ownedByUser = true;
    return facts;
}

SmallFile readSmallFile(const std::string &path, std::size_t limit)
{
    SmallFile result;
    const std::wstring w = systemPath(path);
    const DWORD attributes = GetFileAttributesW(w.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)))
        return result;
    const HANDLE h = CreateFileW(w.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return result;
    // A disk file, not a pipe or a character device, once open.
    LARGE_INTEGER size;
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileSizeEx(h, &size)) {
        CloseHandle(h);
        return result;
    }
    if (static_cast<std::uint64_t>(size.QuadPart) > limit) {
        CloseHandle(h);
        result.outcome = SmallFile::Outcome::TooLarge;
        return result;
    }
    std::string bytes(limit + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - got, 1u << 20));
        DWORD n = 0;
        if (!ReadFile(h, bytes.data() + got, want, &n, nullptr)) {
            CloseHandle(h);
            return result;
        }
        if (n == 0)
            break;
        got += n;
    }
    CloseHandle(h);
    if (got > limit) {
        result.outcome = SmallFile::Outcome::TooLarge;
        return result;
    }
    bytes.resize(got);
    result.outcome = SmallFile::Outcome::Read;
    result.bytes = std::move(bytes);
    return result;
}

PathState pathState(const std::string &path)
{
    // The longest path Windows takes is 32767 UTF-16 units in its extended
    // form, and no name may be longer than its volume allows; a path past
    // either limit cannot be looked up at all.
    constexpr std::size_t longestPath = 32767 - 8; // room for "\\?\UNC\"
    const std::wstring full = win::fullPathName(win::toWide(path));
    if (full.empty() || full.size() > longestPath)
        return PathState::Unknown;

    DWORD longestName = 255;
    wchar_t volume[MAX_PATH + 1];
    DWORD volumeLongest = 0;
    if (GetVolumePathNameW(full.c_str(), volume, MAX_PATH + 1) &&
        GetVolumeInformationW(volume, nullptr, 0, nullptr, &volumeLongest, nullptr, nullptr, 0) && volumeLongest > 0)
        longestName = volumeLongest;
    for (std::size_t start = 0; start <= full.size();) {
        std::size_t end = full.find(L'\\', start);
        if (end == std::wstring::npos)
            end = full.size();
        if (end - start > longestName)
            return PathState::Unknown;
        start = end + 1;
    }

    const std::wstring extended = win::extendedPath(full);
    if (GetFileAttributesW(extended.c_str()) != INVALID_FILE_ATTRIBUTES)
        return PathState::Present;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? PathState::Absent : PathState::Unknown;
}

bool makeOwnerWritable(const std::string &path)
{
    // The file's attributes become "normal": read-only, hidden, system and
    // archive are all cleared.
    const std::wstring w = systemPath(path);
    const DWORD attributes = GetFileAttributesW(w.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    return SetFileAttributesW(w.c_str(), FILE_ATTRIBUTE_NORMAL) != 0;
}

std::optional<Attributes> extendedAttributes(const std::string &path)
{
    if (GetFileAttributesW(systemPath(path).c_str()) == INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    return Attributes{};
}

std::optional<Attributes> extendedAttributes(int descriptor)
{
    if (osHandle(descriptor) == INVALID_HANDLE_VALUE)
        return std::nullopt;
    return Attributes{};
}

TemporaryFile createTemporaryBeside(const std::string &beside)
{
    const std::wstring target = win::fullPathName(win::toWide(beside));
    if (target.empty() || GetFileAttributesW(win::extendedPath(target).c_str()) == INVALID_FILE_ATTRIBUTES)
        return {};
    const std::wstring folder = target.substr(0, target.find_last_of(L'\\'));
    const std::wstring base = target.substr(folder.size() + 1);
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        wchar_t suffix[16];
        swprintf(suffix, 16, L".%08x", static_cast<unsigned>(random()));
        const std::wstring name = folder + L"\\." + base + suffix;
        const std::wstring call = win::extendedPath(name);
        const HANDLE h = CreateFileW(call.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS)
                continue;
            return {};
        }
        const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_BINARY);
        if (fd < 0) {
            CloseHandle(h);
            DeleteFileW(call.c_str());
            return {};
        }
        return {fd, win::toUtf8(name)};
    }
    return {};
}

bool sameOwnership(int descriptor, const std::string &path)
{
    return osHandle(descriptor) != INVALID_HANDLE_VALUE
        && GetFileAttributesW(systemPath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool syncFile(int descriptor)
{
    const HANDLE h = osHandle(descriptor);
    return h != INVALID_HANDLE_VALUE && FlushFileBuffers(h) != 0;
}

bool closeFile(int descriptor) { return _close(descriptor) == 0; }

bool replaceFile(const std::string &from, const std::string &to)
{
    const std::wstring source = systemPath(from), target = systemPath(to);
    // ReplaceFileW keeps the target's identity: its attributes, its access
    // list, its creation time and its alternate streams.
    if (ReplaceFileW(target.c_str(), source.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
        return true;
    // No target to replace: a plain rename.
    return GetLastError() == ERROR_FILE_NOT_FOUND && MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
}

bool removeFile(const std::string &path) { return DeleteFileW(systemPath(path).c_str()) != 0; }

bool syncFolderOf(const std::string &)
{
    // Windows commits a rename with the file system's own journal; a folder
    // cannot be flushed from user code.
    return true;
}

} // namespace platform
