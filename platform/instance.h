// SPDX-License-Identifier: GPL-3.0-or-later
// Per-user single-instance guard. On POSIX systems an exclusive lock on a file in the
// user's runtime directory; the system drops the lock when the process ends,
// so a crashed copy never blocks the next start.
#pragma once

#include <string>

class SingleInstanceGuard {
public:
    explicit SingleInstanceGuard(const std::string &name);
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(const SingleInstanceGuard &) = delete;

    // False when another copy of the same user holds the guard, or the guard
    // could not be created.
    bool acquired() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
