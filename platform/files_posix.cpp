// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <sys/xattr.h>
#ifdef __linux__
#include <sys/vfs.h>
#endif
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {

namespace {

std::string folderOf(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Splits a NUL-separated list of attribute names and reads each value.
template <class List, class Get>
std::optional<Attributes> readAttributes(List list, Get get)
{
    for (;;) {
        const ssize_t size = list(nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP ? std::optional<Attributes>(Attributes{}) : std::nullopt;
        std::vector<char> names(static_cast<std::size_t>(size));
        const ssize_t got = size == 0 ? 0 : list(names.data(), names.size());
        if (got < 0) {
            if (errno == ERANGE)
                continue; // grew meanwhile
            return std::nullopt;
        }
        Attributes attributes;
        for (std::size_t i = 0; i < static_cast<std::size_t>(got);) {
            const std::string name(names.data() + i);
            i += name.size() + 1;
            if (name.empty())
                continue;
            const ssize_t valueSize = get(name.c_str(), nullptr, 0);
            if (valueSize < 0)
                return std::nullopt;
            std::string value(static_cast<std::size_t>(valueSize), '\0');
            const ssize_t valueGot = valueSize == 0 ? 0 : get(name.c_str(), value.data(), value.size());
            if (valueGot < 0)
                return std::nullopt;
            value.resize(static_cast<std::size_t>(valueGot));
            attributes.emplace(name, std::move(value));
        }
        return attributes;
    }
}

// Whether the mode bits let this user write the file: the owner's bit for
// the owner (root included, so the owner's own protection counts), else the
// group's or the others'; root may write another user's file.
bool userMayWrite(const struct stat &st)
{
    const uid_t user = ::geteuid();
    if (st.st_uid == user)
        return (st.st_mode & S_IWUSR) != 0;
    if (user == 0)
        return true;
    bool inGroup = st.st_gid == ::getegid();
    if (!inGroup) {
        const int count = ::getgroups(0, nullptr);
        std::vector<gid_t> groups(static_cast<std::size_t>(count > 0 ? count : 0));
        if (count > 0 && ::getgroups(count, groups.data()) == count)
            inGroup = std::find(groups.begin(), groups.end(), st.st_gid) != groups.end();
    }
    return (st.st_mode & (inGroup ? S_IWGRP : S_IWOTH)) != 0;
}

FileFacts factsOf(const struct stat &st)
{
    FileFacts facts;
    facts.regular = S_ISREG(st.st_mode);
    facts.size = static_cast<std::uint64_t>(st.st_size);
    facts.linkCount = static_cast<std::uint64_t>(st.st_nlink);
    facts.ownedByUser = st.st_uid == ::geteuid();
    facts.readOnly = !userMayWrite(st);
    return facts;
}

FileIdentity identityOf(const struct stat &st)
{
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

std::string baseNameOf(const std::string &path) { return path.substr(path.find_last_of('/') + 1); }

const char kTemporaryMark[] = ".quorvane-tmp-";
constexpr std::size_t kTemporaryDigits = 16;
// No temporary is larger than the largest save.
constexpr off_t kLargestTemporary = 16384;

bool isTemporaryName(const std::string &name, const std::string &base)
{
    const std::string prefix = "." + base + kTemporaryMark;
    if (name.size() != prefix.size() + kTemporaryDigits || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

std::string randomDigits()
{
    static std::random_device random;
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < kTemporaryDigits; ++i)
        text += digits[random() % 16];
    return text;
}

OpenError openErrorOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR: return OpenError::Missing;
    case ELOOP: return OpenError::Link;
    case EISDIR:
    case ENXIO: return OpenError::NotRegular;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return OpenError::Denied;
    default: return OpenError::Failed;
    }
}

template <class Call>
int retried(Call call)
{
    int result;
    do
        result = call();
    while (result != 0 && errno == EINTR);
    return result;
}

WriteError writeErrorOf(int error) { return error == ENOSPC || error == EDQUOT ? WriteError::NoSpace : WriteError::Failed; }

// Closes a descriptor after a failure without losing the failure's errno.
void closeKeepingError(int fd)
{
    const int error = errno;
    ::close(fd);
    errno = error;
}

} // namespace

int lastError() { return errno; }

std::string errorText(int code) { return code == 0 ? std::string() : std::generic_category().message(code); }

std::optional<FileFacts> fileFacts(const std::string &path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return factsOf(st);
}

std::optional<std::string> resolvedPath(const std::string &path)
{
    char *resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return std::nullopt;
    std::string result(resolved);
    std::free(resolved);
    return result;
}

OpenedFile openRegularFile(const std::string &path, bool forUpdate)
{
    // Not blocking: opening a pipe with no writer would wait for one.
    const int flags = (forUpdate ? O_RDWR : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    OpenedFile opened;
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        opened.error = openErrorOf(errno);
        return opened;
    }
    struct stat st {};
    const bool examined = ::fstat(fd, &st) == 0;
    if (!examined || !S_ISREG(st.st_mode)) {
        opened.error = examined ? OpenError::NotRegular : OpenError::Failed;
        if (examined)
            errno = 0;
        closeKeepingError(fd);
        return opened;
    }
    (void)::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    opened.descriptor = fd;
    opened.error = OpenError::None;
    opened.identity = identityOf(st);
    opened.facts = factsOf(st);
    return opened;
}

FileAt regularFileAt(const std::string &path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? OpenError::Missing : OpenError::Failed, {}};
    if (!S_ISREG(st.st_mode)) {
        errno = 0;
        return {S_ISLNK(st.st_mode) ? OpenError::Link : OpenError::NotRegular, {}};
    }
    return {OpenError::None, identityOf(st)};
}

std::optional<std::string> readAt(int descriptor, std::uint64_t offset, std::size_t size)
{
    std::string bytes(size, '\0');
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(descriptor, bytes.data() + got, size - got, static_cast<off_t>(offset + got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

WriteError writeAt(int descriptor, std::uint64_t offset, const void *data, std::size_t size)
{
    const char *from = static_cast<const char *>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(descriptor, from + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return writeErrorOf(errno);
        }
        if (n == 0) {
            errno = 0;
            return WriteError::Failed;
        }
        done += static_cast<std::size_t>(n);
    }
    return WriteError::None;
}

namespace {

// The descriptor whose lease the signal handler lets go, and whether it did.
volatile sig_atomic_t leaseDescriptor = -1;
volatile sig_atomic_t leaseBroken = 0;

#ifdef F_SETLEASE
// Another program's open waits until the lease is let go: it is let go at
// once, here (fcntl may be called from a signal handler).
void leaseBreaking(int)
{
    const int error = errno;
    if (leaseDescriptor >= 0)
        (void)::fcntl(leaseDescriptor, F_SETLEASE, F_UNLCK);
    leaseBroken = 1;
    errno = error;
}

void catchLeaseBreaks()
{
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_handler = leaseBreaking;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        return ::sigaction(SIGIO, &action, nullptr) == 0;
    }();
    (void)installed;
}
#endif

#ifdef __linux__
// File systems whose files programs elsewhere (another machine, a FUSE
// server's own clients) open without this system knowing.
bool remoteFileSystem(int fd)
{
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0)
        return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x65735546: // FUSE (also sandbox document portals, virtiofs)
    case 0x6969:     // NFS
    case 0x517B:     // SMB
    case 0xFF534D42: // CIFS
    case 0xFE534D42: // SMB2
    case 0x00C36400: // Ceph
    case 0x01021997: // 9P
    case 0x5346414F: // AFS
    case 0x73757245: // Coda
    case 0x564C:     // NCP
    case 0x7461636F: // OCFS2
    case 0x01161970: // GFS2
    case 0x13661366: // OrangeFS
    case 0x47504653: // GPFS
    case 0x0BD00BD0: // Lustre
        return true;
    default: return false;
    }
}
#else
bool remoteFileSystem(int) { return false; }
#endif

} // namespace

FileAnchor anchorFile(OpenedFile &opened)
{
    FileAnchor anchor{opened.descriptor, opened.identity};
    opened.descriptor = -1;
    return anchor;
}

void releaseAnchor(FileAnchor &anchor)
{
    if (anchor.descriptor >= 0)
        ::close(anchor.descriptor);
    anchor = {};
}

std::optional<FileIdentity> identityOf(const FileAnchor &anchor)
{
    struct stat st {};
    if (anchor.descriptor < 0 || ::fstat(anchor.descriptor, &st) != 0)
        return std::nullopt;
    return identityOf(st);
}

std::optional<FileAnchor> anchorTemporary(const TemporaryFile &temp)
{
    OpenedFile opened = openRegularFile(temp.path, false);
    if (opened.error != OpenError::None)
        return std::nullopt;
    if (!(opened.identity == temp.identity)) {
        ::close(opened.descriptor);
        return std::nullopt;
    }
    return anchorFile(opened);
}

void anchorReplaced(FileAnchor &, const std::string &) {}

OpenedFile readerOf(const FileAnchor &anchor, const std::string &)
{
    OpenedFile opened;
    struct stat st {};
    const int fd = anchor.descriptor >= 0 ? ::fcntl(anchor.descriptor, F_DUPFD_CLOEXEC, 0) : -1;
    if (fd < 0)
        return opened;
    if (::fstat(fd, &st) != 0) {
        closeKeepingError(fd);
        return opened;
    }
    opened.descriptor = fd;
    opened.error = OpenError::None;
    opened.identity = identityOf(st);
    opened.facts = factsOf(st);
    return opened;
}

Sharing takeWriteLease(const FileAnchor &anchor, const std::string &)
{
    leaseBroken = 0;
    if (anchor.descriptor < 0)
        return Sharing::CannotTell;
    // A lease is granted there as well, but says nothing of the far side.
    if (remoteFileSystem(anchor.descriptor))
        return Sharing::CannotTellRemote;
#ifdef F_SETLEASE
    // Granted only while no other descriptor has the file open, in this
    // process or another.
    catchLeaseBreaks();
    leaseDescriptor = anchor.descriptor;
    if (::fcntl(anchor.descriptor, F_SETLEASE, F_WRLCK) == 0)
        return Sharing::Alone;
    const int error = errno;
    leaseDescriptor = -1;
    errno = error;
    return error == EAGAIN || error == EBUSY ? Sharing::OpenElsewhere : Sharing::CannotTell;
#else
    return Sharing::CannotTell;
#endif
}

bool writeLeaseBroken() { return leaseBroken != 0; }

void releaseWriteLease(const FileAnchor &anchor)
{
#ifdef F_SETLEASE
    if (anchor.descriptor >= 0 && leaseDescriptor == anchor.descriptor) {
        (void)::fcntl(anchor.descriptor, F_SETLEASE, F_UNLCK);
        leaseDescriptor = -1;
    }
#else
    (void)anchor;
#endif
}

WriteAccess writeAccess(const std::string &path, const FileFacts &facts)
{
    // access() answers for the medium and the file's flags too, and opens
    // nothing (an open for writing would copy an overlay's lower file up).
    if (::access(path.c_str(), W_OK) == 0)
        return facts.readOnly ? WriteAccess::ReadOnly : WriteAccess::Writable;
    switch (errno) {
    case EROFS: return WriteAccess::ReadOnlyMedium;
    case EPERM: return WriteAccess::Locked;
    case EACCES: return facts.ownedByUser && facts.readOnly ? WriteAccess::ReadOnly : WriteAccess::Denied;
    default: return facts.readOnly ? WriteAccess::ReadOnly : WriteAccess::Writable; // the save will say
    }
}

ExchangeResult exchangeFiles(const std::string &from, const std::string &to)
{
#if defined(__linux__) && defined(RENAME_EXCHANGE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0)
        return ExchangeResult::Exchanged;
    return errno == EINVAL || errno == ENOSYS || errno == ENOTSUP ? ExchangeResult::Unsupported
                                                                  : ExchangeResult::Failed;
#else
    (void)from, (void)to;
    return ExchangeResult::Unsupported;
#endif
}

SmallFile readSmallFile(const std::string &path, std::size_t limit)
{
    SmallFile result;
    // The type is checked before the open, so that no device is opened, and
    // again on the open file, which may be another one by then; O_NONBLOCK
    // keeps the open of a pipe from waiting for a writer.
    // A name that stat() cannot follow is Missing only when there is no
    // entry at all: a link that leads nowhere or round in a loop is there.
    const auto nothingAt = [&path] {
        struct stat own {};
        return ::lstat(path.c_str(), &own) != 0 && (errno == ENOENT || errno == ENOTDIR);
    };
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if ((errno == ENOENT || errno == ENOTDIR) && nothingAt())
            result.outcome = SmallFile::Outcome::Missing;
        return result;
    }
    if (!S_ISREG(st.st_mode))
        return result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT && nothingAt()) // removed since
            result.outcome = SmallFile::Outcome::Missing;
        return result;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return result;
    }
    result = readOpenedSmallFile(static_cast<std::uint64_t>(st.st_size), limit,
                                 [fd](char *into, std::size_t room) -> std::ptrdiff_t {
                                     for (;;) {
                                         const ssize_t n = ::read(fd, into, room);
                                         if (n >= 0 || errno != EINTR)
                                             return n;
                                     }
                                 });
    ::close(fd);
    return result;
}

