// SPDX-License-Identifier: GPL-3.0-or-later
// Host and joined players in one process on the loopback address: a whole game, a player
// who drops and comes back, a host that goes away, a host that cheats.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

#include "net/fair_dice.h"
#include "net/play_rules.h"
#include "tests/net/net_test_support.h"
#include "tests/net/players.h"

namespace teeroll::net::testing {
namespace {

struct Table {
    std::unique_ptr<HeadlessHost> host;
    std::vector<std::unique_ptr<JoinedPlayer>> players;

    Table(const QString& seats, bool skins, const QStringList& names) {
        host = std::make_unique<HeadlessHost>(seats, skins);
        EXPECT_TRUE(host->session.Listen(QHostAddress::LocalHost, 0)) << host->session.ErrorText().toStdString();
        for (const QString& name : names) Join(name);
        EXPECT_TRUE(RunUntil([&] { return host->session.AllSeatsFilled(); }, 10000));
        EXPECT_TRUE(host->StartIfReady());
    }
    JoinedPlayer& Join(const QString& name) {
        players.push_back(std::make_unique<JoinedPlayer>());
        players.back()->session.Join(QStringLiteral("127.0.0.1"), host->session.Port(), host->session.Code(), name);
        return *players.back();
    }
    bool AllChecked(int ms = 60000) {
        return RunUntil([&] {
            for (auto& p : players)
                if (!p->ended && !p->session.Check()) return false;
            return host->Over();
        }, ms);
    }
};

TEST(NetworkGame, ASkinsGameEndsTheSameOnEveryScreenWithItsDiceVerified) {
    Table t(QStringLiteral("N3N"), true, {QStringLiteral("Ann"), QStringLiteral("Bob")});
    ASSERT_TRUE(t.AllChecked());
    const QString expected = Summary(t.host->game.State(), t.host->game.Display());
    for (auto& p : t.players) {
        ASSERT_TRUE(p->session.Check()) << p->endReason.toStdString();
        EXPECT_TRUE(p->session.Check()->verified) << p->session.Check()->reason.toStdString();
        EXPECT_EQ(Summary(p->mirror.State(), p->mirror.Display()), expected);
        EXPECT_EQ(p->session.Turns(), t.host->game.Moves().Turns());
        EXPECT_EQ(p->denials, 0);
        // Built from changes after the first snapshot, and the same as the host's whole one.
        ASSERT_TRUE(p->session.Latest());
        EXPECT_EQ(Encode(*p->session.Latest()), Encode(TakeSnapshot(t.host->game)));
    }
    EXPECT_TRUE(GameOver(t.host->game.State()));
    EXPECT_EQ(t.players[0]->session.Seat(), 1);
    EXPECT_EQ(t.players[1]->session.Seat(), 3);
}

TEST(NetworkGame, EveryConnectionSendsSmallMessagesAtOnce) {
    // Without it each step waits on Nagle and delayed acknowledgements: tens of milliseconds.
    Table t(QStringLiteral("NN"), false, {QStringLiteral("Ann"), QStringLiteral("Bob")});
    QList<QTcpSocket*> sockets = t.host->session.findChildren<QTcpSocket*>();
    for (auto& p : t.players) sockets.push_back(p->session.findChild<QTcpSocket*>());
    ASSERT_EQ(sockets.size(), 4);
    for (QTcpSocket* socket : sockets) {
        ASSERT_NE(socket, nullptr);
        EXPECT_EQ(socket->socketOption(QAbstractSocket::LowDelayOption).toInt(), 1);
        EXPECT_EQ(socket->socketOption(QAbstractSocket::KeepAliveOption).toInt(), 1);
    }
}

TEST(NetworkGame, AHostThatChangesOneRollIsCaughtByEveryPlayerAsItIsThrown) {
    Table t(QStringLiteral("NN"), false, {QStringLiteral("Ann"), QStringLiteral("Bob")});
    t.host->alterDraw = 250;
    ASSERT_TRUE(t.AllChecked());
    for (auto& p : t.players) {
        ASSERT_TRUE(p->ended);
        // The altered draw may fall on a die or on a chance target, as the turns go.
        EXPECT_TRUE(p->endReason.contains(QStringLiteral("is not what the seed"))) << p->endReason.toStdString();
        EXPECT_LT(p->session.Turns().size(), t.host->game.Moves().Turns().size()) << "caught long before the end";
    }
}

// The host's link to one throw does not follow its chain: every player names the host and
// leaves at once.
TEST(NetworkGame, AHostLinkOffItsChainIsCaughtAndNamedByEveryPlayer) {
    Table t(QStringLiteral("NN3"), false, {QStringLiteral("Ann"), QStringLiteral("Bob")});
    int links = 0;
    t.host->session.alterOwnLink = [&](const QByteArray& link) { return ++links == 9 ? RandomBytes(kRandomBytes) : link; };
    ASSERT_TRUE(t.AllChecked());
    for (auto& p : t.players) {
        ASSERT_TRUE(p->ended);
        EXPECT_TRUE(p->endReason.contains(QStringLiteral("The host's link for throw 9 does not follow")))
            << p->endReason.toStdString();
    }
}

// A player who withholds a link, or sends one off its chain, is dropped, named in the host's
// log; the throw goes on with the others' links and the game to its end, verified by the
// player still there.
TEST(NetworkGame, APlayerWhoWithholdsOrFakesALinkIsDroppedAndTheGameGoesOn) {
    const struct {
        const char* what;
        std::function<QByteArray(const QByteArray&)> alter;
        const char* reason;
    } cases[] = {
        {"withheld", [](const QByteArray&) { return QByteArray(); }, "No link for throw"},
        {"off its chain", [](const QByteArray&) { return RandomBytes(kRandomBytes); }, "does not follow the chain you committed to"},
    };
    for (const auto& c : cases) {
        Table t(QStringLiteral("NN"), false, {QStringLiteral("Ann"), QStringLiteral("Bob")});
        t.host->session.limits.linkMs = 1000;
        QStringList log;
        QObject::connect(&t.host->session, &HostSession::logged, [&](const QString& line) { log << line; });
        int throws = 0;
        t.players[1]->session.alterLink = [&](const QByteArray& link) { return ++throws == 5 ? c.alter(link) : link; };
        ASSERT_TRUE(t.AllChecked(120000)) << c.what;
        JoinedPlayer& ann = *t.players[0];
        JoinedPlayer& bob = *t.players[1];
        // Bob is told why unless his own ping, unread as the host closes, turns the close
        // into a reset that takes the last message with it.
        ASSERT_TRUE(bob.ended) << c.what;
        EXPECT_EQ(log.filter(QStringLiteral("Bob")).filter(QLatin1String(c.reason)).size(), 1) << log.join(u'\n').toStdString();
        ASSERT_TRUE(ann.session.Check()) << ann.endReason.toStdString();
        EXPECT_TRUE(ann.session.Check()->verified) << ann.session.Check()->reason.toStdString();
        EXPECT_EQ(t.host->game.State().SeatComputer[2], 3) << "the computer played Bob's seat";
    }
}

TEST(NetworkGame, ADroppedPlayerIsPlayedByTheComputerUntilComingBackUnderTheSameName) {
    Table t(QStringLiteral("NN"), true, {QStringLiteral("Ann"), QStringLiteral("Bob")});
    JoinedPlayer& bob = *t.players[1];
    // Bob goes in the middle of his own turn: after a roll. Caught as the step arrives, since
    // he plays on within milliseconds.
    bool stopped = false;
    QObject::connect(&bob.session, &JoinSession::snapshotArrived, [&] {
        const GameState& s = bob.session.Latest()->state;
        if (s.CurrentHole == 3 && s.CurrentPlayer == 2 && s.RollStage == 2) stopped = bob.idle = true;
    });
    ASSERT_TRUE(RunUntil([&] { return stopped; }, 20000));
    bob.session.Leave();
    ASSERT_TRUE(RunUntil([&] { return t.host->game.State().SeatComputer[2] == 3; }, 5000)) << "Club takes the seat";
    ASSERT_TRUE(RunUntil([&] { return t.host->game.State().CurrentHole >= 5; }, 20000)) << "the game goes on";

    // A stranger cannot take the seat; Bob can, with the code.
    JoinedPlayer& stranger = t.Join(QStringLiteral("Eve"));
    ASSERT_TRUE(RunUntil([&] { return stranger.ended; }, 5000));
    EXPECT_TRUE(stranger.endReason.contains(QStringLiteral("Only a player who dropped out"))) << stranger.endReason.toStdString();
    JoinedPlayer& back = t.Join(QStringLiteral("Bob"));
    ASSERT_TRUE(RunUntil([&] { return back.session.Seat() == 2; }, 5000));
    ASSERT_TRUE(RunUntil([&] { return t.host->game.State().SeatComputer[2] == 0; }, 5000));
    ASSERT_TRUE(RunUntil([&] { return t.host->Over() && back.session.Check() && t.players[0]->session.Check(); }, 60000))
        << back.endReason.toStdString() << " / " << t.players[0]->endReason.toStdString();
    EXPECT_TRUE(back.session.Check()->verified) << back.session.Check()->reason.toStdString();
    EXPECT_TRUE(t.players[0]->session.Check()->verified);
    EXPECT_EQ(back.session.Turns(), t.host->game.Moves().Turns()) << "the turns missed come with the rejoin";
    ASSERT_TRUE(back.session.Latest());
    EXPECT_EQ(Encode(*back.session.Latest()), Encode(TakeSnapshot(t.host->game))) << "a whole snapshot on rejoining, changes after";
    EXPECT_EQ(Summary(back.mirror.State(), back.mirror.Display()),
              Summary(t.host->game.State(), t.host->game.Display()));
}

TEST(NetworkGame, WhenTheHostGoesThePlayersAreToldAndKeepTheGameSoFar) {
    Table t(QStringLiteral("NN"), false, {QStringLiteral("Ann"), QStringLiteral("Bob")});
    ASSERT_TRUE(RunUntil([&] { return t.host->game.State().CurrentHole == 4; }, 20000));
    const auto turns = t.host->game.Moves().Turns();
    t.host.reset();
    for (auto& p : t.players) {
        ASSERT_TRUE(RunUntil([&] { return p->ended; }, 5000));
        EXPECT_TRUE(p->endReason.contains(QStringLiteral("host"))) << p->endReason.toStdString();
        EXPECT_GE(p->mirror.Moves().Turns().size(), turns.size() - 1) << "the review keeps the game so far";
        EXPECT_TRUE(p->mirror.Moves().AnyTurnPlayed());
    }
}

TEST(NetworkGame, AHostThatFallsSilentIsLeftWithinTheTimeLimit) {
    // A listener that never answers: the join gives up in its own time.
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost, 0));
    JoinedPlayer p;
    p.session.limits.connectMs = 600;
    p.session.Join(QStringLiteral("127.0.0.1"), mute.serverPort(), QStringLiteral("ACDEFGHJ"), QStringLiteral("Ann"));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(RunUntil([&] { return p.ended; }, 5000));
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_TRUE(p.endReason.contains(QStringLiteral("did not answer"))) << p.endReason.toStdString();
}

