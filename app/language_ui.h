// SPDX-License-Identifier: GPL-3.0-or-later
// The window's language at run time: the user's preferred languages and the
// translations that make the window speak the one chosen (language.h).
//
// Japanese is the window's own text; Qt's own texts (the message boxes'
// buttons, the open dialog) then come from Qt's Japanese catalogue
// qtbase_ja, where Qt keeps its translations. English is the catalogue
// compiled into the program from translations/quorvane_en.ts; Qt's own texts
// are English already. The editor keeps no setting or file of its own for it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/language.h"

class QTranslator;

// The user's preferred languages, most preferred first: those the LANGUAGE
// variable lists (names separated by colons, as GNU programs read it), then
// the system's (QLocale::uiLanguages(): on POSIX systems from LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG, "C" for the C and POSIX locales; on Windows
// the user's display languages).
std::vector<std::string> preferredUiLanguages();

// The translations of `language`, installed on the application object
// while this object lives. A catalogue that cannot be found is left out:
// the texts it would translate stay as written.
class TWindowTranslations {
public:
    explicit TWindowTranslations(quorvane::UiLanguage language);
    ~TWindowTranslations();
    TWindowTranslations(const TWindowTranslations &) = delete;
    TWindowTranslations &operator=(const TWindowTranslations &) = delete;

    // The catalogues installed, by file name ("qtbase_ja.qm", "quorvane_en.qm").
    std::vector<std::string> installed() const;

private:
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};
