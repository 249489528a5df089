// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/instance.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <pthread.h>
#include <signal.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// The editor's own folder in each place; the lock is <name>.lock in it,
// the pipe of the requests to come to the front <name>.raise.
constexpr char kFolder[] = "quorvane";
constexpr char kRaiseRequest[] = "raise\n";
constexpr std::size_t kRaiseRequestLength = sizeof kRaiseRequest - 1;

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// A path as a message shows it: a long one is cut after its start, so that
// the line stays readable whatever the environment holds.
std::string shown(const std::string &path)
{
    constexpr std::size_t kMost = 160;
    if (path.size() <= kMost)
        return path;
    std::size_t cut = 100;
    while (cut > 0 && (static_cast<unsigned char>(path[cut]) & 0xC0) == 0x80)
        --cut; // not inside a UTF-8 sequence
    return path.substr(0, cut) + "... (" + std::to_string(path.size()) + " bytes)";
}

std::string systemWords(int error) { return std::strerror(error); }

// Why opening a folder failed; `followed`: whether a link in its last
// name was followed.
std::string openFault(int error, bool followed)
{
    switch (error) {
    case ENOENT:
        return "does not exist";
    case ELOOP:
        return followed ? systemWords(error) : "is a symbolic link";
    case ENOTDIR:
        return "is not a folder";
    default:
        return systemWords(error);
    }
}

enum class Access {
    Sticky,             // others may add names only where they cannot remove ours (/tmp)
    NoneWritesButOwner, // others may look, not change
    OwnerOnly,          // the runtime folder and the editor's: no access for group or others
};

// Why the open folder `fd` cannot lead to the lock; empty when it can.
// `rootMayOwn`: the folder a place starts from may be the system's.
std::string folderFault(int fd, Access access, bool rootMayOwn)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return "cannot be examined: " + systemWords(errno);
    if (!S_ISDIR(st.st_mode))
        return "is not a folder";
    if (st.st_uid != ::geteuid() && !(rootMayOwn && st.st_uid == 0))
        return "belongs to another user";
    const mode_t others = access == Access::OwnerOnly ? mode_t(S_IRWXG | S_IRWXO) : mode_t(S_IWGRP | S_IWOTH);
    if ((st.st_mode & others) != 0 && !(access == Access::Sticky && (st.st_mode & S_ISVTX) != 0)) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", unsigned(st.st_mode & 07777));
        return std::string(access == Access::OwnerOnly ? "is open to other users" : "may be changed by other users") +
               " (mode " + mode + ")";
    }
    return {};
}

// A place for the lock: an existing folder in which no other user can
// remove or rename this user's names (the anchor; its links are followed,
// it may be the system's) and the folders below it down to the editor's
// own, each made with mode 0700 where missing and never a link. So the place
// stays what it is from one start to the next.
struct Step {
    std::string name;
    Access access;
};

struct Place {
    std::string anchor;
    Access anchorAccess;
    std::vector<Step> steps;
};

// A place, or why there is none.
struct Choice {
    std::optional<Place> place;
    std::string skipped;
};

enum class Outcome { Locked, Held, Unusable };

struct Attempt {
    Outcome outcome = Outcome::Unusable;
    int fd = -1;         // the locked file, when Locked
    std::string problem; // when Unusable
    int folder = -1;     // the folder of the lock, when Locked or Held
};

Attempt unusable(const std::string &path, const std::string &fault)
{
    return {Outcome::Unusable, -1, shown(path) + ": " + fault, -1};
}

// Opens and locks `name` in the checked folder `dir`. Only a regular file of
// this user counts: a link is not followed, and a pipe is opened without
// waiting for a writer and then refused.
Attempt lockFile(int dir, const std::string &name, const std::string &path)
{
    Descriptor fd(::openat(dir, name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY,
                           S_IRUSR | S_IWUSR));
    if (fd.get() < 0)
        return unusable(path, errno == ELOOP ? "is a symbolic link"
                              : errno == EISDIR ? "is a folder"
                                                : "cannot be opened: " + systemWords(errno));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return unusable(path, "cannot be examined: " + systemWords(errno));
    if (!S_ISREG(st.st_mode))
        return unusable(path, "is not a regular file");
    if (st.st_uid != ::geteuid())
        return unusable(path, "belongs to another user");
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return {Outcome::Held, -1, {}, -1};
        return unusable(path, "cannot be locked: " + systemWords(errno));
    }
    // Whatever the umask left, the next copy must be able to open it.
    if ((st.st_mode & 0777) != (S_IRUSR | S_IWUSR))
        ::fchmod(fd.get(), S_IRUSR | S_IWUSR);
    return {Outcome::Locked, fd.release(), {}, -1};
}

