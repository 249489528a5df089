// SPDX-License-Identifier: GPL-3.0-or-later
// The text encodings: Shift-JIS (code page 932), the save's and the game's,
// and UTF-8, the tree's own. The conversions call the system; the rest is
// the same on every system (text.cpp).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The Shift-JIS bytes of UTF-8 text; nullopt when a character has no
// Shift-JIS form or the text is not UTF-8.
std::optional<std::string> utf8ToShiftJis(std::string_view utf8);

// The UTF-8 form of Shift-JIS bytes; nullopt when the bytes are not Shift-JIS.
std::optional<std::string> shiftJisToUtf8(std::string_view sjis);

// "△" (81 A2), a two-byte character of its own: what a character without a
// Shift-JIS form becomes where text is encoded one character at a time.
inline constexpr std::string_view kShiftJisStandIn = "\x81\xA2";

// The Shift-JIS bytes of one character, one or two; kShiftJisStandIn for a
// character Shift-JIS cannot encode (a surrogate, which is U+FFFD, too).
std::string shiftJisOfChar(char32_t code);

// The bytes of the Shift-JIS character that starts with byte `first`: 2 for
// a lead byte (81..9F, E0..FC), which takes the next byte with it whatever
// that is, else 1.
constexpr std::size_t shiftJisCharLength(unsigned char first)
{
    return (first >= 0x81 && first <= 0x9F) || (first >= 0xE0 && first <= 0xFC) ? 2 : 1;
}

// Whether `b` can follow a lead byte in a two-byte character (40..FC but 7F).
constexpr bool isShiftJisTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// A character read from UTF-8 and the bytes its sequence takes (1..4).
struct Utf8Char {
    char32_t code;
    std::size_t length;
};

// The UTF-8 bytes of `code`; a surrogate or a value above U+10FFFF, which
// have no UTF-8 form, gives those of U+FFFD.
std::string utf8Encode(char32_t code);

// The character whose sequence starts at byte `at` of `text` (at <
// text.size()); nullopt when no well-formed sequence starts there: a byte
// that cannot lead one, a sequence cut short by the end or by a byte that
// does not continue it, a longer form than the shortest, a surrogate, a
// value above U+10FFFF.
std::optional<Utf8Char> utf8Decode(std::string_view text, std::size_t at);

// Whether `text` is well-formed UTF-8 throughout, in utf8Decode's sense.
bool isUtf8(std::string_view text);

} // namespace platform
