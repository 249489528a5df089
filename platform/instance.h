// SPDX-License-Identifier: GPL-3.0-or-later
// Per-user single-instance guard; the system drops it when the process ends,
// so a crashed copy never blocks the next start.
// On POSIX systems an exclusive lock (flock) on <name>.lock in the editor's
// own folder "quorvane" (mode 0700) in the first of these places that can
// hold it: the runtime folder (XDG_RUNTIME_DIR: absolute, not a link, of
// this user, mode without group or other access, in a folder where no other
// user can remove it; made when missing), the state folder ($XDG_STATE_HOME
// or ~/.local/state) and the cache folder ($XDG_CACHE_HOME or ~/.cache),
// each in a folder of this user that others cannot change, its missing
// folders made with mode 0700. Every step is taken relative to the
// folder checked before it; a link, a pipe or another user's file is never
// used but passes on to the next place, so another user can neither turn
// the guard off nor keep the editor from starting. Only where no place can
// hold the lock is the guard unavailable.
// On Windows the named mutex "Quorvane" (the name given) in the session's
// own namespace, created owned; "already exists" or a mutex this copy may
// not open counts as held elsewhere, any other error leaves the guard
// unavailable, and the system releases the mutex when the process ends.
//
// The copy that holds the guard takes one request from the next copies: to
// bring its window to the front. It carries nothing but that; a file named
// to a refused copy stays with it. On POSIX systems a pipe <name>.raise
// (mode 0600) in the folder of the lock, made anew by the copy that holds
// it, which reads it without ever waiting; each request is the fixed line
// "raise\n", and what else comes is read and dropped. On Windows the event
// "<name>.raise" in the session's namespace, beside the mutex; the refused
// copy sets it and lets the running one take the foreground.
#pragma once

#include <string>

class SingleInstanceGuard {
public:
    enum class State {
        Acquired,      // this copy holds the guard
        HeldElsewhere, // another copy of the same user holds it
        Unavailable,   // no place can hold the lock; see problem()
    };

    explicit SingleInstanceGuard(const std::string &name);
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(const SingleInstanceGuard &) = delete;

    State state() const { return m_state; }
    // One line saying why the guard is unavailable; empty otherwise.
    const std::string &problem() const { return m_problem; }

    // Acquired: what the window toolkit waits on for a request to come to
    // the front. POSIX: a descriptor that turns readable, -1 where the pipe
    // could not be made. Windows: an event handle that is signalled, null
    // where the event could not be made.
    int raiseRequestDescriptor() const { return m_requests; }
    void *raiseRequestEvent() const { return m_requestEvent; }
    // Acquired: takes what is waiting, without waiting; true when at least
    // one request came since the last call and nothing else with it.
    bool takeRaiseRequest();
    // HeldElsewhere: asks the copy that holds the guard to bring its window
    // to the front; true when the request was handed over. Never waits for
    // that copy; false where it has no way to take the request (it is still
    // starting, say).
    bool askToRaise();

private:
    int m_fd = -1;           // POSIX: the locked file
    int m_folder = -1;       // POSIX: the folder of the lock, for its pipe
    int m_requests = -1;     // POSIX: the pipe, open for reading, when Acquired
    void *m_mutex = nullptr; // Windows: the mutex handle
    void *m_requestEvent = nullptr; // Windows: the event, when Acquired
    std::string m_name;
    State m_state = State::Unavailable;
    std::string m_problem;
};
