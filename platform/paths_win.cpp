// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"

#include <vector>

#include <windows.h>

namespace platform {

namespace {

std::wstring toWide(std::string_view utf8)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

std::string toUtf8(const std::wstring &wide)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::wstring fullPath(const std::wstring &path)
{
    const DWORD n = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (n == 0)
        return std::wstring();
    std::wstring full(n, L'\0');
    const DWORD written = GetFullPathNameW(path.c_str(), n, full.data(), nullptr);
    if (written == 0 || written >= n)
        return std::wstring();
    full.resize(written);
    return full;
}

// Length of the part that is kept as it is: "C:" of "C:\dir", or
// "\\server\share" of a network path (whose share cannot be searched for).
std::size_t rootLength(const std::wstring &path)
{
    if (path.size() >= 2 && path[1] == L':')
        return 2;
    if (path.rfind(L"\\\\", 0) == 0) {
        const std::size_t server = path.find(L'\\', 2);
        if (server == std::wstring::npos)
            return path.size();
        const std::size_t share = path.find(L'\\', server + 1);
        return share == std::wstring::npos ? path.size() : share;
    }
    return 0;
}

// The long name of the last component of `path`, by a directory search.
std::optional<std::wstring> longName(const std::wstring &path)
{
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return std::nullopt;
    FindClose(search);
    return std::wstring(found.cFileName);
}

} // namespace

std::optional<std::string> longPathName(std::string_view path)
{
    std::wstring wide = toWide(path);
    for (wchar_t &c : wide)
        if (c == L'/')
            c = L'\\';
    // A directory search takes wildcards; a file name never holds one.
    if (wide.empty() || wide.find_first_of(L"*?") != std::wstring::npos || wide.rfind(L"\\\\?\\", 0) == 0)
        return std::nullopt;
    const std::wstring full = fullPath(wide);
    if (full.empty())
        return std::nullopt;
    const std::size_t root = rootLength(full);
    if (root == 0)
        return std::nullopt;

    // From the root down: each prefix of the path is searched for, which
    // gives its last component in the long form.
    std::wstring result = full.substr(0, root);
    std::wstring searched = result;
    std::size_t start = root;
    while (start < full.size()) {
        if (full[start] == L'\\') {
            ++start;
            continue;
        }
        std::size_t end = full.find(L'\\', start);
        if (end == std::wstring::npos)
            end = full.size();
        searched += L'\\';
        searched += full.substr(start, end - start);
        const auto name = longName(searched);
        if (!name)
            return std::nullopt;
        result += L'\\';
        result += *name;
        start = end;
    }
    if (result.size() == root)
        return std::nullopt; // a bare root names no file
    return toUtf8(result);
}

} // namespace platform
