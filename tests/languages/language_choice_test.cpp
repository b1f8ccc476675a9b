// SPDX-License-Identifier: GPL-3.0-or-later
// The language follows the desktop's settings as gettext programs read them.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include "kit/languages.h"

namespace teeroll {
namespace {

const QStringList kShipped = {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                              QStringLiteral("it"), QStringLiteral("ja"), QStringLiteral("nl"),
                              QStringLiteral("pl"), QStringLiteral("pt_BR")};

struct Case {
    const char* language;  // LANGUAGE
    const char* all;       // LC_ALL
    const char* messages;  // LC_MESSAGES
    const char* lang;      // LANG
    const char* chosen;    // "" for English
};

QString Choose(const Case& c) {
    const QHash<QString, QString> env = {{QStringLiteral("LANGUAGE"), QString::fromUtf8(c.language)},
                                         {QStringLiteral("LC_ALL"), QString::fromUtf8(c.all)},
                                         {QStringLiteral("LC_MESSAGES"), QString::fromUtf8(c.messages)},
                                         {QStringLiteral("LANG"), QString::fromUtf8(c.lang)}};
    const QStringList asked = DesktopLanguages([&env](const char* name) { return env.value(QString::fromLatin1(name)); });
    return MatchLanguage(asked, kShipped);
}

TEST(LanguageChoice, FollowsTheDesktopSettingsInGettextOrder) {
    const Case cases[] = {
        {"", "", "", "", ""},                                   // nothing set: English
        {"", "", "", "de_DE.UTF-8", "de"},                      // the locale's language
        {"", "", "", "de_AT.UTF-8@euro", "de"},                 // country, charset and modifier dropped
        {"", "", "", "pt_BR.UTF-8", "pt_BR"},                   // the country's own translation
        {"", "", "", "pt_PT.UTF-8", "pt_BR"},                   // Brazil's Portuguese rather than English
        {"pt", "", "", "pt_PT.UTF-8", "pt_BR"},
        {"pt_PT:de", "", "", "de_DE.UTF-8", "pt_BR"},           // before the next language asked for
        {"", "", "", "sv_SE.UTF-8", ""},                        // not shipped: English
        {"", "", "", "en_GB.UTF-8", ""},
        {"", "", "fr_FR.UTF-8", "de_DE.UTF-8", "fr"},           // LC_MESSAGES before LANG
        {"", "it_IT.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "it"},  // LC_ALL before both
        {"ja:de", "", "", "fr_FR.UTF-8", "ja"},                 // LANGUAGE's list first
        {"sv:nl", "", "", "fr_FR.UTF-8", "nl"},                 // its first shipped entry
        {"sv:fi", "", "", "fr_FR.UTF-8", "fr"},                 // then the locale
        {"en:de", "", "", "de_DE.UTF-8", ""},                   // English asked for first
        {"de", "", "", "C", ""},                                // a C locale ignores LANGUAGE
        {"de", "C.UTF-8", "", "fr_FR.UTF-8", ""},
        {"de", "", "", "POSIX", ""},
        {"de", "", "", "", ""},                                 // no locale is the C locale
        {"pl", "", "", "en_US.UTF-8", "pl"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Choose(c), QString::fromUtf8(c.chosen))
            << "LANGUAGE=" << c.language << " LC_ALL=" << c.all << " LC_MESSAGES=" << c.messages << " LANG=" << c.lang;
    }
}

// Only the program's own translation files count; other files and folders beside them do not.
TEST(LanguageChoice, ShippedLanguagesAreTheProgramsTranslationFiles) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"teeroll_de.qm", "teeroll_pt_BR.qm", "teeroll_.qm", "teeroll_fr.qm.bak",
                             "teeroll_it.ts", "qtbase_nl.qm", "xteeroll_pl.qm", "teeroll_ja.QM"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("teeroll_es.qm")));
    EXPECT_EQ(ShippedLanguages(folder.path()), (QStringList{QStringLiteral("de"), QStringLiteral("pt_BR")}));
    EXPECT_TRUE(ShippedLanguages(folder.filePath(QStringLiteral("missing"))).isEmpty());
}

}  // namespace
}  // namespace teeroll
