// SPDX-License-Identifier: GPL-3.0-or-later
// System calls of the save path. Paths are in the system's own encoding
// (UTF-8 on POSIX systems). A "descriptor" is the C runtime's file descriptor
// of an open file, as QFileDevice::handle() returns it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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

// Which file a name leads to (POSIX device and inode; Windows volume serial
// and file index). Two identities read at the same moment are the same file.
// Over time a number alone proves nothing: a file system may give a freed
// inode number to the next new file, and many keep no birth time to tell the
// two apart. A FileAnchor makes the comparison sound.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

// The path absolute, with every symbolic link on the way and at its end
// resolved; nothing when it names nothing or cannot be resolved.
std::optional<std::string> resolvedPath(const std::string &path);

// An existing regular file opened for reading, or for reading and writing.
// A symbolic link in the last component is not followed, and a pipe or
// device is never waited on: a symbolic link there is Link, anything else
// but a regular file NotRegular, and nothing is read or written through it.
// Denied: the file is there but may not be opened so (no permission, a
// read-only medium, a file marked unchangeable).
enum class OpenError { None, Missing, Link, NotRegular, Denied, Failed };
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

// The loaded file, kept from load to save so that a later look at its name
// can tell whether the name still leads to it. On POSIX systems the file
// stays open for reading: while it is open its inode cannot be freed, so no
// other file can be given its number, whether or not the file system keeps
// birth times. On Windows only the identity is kept: a held handle would make
// an emulator that opens the save sharing nothing fail. NTFS file indexes
// carry a sequence number, so a new file never gets an old one's; FAT and
// exFAT number a file by where its folder entry lies, and a file deleted and
// made anew in the same place may carry the old number.
struct FileAnchor {
    int descriptor = -1;   // POSIX: the file, open for reading
    FileIdentity identity; // Windows: the identity at the time it was anchored
};
// Anchors an opened file. POSIX: the anchor takes the descriptor over;
// Windows: the descriptor is closed. `opened.descriptor` is -1 afterwards.
FileAnchor anchorFile(OpenedFile &opened);
void releaseAnchor(FileAnchor &anchor);
// The anchored file's identity as it is now; nothing when it cannot be examined.
std::optional<FileIdentity> identityOf(const FileAnchor &anchor);
struct TemporaryFile; // below
// The anchor a temporary file will have once it replaces the loaded one,
// taken while its writing descriptor is still open. POSIX: the temporary
// opened for reading, checked to be that file; Windows: its identity.
// Nothing when it cannot be had.
std::optional<FileAnchor> anchorTemporary(const TemporaryFile &temp);
// Brings that anchor up to date once the temporary is at `target`'s name:
// on Windows the replacement may take over parts of the replaced file's
// identity. Nothing changes on POSIX.
void anchorReplaced(FileAnchor &anchor, const std::string &target);
// A descriptor for reading the anchored file, closed by the caller. POSIX:
// the anchor's own open file, duplicated, so that no new open breaks the
// anchor's lease. Windows: the name opened anew, whose identity the caller
// checks against the anchor's.
OpenedFile readerOf(const FileAnchor &anchor, const std::string &path);

// Whether another program has the anchored file open.
enum class Sharing {
    Alone,         // no other program has it open
    OpenElsewhere, // another program has it open
    CannotTell,    // the system cannot tell (no leases here, a file of another owner)
    CannotTellRemote, // a FUSE or network file system: programs on its far side are never seen
};
// Linux: takes a write lease on the anchor, which must be the only
// descriptor of the file this program has open. While it is held the system
// tells the editor when another program opens the file: the lease is then let
// go at once, so that program does not wait, and writeLeaseBroken() turns
// true. Alone means the lease is held until releaseWriteLease. Windows: an
// open that shares nothing tells whether another handle is open at that
// moment; nothing is held and nothing is told later.
Sharing takeWriteLease(const FileAnchor &anchor, const std::string &path);
// True when another program opened the file since the lease was taken.
bool writeLeaseBroken();
void releaseWriteLease(const FileAnchor &anchor);

// Whether this user may write the file the path names (the name checked to
// lead to the loaded file just before).
enum class WriteAccess {
    Writable,
    ReadOnly,       // its mode (Windows: its read-only attribute) forbids it, and the owner may change that
    Denied,         // no permission, and the editor cannot give it (another user's file)
    ReadOnlyMedium, // a read-only mount or a write-protected medium
    Locked,         // marked unchangeable (Linux: immutable or append-only)
};
WriteAccess writeAccess(const std::string &path, const FileFacts &facts);

// Renames `from` over `to` so that `to` is at every moment either file and the
// replaced file stays at `from`. Unsupported where the file system cannot
// exchange two names in one step (Windows, FAT, many network file systems).
enum class ExchangeResult { Exchanged, Unsupported, Failed };
ExchangeResult exchangeFiles(const std::string &from, const std::string &to);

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
// The part of readSmallFile that is the same on every system (files.cpp),
// once the system has opened the regular file: its whole content, read
// through `readSome`, the system's read call (up to `room` bytes into
// `into`; how many it read, 0 at the end of the file, -1 on an error, which
// makes the file Unreadable). TooLarge when the size the system states,
// `statedSize`, or what the reads yield is more than `limit`.
using ReadSome = std::function<std::ptrdiff_t(char *into, std::size_t room)>;
SmallFile readOpenedSmallFile(std::uint64_t statedSize, std::size_t limit, const ReadSome &readSome);

enum class PathState { Present, Absent, Unknown };
// Present when the path names something; Absent when it names nothing (no
// such entry, or a folder on the way missing); Unknown when the system cannot
// tell, for example for a path longer than it allows or one it may not search.
PathState pathState(const std::string &path);

// Gives the owner write permission to the regular file the path names, its
// last component not followed, when that is the anchored file: on Windows the
// read-only attribute is cleared. Every other permission bit and attribute
// stays. False when the path leads elsewhere or the change fails.
bool makeOwnerWritable(const std::string &path, const FileAnchor &anchor);

// Extended attributes, access control lists included where the system keeps
// them as such: name to value. Empty when the file has none or the file
// system keeps none; nothing when they cannot be read.
using Attributes = std::map<std::string, std::string>;
std::optional<Attributes> extendedAttributes(const std::string &path);
std::optional<Attributes> extendedAttributes(int descriptor);

// A new, empty, uniquely named file in the folder of `beside`, open for
// writing, with the permission bits of `beside` and, where the system allows,
// its group. descriptor is -1 when no such file can be created. Its name is
// "." + the name of `beside` + ".quorvane-tmp-" + sixteen random lowercase
// hexadecimal digits: a name no player types.
struct TemporaryFile {
    int descriptor = -1;
    std::string path;
    FileIdentity identity;
};
TemporaryFile createTemporaryBeside(const std::string &beside);

// Removes the temporary files of `beside` that an editor ended in the middle
// of a save left behind, once the folder is confirmed to hold the anchored
// file under the name of `beside`: only regular files of this user with one
// name, at most 16384 bytes, named by the pattern above. Returns how many were
// removed; none when the folder cannot be confirmed.
int removeStaleTemporaries(const std::string &beside, const FileAnchor &anchor);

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
