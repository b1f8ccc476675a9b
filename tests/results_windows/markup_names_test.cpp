// SPDX-License-Identifier: GPL-3.0-or-later
// Names and file texts that look like markup are shown as typed in every window.

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "setup/new_game_setup.h"
#include "tests/courses/temp_folder.h"
#include "tests/engine/game_fixture.h"
#include "tests/results_windows/main_window_in_folder.h"
#include "tests/results_windows/when_modal.h"
#include "kit/fit_text.h"
#include "ui/main_window.h"

namespace teeroll::testing {
namespace {

// Texts that a rich-text label would render as markup instead of showing them as typed.
const QString kPlayer = QStringLiteral("<i>Ital</i>");
const QString kCourse = QStringLiteral("<b>Lakes</b> <img src=\"/etc/x.png\">");
const QString kBig = QStringLiteral("<font size=6 color=red>BIG</font>");

// The labels of `window` that show `text` (whole or cut to fit): there must be some, and each
// shows it as typed.
void ExpectShownAsTyped(const QWidget& window, const QString& text) {
    // Labels are matched through FullText, so a label whose shown text was cut to fit still
    // counts.
    int showing = 0;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!FullText(*label).contains(text)) continue;
        ++showing;
        EXPECT_EQ(label->textFormat(), Qt::PlainText)
            << window.objectName().toStdString() << "." << label->objectName().toStdString();
    }
    // At least one label must show the text, so the test cannot pass just because the text is
    // absent.
    EXPECT_GT(showing, 0) << text.toStdString() << " is not shown in " << window.objectName().toStdString();
}

using MarkupNamesTest = MainWindowInFolder;

TEST_F(MarkupNamesTest, MainWindowEndOfGameAndBestScores) {
    GameState& s = window->GameEngine().State();
    s.PlayerNames[1] = kPlayer.toStdString();
    s.PlayerNames[2] = "Bo";
    s.PlayerCount = 2;
    s.CourseName = kCourse.toStdString();
    for (int hole = 1; hole <= 18; ++hole) s.CoursePar[hole] = 4;
    s.CourseFile = "Lakes.gpf";
    s.BestScoresFile = "Lakes.dat";
    // The best-scores file is seeded with a markup name, so the Best Scores window must also show
    // text read from a file as typed.
    folder.Write("Lakes.dat", "\"" + kBig.toStdString() + "\",97\r\n");
    window->GameEngine().ShowCourse();
    window->GameEngine().StartGame();
    window->Render();
    ExpectShownAsTyped(*window, kPlayer);
    ExpectShownAsTyped(*window, kCourse);

    bool ended = false;
    WhenModalShows([&](QWidget* endOfGame) {
        ended = true;
        ExpectShownAsTyped(*endOfGame, kPlayer);
        QTest::mouseClick(endOfGame->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
    // Both seats claim categories 1 to 18 once each. Each turn scripts the target sum, then the
    // dice of MadeHand, so the hand is made on the first roll and accepted.
    for (HandCategory category = 1; category <= 18; ++category)
        for (int seat = 1; seat <= 2; ++seat) {
            const Hand hand = MadeHand(category);
            random.PushTarget(HandSum(hand));
            for (const auto& die : hand) random.PushDie(die[0], die[1]);
            window->RollClicked();
            window->AcceptClicked();
            window->CategoryClicked(category);
        }
    // The last claim's step waits for End of Game's button without holding the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended && !window->Controller().Busy(); }, 5000));

    bool listed = false;
    WhenModalShows([&](QWidget* bestScores) {
        listed = true;
        ExpectShownAsTyped(*bestScores, kPlayer);
        ExpectShownAsTyped(*bestScores, kBig);
        bestScores->close();
    });
    // Toolbar button 3 opens Best Scores, which the handler checks and then closes.
    window->ToolbarClicked(3);
    EXPECT_TRUE(listed);
}

TEST_F(MarkupNamesTest, MessageBoxesNamingAFile) {
    const std::string file = "<b>Bad</b>.gpf";
    // The course file's name holds markup, and its content is too little to read as a course, so
    // starting the game fails with a message naming the file.
    folder.Write(file, "\"Short\"\r\n4,300\r\n");
    NewGameEntries entries;
    entries.names[0] = "Ann";
    entries.courseFile = file;
    QString text;
    // The format starts as AutoText, so the check below proves that the box set PlainText itself.
    Qt::TextFormat format = Qt::AutoText;
    WhenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        format = box->textFormat();
        // Accepting the box lets StartNewGame go on and return its failure.
        box->accept();
    });
    EXPECT_FALSE(StartNewGame(entries, window->GameEngine(), window->GameEffects()));
    EXPECT_TRUE(text.contains(QString::fromStdString(file))) << text.toStdString();
    EXPECT_EQ(format, Qt::PlainText);
}

}  // namespace
}  // namespace teeroll::testing
