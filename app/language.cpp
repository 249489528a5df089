// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language.h"

#include <algorithm>
#include <cctype>

namespace quorvane {

namespace {

// The language part of a name, in lower case: up to the first separator of
// region, script, code set or modifier ("pt_BR.UTF-8@euro" gives "pt").
std::string languageOf(const std::string &name)
{
    const auto end =
        std::find_if(name.begin(), name.end(), [](char c) { return c == '-' || c == '_' || c == '.' || c == '@'; });
    std::string language(name.begin(), end);
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language;
}

} // namespace

UiLanguage chooseUiLanguage(const std::vector<std::string> &preferred)
{
    for (const std::string &name : preferred) {
        const std::string language = languageOf(name);
        if (language == "ja" || language == "c" || language == "posix")
            return UiLanguage::Japanese;
        if (language == "en")
            return UiLanguage::English;
    }
    return UiLanguage::English;
}

} // namespace quorvane
