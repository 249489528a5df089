// SPDX-License-Identifier: GPL-3.0-or-later
// The window's font families, first choice first.
#pragma once

#include <string>
#include <vector>

namespace platform {

// UTF-8 family names: "ＭＳ Ｐゴシック" under its Japanese and its English
// name, then Japanese user-interface fonts of the system, so that every
// character of the window has a font that holds it.
std::vector<std::string> uiFontFamilies();

// UTF-8 family names of Gothic fonts whose half-width characters (digits,
// Latin letters) take half an em, as those of "ＭＳ Ｐゴシック" do. A box
// designed for the designed font's digits takes these where the family the
// window got has wider ones; its other characters still come from
// uiFontFamilies.
std::vector<std::string> halfWidthFontFamilies();

} // namespace platform
