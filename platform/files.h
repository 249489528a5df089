// SPDX-License-Identifier: GPL-3.0-or-later
// System calls of the save path. Paths are in the system's own encoding
// (UTF-8 on POSIX systems). A "descriptor" is the C runtime's file descriptor
// of an open file, as QFileDevice::handle() returns it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace platform {

// Why the last call of this header that reported a failure failed: errno on
// POSIX systems, GetLastError() on Windows, read before any other call into
// the system. 0 where the system reported nothing (a file of another kind
// than asked for, say).
int lastError();
// The system's own words for an error code, in UTF-8; empty for 0.
std::string errorText(int code);

// What the system reports about the file a path names, symbolic links followed.
struct FileFacts {
    bool regular = false;        // a plain file, not a folder, device, pipe or socket
    std::uint64_t size = 0;      // in bytes
    std::uint64_t linkCount = 0; // how many names the file has
    bool ownedByUser = false;    // belongs to the user the editor runs as
    bool readOnly = false;       // the user may not write it by its mode (Windows: the read-only attribute)
};
// Nothing when the path names nothing or cannot be examined.
std::optional<FileFacts> fileFacts(const std::string &path);

// Which file a name leads to: the same identity is the same file, whatever
// its names (POSIX device and inode; Windows volume serial and file index).
// A file system may give a freed inode number to the next new file, so the
// file's birth time counts too where the system keeps one (0 where not).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    std::uint64_t born = 0;
    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

// The path absolute, with every symbolic link on the way and at its end
// resolved; nothing when it names nothing or cannot be resolved.
std::optional<std::string> resolvedPath(const std::string &path);

// An existing regular file opened for reading, or for reading and writing.
// A symbolic link in the last component is not followed, and a pipe or
// device is never waited on: a symbolic link there is Link, anything else
// but a regular file NotRegular, and nothing is read or written through it.
enum class OpenError { None, Missing, Link, NotRegular, Failed };
struct OpenedFile {
    int descriptor = -1;
    OpenError error = OpenError::Failed;
    FileIdentity identity;
    FileFacts facts;
};
OpenedFile openRegularFile(const std::string &path, bool forUpdate);

// What the path names now, its last component not followed: the identity
// of a regular file, or the reason there is none (Missing, Link, NotRegular,
// Failed when it cannot be examined).
struct FileAt {
    OpenError error = OpenError::Failed;
    FileIdentity identity;
};
FileAt regularFileAt(const std::string &path);

// Reads up to `size` bytes from `offset`; fewer at the end of the file.
// Nothing when the system reports an error.
std::optional<std::string> readAt(int descriptor, std::uint64_t offset, std::size_t size);

// NoSpace: the disk or the user's quota is full, so an overwrite of blocks
// the file already has may still succeed where a new file cannot.
enum class WriteError { None, NoSpace, Failed };
// Writes all of `size` bytes at `offset`, growing the file when it ends before.
WriteError writeAt(int descriptor, std::uint64_t offset, const void *data, std::size_t size);

// True when another program has the file open, false when none has, nothing
// when the system cannot tell (a file system without leases, a file of
// another owner). Valid only while this program has the file open nowhere.
std::optional<bool> openedElsewhere(const std::string &path);

// The whole content of a small file. Only a regular file is opened and read
// (symbolic links followed); a folder, pipe, device or socket is Unreadable
// and is never waited for. Missing when there is nothing at the path (no
// entry, or a folder on the way missing); a symbolic link that leads to
// nothing or round in a loop is Unreadable. At most `limit` + 1 bytes are
// read: a file that yields more than `limit` is TooLarge, whatever size the
// system reports for it (files of /proc report 0 and may never end).
struct SmallFile {
    enum class Outcome { Read, Missing, Unreadable, TooLarge };
    Outcome outcome = Outcome::Unreadable;
    std::string bytes; // when Read
};
SmallFile readSmallFile(const std::string &path, std::size_t limit);

enum class PathState { Present, Absent, Unknown };
// Present when the path names something; Absent when it names nothing (no
// such entry, or a folder on the way missing); Unknown when the system cannot
// tell, for example for a path longer than it allows or one it may not search.
PathState pathState(const std::string &path);

// Gives the owner write permission to the regular file the path names, its
// last component not followed, when that is the file `identity` names: on
// Windows the read-only attribute is cleared. Every other permission bit and
// attribute stays. False when the path leads elsewhere or the change fails.
bool makeOwnerWritable(const std::string &path, const FileIdentity &identity);

// Extended attributes, access control lists included where the system keeps
// them as such: name to value. Empty when the file has none or the file
// system keeps none; nothing when they cannot be read.
using Attributes = std::map<std::string, std::string>;
std::optional<Attributes> extendedAttributes(const std::string &path);
std::optional<Attributes> extendedAttributes(int descriptor);

// A new, empty, uniquely named file in the folder of `beside`, open for
// writing, with the permission bits of `beside` and, where the system allows,
// its group. descriptor is -1 when no such file can be created. Its name is
// "." + the name of `beside` + ".quorvane-" + six letters or digits, which
// no other file of the folder is expected to have.
struct TemporaryFile {
    int descriptor = -1;
    std::string path;
    FileIdentity identity;
};
TemporaryFile createTemporaryBeside(const std::string &beside);

// Removes the temporary files of `beside` that an editor ended in the middle
// of a save left behind: only regular files of this user with one name and
// the name pattern above. Returns how many were removed.
int removeStaleTemporaries(const std::string &beside);

// True when the two open files have the same owner and group.
bool sameOwnership(int descriptor, int other);

// Makes the file's data and size durable on disk. NoSpace where delayed
// allocation finds the disk full only now. A failure is final: the system
// may report a lost write once only, so a second sync proves nothing.
WriteError syncFile(int descriptor);

// Closes a descriptor; false when the system reports an error (the descriptor
// is gone either way).
bool closeFile(int descriptor);

// Renames `from` over `to` in one step: `to` is at every moment either the old
// or the new file. False, with both files as they were, when it fails.
bool replaceFile(const std::string &from, const std::string &to);

// Removes a file; false when it fails.
bool removeFile(const std::string &path);

// Makes the last rename in the folder holding `path` durable, where the file
// system supports that; false when the system reports a failure.
bool syncFolderOf(const std::string &path);

} // namespace platform
