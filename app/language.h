// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the window speaks, from the user's preferred languages.
#pragma once

#include <string>
#include <vector>

namespace quorvane {

// The window's languages: its source texts are Japanese, and it has an
// English translation.
enum class UiLanguage { Japanese, English };

// `preferred`: language names, most preferred first, as the system and the
// LANGUAGE variable give them ("ja", "en-US", "pt_BR", "C", "POSIX.UTF-8").
// The first name whose language the window has decides: Japanese for "ja",
// English for "en", and Japanese for the C or POSIX locale, which asks for
// the untranslated texts. Names of other languages are passed over; when
// none decides, English.
UiLanguage chooseUiLanguage(const std::vector<std::string> &preferred);

} // namespace quorvane
