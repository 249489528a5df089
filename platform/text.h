// SPDX-License-Identifier: GPL-3.0-or-later
// Text conversion to the game's code page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The Shift-JIS bytes (code page 932) of UTF-8 text; nullopt when the text is
// not well-formed UTF-8 or a character has no Shift-JIS form.
std::optional<std::string> utf8ToShiftJis(std::string_view utf8);
