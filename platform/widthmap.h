// SPDX-License-Identifier: GPL-3.0-or-later
// The system's full-width mapping.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// UTF-8 text with ASCII (the space included) and half-width katakana replaced
// by their full-width forms; a half-width kana followed by a voiced or
// semi-voiced mark becomes one voiced kana where Unicode has one. Other
// characters are copied.
std::string fullWidthUtf8(std::string_view utf8);

} // namespace platform
