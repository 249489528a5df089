// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/instance.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Attempt {
    int fd = -1;
    bool held = false;    // another process holds the lock
    std::string problem;  // why no lock was made; empty when fd >= 0 or held
};

std::string describe(const std::string &what, const std::string &path, int error)
{
    return what + " " + path + ": " + std::strerror(error);
}

// Opens and locks `path`. Only a regular lock file of our own counts: a
// folder, a symbolic link or a file another user planted is never used.
Attempt lockFile(const std::string &path)
{
    Attempt a;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        a.problem = describe("cannot open the lock file", path, errno);
        return a;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        a.problem = describe("cannot examine the lock file", path, errno);
    } else if (!S_ISREG(st.st_mode)) {
        a.problem = "the lock file " + path + " is not a regular file";
    } else if (st.st_uid != ::geteuid()) {
        a.problem = "the lock file " + path + " belongs to another user";
    } else if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            a.held = true;
        else
            a.problem = describe("cannot lock", path, errno);
    } else {
        a.fd = fd;
        return a;
    }
    ::close(fd);
    return a;
}

// The private folder <temporary folder>/<name>-<uid>, made with mode 0700 when
// missing. Empty, with `problem` set, when it exists but is not a folder of
// ours that only we can enter.
std::string privateFolder(const std::string &name, std::string &problem)
{
    const char *tmp = std::getenv("TMPDIR");
    const std::string base = tmp && *tmp == '/' ? tmp : "/tmp";
    const std::string folder = base + "/" + name + "-" + std::to_string(::geteuid());
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        problem = describe("cannot create the folder", folder, errno);
        return {};
    }
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) {
        problem = describe("cannot examine the folder", folder, errno);
        return {};
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        problem = "the folder " + folder + " is not a private folder of this user";
        return {};
    }
    return folder;
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const std::string &name)
{
    // The place follows from the environment alone, so that every copy of
    // the same user looks at the same lock. XDG_RUNTIME_DIR counts only when
    // absolute, as the base-directory rules require: a relative one would
    // name another folder from each working folder.
    Attempt a;
    if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
        a = lockFile(std::string(runtime) + "/" + name + ".lock");
    } else {
        std::string problem;
        if (const std::string folder = privateFolder(name, problem); !folder.empty())
            a = lockFile(folder + "/" + name + ".lock");
        else
            a.problem = problem;
    }
    if (a.fd >= 0) {
        m_fd = a.fd;
        m_state = State::Acquired;
    } else if (a.held) {
        m_state = State::HeldElsewhere;
    } else {
        m_state = State::Unavailable;
        m_problem = a.problem;
    }
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
    }
}
