// SPDX-License-Identifier: GPL-3.0-or-later
// Per-user single-instance guard. On POSIX systems an exclusive lock on a
// file in the user's runtime folder (XDG_RUNTIME_DIR, when absolute) or,
// where none is set, in a private folder of the user (mode 0700) in the
// temporary folder; the system drops the lock when the process ends, so a
// crashed copy never blocks the next start. A lock that cannot be made or checked leaves the guard unavailable.
// On Windows the named mutex "Quorvane" (the name given), created owned; any
// error at its creation, "already exists" among them, counts as held
// elsewhere, and the system releases it when the process ends.
#pragma once

#include <string>

class SingleInstanceGuard {
public:
    enum class State {
        Acquired,      // this copy holds the guard
        HeldElsewhere, // another copy of the same user holds it
        Unavailable,   // the lock could not be made or checked; see problem()
    };

    explicit SingleInstanceGuard(const std::string &name);
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(const SingleInstanceGuard &) = delete;

    State state() const { return m_state; }
    // One line saying why the guard is unavailable; empty otherwise.
    const std::string &problem() const { return m_problem; }

private:
    int m_fd = -1;           // POSIX: the locked file
    void *m_mutex = nullptr; // Windows: the mutex handle
    State m_state = State::Unavailable;
    std::string m_problem;
};
