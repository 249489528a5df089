// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fonts.h"

namespace platform {

std::vector<std::string> uiFontFamilies()
{
    // The IPA fonts are the Japanese fonts the setup installs.
    return {"ＭＳ Ｐゴシック", "MS PGothic", "IPAPGothic", "IPAGothic"};
}

std::vector<std::string> halfWidthFontFamilies()
{
    // IPAPGothic's digits are about 0.63 em; IPAGothic draws the same design
    // at a fixed half em.
    return {"IPAGothic"};
}

} // namespace platform
