// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process.h"

#include "platform/widepath_win.h"

#include <windows.h>

#include <shellapi.h>

namespace platform {

// Windows raises no signal for a write past a size limit; the write fails
// with an error of its own.
void ignoreFileSizeSignal() {}

namespace {

std::string toAnsi(const wchar_t *wide)
{
    const int n = WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1)
        return std::string();
    std::string text(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide, -1, text.data(), n, nullptr, nullptr);
    text.resize(static_cast<std::size_t>(n - 1)); // without the terminating null
    return text;
}

std::string fromAnsi(const char *text)
{
    if (!text || !*text)
        return std::string();
    const int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (n <= 1)
        return std::string();
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), n);
    wide.resize(static_cast<std::size_t>(n - 1)); // without the terminating null
    return win::toUtf8(wide);
}

} // namespace

std::vector<std::string> commandLineArguments(int argc, char *argv[])
{
    // The entry point made argv from this same command line, each argument
    // in the ANSI code page; a list that is not that one is not the
    // process's own.
    std::vector<std::string> arguments;
    int count = 0;
    if (wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        bool same = count == argc;
        for (int i = 0; same && i < count; ++i)
            same = argv[i] && toAnsi(wide[i]) == argv[i];
        for (int i = 0; same && i < count; ++i)
            arguments.push_back(win::toUtf8(wide[i]));
        LocalFree(wide);
    }
    if (static_cast<int>(arguments.size()) == argc)
        return arguments;
    arguments.clear();
    for (int i = 0; i < argc; ++i)
        arguments.push_back(fromAnsi(argv[i]));
    return arguments;
}

} // namespace platform
