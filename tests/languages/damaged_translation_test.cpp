// SPDX-License-Identifier: GPL-3.0-or-later
// A translation file that is missing, cut short or damaged leaves the game in English, with
// no crash; a good one is taken, and English again takes every translator away.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <optional>

#include "engine/hands.h"
#include "kit/languages.h"

namespace teeroll {
namespace {

// The build's pseudo-language stands for any finished translation.
QByteArray GoodFile() {
    QFile file(QStringLiteral(TEEROLL_TRANSLATIONS_BUILT "/teeroll_en_XA.qm"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "the build makes teeroll_en_XA.qm";
    return file.readAll();
}

QString RollDice() { return QCoreApplication::translate("teeroll::MainWindow", "ROLL DICE"); }

class DamagedTranslation : public ::testing::Test {
protected:
    void TearDown() override { InstallTranslations(*qApp, folder.path(), QString()); }

    void Write(const QByteArray& bytes) {
        QFile file(folder.filePath(QStringLiteral("teeroll_de.qm")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QString Install() { return InstallTranslations(*qApp, folder.path(), QStringLiteral("de")); }

    QTemporaryDir folder;
};

TEST_F(DamagedTranslation, AGoodFileIsTakenAndEnglishTakesItAway) {
    const QByteArray good = GoodFile();
    ASSERT_GT(good.size(), 1000);
    Write(good);
    EXPECT_EQ(Install(), QStringLiteral("de"));
    EXPECT_EQ(CurrentLanguage(), QStringLiteral("de"));
    EXPECT_NE(RollDice(), QStringLiteral("ROLL DICE"));
    EXPECT_NE(CategoryCaption(kFullHouse), "Full House");  // the engine's texts too
    EXPECT_TRUE(InstallTranslations(*qApp, folder.path(), QString()).isEmpty());
    EXPECT_EQ(RollDice(), QStringLiteral("ROLL DICE"));
    EXPECT_EQ(CategoryCaption(kFullHouse), "Full House");
}

TEST_F(DamagedTranslation, MissingCutOrDamagedFallsBackToEnglish) {
    const QByteArray good = GoodFile();
    ASSERT_GT(good.size(), 1000);
    QByteArray flipped = good;
    for (qsizetype i = 16; i < flipped.size(); i += 7) flipped[i] = static_cast<char>(flipped[i] ^ 0x5A);
    QByteArray wrongMagic = good;
    wrongMagic[0] = 'X';
    const struct {
        const char* what;
        std::optional<QByteArray> bytes;
    } cases[] = {
        {"missing", std::nullopt},
        {"empty", QByteArray()},
        {"cut after its header", good.left(20)},
        {"cut in half", good.left(good.size() / 2)},
        {"cut one byte short", good.left(good.size() - 1)},
        {"bytes flipped", flipped},
        {"not a translation file", wrongMagic},
        {"text", QByteArray("ROLL DICE=WÜRFELN\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(folder.filePath(QStringLiteral("teeroll_de.qm")));
        if (c.bytes) Write(*c.bytes);
        const QString language = Install();
        // A cut file that still loads must at least give whole texts; English is expected.
        if (!language.isEmpty()) {
            ADD_FAILURE() << "loaded as " << language.toStdString();
        }
        EXPECT_EQ(RollDice(), QStringLiteral("ROLL DICE"));
        EXPECT_EQ(CategoryCaption(kFullHouse), "Full House");
        EXPECT_TRUE(CurrentLanguage().isEmpty());
        // Windows still build and read in English.
        QPushButton button(RollDice());
        EXPECT_EQ(button.text(), QStringLiteral("ROLL DICE"));
    }
}

}  // namespace
}  // namespace teeroll
