// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widepath_win.h"

#include <windows.h>

namespace platform::win {

std::wstring toWide(std::string_view utf8)
{
    // With no flags, malformed UTF-8 becomes U+FFFD instead of failing. When the call fails, n is
    // 0 and the result is empty.
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

std::string toUtf8(std::wstring_view wide)
{
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::wstring fullPathName(const std::wstring &path)
{
    if (path.empty())
        return std::wstring();
    // Called with no buffer, the function returns the size needed, with the terminating null
    // counted.
    const DWORD n = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (n == 0)
        return std::wstring();
    std::wstring full(n, L'\0');
    const DWORD written = GetFullPathNameW(path.c_str(), n, full.data(), nullptr);
    // On success, written leaves out the null and so is below n. A value of n or more is a new
    // size request, meaning the result changed between the two calls; that is treated as failure.
    if (written == 0 || written >= n)
        return std::wstring();
    full.resize(written);
    return full;
}

std::wstring extendedPath(const std::wstring &full)
{
    // Paths that are already extended and device paths are returned unchanged.
    if (full.rfind(L"\\\\?\\", 0) == 0 || full.rfind(L"\\\\.\\", 0) == 0)
        return full;
    // A UNC path keeps everything after its two leading backslashes: \\server\share\x becomes
    // \\?\UNC\server\share\x.
    if (full.rfind(L"\\\\", 0) == 0)
        return L"\\\\?\\UNC\\" + full.substr(2);
    // Only a drive-absolute path such as C:\dir gets the plain prefix; any other form stays as it
    // is.
    if (full.size() >= 3 && full[1] == L':' && full[2] == L'\\')
        return L"\\\\?\\" + full;
    return full;
}

std::wstring systemPath(const std::string &utf8)
{
    const std::wstring given = toWide(utf8);
    const std::wstring full = fullPathName(given);
    // An empty full name, whether from an empty path or a failed call, falls back to the converted
    // path itself.
    return full.empty() ? given : extendedPath(full);
}

} // namespace platform::win
