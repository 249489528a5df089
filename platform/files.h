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

// What the system reports about the file a path names, symbolic links followed.
struct FileFacts {
    bool regular = false;        // a plain file, not a folder, device, pipe or socket
    std::uint64_t size = 0;      // in bytes
    std::uint64_t linkCount = 0; // how many names the file has
    bool ownedByUser = false;    // belongs to the user the editor runs as
};
// Nothing when the path names nothing or cannot be examined.
std::optional<FileFacts> fileFacts(const std::string &path);

// The whole content of a small file. Only a regular file is opened and read
// (symbolic links followed); a folder, pipe, device or socket is Unreadable
// and is never waited for. At most `limit` + 1 bytes are read: a file that
// yields more than `limit` is TooLarge, whatever size the system reports for
// it (files of /proc report 0 and may never end).
struct SmallFile {
    enum class Outcome { Read, Unreadable, TooLarge };
    Outcome outcome = Outcome::Unreadable;
    std::string bytes; // when Read
};
SmallFile readSmallFile(const std::string &path, std::size_t limit);

enum class PathState { Present, Absent, Unknown };
// Present when the path names something; Absent when it names nothing (no
// such entry, or a folder on the way missing); Unknown when the system cannot
// tell, for example for a path longer than it allows or one it may not search.
PathState pathState(const std::string &path);

// Gives the owner write permission when the path names a regular file; other
// permission bits stay. False when it is not a regular file or the change fails.
bool makeOwnerWritable(const std::string &path);

// Extended attributes, access control lists included where the system keeps
// them as such: name to value. Empty when the file has none or the file
// system keeps none; nothing when they cannot be read.
using Attributes = std::map<std::string, std::string>;
std::optional<Attributes> extendedAttributes(const std::string &path);
std::optional<Attributes> extendedAttributes(int descriptor);

// A new, empty, uniquely named file in the folder of `beside`, open for
// writing, with the permission bits of `beside` and, where the system allows,
// its group. descriptor is -1 when no such file can be created.
struct TemporaryFile {
    int descriptor = -1;
    std::string path;
};
TemporaryFile createTemporaryBeside(const std::string &beside);

// True when the open file and the file at `path` have the same owner and group.
bool sameOwnership(int descriptor, const std::string &path);

// Makes the file's data and size durable on disk; false when the system
// reports that it could not.
bool syncFile(int descriptor);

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
