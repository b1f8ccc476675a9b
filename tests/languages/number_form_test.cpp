// SPDX-License-Identifier: GPL-3.0-or-later
// The Hint's and the review's decimals in the form of the player's language: a decimal comma
// where the language writes one, the same sign before a positive number and none on a zero
// that rounding made of a small negative one.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "engine/move_text.h"
#include "engine/review_text.h"
#include "kit/languages.h"

namespace teeroll {
namespace {

TEST(NumberForm, DecimalsAreWrittenAsTheLanguageWritesThem) {
    struct Case {
        const char* language;
        const char* expected;  // +8.984, 0.06, -1.5 and -0.001 with a sign
    } cases[] = {
        {"", "+8.98 0.06 -1.50 +0.00"},      {"de", "+8,98 0,06 -1,50 +0,00"}, {"fr", "+8,98 0,06 -1,50 +0,00"},
        {"es", "+8,98 0,06 -1,50 +0,00"},    {"it", "+8,98 0,06 -1,50 +0,00"}, {"nl", "+8,98 0,06 -1,50 +0,00"},
        {"pt_BR", "+8,98 0,06 -1,50 +0,00"}, {"pl", "+8,98 0,06 -1,50 +0,00"}, {"ja", "+8.98 0.06 -1.50 +0.00"},
    };
    for (const Case& c : cases) {
        const QString language = QString::fromLatin1(c.language);
        ASSERT_EQ(InstallTranslations(*QCoreApplication::instance(), QStringLiteral(TEEROLL_TRANSLATIONS_BUILT), language),
                  language);
        const std::string shown = Fixed(8.984, true) + " " + Fixed(0.06, false) + " " + Fixed(-1.5, true) + " " +
                                  Fixed(-0.001, true);
        EXPECT_EQ(shown, c.expected) << c.language;
    }
    InstallTranslations(*QCoreApplication::instance(), QString(), QString());
}

TEST(NumberForm, OneStrokeIsSaidOnceInEveryForm) {
    // "1,00" is as much one stroke as "1.00": the review says it in the singular.
    PlayerReview review;
    review.name = "Ann";
    review.lost = 1.0;
    review.holesPlayed = 18;
    ASSERT_EQ(InstallTranslations(*QCoreApplication::instance(), QStringLiteral(TEEROLL_TRANSLATIONS_BUILT),
                                  QStringLiteral("de")),
              QStringLiteral("de"));
    const std::string german = ReviewSummary(review);
    InstallTranslations(*QCoreApplication::instance(), QString(), QString());
    const std::string english = ReviewSummary(review);
    EXPECT_NE(english.find("1.00 stroke lost"), std::string::npos) << english;
    EXPECT_NE(german.find("1,00 Schlag "), std::string::npos) << german;
}

}  // namespace
}  // namespace teeroll
