// SPDX-License-Identifier: GPL-3.0-or-later
// A network game through the windows, host and joined player in one process on the
// loopback address: the joined window shows every step, plays only its own seat's turn,
// and a seat whose window closes is played on by the computer.

#include <QAction>
#include <QMessageBox>

#include "net/host_session.h"
#include "net/join_session.h"
#include "net/play_rules.h"
#include "tests/ui/window_test_support.h"
#include "ui/window_stage.h"

namespace teeroll::testing {
namespace {

class NetworkWindows : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        auto host = std::make_unique<net::HostSession>();
        ASSERT_TRUE(host->Listen(QHostAddress::LocalHost, 0));
        host->SetNetworkSeats({false, true, false, false});
        auto join = std::make_unique<net::JoinSession>();
        join->Join(QStringLiteral("127.0.0.1"), host->Port(), host->Code(), QStringLiteral("Bob"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return host->AllSeatsFilled(); }, 5000));

        GameState& s = window->GameEngine().State();
        s.PlayerNames[1] = "Ann";
        s.PlayerNames[2] = host->SeatName(2).toStdString();
        s.PlayerCount = 2;
        s.SkinsMode = 1;
        for (int h = 1; h <= 18; ++h) s.CoursePar[h] = 4;
        window->GameEngine().StartGame();
        window->BeginHosting(std::move(host));
        ASSERT_TRUE(QTest::qWaitFor([&] { return join->Started(); }, 5000));
        joined = std::make_unique<MainWindow>(joinedDice);
        joined->show();
        joined->BeginMirroring(std::move(join));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Same(); }, 5000));
    }
    void TearDown() override {
        joined.reset();
        WindowTest::TearDown();
    }

    const GameState& Host() { return window->GameEngine().State(); }
    // What the two windows show, the local sound setting aside.
    bool Same() {
        MainDisplay a = window->GameEngine().Display(), b = joined->GameEngine().Display();
        a.SoundsCaption = b.SoundsCaption;
        a.SoundsChecked = b.SoundsChecked;
        return a == b && joined->GameEngine().State().CurrentPlayer == Host().CurrentPlayer;
    }
    // Nothing changes at the host for a while.
    bool Unmoved(const GameState& before) {
        QTest::qWait(200);
        return Host() == before;
    }

    ClockRandom joinedDice{7};
    std::unique_ptr<MainWindow> joined;
};

TEST_F(NetworkWindows, TheJoinedWindowShowsEveryStepAndPlaysOnlyItsOwnTurn) {
    EXPECT_EQ(joined->Controller().OwnSeat(), 2);
    EXPECT_TRUE(joined->findChild<QLabel*>(QStringLiteral("Player2"))->font().underline()) << "own seat marked";
    EXPECT_FALSE(joined->findChild<QLabel*>(QStringLiteral("Player1"))->font().underline());

    // Ann's turn: Bob's clicks do nothing; Ann's show on Bob's screen.
    GameState before = Host();
    joined->RollClicked();
    joined->DieClicked(1);
    EXPECT_TRUE(Unmoved(before));
    // The host's own roll waits for Bob's link to its throw.
    window->RollClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Host().RollStage == 2; }, 3000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Same(); }, 3000));
    window->AcceptClicked();
    int open = 1;
    while (!Host().HandAvailable[1][open]) ++open;
    window->CategoryClicked(open);
    ASSERT_EQ(Host().CurrentPlayer, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Same(); }, 3000));

    // Bob's turn: the host's own clicks are refused, Bob's are played.
    before = Host();
    window->RollClicked();
    EXPECT_TRUE(Unmoved(before));
    joined->RollClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Host().RollStage == 2; }, 3000));
    joined->DieClicked(3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Host().Dice.RerollMark[3] == 1; }, 3000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Same(); }, 3000));
    EXPECT_TRUE(joined->findChild<QWidget*>(QStringLiteral("Image3"))->isVisible());
    EXPECT_EQ(joined->GameEngine().Moves().Turns().size(), 2u) << "the turns for the review";

    // Bob's window closes mid-turn: the computer finishes his turn and the game goes on.
    joined.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Host().SeatComputer[2] == 3; }, 3000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Host().CurrentPlayer == 1; }, 10000)) << "never stalls";
    EXPECT_EQ(window->GameEngine().Moves().Turns().size(), 2u);
    EXPECT_TRUE(window->GameEngine().Moves().Turns()[1].Complete());
}

// Bob does nothing in his turn: both windows say the game waits for him; once the offer's
// wait is over the host's Game menu hands his turn to the computer, which plays it.
TEST_F(NetworkWindows, ASilentPlayersTurnIsWaitedForThenHandedToTheComputerFromTheMenu) {
    window->Controller().waits = {300, 600000};
    auto* handOver = Find<QAction>("HandOver_cmd");
    window->RollClicked();
    window->AcceptClicked();
    window->CategoryClicked(kChance);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Host().CurrentPlayer == 2 && !window->Controller().Busy(); }, 5000));
    for (MainWindow* w : {window.get(), joined.get()})
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->windowTitle().endsWith(QStringLiteral(" - waiting for Bob")); }, 3000))
            << w->windowTitle().toStdString();
    EXPECT_FALSE(handOver->isEnabled()) << "not before the offer";
    ASSERT_TRUE(QTest::qWaitFor([&] { return handOver->isEnabled(); }, 3000));
    EXPECT_EQ(handOver->text(), "Let the Computer Play for Bob");
    handOver->trigger();
    EXPECT_EQ(Host().SeatComputer[2], 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Host().CurrentPlayer == 1; }, 10000)) << "the computer plays Bob's turn";
    EXPECT_FALSE(handOver->isEnabled());
    EXPECT_FALSE(window->windowTitle().contains(QStringLiteral("waiting")));
}

TEST_F(NetworkWindows, WhenTheHostGoesTheJoinedPlayerIsToldAndKeepsTheReview) {
    window->RollClicked();
    window->AcceptClicked();
    window->CategoryClicked(kChance);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Host().CurrentPlayer == 2 && Same(); }, 5000));
    window.reset();
    QMessageBox* told = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QMessageBox* box : joined->findChildren<QMessageBox*>())
            if (box->text().contains(QStringLiteral("host"))) told = box;
        return told != nullptr;
    }, 5000));
    EXPECT_EQ(told->textFormat(), Qt::PlainText);
    EXPECT_TRUE(told->text().contains(QStringLiteral("Review Game")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !joined->Controller().Joined(); }, 3000));
    EXPECT_TRUE(joined->findChild<QAction*>(QStringLiteral("ReviewGame_cmd"))->isEnabled());
    // The rest of the game is not this window's to play.
    const GameState before = joined->GameEngine().State();
    joined->RollClicked();
    EXPECT_EQ(joined->GameEngine().State().Dice, before.Dice);
}

// Boxes from the host at a joined screen: however many come, one is open at a time, the
// latest, and the window is never buried under them.
TEST_F(WindowTest, AJoinedScreenHasOneBoxFromTheHostOpenAtATime) {
    WindowStage stage(*window);
    const auto open = [&] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w) && w->isVisible()) ++n;
        return n;
    };
    for (int i = 1; i <= 30; ++i)
        stage.ShowNotice({"Box " + std::to_string(i), MessageIcon::Information, "", -1, {}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return open() == 1; }, 3000));
    QTest::qWait(100);
    EXPECT_EQ(open(), 1);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
            EXPECT_EQ(box->text(), QStringLiteral("Box 30"));
            box->close();
        }
}

}  // namespace
}  // namespace teeroll::testing
