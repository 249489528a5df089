// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"

#include "platform/widepath_win.h"

#include <algorithm>
#include <io.h>
#include <fcntl.h>
#include <random>
#include <utility>
#include <vector>
#include <windows.h>

namespace platform {

namespace {

using win::systemPath;

// Maps a C runtime descriptor to its Win32 handle. readAt, writeAt, syncFile, the descriptor form
// of extendedAttributes and sameOwnership all go through it, and an unknown descriptor yields
// INVALID_HANDLE_VALUE.
HANDLE osHandle(int descriptor)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
}

// Opens the name only to read its attributes, sharing every access so that other open handles do
// not block it. Backup semantics lets a folder open too. No reparse flag is passed, so links are
// followed and the information is the target's. On failure it gives nullopt and leaves the failing
// call's error as the last error.
std::optional<BY_HANDLE_FILE_INFORMATION> informationOf(const std::wstring &path)
{
    const HANDLE h = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info;
    const BOOL ok = GetFileInformationByHandle(h, &info);
    // CloseHandle may overwrite the last error, so the query's error is taken first and put back
    // for lastError() and errorText().
    const DWORD error = GetLastError();
    CloseHandle(h);
    if (!ok) {
        SetLastError(error);
        return std::nullopt;
    }
    return info;
}

// The 64-bit index joins the two halves: high 0x1 and low 0x2 give 0x100000002. Equal identities
// need the same volume serial as well.
FileIdentity identityOf(const BY_HANDLE_FILE_INFORMATION &info)
{
    // NTFS file indexes carry a sequence number, so a new file never gets
    // an old one's. The creation time cannot help: ReplaceFileW carries it
    // over, and Wine reports the host's change time in its place.
    return {info.dwVolumeSerialNumber, (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}
// regular excludes folders, devices and reparse points, so a link opened as itself is not regular.
// The size joins the halves: high 1 and low 0 give 4294967296 bytes.
FileFacts factsOf(const BY_HANDLE_FILE_INFORMATION &info)
{
    FileFacts facts;
    facts.regular = (info.dwFileAttributes &
                     (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
    facts.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    facts.linkCount = info.nNumberOfLinks;
    // Files the user can open are the user's as far as this editor goes:
    // Windows grants access by the file's access list, not by its owner.
    facts.ownedByUser = true;
    facts.readOnly = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    return facts;
}

// Only the not-found and access codes are told apart. Any other code becomes Failed and stays in
// the last error for errorText.
OpenError openErrorOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return OpenError::Missing;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: return OpenError::Denied;
    default: return OpenError::Failed;
    }
}

// Only these three out-of-space codes give NoSpace, which lets a caller tell a full disk or quota
// from any other write failure.
WriteError writeErrorOf(DWORD error)
{
    return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL || error == ERROR_NOT_ENOUGH_QUOTA
               ? WriteError::NoSpace
               : WriteError::Failed;
}

// A read or write at `offset` of a file opened for plain (not overlapped) I/O.
OVERLAPPED overlappedAt(std::uint64_t offset)
{
    // The structure is zeroed so that only the offset is used. The offset is split into halves:
    // 0x100000010 gives Offset 0x10 and OffsetHigh 1. Each call then works at that position
    // whatever the file pointer holds.
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return at;
}

// createTemporaryBeside builds names as "." + the file's name + this mark + kTemporaryDigits hex
// digits. removeStaleTemporaries matches exactly that shape, so both must keep using this
// constant.
const wchar_t kTemporaryMark[] = L".quorvane-tmp-";
constexpr std::size_t kTemporaryDigits = 16;
// No temporary is larger than the largest save.
constexpr std::uint64_t kLargestTemporary = 16384;

// Keeps everything before the last backslash: "C:\a\b.sav" gives "C:\a". With no backslash, npos
// makes substr return the whole string.
std::wstring folderOf(const std::wstring &full) { return full.substr(0, full.find_last_of(L'\\')); }

// Closes a handle after a failure without losing the failure's code.
void closeKeepingError(HANDLE h)
{
    const DWORD error = GetLastError();
    CloseHandle(h);
    SetLastError(error);
}

} // namespace

// Every function here leaves the last error set to explain a failure, or sets it to zero when the
// refusal has no system cause.
int lastError() { return static_cast<int>(GetLastError()); }

// Zero gives empty text, which matches the SetLastError(0) used for refusals that are not system
// failures. If FormatMessageW fails, length is 0 and the text is empty.
std::string errorText(int code)
{
    if (code == 0)
        return {};
    wchar_t text[512];
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                  static_cast<DWORD>(code), 0, text, static_cast<DWORD>(std::size(text)), nullptr);
    // System messages end with a line break. "Access is denied.\r\n" is trimmed to "Access is
    // denied."
    while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L' '))
        --length;
    return win::toUtf8(std::wstring_view(text, length));
}

