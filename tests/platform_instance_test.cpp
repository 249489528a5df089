// SPDX-License-Identifier: GPL-3.0-or-later
// The single-instance guard. POSIX: among hostile folders wherever the
// lock cannot be kept, the guard goes on to the next folder only this user
// controls, and of two guards, in one process or two, one is refused. On
// both systems a refused copy's request to come to the front reaches the
// holder once.
#include "platform/instance.h"

#include <gtest/gtest.h>

#include <string>
#ifdef _WIN32
#include <random>
#else
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <poll.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using State = SingleInstanceGuard::State;

#ifdef _WIN32

// The request goes through the session's event: set by the refused copy,
// taken once by the holder.
TEST(Guard, ARefusedCopyAsksTheHolderToComeToTheFront)
{
    // A name of its own, so that a running editor does not count.
    const std::string name = "QuorvaneRaiseTest" + std::to_string(std::random_device()());
    SingleInstanceGuard first(name);
    ASSERT_EQ(first.state(), State::Acquired) << first.problem();
    ASSERT_NE(first.raiseRequestEvent(), nullptr);
    EXPECT_FALSE(first.takeRaiseRequest());
    EXPECT_FALSE(first.askToRaise()); // only a refused copy asks
    {
        SingleInstanceGuard second(name);
        ASSERT_EQ(second.state(), State::HeldElsewhere);
        EXPECT_TRUE(second.askToRaise());
        EXPECT_TRUE(second.askToRaise()); // asked twice before the holder looks: taken once
    }
    EXPECT_TRUE(first.takeRaiseRequest());
    EXPECT_FALSE(first.takeRaiseRequest());
    SingleInstanceGuard third(name);
    ASSERT_EQ(third.state(), State::HeldElsewhere);
    EXPECT_TRUE(third.askToRaise());
    EXPECT_TRUE(first.takeRaiseRequest());
}

#else

namespace fs = std::filesystem;

constexpr char kName[] = "Quorvane";
constexpr uid_t kNobody = 65534;

// The places the guard is expected at, relative to the fixture's folder.
constexpr char kRuntimeLock[] = "runtime/quorvane";
constexpr char kStateLock[] = "home/.local/state/quorvane";
constexpr char kCacheLock[] = "home/.cache/quorvane";

void set(const char *name, const fs::path &value) { ::setenv(name, value.c_str(), 1); }

void foreign(const fs::path &path) { ASSERT_EQ(::lchown(path.c_str(), kNobody, kNobody), 0) << path; }

void put(const fs::path &path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0) << path;
    ::close(fd);
}

void folder(const fs::path &path, mode_t mode)
{
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0) << path;
    ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
}

// A folder of its own for each test: home/, runtime/ and tmp/ in it, and the
// environment pointed there.
class Guard : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "qv-guard-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        folder(root / "home", 0700);
        folder(root / "runtime", 0700);
        folder(root / "tmp", 01777);
        folder(root / "elsewhere", 0700);
        for (const char *name : {"XDG_RUNTIME_DIR", "XDG_STATE_HOME", "XDG_CACHE_HOME", "HOME", "TMPDIR"})
            if (const char *value = std::getenv(name))
                saved[name] = value;
        ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
        ASSERT_EQ(::chdir(root.c_str()), 0); // where a relative path would lead
        set("HOME", root / "home");
        set("XDG_RUNTIME_DIR", root / "runtime");
        set("TMPDIR", root / "tmp");
        ::unsetenv("XDG_STATE_HOME");
        ::unsetenv("XDG_CACHE_HOME");
        ::alarm(60); // a guard that waits on a pipe ends the test instead of hanging it
    }
    void TearDown() override
    {
        ::alarm(0);
        for (const char *name : {"XDG_RUNTIME_DIR", "XDG_STATE_HOME", "XDG_CACHE_HOME", "HOME", "TMPDIR"}) {
            if (const auto it = saved.find(name); it != saved.end())
                ::setenv(name, it->second.c_str(), 1);
            else
                ::unsetenv(name);
        }
        EXPECT_EQ(::chdir(cwd), 0);
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // Every name under the fixture's folder, links not followed.
    std::set<std::string> tree() const
    {
        std::set<std::string> names;
        for (const auto &entry : fs::recursive_directory_iterator(root))
            names.insert(fs::relative(entry.path(), root).string());
        return names;
    }

    fs::path root;
    std::map<std::string, std::string> saved;
    char cwd[4096] = {};
};

// The state a guard of a new process comes to while this one runs.
State stateInAnotherProcess()
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        const SingleInstanceGuard guard(kName);
        ::_exit(int(guard.state()));
    }
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status));
    return State(WEXITSTATUS(status));
}

// Whether `path` is a file whose lock another open of it cannot take.
bool locked(const fs::path &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool refused = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return refused;
}

