// SPDX-License-Identifier: GPL-3.0-or-later
// A joined player's turn at the program's own host: moves are counted and queued as they
// come, whatever the host is showing; a flood is cut off; a silent player is waited for, then
// played for by the computer until they move again.

#include <gtest/gtest.h>

#include <QTimer>

#include "tests/net/net_test_support.h"
#include "tests/net/players.h"

namespace teeroll::net::testing {
namespace {

struct Turns : ::testing::Test {
    std::unique_ptr<HeadlessHost> host;
    JoinedPlayer ann, bob;
    std::vector<std::pair<int, int>> bobHeardWaiting;

    void Start() {
        host = std::make_unique<HeadlessHost>(QStringLiteral("NN"), false);
        ASSERT_TRUE(host->session.Listen(QHostAddress::LocalHost, 0));
        QObject::connect(&bob.session, &JoinSession::waiting, [this](int seat, int seconds) {
            bobHeardWaiting.emplace_back(seat, seconds);
        });
        ann.session.Join(QStringLiteral("127.0.0.1"), host->session.Port(), host->session.Code(), QStringLiteral("Ann"));
        ASSERT_TRUE(RunUntil([&] { return host->session.AllSeatsFilled() || ann.session.Seat(); }, 5000));
        bob.session.Join(QStringLiteral("127.0.0.1"), host->session.Port(), host->session.Code(), QStringLiteral("Bob"));
        ASSERT_TRUE(RunUntil([&] { return host->session.AllSeatsFilled(); }, 5000));
        ASSERT_TRUE(host->StartIfReady());
        ASSERT_TRUE(RunUntil([&] { return ann.session.Latest() && bob.session.Latest(); }, 5000));
        ASSERT_EQ(ann.session.Seat(), 1);
    }
    void TearDown() override { qunsetenv("TEEROLL_TURN_WAIT_SECONDS"); }
};

// Accept before a roll opens a box at the host that closes by itself after 1.5 s; the moves
// sent meanwhile wait, up to a limit, and then the player is dropped. Their seat is played
// by the computer and the other player's game goes on.
TEST_F(Turns, AFloodInThePlayersOwnTurnDropsThePlayer) {
    ann.idle = true;
    Start();
    host->stage.boxMs = -1;
    int sent = 0;
    QTimer flood;
    QObject::connect(&flood, &QTimer::timeout, [&] {
        if (sent++ < 150 && !ann.ended) ann.session.Send(Action{ActionKind::Accept, 0});
    });
    flood.start(13);  // 150 in about two seconds, below the 100 a second of the session's count
    ASSERT_TRUE(RunUntil([&] { return ann.ended; }, 5000)) << "sent " << sent;
    flood.stop();
    EXPECT_TRUE(ann.endReason.contains(QStringLiteral("Too many moves"))) << ann.endReason.toStdString();
    EXPECT_LT(sent, 60) << "dropped while the first box was open";
    EXPECT_EQ(host->game.State().SeatComputer[1], 3) << "the computer plays the seat";
    ASSERT_TRUE(RunUntil([&] { return host->game.State().CurrentPlayer == 2; }, 10000)) << "the game goes on";
    EXPECT_FALSE(bob.ended);
    EXPECT_TRUE(host->session.Running());
}

TEST_F(Turns, ASilentPlayerIsWaitedForThenPlayedForUntilTheyMoveAgain) {
    // The documented hook: the offer after 0.3 s, the hand-over after 0.6 s.
    qputenv("TEEROLL_TURN_WAIT_SECONDS", "0.3,0.6");
    ann.idle = true;
    Start();
    GameController& c = host->controller;
    ASSERT_TRUE(RunUntil([&] { return c.WaitedSeat() == 1; }, 2000));
    EXPECT_FALSE(c.CanHandOver()) << "not before the offer";
    c.HandOver();
    EXPECT_EQ(host->game.State().SeatComputer[1], 0) << "a hand-over before the offer does nothing";
    // Every player is told whom the game waits for, and when it may be handed over.
    ASSERT_TRUE(RunUntil([&] { return !bobHeardWaiting.empty() && bobHeardWaiting.back() == std::pair{1, 0}; }, 2000));
    ASSERT_TRUE(RunUntil([&] { return c.CanHandOver(); }, 2000));
    ASSERT_TRUE(RunUntil([&] { return bobHeardWaiting.back().first == 1 && bobHeardWaiting.back().second > 0; }, 2000));
    EXPECT_EQ(ann.session.Seat(), 1);
    // Nobody hands it over: it goes to the computer by itself, the seat still Ann's.
    ASSERT_TRUE(RunUntil([&] { return host->game.State().SeatComputer[1] == 3; }, 3000));
    EXPECT_TRUE(host->session.SeatConnected(1));
    EXPECT_NE(c.WaitedSeat(), 1);
    ASSERT_TRUE(RunUntil([&] { return !bobHeardWaiting.empty() && bobHeardWaiting.back().first != 1; }, 2000));
    // The computer finishes Ann's turn, Bob plays his, and the computer plays Ann's next.
    ASSERT_TRUE(RunUntil([&] { return host->game.Moves().Turns().size() >= 3; }, 20000));
    EXPECT_EQ(host->game.Moves().Turns()[0].seat, 1);
    EXPECT_EQ(host->game.State().SeatComputer[1], 3);
    // Ann is back at the keys: her next move, even out of turn, takes her seat back, and
    // from then on she plays her turns herself.
    ann.idle = false;
    ann.session.Send(Action{ActionKind::Roll, 0});
    ASSERT_TRUE(RunUntil([&] { return host->game.State().SeatComputer[1] == 0; }, 5000));
    const std::size_t turns = host->game.Moves().Turns().size();
    ASSERT_TRUE(RunUntil([&] { return host->game.Moves().Turns().size() >= turns + 4; }, 20000));
    EXPECT_EQ(host->game.State().SeatComputer[1], 0) << "she played her turns without the waits running out";
    EXPECT_FALSE(ann.ended);
    EXPECT_FALSE(bob.ended);
}

}  // namespace
}  // namespace teeroll::net::testing
