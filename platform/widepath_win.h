// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-16 text and paths as the Windows calls take them; for the *_win.cpp
// files only.
#pragma once

#include <string>
#include <string_view>

namespace platform::win {

std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);

// The absolute, normalised form of a path; empty when the system cannot
// make one (a path past 32767 units, say).
std::wstring fullPathName(const std::wstring &path);

// An absolute path in the extended form, which the file calls take past
// MAX_PATH: "\\?\C:\dir\name", "\\?\UNC\server\share\name". A path already
// in that form, a device path or a relative one stays as it is.
std::wstring extendedPath(const std::wstring &full);

// What the file calls are given for a UTF-8 path: its full path in the
// extended form, or the path itself when it has no full form.
std::wstring systemPath(const std::string &utf8);

} // namespace platform::win
