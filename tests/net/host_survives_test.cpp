// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own host window against a joined player whose Teeroll goes away while the
// host shows the box that player's move caused: at several moments of the step, the player
// a process of its own. The host stays up, the box closes, and the computer takes the seat.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTest>

#include "engine/computer_golfer.h"
#include "net/host_session.h"
#include "ui/main_window.h"

#ifndef TEEROLL_REPETITIONS
#define TEEROLL_REPETITIONS 10
#endif

namespace teeroll {
namespace {

// When the player goes after its move: at once, within the box's 1.5 s, just after it, and
// (-1) in the middle of a message.
constexpr int kLeaveAfterMs[] = {0, 40, 150, 400, 800, 1300, 1700, -1};

// A box of another seat's move: open beside the window, not modal to it.
bool BoxOpen() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(top) && top->isVisible()) return true;
    return false;
}

TEST(HostSurvives, APlayerGoingWhileTheBoxOfTheirMoveIsOpen) {
    for (int run = 0; run < TEEROLL_REPETITIONS; ++run) {
        const int leaveMs = kLeaveAfterMs[run % std::size(kLeaveAfterMs)];
        SCOPED_TRACE(testing::Message() << "run " << run << ", the player goes after " << leaveMs << " ms");
        ClockRandom random;
        MainWindow host(random);
        host.show();
        host.findChild<QAction*>(QStringLiteral("ComputerAtOnce_cmd"))->setChecked(true);
        auto session = std::make_unique<net::HostSession>();
        ASSERT_TRUE(session->Listen(QHostAddress::LocalHost, 0));
        session->SetNetworkSeats({true, false, false, false});
        net::HostSession* hosted = session.get();

        QProcess player;
        player.start(QStringLiteral(TEEROLL_NET_PLAYER),
                     {QStringLiteral("leave"), QStringLiteral("127.0.0.1"), QString::number(session->Port()),
                      session->Code(), QStringLiteral("Bob"), QString::number(leaveMs)});
        ASSERT_TRUE(QTest::qWaitFor([&] { return session->AllSeatsFilled(); }, 10000));

        GameState& s = host.GameEngine().State();
        s.PlayerNames[1] = "Bob";
        s.PlayerNames[2] = "Ann";
        s.PlayerCount = 2;
        for (int h = 1; h <= kHoles; ++h) s.CoursePar[h] = 4;
        host.GameEngine().StartGame();
        host.Controller().GameStarted();
        host.BeginHosting(std::move(session));

        // The host shows the box of Bob's Accept before his roll.
        ASSERT_TRUE(QTest::qWaitFor([&] { return BoxOpen(); }, 10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return player.state() == QProcess::NotRunning; }, 10000));
        // The computer takes Bob's seat and plays his turn; then it is Ann's, at the host.
        ASSERT_TRUE(QTest::qWaitFor([&] { return s.CurrentPlayer == 2 && !host.Controller().Busy(); }, 10000))
            << "seat " << s.CurrentPlayer << ", busy " << host.Controller().Busy();
        EXPECT_EQ(SeatStrength(s, 1), Strength::Club);
        EXPECT_FALSE(hosted->SeatConnected(1));
        EXPECT_TRUE(hosted->Running());
        EXPECT_FALSE(BoxOpen()) << "the box closed by itself";
        // And the game is Ann's to play on: her roll is drawn (from the host's link alone,
        // nobody else being at the table) once the event loop turns.
        host.RollClicked();
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.RollStage == 2; }, 3000));
    }
}

}  // namespace
}  // namespace teeroll