// Unlike factsOf, regular here ignores the reparse-point attribute. Because informationOf follows
// links, a link to a file counts as regular and reports the target's size and read-only flag.
std::optional<FileFacts> fileFacts(const std::string &path)
{
    const auto info = informationOf(systemPath(path));
    if (!info)
        return std::nullopt;
    FileFacts facts = factsOf(*info);
    facts.regular = (info->dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
    return facts;
}

// Follows links to the final object and asks for its normalized name with a drive letter.
std::optional<std::string> resolvedPath(const std::string &path)
{
    const HANDLE h = CreateFileW(systemPath(path).c_str(), FILE_READ_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return std::nullopt;
    // 32768 units holds the longest extended path. A result at or above the buffer size means the
    // name did not fit, so that case takes the fallback as well.
    std::wstring final(32768, L'\0');
    const DWORD length = GetFinalPathNameByHandleW(h, final.data(), static_cast<DWORD>(final.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    CloseHandle(h);
    if (length == 0 || length >= final.size()) {
        // No final name from this file system: the full path, links as written.
        const std::wstring full = win::fullPathName(win::toWide(path));
        return full.empty() ? std::nullopt : std::optional<std::string>(win::toUtf8(full));
    }
    final.resize(length);
    // Removes the extended prefix the call adds: "\\?\UNC\server\share\x" becomes
    // "\\server\share\x", and "\\?\C:\x" becomes "C:\x".
    if (final.rfind(L"\\\\?\\UNC\\", 0) == 0)
        final = L"\\\\" + final.substr(8);
    else if (final.rfind(L"\\\\?\\", 0) == 0)
        final = final.substr(4);
    return win::toUtf8(final);
}

// Opens for reading, or for reading and writing when forUpdate is set, then refuses anything but a
// plain disk file. Identity and facts come from the same handle the descriptor owns, so they
// describe exactly the file opened.
OpenedFile openRegularFile(const std::string &path, bool forUpdate)
{
    OpenedFile opened;
    // The link itself is opened where one is, so that it is seen and not followed.
    const HANDLE h = CreateFileW(systemPath(path).c_str(), GENERIC_READ | (forUpdate ? GENERIC_WRITE : 0),
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // When the refused name is a folder, an access failure is reported as NotRegular rather
        // than Denied. The name's own attributes are read to tell the two apart.
        opened.error = error == ERROR_ACCESS_DENIED && (GetFileAttributesW(systemPath(path).c_str()) &
                                                        FILE_ATTRIBUTE_DIRECTORY) != 0
                           ? OpenError::NotRegular
                           : openErrorOf(error);
        // GetFileAttributesW may have replaced the open's error, so it is restored.
        SetLastError(error);
        return opened;
    }
    BY_HANDLE_FILE_INFORMATION info;
    // Pipes and character devices are not FILE_TYPE_DISK. The last error is cleared so that
    // errorText gives nothing for this refusal.
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &info)) {
        CloseHandle(h);
        SetLastError(0);
        opened.error = OpenError::NotRegular;
        return opened;
    }
    if (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT)) {
        CloseHandle(h);
        SetLastError(0);
        // Because the link itself was opened, its reparse attribute is visible here and gives
        // Link. Folders and devices give NotRegular.
        opened.error = info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT ? OpenError::Link : OpenError::NotRegular;
        return opened;
    }
    // From here the descriptor owns the handle, and closing the descriptor closes it. _O_RDONLY is
    // added only when the file is not opened for update.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_BINARY | (forUpdate ? 0 : _O_RDONLY));
    if (fd < 0) {
        // The descriptor was not made, so the handle is still this function's to close.
        CloseHandle(h);
        SetLastError(ERROR_TOO_MANY_OPEN_FILES);
        return opened;
    }
    opened.descriptor = fd;
    opened.error = OpenError::None;
    opened.identity = identityOf(info);
    opened.facts = factsOf(info);
    return opened;
}

// Does the same checks as openRegularFile but reads only attributes, so it needs no read access
// and keeps no handle. It reports the identity of the name's own object without following a link.
FileAt regularFileAt(const std::string &path)
{
    const HANDLE h = CreateFileW(systemPath(path).c_str(), FILE_READ_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return {openErrorOf(GetLastError()), {}};
    BY_HANDLE_FILE_INFORMATION info;
    const BOOL ok = GetFileInformationByHandle(h, &info);
    const DWORD error = GetLastError();
    CloseHandle(h);
    // The last error is zero on success, so an earlier code is not reported later.
    SetLastError(ok ? 0 : error);
    if (!ok)
        return {OpenError::Failed, {}};
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return {OpenError::Link, {}};
    if (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
        return {OpenError::NotRegular, {}};
    return {OpenError::None, identityOf(info)};
}

// Reads up to size bytes at offset, looping because ReadFile may return fewer. At end of file the
// result is short: asking 100 bytes at 950 of a 1000-byte file gives 50. Any other read error
// gives nullopt.
std::optional<std::string> readAt(int descriptor, std::uint64_t offset, std::size_t size)
{
    const HANDLE h = osHandle(descriptor);
    std::string bytes(size, '\0');
    std::size_t got = 0;
    while (got < size) {
        OVERLAPPED at = overlappedAt(offset + got);
        DWORD n = 0;
        if (!ReadFile(h, bytes.data() + got, static_cast<DWORD>(size - got), &n, &at)) {
            // Only ERROR_HANDLE_EOF counts as the end. A successful read of zero bytes also ends
            // the loop below.
            if (GetLastError() == ERROR_HANDLE_EOF)
                break;
            return std::nullopt;
        }
        if (n == 0)
            break;
        got += n;
    }
    bytes.resize(got);
    return bytes;
}

SmallFile readSmallFile(const std::string &path, std::size_t limit)
{
    SmallFile result;
    const std::wstring w = systemPath(path);
    // The attributes are the name's own: a symbolic link is there even when
    // it leads nowhere, and only then fails to open below.
    const DWORD attributes = GetFileAttributesW(w.c_str());
    // Only a name that is not found, or whose path is not found, is Missing. Every other failure
    // leaves the outcome at SmallFile's default.
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            result.outcome = SmallFile::Outcome::Missing;
        return result;
    }
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
        return result;
    // Unlike openRegularFile, this open follows links, so a link is read through to its target.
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
    // readOpenedSmallFile gets the size and a reader. Each call reads at most 1u << 20 = 1048576
    // bytes from the file pointer and returns -1 on error, with 0 meaning the end.
    result = readOpenedSmallFile(static_cast<std::uint64_t>(size.QuadPart), limit,
                                 [h](char *into, std::size_t room) -> std::ptrdiff_t {
                                     const DWORD want = static_cast<DWORD>(std::min<std::size_t>(room, 1u << 20));
                                     DWORD n = 0;
                                     if (!ReadFile(h, into, want, &n, nullptr))
                                         return -1;
                                     return static_cast<std::ptrdiff_t>(n);
                                 });
    // The handle is closed whatever the outcome of the read.
    CloseHandle(h);
    return result;
}

// Writes all of size at offset, looping over partial writes. A success that writes zero bytes ends
// the loop as Failed with the error cleared, since repeating it would not progress.
WriteError writeAt(int descriptor, std::uint64_t offset, const void *data, std::size_t size)
{
    const HANDLE h = osHandle(descriptor);
    const char *from = static_cast<const char *>(data);
    std::size_t done = 0;
    while (done < size) {
        OVERLAPPED at = overlappedAt(offset + done);
        DWORD n = 0;
        if (!WriteFile(h, from + done, static_cast<DWORD>(size - done), &n, &at))
            return writeErrorOf(GetLastError());
        if (n == 0) {
            SetLastError(0);
            return WriteError::Failed;
        }
        done += n;
    }
    return WriteError::None;
}

// Closes the descriptor and keeps only the identity. The returned anchor's descriptor is -1, so
// later checks compare identities found by name.
FileAnchor anchorFile(OpenedFile &opened)
{
    // No handle is held: an emulator that opens the save sharing nothing
    // would fail while one is.
    if (opened.descriptor >= 0)
        _close(opened.descriptor);
    opened.descriptor = -1;
    return {-1, opened.identity};
}

// Anchors hold no handle here, so releasing one only resets the value.
void releaseAnchor(FileAnchor &anchor) { anchor = {}; }

std::optional<FileIdentity> identityOf(const FileAnchor &anchor) { return anchor.identity; }

// The temporary's descriptor stays with it, and the anchor copies only the identity.
std::optional<FileAnchor> anchorTemporary(const TemporaryFile &temp) { return FileAnchor{-1, temp.identity}; }

// Reads the identity now found under target. If the name is not a regular file, the old identity
// is kept.
void anchorReplaced(FileAnchor &anchor, const std::string &target)
{
    if (const FileAt now = regularFileAt(target); now.error == OpenError::None)
        anchor.identity = now.identity;
}

// The anchor is not used. The file is reopened by name for reading, with the same link and type
// checks.
OpenedFile readerOf(const FileAnchor &, const std::string &path) { return openRegularFile(path, false); }

// The open shares nothing and is closed at once, so nothing is held. The result reflects only that
// moment: a sharing violation means another handle is open, and any other failure means
// CannotTell.
Sharing takeWriteLease(const FileAnchor &, const std::string &path)
{
    // An open that shares nothing fails while any other handle is open.
    const HANDLE h = CreateFileW(systemPath(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        CloseHandle(h);
        return Sharing::Alone;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION ? Sharing::OpenElsewhere : Sharing::CannotTell;
}

// No lease is held here, so none can break.
bool writeLeaseBroken() { return false; }

void releaseWriteLease(const FileAnchor &) {}

WriteAccess writeAccess(const std::string &path, const FileFacts &facts)
{
    // The read-only attribute is checked first, so that case costs no open.
    if (facts.readOnly)
        return WriteAccess::ReadOnly;
    // Asks for the right to write the data without writing any; every
    // other handle's access is shared.
    const HANDLE h = CreateFileW(systemPath(path).c_str(), FILE_WRITE_DATA,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        CloseHandle(h);
        return WriteAccess::Writable;
    }
    // A denial of the right to write gives Denied, and a write-protected medium gives
    // ReadOnlyMedium.
    switch (GetLastError()) {
    case ERROR_ACCESS_DENIED: return WriteAccess::Denied;
    case ERROR_WRITE_PROTECT: return WriteAccess::ReadOnlyMedium;
    default: return WriteAccess::Writable; // the save will say
    }
}

// Exchanging two files is not done here: the result is Unsupported whatever the paths.
ExchangeResult exchangeFiles(const std::string &, const std::string &) { return ExchangeResult::Unsupported; }

// Checks the length limits before asking for attributes, so an over-long name gives Unknown with
// ERROR_FILENAME_EXCED_RANGE rather than a misleading Absent. Only not-found errors mean Absent.
PathState pathState(const std::string &path)
{
    // The longest path Windows takes is 32767 UTF-16 units in its extended
    // form, and no name may be longer than its volume allows; a path past
    // either limit cannot be looked up at all.
    constexpr std::size_t longestPath = 32767 - 8; // room for "\\?\UNC\"
    const std::wstring full = win::fullPathName(win::toWide(path));
    if (full.empty() || full.size() > longestPath) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return PathState::Unknown;
    }

    // 255 is used when the volume's own limit cannot be read.
    DWORD longestName = 255;
    wchar_t volume[MAX_PATH + 1];
    DWORD volumeLongest = 0;
    if (GetVolumePathNameW(full.c_str(), volume, MAX_PATH + 1) &&
        GetVolumeInformationW(volume, nullptr, 0, nullptr, &volumeLongest, nullptr, nullptr, 0) && volumeLongest > 0)
        longestName = volumeLongest;
    // Checks each component between backslashes: "C:\a\bb" gives "C:", "a" and "bb". Running to
    // start <= size checks the last component, and start = size + 1 ends the loop.
    for (std::size_t start = 0; start <= full.size();) {
        std::size_t end = full.find(L'\\', start);
        if (end == std::wstring::npos)
            end = full.size();
        if (end - start > longestName) {
            SetLastError(ERROR_FILENAME_EXCED_RANGE);
            return PathState::Unknown;
        }
        start = end + 1;
    }

    // The extended form lets attributes be read past MAX_PATH.
    const std::wstring extended = win::extendedPath(full);
    if (GetFileAttributesW(extended.c_str()) != INVALID_FILE_ATTRIBUTES)
        return PathState::Present;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? PathState::Absent : PathState::Unknown;
}

// Clears the read-only attribute only when the name is still the anchored file and not a link,
// folder or device. A file that is already writable returns true without change.
bool makeOwnerWritable(const std::string &path, const FileAnchor &anchor)
{
    // Attributes may be changed through a handle that may not write the
    // data; the link itself is opened where one is, and then left alone.
    const HANDLE h = CreateFileW(systemPath(path).c_str(), FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(h, &info)) {
        closeKeepingError(h);
        return false;
    }
    const DWORD attributes = info.dwFileAttributes;
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT)) ||
        !(identityOf(info) == anchor.identity)) {
        CloseHandle(h);
        SetLastError(0);
        return false;
    }
    bool done = true;
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        // Only the attributes a caller may set are given back; zero times
        // leave the file's times as they are.
        constexpr DWORD settable = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED |
                                   FILE_ATTRIBUTE_OFFLINE | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_TEMPORARY;
        FILE_BASIC_INFO basic{};
        basic.FileAttributes = attributes & settable;
        // READONLY|ARCHIVE keeps ARCHIVE, while READONLY alone leaves 0 and so is sent as NORMAL.
        if (basic.FileAttributes == 0)
            basic.FileAttributes = FILE_ATTRIBUTE_NORMAL; // 0 would mean "unchanged"
        done = SetFileInformationByHandle(h, FileBasicInfo, &basic, sizeof basic) != 0;
    }
    closeKeepingError(h);
    return done;
}

