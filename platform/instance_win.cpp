// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/instance.h"

#include "platform/widepath_win.h"

#include <windows.h>

// A named mutex in the session's own namespace, created owned: another
// user's session has a namespace of its own, so its processes can neither
// hold nor take the name. "Already exists" is another copy; a mutex this
// copy may not open is one made by a copy with other rights (an elevated
// one). Any other error (the name taken by an object of another kind, say)
// leaves the guard unavailable, and the editor says so as it starts.
SingleInstanceGuard::SingleInstanceGuard(const std::string &name)
{
    const std::wstring wide = platform::win::toWide(name);
    SetLastError(ERROR_SUCCESS);
    const HANDLE mutex = CreateMutexW(nullptr, TRUE, wide.c_str());
    const DWORD error = GetLastError();
    if (mutex && error == ERROR_SUCCESS) {
        m_mutex = mutex;
        m_state = State::Acquired;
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
    if (m_mutex) {
        ReleaseMutex(static_cast<HANDLE>(m_mutex));
        CloseHandle(static_cast<HANDLE>(m_mutex));
    }
}