PathState pathState(const std::string &path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return PathState::Present;
    return errno == ENOENT || errno == ENOTDIR ? PathState::Absent : PathState::Unknown;
}

bool makeOwnerWritable(const std::string &path, const FileAnchor &anchor)
{
    // Changed through the anchored file itself, once the name is checked to
    // lead to it: a link put at the name meanwhile is not followed.
    const FileAt now = regularFileAt(path);
    const auto anchored = identityOf(anchor);
    if (now.error != OpenError::None || !anchored || !(now.identity == *anchored)) {
        if (now.error == OpenError::None)
            errno = 0;
        return false;
    }
    struct stat st {};
    if (::fstat(anchor.descriptor, &st) != 0)
        return false;
    return (st.st_mode & S_IWUSR) != 0 || ::fchmod(anchor.descriptor, (st.st_mode & 07777) | S_IWUSR) == 0;
}

std::optional<Attributes> extendedAttributes(const std::string &path)
{
    const char *p = path.c_str();
    return readAttributes([p](char *list, std::size_t size) { return ::listxattr(p, list, size); },
                          [p](const char *name, void *value, std::size_t size) {
                              return ::getxattr(p, name, value, size);
                          });
}

std::optional<Attributes> extendedAttributes(int descriptor)
{
    return readAttributes(
        [descriptor](char *list, std::size_t size) { return ::flistxattr(descriptor, list, size); },
        [descriptor](const char *name, void *value, std::size_t size) {
            return ::fgetxattr(descriptor, name, value, size);
        });
}