TEST(NetworkGame, AJoinedPlayerLeavesAHostWhoseChangesCannotBeMade) {
    Snapshot honest;
    honest.state.PlayerCount = 2;
    const struct {
        const char* what;
        QByteArray frames;  // after the Welcome
    } cases[] = {
        {"a change before any snapshot", Framed(Encode(Change{-1, {{0, QCborValue(1)}}}))},
        {"a change that shows a die of seven",
         Framed(Encode(honest)) + Framed(Encode(Change{-1, {{90, QCborValue(7)}}}))},
    };
    for (const auto& c : cases) {
        QTcpServer host;
        ASSERT_TRUE(host.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&host, &QTcpServer::newConnection, [&] {
            QTcpSocket* socket = host.nextPendingConnection();
            socket->write(Framed(Encode(Welcome{1, QByteArray(kRandomBytes, 'c')})) + c.frames);
        });
        JoinedPlayer p;
        p.session.Join(QStringLiteral("127.0.0.1"), host.serverPort(), QStringLiteral("ACDEFGHJ"), QStringLiteral("Ann"));
        ASSERT_TRUE(RunUntil([&] { return p.ended; }, 5000)) << c.what;
        EXPECT_TRUE(p.endReason.contains(QStringLiteral("could not be read"))) << c.what << ": " << p.endReason.toStdString();
    }
}

}  // namespace
}  // namespace teeroll::net::testing
