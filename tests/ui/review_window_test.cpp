// SPDX-License-Identifier: GPL-3.0-or-later
// The Review Game item and window: when it can be chosen, what it shows, plain text and
// keyboard reach, the missing table, and how long a four-player game takes to open.

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <cstdio>
#include <ctime>
#include <optional>

#include "engine/game_review.h"
#include "engine/solver/strategy_table.h"
#include "results/windows/review_window.h"
#include "tests/support/random_play.h"
#include "tests/ui/window_test_support.h"
#include "kit/picture_store.h"

namespace teeroll::testing {
namespace {

const Roll kSixes{{{6, 1}, {6, 2}, {6, 1}, {5, 2}, {1, 1}}};

class ReviewItem : public WindowTest {
protected:
    QAction* Item() { return Find<QAction>(QStringLiteral("ReviewGame_cmd")); }
    void InstallTable() {
        ASSERT_TRUE(QFile::copy(QStringLiteral(TEEROLL_STRATEGY_TABLE), QStringLiteral("teeroll-strategy.bin")));
    }
    // Ann's first turn: three sixes at the first roll, accepted and claimed as "Five's".
    void PlayMissedFives() {
        PushFirstRoll(20, kSixes);
        Click("SSCommand1");
        Click("SSCommand2");
        Click("Command5");
    }
};

TEST_F(ReviewItem, ChoosableOnceATurnHasBeenPlayedUntilTheNextGame) {
    ASSERT_NE(Item(), nullptr);
    EXPECT_EQ(Item()->text(), "Review Game...");
    EXPECT_FALSE(Item()->isEnabled()) << "no game";
    StartOnePlayerGame();
    EXPECT_FALSE(Item()->isEnabled());
    PushFirstRoll(20, kSixes);
    Click("SSCommand1");
    EXPECT_FALSE(Item()->isEnabled()) << "a turn under way is not yet played";
    Click("SSCommand2");
    Click("Command6");
    EXPECT_TRUE(Item()->isEnabled());
    StartOnePlayerGame();
    EXPECT_FALSE(Item()->isEnabled()) << "a new game starts a new record";
}

TEST_F(ReviewItem, TheFinishedGameStaysReviewableUntilTheNextHasATurn) {
    InstallTable();
    StartOnePlayerGame();
    std::vector<QString> opened;
    catcher.onOther = [&](QWidget* modal) {
        opened.push_back(modal->objectName());
        if (auto* button = modal->findChild<QPushButton*>(QStringLiteral("Command1"))) button->click();
        else modal->close();
    };
    for (int category = 1; category <= 18; ++category) {
        PushFirstRoll(20, kSixes);
        Click("SSCommand1");
        Click("SSCommand2");
        Click(QStringLiteral("Command%1").arg(category));
    }
    ASSERT_EQ(opened, std::vector<QString>{"Form5"});  // End of Game; its New Game started the next
    EXPECT_TRUE(Item()->isEnabled());
    Item()->trigger();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[1], "Form5");
    PlayMissedFives();
    EXPECT_TRUE(Item()->isEnabled()) << "now for the new game";
}

TEST_F(ReviewItem, ShowsEachPlayersLossesInPlainText) {
    InstallTable();
    GameState& s = window->GameEngine().State();
    s.PlayerNames[1] = "<b>Ann & Co</b>";
    s.PlayerNames[2] = "Bob";
    s.PlayerCount = 2;
    for (int h = 1; h <= 18; ++h) s.CoursePar[h] = 4;
    window->GameEngine().StartGame();
    window->Render();
    PlayMissedFives();

    std::vector<QString> tabs, summaries, turns, accessible;
    bool readOnly = false, fits = false, okFocusable = false;
    catcher.onOther = [&](QWidget* modal) {
        auto* tabWidget = modal->findChild<QTabWidget*>(QStringLiteral("PlayerTabs"));
        ASSERT_NE(tabWidget, nullptr);
        for (int i = 0; i < tabWidget->count(); ++i) tabs.push_back(tabWidget->tabText(i));
        for (int seat = 1; seat <= 2; ++seat) {
            auto* summary = modal->findChild<QLabel*>(QStringLiteral("Summary%1").arg(seat));
            auto* view = modal->findChild<QPlainTextEdit*>(QStringLiteral("Turns%1").arg(seat));
            ASSERT_NE(summary, nullptr);
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(summary->textFormat(), Qt::PlainText);
            summaries.push_back(summary->text());
            turns.push_back(view->toPlainText());
            accessible.push_back(view->accessibleName());
            readOnly = view->isReadOnly();
        }
        const QFontMetrics metrics(modal->font());
        fits = modal->width() >= metrics.horizontalAdvance(QString(100, 'x')) / 2 &&
               modal->height() >= 20 * metrics.lineSpacing();
        auto* ok = modal->findChild<QPushButton*>(QStringLiteral("ReviewOK"));
        ASSERT_NE(ok, nullptr);
        okFocusable = ok->focusPolicy() & Qt::TabFocus;
        // Keyboard: the next player's tab, then Enter on the default button.
        tabWidget->tabBar()->setFocus();
        QTest::keyClick(tabWidget->tabBar(), Qt::Key_Right);
        EXPECT_EQ(tabWidget->currentIndex(), 1);
        QTest::keyClick(modal, Qt::Key_Return);
    };
    Item()->trigger();
    ASSERT_EQ(catcher.others, std::vector<std::string>{"GameReview"});
    EXPECT_TRUE(catcher.boxes.empty() || catcher.boxes.size() == 1);  // the missed hand's message

    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0], "<b>Ann && Co</b>") << "a name's & is no shortcut";
    EXPECT_EQ(tabs[1], "Bob");
    ASSERT_EQ(summaries.size(), 2u);
    EXPECT_TRUE(summaries[0].startsWith("<b>Ann & Co</b>: 3.00 strokes lost against perfect play in 1 hole."))
        << summaries[0].toStdString();
    EXPECT_TRUE(summaries[0].contains("Expected at the start: +6.39 over par. Scored: +2 over par in 1 hole"));
    EXPECT_TRUE(turns[0].startsWith("Hole 1 (par 4): 3.00 strokes lost. Scored 6 (+2) with \"Five's\", missed.\n"
                                    "  Roll 1: 6 teal, 6 grey, 6 teal, 5 grey, 1 teal.\n"
                                    "    Accepted and claimed \"Five's\" (a double bogey). Best: "))
        << turns[0].toStdString();
    EXPECT_TRUE(summaries[1].startsWith("Bob: 0.00 strokes lost against perfect play in 0 holes."));
    EXPECT_EQ(turns[1], "No turn finished yet.");
    EXPECT_EQ(accessible[1], "Turns of Bob, costliest first");
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(fits);
    EXPECT_TRUE(okFocusable);
}