struct Hostile {
    const char *name;
    void (*prepare)(const fs::path &root);
    const char *lockFolder; // where the guard must end up
    bool needsRoot;         // another user's file can only be made by root
};

void PrintTo(const Hostile &h, std::ostream *os) { *os << h.name; }

const Hostile kHostile[] = {
    {"sound", [](const fs::path &) {}, kRuntimeLock, false},
    // The runtime folder named by XDG_RUNTIME_DIR cannot be used.
    // A runtime folder in a sticky shared folder such as /tmp, where no other
    // user can remove it; a missing one is made, as the window toolkit makes
    // it anyway.
    {"runtimeInAStickyFolder",
     [](const fs::path &root) {
         folder(root / "tmp/run", 0700);
         set("XDG_RUNTIME_DIR", root / "tmp/run");
     },
     "tmp/run/quorvane", false},
    {"runtimeMissing", [](const fs::path &root) { set("XDG_RUNTIME_DIR", root / "gone"); }, "gone/quorvane", false},
    {"runtimeMissingInAStickyFolder", [](const fs::path &root) { set("XDG_RUNTIME_DIR", root / "tmp/gone"); },
     "tmp/gone/quorvane", false},
    // Where others could remove or rename the runtime folder, it is not used.
    {"runtimeInAFolderOpenToOthers",
     [](const fs::path &root) {
         folder(root / "shared", 0777);
         folder(root / "shared/run", 0700);
         set("XDG_RUNTIME_DIR", root / "shared/run");
     },
     kStateLock, false},
    {"runtimeMissingInAFolderOpenToOthers",
     [](const fs::path &root) {
         folder(root / "shared", 0777);
         set("XDG_RUNTIME_DIR", root / "shared/gone");
     },
     kStateLock, false},
    {"runtimeInAFolderOfAnotherUser",
     [](const fs::path &root) {
         folder(root / "theirs", 0755);
         folder(root / "theirs/run", 0700);
         foreign(root / "theirs");
         set("XDG_RUNTIME_DIR", root / "theirs/run");
     },
     kStateLock, true},
    {"runtimeARegularFile",
     [](const fs::path &root) {
         put(root / "file");
         set("XDG_RUNTIME_DIR", root / "file");
     },
     kStateLock, false},
    {"runtimePathOf5000Bytes",
     [](const fs::path &root) {
         std::string path = (root / "runtime").string();
         while (path.size() < 5000)
             path += "/x";
         set("XDG_RUNTIME_DIR", path);
     },
     kStateLock, false},
    {"runtimeRelative", [](const fs::path &) { ::setenv("XDG_RUNTIME_DIR", "runtime", 1); }, kStateLock, false},
    {"runtimeOpenToOthers", [](const fs::path &root) { ::chmod((root / "runtime").c_str(), 0755); }, kStateLock, false},
    {"runtimeALink",
     [](const fs::path &root) {
         fs::create_directory_symlink(root / "runtime", root / "link");
         set("XDG_RUNTIME_DIR", root / "link");
     },
     kStateLock, false},
    {"runtimeOfAnotherUser", [](const fs::path &root) { foreign(root / "runtime"); }, kStateLock, true},
    // The editor's folder in the runtime folder is not ours alone.
    {"editorFolderAFile", [](const fs::path &root) { put(root / "runtime/quorvane"); }, kStateLock, false},
    {"editorFolderOpenToOthers", [](const fs::path &root) { folder(root / "runtime/quorvane", 0755); }, kStateLock,
     false},
    {"editorFolderALink",
     [](const fs::path &root) { fs::create_directory_symlink(root / "elsewhere", root / "runtime/quorvane"); },
     kStateLock, false},
    {"editorFolderOfAnotherUser",
     [](const fs::path &root) {
         folder(root / "runtime/quorvane", 0700);
         foreign(root / "runtime/quorvane");
     },
     kStateLock, true},
    // Something other than our lock file at the lock's name.
    {"lockAFifo",
     [](const fs::path &root) {
         folder(root / "runtime/quorvane", 0700);
         ASSERT_EQ(::mkfifo((root / "runtime/quorvane/Quorvane.lock").c_str(), 0600), 0);
     },
     kStateLock, false},
    {"lockALink",
     [](const fs::path &root) {
         folder(root / "runtime/quorvane", 0700);
         fs::create_symlink(root / "elsewhere/target", root / "runtime/quorvane/Quorvane.lock");
     },
     kStateLock, false},
    {"lockAFolder",
     [](const fs::path &root) {
         folder(root / "runtime/quorvane", 0700);
         folder(root / "runtime/quorvane/Quorvane.lock", 0700);
     },
     kStateLock, false},
    {"lockOfAnotherUser",
     [](const fs::path &root) {
         folder(root / "runtime/quorvane", 0700);
         put(root / "runtime/quorvane/Quorvane.lock");
         foreign(root / "runtime/quorvane/Quorvane.lock");
     },
     kStateLock, true},
    // No runtime folder, and the temporary folder's guessable name taken.
    {"tmpNameAFile",
     [](const fs::path &root) {
         ::unsetenv("XDG_RUNTIME_DIR");
         put(root / ("tmp/Quorvane-" + std::to_string(::geteuid())));
     },
     kStateLock, false},
    {"tmpNameAFifo",
     [](const fs::path &root) {
         ::unsetenv("XDG_RUNTIME_DIR");
         ASSERT_EQ(::mkfifo((root / ("tmp/Quorvane-" + std::to_string(::geteuid()))).c_str(), 0600), 0);
     },
     kStateLock, false},
    {"tmpNameALink",
     [](const fs::path &root) {
         ::unsetenv("XDG_RUNTIME_DIR");
         fs::create_directory_symlink(root / "elsewhere", root / ("tmp/Quorvane-" + std::to_string(::geteuid())));
     },
     kStateLock, false},
    {"tmpNameOfAnotherUser",
     [](const fs::path &root) {
         ::unsetenv("XDG_RUNTIME_DIR");
         const fs::path planted = root / ("tmp/Quorvane-" + std::to_string(::geteuid()));
         folder(planted, 0700);
         foreign(planted);
     },
     kStateLock, true},
    // No runtime folder, and the state folder not ours alone: the cache folder.
    {"stateFolderALink",
     [](const fs::path &root) {
         ::unsetenv("XDG_RUNTIME_DIR");
         fs::create_directory_symlink(root / "elsewhere", root / "home/.local");
     },
     kCacheLock, false},
    {"stateFolderOfAnotherUser",
     [](const fs::path &root) {
         ::unsetenv("XDG_RUNTIME_DIR");
         folder(root / "home/.local", 0700);
         folder(root / "home/.local/state", 0700);
         foreign(root / "home/.local/state");
     },
     kCacheLock, true},
    {"stateHomeMissing",
     [](const fs::path &root) {
         ::unsetenv("XDG_RUNTIME_DIR");
         set("XDG_STATE_HOME", root / "home/state");
     },
     "home/state/quorvane", false},
};

