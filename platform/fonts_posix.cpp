// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fonts.h"

namespace platform {

std::vector<std::string> uiFontFamilies()
{
    // The IPA fonts are the Japanese fonts the setup installs.
    return {"ＭＳ Ｐゴシック", "MS PGothic", "IPAPGothic", "IPAGothic"};
}

} // namespace platform
