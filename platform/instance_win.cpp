// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/instance.h"

#include "platform/widepath_win.h"

#include <windows.h>

namespace {

// The event of the requests to come to the front, beside the mutex.
std::wstring requestEventName(const std::string &name) { return platform::win::toWide(name + ".raise"); }

} // namespace

// A named mutex in the session's own namespace, created owned: another
// user's session has a namespace of its own, so its processes can neither
// hold nor take the name. "Already exists" is another copy; a mutex this
// copy may not open is one made by a copy with other rights (an elevated
// one). Any other error (the name taken by an object of another kind, say)
// leaves the guard unavailable, and the editor says so as it starts.
SingleInstanceGuard::SingleInstanceGuard(const std::string &name) : m_name(name)
{
    const std::wstring wide = platform::win::toWide(name);
    SetLastError(ERROR_SUCCESS);
    const HANDLE mutex = CreateMutexW(nullptr, TRUE, wide.c_str());
    const DWORD error = GetLastError();
    if (mutex && error == ERROR_SUCCESS) {
        m_mutex = mutex;
        m_state = State::Acquired;
        // Set by a refused copy, reset once taken. An event of that name
        // made by someone else while no copy ran is not ours to follow.
        SetLastError(ERROR_SUCCESS);
        const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, requestEventName(name).c_str());
        if (event && GetLastError() == ERROR_ALREADY_EXISTS)
            CloseHandle(event);
        else
            m_requestEvent = event;
        return;
    }
    if (mutex)
        CloseHandle(mutex);
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_ACCESS_DENIED) {
        m_state = State::HeldElsewhere;
        return;
    }
    m_state = State::Unavailable;
    m_problem = "the mutex " + name + " could not be created (system error " + std::to_string(error) + ")";
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    // The event goes before the mutex: the next holder makes its own.
    if (m_requestEvent)
        CloseHandle(static_cast<HANDLE>(m_requestEvent));
    if (m_mutex) {
        ReleaseMutex(static_cast<HANDLE>(m_mutex));
        CloseHandle(static_cast<HANDLE>(m_mutex));
    }
}

bool SingleInstanceGuard::takeRaiseRequest()
{
    if (!m_requestEvent)
        return false;
    const HANDLE event = static_cast<HANDLE>(m_requestEvent);
    if (WaitForSingleObject(event, 0) != WAIT_OBJECT_0)
        return false;
    ResetEvent(event);
    return true;
}

bool SingleInstanceGuard::askToRaise()
{
    if (m_state != State::HeldElsewhere)
        return false;
    const HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, requestEventName(m_name).c_str());
    if (!event)
        return false;
    // This copy was just started by the user, so it may give the foreground
    // away; the running copy cannot take it on its own. Which process that
    // is cannot be told from the event, so any process may take it, until
    // the user's next input.
    AllowSetForegroundWindow(ASFW_ANY);
    const bool set = SetEvent(event) != 0;
    CloseHandle(event);
    return set;
}