class HostileGuard : public Guard, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileGuard, OneCopyHoldsTheGuardInAFolderOfItsOwn)
{
    const Hostile &h = GetParam();
    if (h.needsRoot && ::geteuid() != 0)
        GTEST_SKIP() << "a file of another user can only be made by root";
    h.prepare(root);
    if (HasFatalFailure())
        return;
    const std::set<std::string> before = tree();

    const SingleInstanceGuard first(kName);
    ASSERT_EQ(first.state(), State::Acquired) << first.problem();
    {
        const SingleInstanceGuard second(kName);
        EXPECT_EQ(second.state(), State::HeldElsewhere) << second.problem();
    }
    EXPECT_EQ(stateInAnotherProcess(), State::HeldElsewhere);

    // The lock is in the editor's folder of the expected place: a folder of
    // this user's, closed to others.
    const fs::path lockFolder = root / h.lockFolder;
    struct stat st {};
    ASSERT_EQ(::lstat(lockFolder.c_str(), &st), 0) << lockFolder;
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(locked(lockFolder / "Quorvane.lock"));
    // Beside it the pipe of the requests to come to the front: a pipe of this
    // user's that only this user may read and write.
    ASSERT_EQ(::lstat((lockFolder / "Quorvane.raise").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Nothing else is made: only the lock, its pipe and the folders that lead to them.
    const std::string lock = fs::path(h.lockFolder) / "Quorvane.lock";
    const std::string pipe = fs::path(h.lockFolder) / "Quorvane.raise";
    for (const std::string &name : tree()) {
        if (!before.count(name)) {
            EXPECT_TRUE(lock.compare(0, name.size(), name) == 0 || name == pipe) << name << " was made";
        }
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "runtime/Quorvane.lock"))); // never loose in the runtime folder
}

INSTANTIATE_TEST_SUITE_P(Places, HostileGuard, ::testing::ValuesIn(kHostile),
                         [](const ::testing::TestParamInfo<Hostile> &info) { return std::string(info.param.name); });

