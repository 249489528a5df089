// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"

#include <io.h>
#include <fcntl.h>
#include <random>
#include <windows.h>

namespace platform {

namespace {

std::wstring wide(const std::string &utf8)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

std::string utf8(const std::wstring &w)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), out.data(), n, nullptr, nullptr);
    return out;
}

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
    const auto info = informationOf(wide(path));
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

PathState pathState(const std::string &path)
{
    // The longest path Windows takes is 32767 UTF-16 units in its extended
    // form, and no name may be longer than its volume allows; a path past
    // either limit cannot be looked up at all.
    constexpr std::size_t longestPath = 32767 - 8; // room for "\\?\UNC\"
    const std::wstring given = wide(path);
    const DWORD needed = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
    if (given.empty() || needed == 0 || needed > longestPath)
        return PathState::Unknown;
    std::wstring full(needed, L'\0');
    const DWORD written = GetFullPathNameW(given.c_str(), needed, full.data(), nullptr);
    if (written == 0 || written >= needed)
        return PathState::Unknown;
    full.resize(written);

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

    // Looked up in the extended form, which has no MAX_PATH limit.
    std::wstring extended;
    if (full.rfind(L"\\\\?\\", 0) == 0 || full.rfind(L"\\\\.\\", 0) == 0)
        extended = full;
    else if (full.rfind(L"\\\\", 0) == 0)
        extended = L"\\\\?\\UNC\\" + full.substr(2);
    else
        extended = L"\\\\?\\" + full;
    if (GetFileAttributesW(extended.c_str()) != INVALID_FILE_ATTRIBUTES)
        return PathState::Present;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? PathState::Absent : PathState::Unknown;
}

bool makeOwnerWritable(const std::string &path)
{
    // The file's attributes become "normal": read-only, hidden, system and
    // archive are all cleared.
    const std::wstring w = wide(path);
    const DWORD attributes = GetFileAttributesW(w.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    return SetFileAttributesW(w.c_str(), FILE_ATTRIBUTE_NORMAL) != 0;
}

std::optional<Attributes> extendedAttributes(const std::string &path)
{
    if (GetFileAttributesW(wide(path).c_str()) == INVALID_FILE_ATTRIBUTES)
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
    const std::wstring target = wide(beside);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return {};
    const std::size_t slash = target.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? L"." : target.substr(0, slash);
    const std::wstring base = slash == std::wstring::npos ? target : target.substr(slash + 1);
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        wchar_t suffix[16];
        swprintf(suffix, 16, L".%08x", static_cast<unsigned>(random()));
        const std::wstring name = folder + L"\\." + base + suffix;
        const HANDLE h = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS)
                continue;
            return {};
        }
        const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_BINARY);
        if (fd < 0) {
            CloseHandle(h);
            DeleteFileW(name.c_str());
            return {};
        }
        return {fd, utf8(name)};
    }
    return {};
}

bool sameOwnership(int descriptor, const std::string &path)
{
    return osHandle(descriptor) != INVALID_HANDLE_VALUE
        && GetFileAttributesW(wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool syncFile(int descriptor)
{
    const HANDLE h = osHandle(descriptor);
    return h != INVALID_HANDLE_VALUE && FlushFileBuffers(h) != 0;
}

bool closeFile(int descriptor) { return _close(descriptor) == 0; }

bool replaceFile(const std::string &from, const std::string &to)
{
    const std::wstring source = wide(from), target = wide(to);
    // ReplaceFileW keeps the target's identity: its attributes, its access
    // list, its creation time and its alternate streams.
    if (ReplaceFileW(target.c_str(), source.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
        return true;
    // No target to replace: a plain rename.
    return GetLastError() == ERROR_FILE_NOT_FOUND && MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
}

bool removeFile(const std::string &path) { return DeleteFileW(wide(path).c_str()) != 0; }

bool syncFolderOf(const std::string &)
{
    // Windows commits a rename with the file system's own journal; a folder
    // cannot be flushed from user code.
    return true;
}

} // namespace platform