// Only checks that the name exists. No attributes are collected here, so an empty set is returned.
std::optional<Attributes> extendedAttributes(const std::string &path)
{
    if (GetFileAttributesW(systemPath(path).c_str()) == INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    return Attributes{};
}

// Only checks that the descriptor maps to a handle, and returns an empty set.
std::optional<Attributes> extendedAttributes(int descriptor)
{
    if (osHandle(descriptor) == INVALID_HANDLE_VALUE)
        return std::nullopt;
    return Attributes{};
}

// Creates a new empty file in the target's folder, named from the target, the mark and random hex
// digits. CREATE_NEW never reuses an existing name, and sharing nothing keeps others out while the
// file is open. The target must exist. Name clashes are retried up to 100 times, and any other
// error gives an empty result.
TemporaryFile createTemporaryBeside(const std::string &beside)
{
    const std::wstring target = win::fullPathName(win::toWide(beside));
    if (target.empty() || GetFileAttributesW(win::extendedPath(target).c_str()) == INVALID_FILE_ATTRIBUTES)
        return {};
    const std::wstring folder = target.substr(0, target.find_last_of(L'\\'));
    const std::wstring base = target.substr(folder.size() + 1);
    static const wchar_t digits[] = L"0123456789abcdef";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::wstring suffix = kTemporaryMark;
        for (std::size_t i = 0; i < kTemporaryDigits; ++i)
            suffix += digits[random() % 16];
        const std::wstring name = folder + L"\\." + base + suffix;
        const std::wstring call = win::extendedPath(name);
        const HANDLE h = CreateFileW(call.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS)
                continue;
            return {};
        }
        BY_HANDLE_FILE_INFORMATION info;
        if (!GetFileInformationByHandle(h, &info)) {
            CloseHandle(h);
            // The new file is deleted so that a failure leaves no temporary behind.
            DeleteFileW(call.c_str());
            return {};
        }
        const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_BINARY);
        if (fd < 0) {
            CloseHandle(h);
            DeleteFileW(call.c_str());
            return {};
        }
        // The path returned is the full name, not the extended form used for the call.
        return {fd, win::toUtf8(name), identityOf(info)};
    }
    return {};
}

