// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widthmap.h"

#include "platform/widepath_win.h"

#include <stdexcept>

#include <windows.h>

namespace platform {

using win::toUtf8;
using win::toWide;

std::string fullWidthUtf8(std::string_view utf8)
{
    if (utf8.empty())
        return std::string();
    const std::wstring in = toWide(utf8);
    // The user's locale, as the system's own full-width mapping uses it.
    const int n = LCMapStringEx(LOCALE_NAME_USER_DEFAULT, LCMAP_FULLWIDTH, in.data(), static_cast<int>(in.size()),
                                nullptr, 0, nullptr, nullptr, 0);
    if (n <= 0)
        throw std::runtime_error("full-width mapping failed");
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    LCMapStringEx(LOCALE_NAME_USER_DEFAULT, LCMAP_FULLWIDTH, in.data(), static_cast<int>(in.size()), out.data(), n,
                  nullptr, nullptr, 0);
    // Printable ASCII that the mapping left as it was (Wine's keeps the
    // backslash) gets its full-width form here, as every ASCII character has one.
    for (wchar_t &c : out) {
        if (c == L' ')
            c = 0x3000;
        else if (c >= 0x21 && c <= 0x7E)
            c = static_cast<wchar_t>(c + 0xFEE0);
    }
    return toUtf8(out);
}

} // namespace platform
