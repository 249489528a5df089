// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"

#include "platform/widepath_win.h"

#include <windows.h>

namespace platform {

namespace {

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

// The long name of the last component of `path`, by a directory search (in
// the extended form, which reaches past MAX_PATH).
std::optional<std::wstring> longName(const std::wstring &path)
{
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(win::extendedPath(path).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return std::nullopt;
    FindClose(search);
    return std::wstring(found.cFileName);
}

} // namespace

std::optional<std::string> longPathName(std::string_view path)
{
    std::wstring wide = win::toWide(path);
    for (wchar_t &c : wide)
        if (c == L'/')
            c = L'\\';
    // A directory search takes wildcards; a file name never holds one.
    if (wide.empty() || wide.find_first_of(L"*?") != std::wstring::npos || wide.rfind(L"\\\\?\\", 0) == 0)
        return std::nullopt;
    const std::wstring full = win::fullPathName(wide);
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
    return win::toUtf8(result);
}

} // namespace platform