// Deletes leftovers of earlier saves, but only while the name still holds the anchored file.
// Returns how many were deleted.
int removeStaleTemporaries(const std::string &beside, const FileAnchor &anchor)
{
    // Only beside the loaded file, found under its name in this folder.
    if (const FileAt now = regularFileAt(beside); now.error != OpenError::None || !(now.identity == anchor.identity))
        return 0;
    const std::wstring target = win::fullPathName(win::toWide(beside));
    if (target.empty())
        return 0;
    const std::wstring folder = folderOf(target);
    const std::wstring prefix = L"." + target.substr(folder.size() + 1) + kTemporaryMark;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(win::extendedPath(folder + L"\\" + prefix + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    // Names are gathered first and deleted after the search is closed, so that the deletions do
    // not disturb the enumeration.
    std::vector<std::wstring> stale;
    do {
        const std::wstring name = found.cFileName;
        const std::uint64_t size = (static_cast<std::uint64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
        // Keeps only names that are the prefix plus exactly kTemporaryDigits characters, are not
        // folders or reparse points, and are no larger than kLargestTemporary. With a 20-unit
        // prefix, a match is 36 units long.
        if (name.size() != prefix.size() + kTemporaryDigits || name.compare(0, prefix.size(), prefix) != 0 ||
            (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
            size > kLargestTemporary)
            continue;
        bool digits = true;
        for (std::size_t i = prefix.size(); i < name.size(); ++i)
            digits = digits && ((name[i] >= L'0' && name[i] <= L'9') || (name[i] >= L'a' && name[i] <= L'f'));
        if (digits)
            stale.push_back(folder + L"\\" + name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    int removed = 0;
    for (const std::wstring &path : stale)
        removed += DeleteFileW(win::extendedPath(path).c_str()) ? 1 : 0;
    return removed;
}

// Ownership is not compared here: the result is true whenever both descriptors map to handles.
bool sameOwnership(int descriptor, int other)
{
    return osHandle(descriptor) != INVALID_HANDLE_VALUE && osHandle(other) != INVALID_HANDLE_VALUE;
}

WriteError syncFile(int descriptor)
{
    const HANDLE h = osHandle(descriptor);
    if (h == INVALID_HANDLE_VALUE)
        return WriteError::Failed;
    // A flush that fails for lack of space gives NoSpace, like a write.
    return FlushFileBuffers(h) ? WriteError::None : writeErrorOf(GetLastError());
}

// Closing the descriptor also closes the handle it owns.
bool closeFile(int descriptor) { return _close(descriptor) == 0; }

// Puts from's contents under the name to. The rename is tried only when the target does not exist,
// and write-through makes it return only once the move is on disk.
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

// Deletes by name and leaves the last error set on failure.
bool removeFile(const std::string &path) { return DeleteFileW(systemPath(path).c_str()) != 0; }

bool syncFolderOf(const std::string &)
{
    // Windows commits a rename with the file system's own journal; a folder
    // cannot be flushed from user code.
    return true;
}

} // namespace platform
