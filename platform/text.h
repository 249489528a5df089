// SPDX-License-Identifier: GPL-3.0-or-later
// Shift-JIS (code page 932) conversions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The Shift-JIS bytes of UTF-8 text; nullopt when a character has no
// Shift-JIS form or the text is not UTF-8.
std::optional<std::string> utf8ToShiftJis(std::string_view utf8);

// The UTF-8 form of Shift-JIS bytes; nullopt when the bytes are not Shift-JIS.
std::optional<std::string> shiftJisToUtf8(std::string_view sjis);

} // namespace platform
