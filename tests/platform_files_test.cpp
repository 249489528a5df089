// SPDX-License-Identifier: GPL-3.0-or-later
// The save path's system calls and the single-instance guard, as every
// system the editor is built for provides them.
#include "platform/files.h"
#include "platform/instance.h"
#include "deeptree.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#define write _write
#else
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace platform {
namespace {

std::string utf8(const fs::path &p)
{
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

std::string contents(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void put(const fs::path &p, const std::string &bytes)
{
    std::ofstream(p, std::ios::binary) << bytes;
}

// A fresh folder with a Japanese name, removed afterwards.
class Files : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path()
            / fs::path(u8"qv-files-\u30bb\u30fc\u30d6-" + std::u8string(reinterpret_cast<const char8_t *>(
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        std::error_code ignored;
        for (const auto &entry : fs::directory_iterator(dir, ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir, ignored);
    }
    fs::path dir;
};

TEST_F(Files, FactsAndStates)
{
    const fs::path file = dir / u8"\u30bb\u30fc\u30d6.srm";
    put(file, std::string(100, 'x'));
    const auto facts = fileFacts(utf8(file));
    ASSERT_TRUE(facts.has_value());
    EXPECT_TRUE(facts->regular);
    EXPECT_EQ(facts->size, 100u);
    EXPECT_EQ(facts->linkCount, 1u);
    EXPECT_TRUE(facts->ownedByUser);
    const auto folder = fileFacts(utf8(dir));
    ASSERT_TRUE(folder.has_value());
    EXPECT_FALSE(folder->regular);
    EXPECT_FALSE(fileFacts(utf8(dir / "missing.srm")).has_value());

    EXPECT_EQ(pathState(utf8(file)), PathState::Present);
    EXPECT_EQ(pathState(utf8(dir / "missing.srm")), PathState::Absent);
    EXPECT_EQ(pathState(utf8(dir / "missing" / "x.srm")), PathState::Absent);

    // Past the system's limits a path cannot be looked up at all: a name
    // longer than a folder entry, a path longer than POSIX's PATH_MAX and
    // Windows' 32767 units. A long path of short names is only missing.
    std::string deep = utf8(dir);
    for (int i = 0; i < 4700; ++i)
        deep += "/folder";
    EXPECT_EQ(pathState(utf8(dir / std::string(300, 'n'))), PathState::Unknown);
    EXPECT_EQ(pathState(deep), PathState::Unknown);
    EXPECT_EQ(pathState(deep.substr(0, utf8(dir).size() + 7 * 60)), PathState::Absent);
}

// A small file is read whole; what is no regular file is not read at all, and
// nothing is read past the limit, whatever size the file reports. Only a name
// with nothing behind it is missing: a link that leads nowhere is there.
TEST_F(Files, SmallFilesAreReadUpToTheirLimit)
{
    using O = SmallFile::Outcome;
    constexpr std::size_t limit = 100;
    put(dir / "short.txt", std::string(limit - 1, 's'));
    put(dir / "full.txt", std::string(limit, 'f'));
    put(dir / "over.txt", std::string(limit + 1, 'o'));
    put(dir / "empty.txt", "");
    fs::create_directory(dir / "folder.txt");
    // Links that lead nowhere: to a missing file, and to themselves. Windows
    // makes symbolic links only with a privilege or in developer mode.
    std::error_code noLink;
    fs::create_symlink(dir / "gone.txt", dir / "dangling.txt", noLink);
    const bool dangling = !noLink;
    fs::create_symlink(dir / "loop.txt", dir / "loop.txt", noLink);
    const bool loop = !noLink;
    bool pipe = false, endless = false, large = false;
    std::optional<std::string> named;
#ifndef _WIN32
    pipe = ::mkfifo(utf8(dir / "pipe.txt").c_str(), 0600) == 0;
    ASSERT_TRUE(pipe);
    // Files of /proc report a size of 0. pagemap yields eight bytes for every
    // page of the address space, in reads of whole entries only; maps holds
    // more than the limit.
    const auto linkTo = [&](const char *target, const char *name) {
        const int fd = ::open(target, O_RDONLY);
        char head[8];
        const bool readable = fd >= 0 && ::read(fd, head, sizeof head) == static_cast<ssize_t>(sizeof head);
        if (fd >= 0)
            ::close(fd);
        if (!readable)
            return false;
        fs::create_symlink(target, dir / name);
        return true;
    };
    endless = linkTo("/proc/self/pagemap", "endless.txt");
    large = linkTo("/proc/self/maps", "large.txt");
    // Reports 0 and holds the program's name, a line: read whole all the same.
    std::string name;
    if (std::ifstream comm("/proc/self/comm"); std::getline(comm, name) && linkTo("/proc/self/comm", "named.txt"))
        named = name + '\n';
#endif
    const struct {
        const char *name;
        bool present;
        O outcome;
        std::string bytes;
    } cases[] = {
        {"short.txt", true, O::Read, std::string(limit - 1, 's')},
        {"full.txt", true, O::Read, std::string(limit, 'f')},
        {"over.txt", true, O::TooLarge, {}},
        {"empty.txt", true, O::Read, {}},
        {"folder.txt", true, O::Unreadable, {}},
        {"missing.txt", true, O::Missing, {}},
        {"missing/x.txt", true, O::Missing, {}},
        {"dangling.txt", dangling, O::Unreadable, {}},
        {"loop.txt", loop, O::Unreadable, {}},
        {"pipe.txt", pipe, O::Unreadable, {}},
        {"endless.txt", endless, O::Unreadable, {}},
        {"large.txt", large, O::TooLarge, {}},
        {"named.txt", named.has_value(), O::Read, named.value_or(std::string())},
    };
    for (const auto &c : cases) {
        if (!c.present)
            continue;
        const SmallFile file = readSmallFile(utf8(dir / c.name), limit);
        EXPECT_EQ(file.outcome, c.outcome) << c.name;
        EXPECT_EQ(file.bytes, c.bytes) << c.name;
    }
}

#ifdef _WIN32
constexpr int kNoSuchFile = ERROR_FILE_NOT_FOUND;
#else
constexpr int kNoSuchFile = ENOENT;
#endif

// Write-protects a new file as chmod a-w does (on Windows: the read-only attribute).
// The file a path names, anchored for the test's lifetime.
struct Anchored {
    explicit Anchored(const fs::path &p)
    {
        OpenedFile opened = openRegularFile(utf8(p), false);
        anchor = anchorFile(opened);
    }
    ~Anchored() { releaseAnchor(anchor); }
    Anchored(const Anchored &) = delete;
    Anchored &operator=(const Anchored &) = delete;
    FileAnchor anchor;
};

void putReadOnly(const fs::path &p, const std::string &bytes)
{
    put(p, bytes);
    fs::permissions(p, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

bool readOnly(const fs::path &p)
{
    const auto facts = fileFacts(utf8(p));
    return facts && facts->readOnly;
}

TEST_F(Files, OnlyTheNamedFileIsMadeWritableAndOnlyForItsOwner)
{
    const fs::path file = dir / "locked.srm";
    putReadOnly(file, "x");
    ASSERT_TRUE(readOnly(file));
    const Anchored at(file);
    EXPECT_TRUE(makeOwnerWritable(utf8(file), at.anchor));
    EXPECT_FALSE(readOnly(file));
#ifndef _WIN32 // Windows keeps one read-only attribute
    EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_write | fs::perms::others_write), fs::perms::none);
#endif
    EXPECT_TRUE(std::ofstream(file, std::ios::binary | std::ios::app).good());
    EXPECT_TRUE(makeOwnerWritable(utf8(file), at.anchor)); // already writable: nothing to do

    // Another file at the name is left alone, and so is what a link there leads to.
    const fs::path other = dir / "other.srm";
    putReadOnly(other, "y");
    EXPECT_FALSE(makeOwnerWritable(utf8(other), at.anchor));
    EXPECT_EQ(lastError(), 0);
    EXPECT_TRUE(readOnly(other));
#ifndef _WIN32 // symbolic links need rights of their own on Windows
    const Anchored otherAt(other);
    fs::create_symlink(other, dir / "link.srm");
    EXPECT_FALSE(makeOwnerWritable(utf8(dir / "link.srm"), otherAt.anchor));
    EXPECT_TRUE(readOnly(other));
#endif
    EXPECT_FALSE(makeOwnerWritable(utf8(dir), at.anchor));
    EXPECT_FALSE(makeOwnerWritable(utf8(dir / "missing.srm"), at.anchor));
    EXPECT_EQ(lastError(), kNoSuchFile);
}

TEST_F(Files, FailuresLeaveTheSystemsCause)
{
    const std::string missing = utf8(dir / "missing.srm");
    EXPECT_EQ(openRegularFile(missing, false).error, OpenError::Missing);
    EXPECT_EQ(lastError(), kNoSuchFile);
    EXPECT_FALSE(resolvedPath(missing).has_value());
    EXPECT_EQ(lastError(), kNoSuchFile);
    EXPECT_FALSE(errorText(kNoSuchFile).empty());
    EXPECT_NE(errorText(kNoSuchFile), errorText(kNoSuchFile + 1));
    EXPECT_EQ(errorText(0), "");
    // A folder is no file of the kind asked for: the system reported nothing.
    EXPECT_EQ(openRegularFile(utf8(dir), false).error, OpenError::NotRegular);
    EXPECT_EQ(lastError(), 0);
}

#ifdef _WIN32
// Wine differs from Windows in places.
bool underWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

TEST_F(Files, MakingWritableClearsOnlyTheReadOnlyAttribute)
{
    // Hidden and system stay. A file that had read-only alone is given
    // "normal", since no attributes at all would mean "leave them".
    const fs::path marked = dir / "marked.srm", plain = dir / "plain.srm";
    put(marked, "x");
    put(plain, "x");
    const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    ASSERT_TRUE(SetFileAttributesW(marked.c_str(), kept | FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(SetFileAttributesW(plain.c_str(), FILE_ATTRIBUTE_READONLY));
    for (const fs::path &file : {marked, plain}) {
        const Anchored at(file);
        EXPECT_TRUE(makeOwnerWritable(utf8(file), at.anchor));
        EXPECT_EQ(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    }
    EXPECT_EQ(GetFileAttributesW(marked.c_str()) & kept, kept);
}
#endif

TEST_F(Files, TemporaryBesideThenReplace)
{
    const fs::path target = dir / u8"\u30bb\u30fc\u30d6.srm";
    put(target, "old contents");
    const TemporaryFile temp = createTemporaryBeside(utf8(target));
    ASSERT_GE(temp.descriptor, 0);
    const fs::path made = fs::u8path(temp.path);
    EXPECT_EQ(made.parent_path(), target.parent_path());
    EXPECT_NE(made.filename(), target.filename());
    const std::string fresh = "new contents";
    ASSERT_EQ(write(temp.descriptor, fresh.data(), static_cast<unsigned>(fresh.size())), static_cast<int>(fresh.size()));
    EXPECT_EQ(syncFile(temp.descriptor), WriteError::None);
    const OpenedFile original = openRegularFile(utf8(target), false);
    ASSERT_EQ(original.error, OpenError::None);
    EXPECT_TRUE(sameOwnership(temp.descriptor, original.descriptor));
    EXPECT_FALSE(original.identity == temp.identity);
    EXPECT_TRUE(closeFile(original.descriptor));
    const auto attributes = extendedAttributes(temp.descriptor);
    EXPECT_TRUE(attributes.has_value());
    EXPECT_TRUE(closeFile(temp.descriptor));
    EXPECT_EQ(contents(target), "old contents") << "nothing replaced before the rename";

    EXPECT_TRUE(replaceFile(temp.path, utf8(target)));
    EXPECT_EQ(contents(target), fresh);
    EXPECT_FALSE(fs::exists(made));
    EXPECT_TRUE(syncFolderOf(utf8(target)));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    // No temporary file beside a file that is not there.
    EXPECT_LT(createTemporaryBeside(utf8(dir / "missing.srm")).descriptor, 0);
}

TEST_F(Files, OpenRegularFileTellsWhatIsThere)
{
    const fs::path file = dir / u8"\u30bb\u30fc\u30d6.srm";
    put(file, "0123456789");
    const OpenedFile opened = openRegularFile(utf8(file), true);
    ASSERT_EQ(opened.error, OpenError::None);
    EXPECT_EQ(opened.facts.size, 10u);
    const FileAt at = regularFileAt(utf8(file));
    EXPECT_EQ(at.error, OpenError::None);
    EXPECT_TRUE(at.identity == opened.identity);

    // Reads stop at the end; a write past the end grows the file.
    EXPECT_EQ(readAt(opened.descriptor, 8, 5), std::optional<std::string>("89"));
    EXPECT_EQ(writeAt(opened.descriptor, 12, "ab", 2), WriteError::None);
    EXPECT_EQ(readAt(opened.descriptor, 0, 20), std::optional<std::string>(std::string("0123456789\0\0ab", 14)));
    EXPECT_TRUE(closeFile(opened.descriptor));

    // A file made anew under the name is another file than the anchored one,
    // even where the file system hands out freed inode numbers: an anchored
    // file's number is not freed.
    {
        const Anchored loaded(file);
        fs::remove(file);
        put(file, "0123456789");
        const auto anchored = identityOf(loaded.anchor);
        ASSERT_TRUE(anchored.has_value());
#ifdef _WIN32
        // Wine's file indexes are the host's inode numbers, which come back.
        const bool numbersComeBack = underWine();
#else
        const bool numbersComeBack = false;
#endif
        if (!numbersComeBack) {
            EXPECT_FALSE(regularFileAt(utf8(file)).identity == *anchored);
        }
    }

    EXPECT_EQ(openRegularFile(utf8(dir / "missing.srm"), false).error, OpenError::Missing);
    EXPECT_EQ(regularFileAt(utf8(dir / "missing.srm")).error, OpenError::Missing);
    EXPECT_EQ(openRegularFile(utf8(dir), false).error, OpenError::NotRegular);
    EXPECT_EQ(regularFileAt(utf8(dir)).error, OpenError::NotRegular);
#ifndef _WIN32
    const fs::path link = dir / "link.srm";
    fs::create_symlink(file, link);
    EXPECT_EQ(openRegularFile(utf8(link), true).error, OpenError::Link);
    EXPECT_EQ(regularFileAt(utf8(link)).error, OpenError::Link);
    EXPECT_EQ(resolvedPath(utf8(link)), std::optional<std::string>(utf8(fs::canonical(file))));
    // A pipe with no writer is refused at once, not waited on.
    const fs::path fifo = dir / "pipe.srm";
    ASSERT_EQ(::mkfifo(utf8(fifo).c_str(), 0600), 0);
    EXPECT_EQ(openRegularFile(utf8(fifo), false).error, OpenError::NotRegular);
    EXPECT_EQ(regularFileAt(utf8(fifo)).error, OpenError::NotRegular);
#endif
}

TEST_F(Files, WriteLeaseTellsOfOtherOpeners)
{
    const fs::path file = dir / "held.srm";
    put(file, "x");
    const Anchored loaded(file);
    const Sharing alone = takeWriteLease(loaded.anchor, utf8(file));
    releaseWriteLease(loaded.anchor);
    if (alone == Sharing::CannotTell || alone == Sharing::CannotTellRemote)
        GTEST_SKIP() << "this system or file system cannot tell";
    EXPECT_EQ(alone, Sharing::Alone);
    {
        std::ifstream holder(file, std::ios::binary);
        ASSERT_TRUE(holder.is_open());
        EXPECT_EQ(takeWriteLease(loaded.anchor, utf8(file)), Sharing::OpenElsewhere);
        releaseWriteLease(loaded.anchor);
    }
    EXPECT_EQ(takeWriteLease(loaded.anchor, utf8(file)), Sharing::Alone);
    EXPECT_FALSE(writeLeaseBroken());
#ifndef _WIN32
    // A program that opens the file while the lease is held is told of and
    // let in at once, long before the system's own break time (45 s).
    const auto start = std::chrono::steady_clock::now();
    std::thread opener([&] { std::ofstream(file, std::ios::binary | std::ios::app) << "y"; });
    opener.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(writeLeaseBroken());
    EXPECT_EQ(contents(file), "xy");
#endif
    releaseWriteLease(loaded.anchor);
}

#ifndef _WIN32
// What a save meets on files it may or may not write.
TEST_F(Files, WriteAccessTellsWhatTheSaveMeets)
{
    const fs::path plain = dir / "plain.srm", locked = dir / "locked.srm";
    put(plain, "x");
    putReadOnly(locked, "x");
    EXPECT_EQ(writeAccess(utf8(plain), *fileFacts(utf8(plain))), WriteAccess::Writable);
    EXPECT_EQ(writeAccess(utf8(locked), *fileFacts(utf8(locked))), WriteAccess::ReadOnly);
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's file, an unchangeable file and a read-only mount need root";
    // Another user (nobody) meets a file of root's, mode 0644.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(100);
        const auto facts = fileFacts(utf8(plain));
        ::_exit(facts ? static_cast<int>(writeAccess(utf8(plain), *facts)) : 101);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(WriteAccess::Denied));

    const int fd = ::open(utf8(plain).c_str(), O_RDONLY);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        int immutable = flags | FS_IMMUTABLE_FL;
        if (::ioctl(fd, FS_IOC_SETFLAGS, &immutable) == 0) {
            EXPECT_EQ(writeAccess(utf8(plain), *fileFacts(utf8(plain))), WriteAccess::Locked);
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
    }
    if (fd >= 0)
        ::close(fd);

    const fs::path view = dir / "read-only view";
    fs::create_directory(view);
    if (::mount(utf8(dir).c_str(), utf8(view).c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "this machine cannot mount";
    if (::mount(nullptr, utf8(view).c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0) {
        const fs::path there = view / "plain.srm";
        EXPECT_EQ(writeAccess(utf8(there), *fileFacts(utf8(there))), WriteAccess::ReadOnlyMedium);
        // The owner's permission could be given on a writable medium; not here.
        const fs::path lockedThere = view / "locked.srm";
        EXPECT_EQ(writeAccess(utf8(lockedThere), *fileFacts(utf8(lockedThere))), WriteAccess::ReadOnlyMedium);
    }
    ::umount2(utf8(view).c_str(), MNT_DETACH);
}

TEST_F(Files, ExchangeLeavesTheReplacedFileAtTheOtherName)
{
    const fs::path a = dir / "a", b = dir / "b";
    put(a, "new");
    put(b, "old");
    const ExchangeResult result = exchangeFiles(utf8(a), utf8(b));
    if (result == ExchangeResult::Unsupported)
        GTEST_SKIP() << "this file system cannot exchange names";
    ASSERT_EQ(result, ExchangeResult::Exchanged);
    EXPECT_EQ(contents(b), "new");
    EXPECT_EQ(contents(a), "old");
    EXPECT_EQ(exchangeFiles(utf8(dir / "missing"), utf8(b)), ExchangeResult::Failed);
    EXPECT_EQ(contents(b), "new");
}
#endif

TEST_F(Files, OnlyTheEditorsOwnTemporariesOfTheFileAreStale)
{
    const fs::path target = dir / "save.srm";
    put(target, "save");
    TemporaryFile made = createTemporaryBeside(utf8(target));
    ASSERT_GE(made.descriptor, 0);
    EXPECT_TRUE(closeFile(made.descriptor));
    const std::string stale = ".save.srm.quorvane-tmp-0123456789abcdef";
    put(dir / stale, "left by a crash");
    const std::vector<std::string> kept = {
        ".save.srm.quorvane-backup",                 // the player's own
        ".save.srm.quorvane-a1B2c3",                 // six letters: anyone may type that
        ".save.srm.quorvane-tmp-0123456789abcde",    // fifteen digits
        ".save.srm.quorvane-tmp-0123456789abcdef0",  // seventeen
#ifndef _WIN32 // Windows names differ not by case
        ".save.srm.quorvane-tmp-0123456789ABCDEF",   // not as the editor makes them
#endif
        ".other.srm.quorvane-tmp-0123456789abcdef",  // another file's
        "save.srm.quorvane-tmp-0123456789abcdef",    // not hidden
    };
    for (const std::string &name : kept)
        put(dir / name, "other");
    // Larger than any save: not a copy of one.
    const std::string large = ".save.srm.quorvane-tmp-fedcba9876543210";
    put(dir / large, std::string(16385, 'x'));
    fs::create_directory(dir / ".save.srm.quorvane-tmp-aaaaaaaaaaaaaaaa");
    {
        // Only beside the loaded file: another file at the name confirms no folder.
        const fs::path other = dir / "other.srm";
        put(other, "other");
        const Anchored elsewhere(other);
        EXPECT_EQ(removeStaleTemporaries(utf8(target), elsewhere.anchor), 0);
        EXPECT_TRUE(fs::exists(dir / stale));
        fs::remove(other);
    }
    const Anchored loaded(target);
    EXPECT_EQ(removeStaleTemporaries(utf8(target), loaded.anchor), 2);
    EXPECT_FALSE(fs::exists(fs::u8path(made.path)));
    EXPECT_FALSE(fs::exists(dir / stale));
    for (const std::string &name : kept)
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_TRUE(fs::exists(dir / large));
    EXPECT_TRUE(fs::exists(dir / ".save.srm.quorvane-tmp-aaaaaaaaaaaaaaaa"));
    EXPECT_EQ(contents(target), "save");
}

#ifndef _WIN32 // symbolic links need rights of their own on Windows
// The folder swapped for a link to another folder after the load: nothing
// there is the editor's to remove.
TEST_F(Files, SwappedFolderKeepsItsFiles)
{
    const fs::path folder = dir / "saves", elsewhere = dir / "elsewhere";
    fs::create_directories(folder);
    fs::create_directories(elsewhere);
    put(folder / "s.srm", "loaded");
    put(elsewhere / "s.srm", "another");
    const std::string name = ".s.srm.quorvane-tmp-0123456789abcdef";
    put(elsewhere / name, "the player's");
    const Anchored loaded(folder / "s.srm");
    fs::rename(folder, dir / "moved");
    fs::create_directory_symlink(elsewhere, folder);
    EXPECT_EQ(removeStaleTemporaries(utf8(folder / "s.srm"), loaded.anchor), 0);
    EXPECT_EQ(contents(elsewhere / name), "the player's");
}
#endif

TEST_F(Files, FailedReplaceLeavesBothFiles)
{
    const fs::path target = dir / "target.srm";
    put(target, "kept");
    EXPECT_FALSE(replaceFile(utf8(dir / "missing.tmp"), utf8(target)));
    EXPECT_EQ(contents(target), "kept");

    const fs::path source = dir / "source.tmp";
    put(source, "new");
    EXPECT_FALSE(replaceFile(utf8(source), utf8(dir / "missing" / "target.srm")));
    EXPECT_EQ(contents(source), "new");

    EXPECT_TRUE(removeFile(utf8(source)));
    EXPECT_FALSE(fs::exists(source));
    EXPECT_FALSE(removeFile(utf8(source)));
}

TEST_F(Files, PathsPastTheOldWindowsLimit)
{
    // A save in a folder deeper than plain Windows calls reach is loaded,
    // so it must be saved as well.
    DeepTree deep(dir);
    const fs::path file = deep.file("save.srm");
    put(file, "old");
    ASSERT_EQ(contents(file), "old");

    EXPECT_EQ(pathState(utf8(file)), PathState::Present);
    const auto facts = fileFacts(utf8(file));
    ASSERT_TRUE(facts.has_value());
    EXPECT_EQ(facts->size, 3u);
    {
        const Anchored loaded(file);
        EXPECT_TRUE(makeOwnerWritable(utf8(file), loaded.anchor));
    }
    const TemporaryFile temp = createTemporaryBeside(utf8(file));
    ASSERT_GE(temp.descriptor, 0);
    ASSERT_EQ(write(temp.descriptor, "new", 3), 3);
    EXPECT_EQ(syncFile(temp.descriptor), WriteError::None);
    EXPECT_TRUE(closeFile(temp.descriptor));
    EXPECT_TRUE(replaceFile(temp.path, utf8(file)));
    EXPECT_EQ(contents(file), "new");
    EXPECT_TRUE(removeFile(utf8(file)));
    EXPECT_EQ(pathState(utf8(file)), PathState::Absent);
}

TEST(InstanceGuard, OneHolderAtATime)
{
    // A name of its own, so that a running editor does not count.
    const std::string name = "QuorvaneGuardTest" + std::to_string(std::random_device()());
#ifndef _WIN32
    // And a runtime folder of its own, so that the lock files go with the test.
    std::string runtime = (fs::temp_directory_path() / "qv-guard-XXXXXX").string();
    ASSERT_NE(::mkdtemp(runtime.data()), nullptr);
    const char *had = std::getenv("XDG_RUNTIME_DIR");
    const std::optional<std::string> before = had ? std::optional<std::string>(had) : std::nullopt;
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    struct Restore {
        std::string runtime;
        std::optional<std::string> before;
        ~Restore()
        {
            if (before)
                ::setenv("XDG_RUNTIME_DIR", before->c_str(), 1);
            else
                ::unsetenv("XDG_RUNTIME_DIR");
            std::error_code ignored;
            fs::remove_all(runtime, ignored);
        }
    } restore{runtime, before};
#endif
    {
        SingleInstanceGuard first(name);
        ASSERT_EQ(first.state(), SingleInstanceGuard::State::Acquired) << first.problem();
        SingleInstanceGuard second(name);
        EXPECT_EQ(second.state(), SingleInstanceGuard::State::HeldElsewhere);
        SingleInstanceGuard other(name + "Other");
        EXPECT_EQ(other.state(), SingleInstanceGuard::State::Acquired) << other.problem();
    }
    SingleInstanceGuard afterwards(name);
    EXPECT_EQ(afterwards.state(), SingleInstanceGuard::State::Acquired) << afterwards.problem();
}

} // namespace
} // namespace platform