// A refused copy asks the one that holds the guard to come to the front: in
// this process or another, each request is taken once, and nothing else
// passes for one.
TEST_F(Guard, ARefusedCopyAsksTheHolderToComeToTheFront)
{
    const fs::path pipe = root / kRuntimeLock / "Quorvane.raise";
    {
        // What a killed copy left at the pipe's name is replaced.
        folder(root / kRuntimeLock, 0700);
        put(pipe);
    }
    SingleInstanceGuard first(kName);
    ASSERT_EQ(first.state(), State::Acquired) << first.problem();
    ASSERT_GE(first.raiseRequestDescriptor(), 0);
    struct stat st {};
    ASSERT_EQ(::lstat(pipe.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    const auto waiting = [&first] {
        pollfd p{first.raiseRequestDescriptor(), POLLIN, 0};
        return ::poll(&p, 1, 0) == 1 && (p.revents & POLLIN) != 0;
    };
    EXPECT_FALSE(waiting());
    EXPECT_FALSE(first.takeRaiseRequest());
    EXPECT_FALSE(first.askToRaise()); // only a refused copy asks

    {
        SingleInstanceGuard second(kName);
        ASSERT_EQ(second.state(), State::HeldElsewhere);
        EXPECT_TRUE(second.askToRaise());
    }
    EXPECT_TRUE(waiting());
    EXPECT_TRUE(first.takeRaiseRequest());
    EXPECT_FALSE(waiting());
    EXPECT_FALSE(first.takeRaiseRequest()); // taken once

    // Two copies of other processes at once: taken together.
    for (int i = 0; i < 2; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            SingleInstanceGuard other(kName);
            ::_exit(other.state() == State::HeldElsewhere && other.askToRaise() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_TRUE(first.takeRaiseRequest());
    EXPECT_FALSE(first.takeRaiseRequest());

    // Anything else written there is read and dropped, a request with it.
    for (const char *junk : {"raise", "raise\nshow /etc/passwd\n", "RAISE\n"}) {
        const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, junk, std::strlen(junk)), ssize_t(std::strlen(junk)));
        ::close(fd);
        EXPECT_FALSE(first.takeRaiseRequest()) << junk;
        EXPECT_FALSE(waiting()) << junk;
    }
}

// A refused copy never waits for the holder: where the holder has no pipe,
// or nothing reads the one there, the request fails at once.
TEST_F(Guard, ARequestNobodyTakesFailsAtOnce)
{
    SingleInstanceGuard first(kName);
    ASSERT_EQ(first.state(), State::Acquired) << first.problem();
    const fs::path pipe = root / kRuntimeLock / "Quorvane.raise";
    SingleInstanceGuard second(kName);
    ASSERT_EQ(second.state(), State::HeldElsewhere);
    ASSERT_EQ(::unlink(pipe.c_str()), 0);
    EXPECT_FALSE(second.askToRaise());
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0); // no reader: the alarm ends a wait
    EXPECT_FALSE(second.askToRaise());
    ASSERT_EQ(::unlink(pipe.c_str()), 0);
    fs::create_symlink(root / "elsewhere/target", pipe);
    EXPECT_FALSE(second.askToRaise());
    EXPECT_FALSE(fs::exists(root / "elsewhere/target"));
}

// The holder takes its pipe away as it ends, before the lock.
TEST_F(Guard, TheHoldersPipeGoesWithIt)
{
    const fs::path pipe = root / kRuntimeLock / "Quorvane.raise";
    {
        const SingleInstanceGuard first(kName);
        ASSERT_EQ(first.state(), State::Acquired) << first.problem();
        EXPECT_TRUE(fs::exists(fs::symlink_status(pipe)));
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(pipe)));
    EXPECT_TRUE(fs::exists(root / kRuntimeLock / "Quorvane.lock"));
}

// Where no place can hold the lock, the guard says why for each place, in one
// line of readable length.
TEST_F(Guard, NoPlaceAtAllIsUnavailableAndSaysWhy)
{
    std::string longPath = (root / "runtime").string();
    while (longPath.size() < 5000)
        longPath += "/x";
    set("XDG_RUNTIME_DIR", longPath);
    ASSERT_EQ(::chmod((root / "home").c_str(), 0777), 0);
    const std::set<std::string> before = tree();

    const SingleInstanceGuard first(kName);
    EXPECT_EQ(first.state(), State::Unavailable);
    const std::string &problem = first.problem();
    EXPECT_NE(problem.find("File name too long"), std::string::npos) << problem;
    EXPECT_NE(problem.find((root / "home").string() + ": may be changed by other users (mode 0777)"), std::string::npos)
        << problem;
    EXPECT_LT(problem.size(), 600u) << problem;
    EXPECT_EQ(problem.find('\n'), std::string::npos);
    const SingleInstanceGuard second(kName);
    EXPECT_EQ(second.state(), State::Unavailable);
    EXPECT_EQ(tree(), before);

    ::unsetenv("XDG_RUNTIME_DIR");
    ::unsetenv("HOME");
    const SingleInstanceGuard unset(kName);
    EXPECT_EQ(unset.state(), State::Unavailable);
    EXPECT_EQ(unset.problem(), "no private folder can hold the lock: XDG_RUNTIME_DIR is not set; HOME is not set");
}

#endif

} // namespace