// Walks from the anchor to the editor's folder, each step relative to the
// folder checked before it, so that nothing on the way can be swapped.
Attempt lockAt(const Place &place, const std::string &lockName)
{
    std::string path = place.anchor;
    Descriptor dir(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK));
    if (dir.get() < 0)
        return unusable(path, openFault(errno, true));
    if (const std::string fault = folderFault(dir.get(), place.anchorAccess, true); !fault.empty())
        return unusable(path, fault);
    for (const Step &step : place.steps) {
        path += (path == "/" ? "" : "/") + step.name;
        const bool made = ::mkdirat(dir.get(), step.name.c_str(), S_IRWXU) == 0;
        if (!made && errno != EEXIST)
            return unusable(path, "cannot be made: " + systemWords(errno));
        Descriptor next(
            ::openat(dir.get(), step.name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
        if (next.get() < 0)
            return unusable(path, openFault(errno, false));
        if (made)
            ::fchmod(next.get(), S_IRWXU); // whatever the umask left
        if (const std::string fault = folderFault(next.get(), step.access, false); !fault.empty())
            return unusable(path, fault);
        dir = std::move(next);
    }
    Attempt attempt = lockFile(dir.get(), lockName, path + "/" + lockName);
    if (attempt.outcome != Outcome::Unusable)
        attempt.folder = dir.release();
    return attempt;
}

// The pipe of the requests in the editor's folder `folder`, made anew by the
// copy that holds the lock: what a copy that ended left at its name goes
// first (only this user can enter the folder). Open for reading and writing,
// so that it never reads as ended between two requests, and without
// waiting. -1 when it cannot be made.
int openRequestPipe(int folder, const std::string &pipeName)
{
    ::unlinkat(folder, pipeName.c_str(), 0);
    if (::mkfifoat(folder, pipeName.c_str(), S_IRUSR | S_IWUSR) != 0)
        return -1;
    if (::fchmodat(folder, pipeName.c_str(), S_IRUSR | S_IWUSR, 0) != 0) // whatever the umask left
        return -1;
    Descriptor fd(::openat(folder, pipeName.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISFIFO(st.st_mode) || st.st_uid != ::geteuid())
        return -1;
    return fd.release();
}

std::string trimmed(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// An absolute path as the folder that holds it and its last name; an empty
// name for the root folder itself.
std::pair<std::string, std::string> split(const std::string &absolute)
{
    const std::string path = trimmed(absolute);
    const std::size_t slash = path.rfind('/');
    if (path == "/")
        return {"/", {}};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The runtime folder XDG_RUNTIME_DIR names, as the base-directory rules
// require it: absolute, not a link, of this user and closed to others. In
// the folder that holds it no other user may remove or rename it (a folder
// only root or this user can change, or a sticky one like /tmp). A missing
// runtime folder is made, as the window toolkit makes it anyway: the next
// copy must find the place the first one chose.
Choice runtimePlace()
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return {std::nullopt, "XDG_RUNTIME_DIR is not set"};
    if (*runtime != '/')
        return {std::nullopt, "XDG_RUNTIME_DIR " + shown(runtime) + " is not an absolute path"};
    auto [holder, name] = split(runtime);
    if (name.empty())
        return {std::nullopt, "XDG_RUNTIME_DIR is the root folder"};
    return {Place{holder, Access::Sticky, {{name, Access::OwnerOnly}, {kFolder, Access::OwnerOnly}}}, {}};
}

// $<variable> when absolute, else $HOME/<underHome>: a base folder of the
// user's own. A missing base is made in the folder that holds it.
Choice homePlace(const char *variable, const std::vector<std::string> &underHome)
{
    if (const char *value = std::getenv(variable); value && *value == '/') {
        struct stat st {};
        if (::stat(value, &st) != 0 && errno == ENOENT) {
            auto [holder, name] = split(value);
            return {Place{holder, Access::NoneWritesButOwner,
                          {{name, Access::NoneWritesButOwner}, {kFolder, Access::OwnerOnly}}},
                    {}};
        }
        return {Place{trimmed(value), Access::NoneWritesButOwner, {{kFolder, Access::OwnerOnly}}}, {}};
    }
    const char *home = std::getenv("HOME");
    if (!home || !*home)
        return {std::nullopt, "HOME is not set"};
    if (*home != '/')
        return {std::nullopt, "HOME " + shown(home) + " is not an absolute path"};
    Place place{trimmed(home), Access::NoneWritesButOwner, {}};
    for (const std::string &name : underHome)
        place.steps.push_back({name, Access::NoneWritesButOwner});
    place.steps.push_back({kFolder, Access::OwnerOnly});
    return {place, {}};
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const std::string &name)
{
    // The places in a fixed order, each from the environment alone, so that
    // every copy of the same user comes to the same lock. The first that can
    // hold the lock decides; a place that cannot (a link, a file, open to
    // others, another user's, a path too long, a lock that is no file of
    // ours) passes on to the next. None is in a folder where other users
    // may create or remove names.
    m_name = name;
    const std::string lockName = name + ".lock";
    std::vector<std::string> problems;
    for (const Choice &choice : {runtimePlace(), homePlace("XDG_STATE_HOME", {".local", "state"}),
                                 homePlace("XDG_CACHE_HOME", {".cache"})}) {
        Attempt a;
        if (choice.place)
            a = lockAt(*choice.place, lockName);
        else
            a.problem = choice.skipped;
        if (a.outcome == Outcome::Locked) {
            m_fd = a.fd;
            m_folder = a.folder;
            m_requests = openRequestPipe(m_folder, m_name + ".raise");
            m_state = State::Acquired;
            return;
        }
        if (a.outcome == Outcome::Held) {
            m_folder = a.folder;
            m_state = State::HeldElsewhere;
            return;
        }
        if (std::find(problems.begin(), problems.end(), a.problem) == problems.end()) // "HOME is not set" once
            problems.push_back(a.problem);
    }
    m_state = State::Unavailable;
    m_problem = "no private folder can hold the lock";
    for (std::size_t i = 0; i < problems.size(); ++i)
        m_problem += (i == 0 ? ": " : "; ") + problems[i];
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    // The pipe goes while the lock is still held: the next holder makes its own.
    if (m_requests >= 0) {
        ::unlinkat(m_folder, (m_name + ".raise").c_str(), 0);
        ::close(m_requests);
    }
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
    }
    if (m_folder >= 0)
        ::close(m_folder);
}

bool SingleInstanceGuard::takeRaiseRequest()
{
    if (m_requests < 0)
        return false;
    // Everything waiting, up to what a pipe holds. A request is never split:
    // a write this short goes into a pipe whole.
    std::string waiting;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_requests, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        if (waiting.size() < 65536)
            waiting.append(buffer, std::size_t(n));
    }
    if (waiting.empty() || waiting.size() > 65536 || waiting.size() % kRaiseRequestLength != 0)
        return false;
    for (std::size_t at = 0; at < waiting.size(); at += kRaiseRequestLength)
        if (waiting.compare(at, kRaiseRequestLength, kRaiseRequest) != 0)
            return false;
    return true;
}

bool SingleInstanceGuard::askToRaise()
{
    if (m_state != State::HeldElsewhere || m_folder < 0)
        return false;
    // No reader (the holder is starting, or its pipe could not be made)
    // fails the open at once instead of waiting.
    Descriptor fd(::openat(m_folder, (m_name + ".raise").c_str(),
                           O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0)
        return false;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISFIFO(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    // A holder that ends between the open and the write must not end this
    // copy with SIGPIPE: the signal is held back for the write and dropped.
    sigset_t pipeSignal, before;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    ssize_t n;
    do
        n = ::write(fd.get(), kRaiseRequest, kRaiseRequestLength);
    while (n < 0 && errno == EINTR);
    if (n < 0 && errno == EPIPE && !sigismember(&before, SIGPIPE)) {
        const timespec now{};
        ::sigtimedwait(&pipeSignal, nullptr, &now);
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return n == ssize_t(kRaiseRequestLength);
}
