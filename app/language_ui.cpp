// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language_ui.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

std::vector<std::string> preferredUiLanguages()
{
    std::vector<std::string> languages;
    // Qt reads LANGUAGE itself on POSIX systems only; the editor reads it on
    // every system, first.
    for (const QString &name : qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts))
        languages.push_back(name.toStdString());
    for (const QString &name : QLocale::system().uiLanguages())
        languages.push_back(name.toStdString());
    return languages;
}

TWindowTranslations::TWindowTranslations(quorvane::UiLanguage language)
{
    const auto install = [this](const QString &name, const QString &folder) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(name, folder) && QCoreApplication::installTranslator(translator.get()))
            m_translators.push_back(std::move(translator));
    };
    switch (language) {
    case quorvane::UiLanguage::Japanese:
        // qtbase_ja alone: qt_ja is a catalogue of references only, to
        // qtbase_ja and to modules the editor does not use.
        install(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        break;
    case quorvane::UiLanguage::English:
        install(QStringLiteral("quorvane_en"), QStringLiteral(":/i18n"));
        break;
    }
}

// A translator removes itself from the application when it goes.
TWindowTranslations::~TWindowTranslations() = default;

std::vector<std::string> TWindowTranslations::installed() const
{
    std::vector<std::string> names;
    for (const auto &translator : m_translators)
        names.push_back(QFileInfo(translator->filePath()).fileName().toStdString());
    return names;
}
