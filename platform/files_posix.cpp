// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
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

} // namespace

std::optional<FileFacts> fileFacts(const std::string &path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    FileFacts facts;
    facts.regular = S_ISREG(st.st_mode);
    facts.size = static_cast<std::uint64_t>(st.st_size);
    facts.linkCount = static_cast<std::uint64_t>(st.st_nlink);
    facts.ownedByUser = st.st_uid == ::geteuid();
    return facts;
}

SmallFile readSmallFile(const std::string &path, std::size_t limit)
{
    SmallFile result;
    // The type is checked before the open, so that no device is opened, and
    // again on the open file, which may be another one by then; O_NONBLOCK
    // keeps the open of a pipe from waiting for a writer.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return result;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return result;
    }
    if (static_cast<std::uint64_t>(st.st_size) > limit) {
        ::close(fd);
        result.outcome = SmallFile::Outcome::TooLarge;
        return result;
    }
    std::string bytes(limit + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return result;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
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
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return PathState::Present;
    return errno == ENOENT || errno == ENOTDIR ? PathState::Absent : PathState::Unknown;
}

bool makeOwnerWritable(const std::string &path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if (st.st_mode & S_IWUSR)
        return true;
    return ::chmod(path.c_str(), (st.st_mode & 07777) | S_IWUSR) == 0;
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
    const std::string folder = folderOf(beside);
    const std::string base = beside.substr(beside.find_last_of('/') + 1);
    std::string name = folder + "/." + base + ".XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return {};
    // The group first: changing it may clear the set-group-ID bit.
    if (original.st_gid != ::getegid())
        (void)::fchown(fd, static_cast<uid_t>(-1), original.st_gid);
    if (::fchmod(fd, original.st_mode & 07777) != 0) {
        ::close(fd);
        ::unlink(name.c_str());
        return {};
    }
    return {fd, name};
}

bool sameOwnership(int descriptor, const std::string &path)
{
    struct stat open {}, named {};
    return ::fstat(descriptor, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_uid == named.st_uid &&
           open.st_gid == named.st_gid;
}

bool syncFile(int descriptor)
{
    int result;
    do
        result = ::fdatasync(descriptor);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

bool closeFile(int descriptor) { return ::close(descriptor) == 0; }

bool replaceFile(const std::string &from, const std::string &to) { return ::rename(from.c_str(), to.c_str()) == 0; }

bool removeFile(const std::string &path) { return ::unlink(path.c_str()) == 0; }

bool syncFolderOf(const std::string &path)
{
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int result;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    // Some file systems cannot sync a folder; the rename stands as made.
    const bool synced = result == 0 || errno == EINVAL || errno == ENOTSUP;
    ::close(fd);
    return synced;
}

} // namespace platform
