// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/instance.h"

#include "platform/widepath_win.h"

#include <windows.h>

// A named mutex in the session's namespace, created owned. Any error at its
// creation refuses the start: "already exists" is the usual one, when another
// copy runs.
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
    m_state = State::HeldElsewhere;
    if (error != ERROR_ALREADY_EXISTS)
        m_problem = "the mutex could not be created (system error " + std::to_string(error) + ")";
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (m_mutex) {
        ReleaseMutex(static_cast<HANDLE>(m_mutex));
        CloseHandle(static_cast<HANDLE>(m_mutex));
    }
}