TemporaryFile createTemporaryBeside(const std::string &beside)
{
    struct stat original {};
    if (::stat(beside.c_str(), &original) != 0)
        return {};
    std::string name;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        name = folderOf(beside) + "/." + baseNameOf(beside) + kTemporaryMark + randomDigits();
        fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd < 0 && errno != EEXIST)
            return {};
    }
    if (fd < 0)
        return {};
    // The group first: changing it may clear the set-group-ID bit. Where
    // the group may not be given, the copy keeps the user's own.
    if (original.st_gid != ::getegid() && ::fchown(fd, static_cast<uid_t>(-1), original.st_gid) != 0) {
    }
    struct stat made {};
    if (::fchmod(fd, original.st_mode & 07777) != 0 || ::fstat(fd, &made) != 0) {
        ::close(fd);
        ::unlink(name.c_str());
        return {};
    }
    return {fd, name, identityOf(made)};
}

int removeStaleTemporaries(const std::string &beside, const FileAnchor &anchor)
{
    // The folder is confirmed through its own descriptor to hold the anchored
    // file under its name, and everything after is done within that folder:
    // a folder swapped for a link to another one is left alone.
    const auto anchored = identityOf(anchor);
    if (!anchored)
        return 0;
    const std::string base = baseNameOf(beside);
    const int folder = ::open(folderOf(beside).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return 0;
    struct stat st {};
    if (::fstatat(folder, base.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        !(identityOf(st) == *anchored)) {
        ::close(folder);
        return 0;
    }
    const int listing = ::dup(folder);
    DIR *dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!dir) {
        if (listing >= 0)
            ::close(listing);
        ::close(folder);
        return 0;
    }
    std::vector<std::string> stale;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!isTemporaryName(name, base))
            continue;
        if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid() && st.st_nlink == 1 && st.st_size <= kLargestTemporary)
            stale.push_back(name);
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string &name : stale)
        removed += ::unlinkat(folder, name.c_str(), 0) == 0 ? 1 : 0;
    ::close(folder);
    return removed;
}

bool sameOwnership(int descriptor, int other)
{
    struct stat a {}, b {};
    return ::fstat(descriptor, &a) == 0 && ::fstat(other, &b) == 0 && a.st_uid == b.st_uid && a.st_gid == b.st_gid;
}

WriteError syncFile(int descriptor)
{
    return retried([descriptor] { return ::fdatasync(descriptor); }) == 0 ? WriteError::None : writeErrorOf(errno);
}

bool closeFile(int descriptor) { return ::close(descriptor) == 0; }

bool replaceFile(const std::string &from, const std::string &to) { return ::rename(from.c_str(), to.c_str()) == 0; }

bool removeFile(const std::string &path) { return ::unlink(path.c_str()) == 0; }

bool syncFolderOf(const std::string &path)
{
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const int result = retried([fd] { return ::fsync(fd); });
    // Some file systems cannot sync a folder; the rename stands as made.
    const bool synced = result == 0 || errno == EINVAL || errno == ENOTSUP;
    closeKeepingError(fd);
    return synced;
}

} // namespace platform
