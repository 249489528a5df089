// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fonts.h"

namespace platform {

std::vector<std::string> uiFontFamilies()
{
    // MS PGothic ships with Windows up to 10 and as an optional feature on
    // later versions; Yu Gothic UI and Meiryo UI ship with every current
    // version, MS UI Gothic with the older ones. The IPA fonts come last,
    // for systems that have only those.
    return {"ＭＳ Ｐゴシック", "MS PGothic", "Yu Gothic UI", "Meiryo UI", "MS UI Gothic",
            "Yu Gothic", "Meiryo", "ＭＳ ゴシック", "MS Gothic", "IPAPGothic", "IPAGothic"};
}

std::vector<std::string> halfWidthFontFamilies()
{
    // The proportional families of the chain size their digits by their own
    // design; MS Gothic and IPAGothic are fixed at half an em.
    return {"ＭＳ ゴシック", "MS Gothic", "IPAGothic"};
}

} // namespace platform
