// SPDX-License-Identifier: GPL-3.0-or-later
// Protagonist name: the eight code bytes of the slot, their glyphs, and the
// conversions between name text and codes run by the name-change dialog.
// Every text here is Shift-JIS bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "savefile/saveimage.h"
#include "savefile/slotlayout.h"

namespace quorvane {

// Eight character codes (slotlayout::nameCodes), first character first; a
// shorter name is padded with the blank code 80.
inline constexpr std::size_t kNameLength = slotlayout::nameCodes.length;
using NameCodes = std::array<std::uint8_t, kNameLength>; // charaNameCodes
using NameCodeFields = std::array<int, kNameLength>;     // the numbers of the eight code fields

// One two-byte character: 80 and 230 give the ideographic space, 81..255
// their table glyph, anything else "△".
std::string nameGlyph(int code);

// Code of the character in the first two bytes, 80..255 and never 230: the
// ideographic space and every character without a code give 80, and so do
// texts shorter than two bytes. The hiragana へ, べ, ぺ give the codes of
// their katakana.
int nameCodeOf(std::string_view sjis);

// nameToCodes: the full-width name cut into two-byte steps, one code per
// step; steps past the end give 80 and bytes after the sixteenth are ignored.
NameCodeFields codesFromName(std::string_view sjisName);

// codesToName: the glyphs of the codes with trailing blanks (80) dropped; a
// blank between characters stays an ideographic space.
std::string nameFromCodes(const NameCodeFields &codes);

NameCodes decodeNameCodes(ConstSlotBytes slot);
void encodeNameCodes(const NameCodes &codes, SlotBytes slot);

// The name shown after loading: all eight glyphs, so the padding of a short
// name shows as ideographic spaces.
std::string loadedNameText(const NameCodes &codes);

// The number of a code field: text that is not a decimal number, and a
// negative number, count as 0; numbers above 255 become 255.
int codeFieldValue(std::string_view text);

} // namespace quorvane
