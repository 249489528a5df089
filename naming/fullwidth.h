// SPDX-License-Identifier: GPL-3.0-or-later
// Full-width mapping of Shift-JIS text, run on a typed name before it is cut
// into two-byte steps.
#pragma once

#include <string>
#include <string_view>

namespace quorvane {

// toFullWidth: the text (Shift-JIS bytes, read up to the first zero byte)
// with every one-byte character replaced by a two-byte one. ASCII and
// half-width katakana become their full-width forms (a space becomes the
// ideographic space); two-byte characters are copied unchanged.
//
// A half-width katakana followed by a half-width voiced or semi-voiced mark
// is composed as the Halfwidth-Fullwidth transliteration composes it: into
// one voiced kana where Unicode has one (ｶﾞ -> ガ, ﾊﾟ -> パ, ｳﾞ -> ヴ; ﾜﾞ
// gives ヷ, which Shift-JIS lacks, so "△"); otherwise the mark stays a
// character of its own and becomes the full-width ゛ or ゜ (ｱﾞ -> ア゛).
//
// Every character of the result occupies exactly two bytes: a one-byte
// character with no full-width form in Shift-JIS (a control character, a
// byte that is not Shift-JIS, a lead byte without its trail byte) becomes
// "△" (81 A2), which has no name code.
std::string toFullWidth(std::string_view sjis);

} // namespace quorvane
