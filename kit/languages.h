// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's language: chosen from the desktop's locale settings among the translations
// the program ships, English where none matches. Nothing is stored.

#include <QString>
#include <QStringList>
#include <functional>

class QCoreApplication;

namespace teeroll {

// An environment variable's value, empty when unset.
using ReadVariable = std::function<QString(const char* name)>;

// The languages the desktop asks for, best first, as gettext reads them: the first set of
// LC_ALL, LC_MESSAGES and LANG is the locale; in a C or POSIX locale nothing (English);
// otherwise LANGUAGE's colon-separated list, then the locale. Each as written ("de_AT.UTF-8").
QStringList DesktopLanguages(const ReadVariable& read);

// The first asked-for language that `shipped` holds ("pt_BR", "de"), trying each one with
// and then without its country, then in another country's form ("pt_PT" gets "pt_BR");
// empty for English, which is asked for or nothing matched.
QString MatchLanguage(const QStringList& asked, const QStringList& shipped);

// The languages whose teeroll_<language>.qm files lie in `folder`.
QStringList ShippedLanguages(const QString& folder);

// Where the translations are: <data folder>/translations of an installed copy, else the
// program's own translations folder (a build).
QString TranslationsFolder(const QString& programDir);

// Loads the program's and Qt's own translations of `language` and installs them, and makes
// the engine's texts go through them. A missing or damaged file of the program leaves
// English, with Qt's texts English too. Returns the language in use, empty for English.
QString InstallTranslations(QCoreApplication& app, const QString& folder, const QString& language);

// The language InstallTranslations put in use, empty for English.
QString CurrentLanguage();

// The whole start-up choice: the desktop's settings, the shipped files, the install.
QString InstallDesktopLanguage(QCoreApplication& app, const QString& programDir);

}  // namespace teeroll