TEST_F(ReviewItem, SaysSoWhenTheTableIsMissing) {
    StartOnePlayerGame();
    PlayMissedFives();
    catcher.boxes.clear();
    Item()->trigger();
    EXPECT_EQ(catcher.boxes, std::vector<SeenBox>{Box("No review: the strategy table teeroll-strategy.bin is missing or damaged.",
                                                      QMessageBox::Information, "Review Game")});
    EXPECT_TRUE(catcher.others.empty());
}

// Timed with the main window up, as in the program. The check is loose for busy machines;
// the figure printed is the one to read.
using ReviewWindowSpeed = WindowTest;

TEST_F(ReviewWindowSpeed, AFinishedFourPlayerGameOpensInUnderFiftyMilliseconds) {
    // Four players on random moves: every turn rolls, re-rolls and claims at random.
    SilentEffects effects;
    ClockRandom dice(5), policy(11);
    Game game(effects, dice);
    GameState& s = game.State();
    for (int p = 1; p <= 4; ++p) s.PlayerNames[p] = std::string(1, char('A' + p - 1));
    s.PlayerCount = 4;
    for (int h = 1; h <= 18; ++h) s.CoursePar[h] = static_cast<Int16>(3 + h % 3);
    game.StartGame();
    while (!effects.over) PlayRandomTurn(game, policy);
    ASSERT_EQ(game.Moves().Turns().size(), 72u);

    // From the choice of the item to the window's first paint. The first time also reads the
    // table and makes the solver's buffers, as the first review of a run does. CPU time
    // beside wall time, as other builds share the machine.
    auto cpu = [] { return std::clock() * 1000.0 / CLOCKS_PER_SEC; };
    // What start-up does on the second core is over long before a player opens a review; the
    // clock below counts every thread of the process.
    PictureStore::FinishDrawingAhead();
    std::optional<StrategyTable> table;
    double firstWall = 0, firstCpu = 0, bestWall = 1e9;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer clock;
        clock.start();
        const double cpuStart = cpu();
        if (!table) {
            StrategyReadResult read = ReadStrategyTable(TEEROLL_STRATEGY_TABLE);
            ASSERT_TRUE(read.table) << read.error;
            table = std::move(read.table);
        }
        ReviewWindow review(ReviewGame(game.Moves(), game.State(), *table), window.get());
        review.show();
        QCoreApplication::processEvents();  // the first paint
        const double ms = clock.nsecsElapsed() / 1e6;
        if (run == 0) {
            firstWall = ms;
            firstCpu = cpu() - cpuStart;
        }
        bestWall = std::min(bestWall, ms);
        ASSERT_EQ(review.findChild<QTabWidget*>(QStringLiteral("PlayerTabs"))->count(), 4);
    }
    std::printf("review of a finished four-player game opened in %.1f ms (%.1f ms of CPU) the "
                "first time, %.1f ms at best of 5\n", firstWall, firstCpu, bestWall);
#ifdef TEEROLL_SLOW_BUILD
    constexpr double kSlower = 10;  // sanitizers and no optimisation
#else
    constexpr double kSlower = 1;
#endif
    EXPECT_LT(firstCpu, 50 * kSlower);
    EXPECT_LT(firstWall, 1000 * kSlower);  // loose: other builds may hold the cores
}

}  // namespace
}  // namespace teeroll::testing
