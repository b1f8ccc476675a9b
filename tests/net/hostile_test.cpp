// Clients that do not play by the protocol: the host answers each with a reason, keeps its
// game and its players, and lets an honest player in afterwards.

#include <gtest/gtest.h>

#include <QTcpSocket>

#include "net/frame.h"
#include "tests/net/net_test_support.h"
#include "tests/net/players.h"

namespace teeroll::net::testing {
namespace {

QByteArray Frame(const Message& m) { return Framed(Encode(m)); }

struct Raw {
    QTcpSocket socket;
    QByteArray received;
    bool closed = false;
    explicit Raw(quint16 port) {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { received += socket.readAll(); });
        QObject::connect(&socket, &QTcpSocket::disconnected, [this] { closed = true; });
        socket.connectToHost(QHostAddress::LocalHost, port);
        EXPECT_TRUE(socket.waitForConnected(3000));
    }
    // The reason of the host's Refused, if one came.
    QString Refusal() const {
        FrameReader reader;
        reader.Append(received);
        while (auto body = reader.Next())
            if (auto d = Decode(*body); d.message && std::holds_alternative<Refused>(*d.message))
                return std::get<Refused>(*d.message).reason;
        return {};
    }
    bool Got(std::size_t kind) const {
        FrameReader reader;
        reader.Append(received);
        while (auto body = reader.Next())
            if (auto d = Decode(*body); d.message && d.message->index() == kind) return true;
        return false;
    }
};

struct Hostile : ::testing::Test {
    HeadlessHost host{QStringLiteral("NN"), false};
    QStringList log;
    void SetUp() override {
        host.session.limits.helloMs = 400;
        ASSERT_TRUE(host.session.Listen(QHostAddress::LocalHost, 0));
        QObject::connect(&host.session, &HostSession::logged, [this](const QString& line) { log << line; });
    }
    QByteArray GoodHello(const QString& name) { return Frame(net::Hello{kProtocolVersion, host.session.Code(), name}); }
};

TEST_F(Hostile, EachMisbehaviourIsRefusedWithItsReasonAndTheHostPlaysOn) {
    const QByteArray share = Frame(Contribution{QByteArray(kRandomBytes, 's')});
    const struct {
        const char* what;
        std::function<QByteArray(Hostile&)> bytes;
        const char* reason;  // in the Refused sent back, and the host's log
        int waitMs;
    } cases[] = {
        {"bytes that are no message", [](Hostile&) { return Framed(QByteArray("\x01\x02\x03garbage", 10)); }, "could not be read", 2000},
        {"a frame over the cap", [](Hostile&) { return QByteArray("\x00\x10\x00\x01", 4) + QByteArray(100, 'x'); }, "larger than allowed", 2000},
        {"a wrong code", [](Hostile&) { return Frame(net::Hello{kProtocolVersion, QStringLiteral("ACDEFGHJ"), QStringLiteral("Mal")}); }, "join code", 2000},
        {"a later version", [](Hostile&) { return Frame(net::Hello{kProtocolVersion + 1, {}, {}}); }, "same version", 2000},
        {"an earlier version", [](Hostile&) { return Frame(net::Hello{kProtocolVersion - 1, {}, {}}); }, "same version", 2000},
        {"a move before any Hello", [](Hostile&) { return Frame(Action{ActionKind::Roll, 0}); }, "first message must be a Hello", 2000},
        {"a host's message", [](Hostile& h) { return h.GoodHello(QStringLiteral("Mal")) + Frame(Reveal{QByteArray(kRandomBytes, 'r')}); }, "not a joined player's", 2000},
        {"a host's change", [](Hostile& h) { return h.GoodHello(QStringLiteral("Mal")) + Frame(Change{0, {{0, QCborValue(1)}}}); }, "not a joined player's", 2000},
        {"a second Hello", [](Hostile& h) { return h.GoodHello(QStringLiteral("Mal")) + h.GoodHello(QStringLiteral("Mal2")); }, "second Hello", 2000},
        {"a flood", [](Hostile& h) {
             QByteArray flood = h.GoodHello(QStringLiteral("Mal"));
             for (int i = 0; i < 300; ++i) flood += Frame(Ping{});
             return flood;
         }, "Too many messages", 2000},
        {"a connection that never says Hello", [](Hostile&) { return QByteArray(); }, "No Hello", 3000},
        {"half a frame, then silence", [](Hostile&) { return QByteArray("\x00\x00\x00\x20\xa1", 5); }, "No Hello", 3000},
    };
    for (const auto& c : cases) {
        log.clear();
        Raw raw(host.session.Port());
        raw.socket.write(c.bytes(*this));
        ASSERT_TRUE(RunUntil([&] { return raw.closed; }, c.waitMs)) << c.what;
        EXPECT_TRUE(raw.Refusal().contains(QLatin1String(c.reason))) << c.what << ": " << raw.Refusal().toStdString();
        EXPECT_TRUE(log.join(QLatin1Char('\n')).contains(QLatin1String(c.reason))) << c.what << ": " << log.join(QLatin1Char('\n')).toStdString();
        // Whoever it was leaves no seat taken.
        EXPECT_TRUE(host.session.SeatName(1).isEmpty() && host.session.SeatName(2).isEmpty()) << c.what;
    }
    // An honest pair still joins and plays the whole game.
    JoinedPlayer ann, bob;
    ann.session.Join(QStringLiteral("127.0.0.1"), host.session.Port(), host.session.Code(), QStringLiteral("Ann"));
    bob.session.Join(QStringLiteral("127.0.0.1"), host.session.Port(), host.session.Code(), QStringLiteral("Bob"));
    ASSERT_TRUE(RunUntil([&] { return host.session.AllSeatsFilled(); }, 5000));
    ASSERT_TRUE(host.StartIfReady());
    ASSERT_TRUE(RunUntil([&] { return ann.session.Check() && bob.session.Check(); }, 60000))
        << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(ann.session.Check()->verified);
}

TEST_F(Hostile, WrongCodesShutAnAddressOutForAWhile) {
    for (int attempt = 1; attempt <= host.session.limits.wrongCodes; ++attempt) {
        Raw raw(host.session.Port());
        raw.socket.write(Frame(net::Hello{kProtocolVersion, QStringLiteral("ACDEFGHJ"), QStringLiteral("Mal")}));
        ASSERT_TRUE(RunUntil([&] { return raw.closed; }, 2000));
    }
    // Even the right code is turned away now, without being read.
    Raw raw(host.session.Port());
    raw.socket.write(GoodHello(QStringLiteral("Mal")));
    ASSERT_TRUE(RunUntil([&] { return raw.closed; }, 2000));
    EXPECT_TRUE(raw.Refusal().contains(QStringLiteral("Too many wrong join codes"))) << raw.Refusal().toStdString();
    EXPECT_TRUE(host.session.SeatName(1).isEmpty());
}

TEST_F(Hostile, MovesOutOfTurnOrSeatAreDeniedWithoutHarm) {
    JoinedPlayer ann;
    ann.idle = true;
    ann.session.Join(QStringLiteral("127.0.0.1"), host.session.Port(), host.session.Code(), QStringLiteral("Ann"));
    ASSERT_TRUE(RunUntil([&] { return ann.session.Seat() == 1; }, 3000));
    Raw mal(host.session.Port());
    mal.socket.write(GoodHello(QStringLiteral("Mal")) + Frame(Contribution{QByteArray(kRandomBytes, 'm')}));
    ASSERT_TRUE(RunUntil([&] { return host.session.AllSeatsFilled(); }, 5000));
    ASSERT_TRUE(host.StartIfReady());
    ASSERT_TRUE(RunUntil([&] { return ann.session.Latest().has_value(); }, 5000));
    const GameState before = host.game.State();
    // Seat 1 (Ann) is to play; seat 2 tries every entry point.
    mal.received.clear();
    for (const Action& a : {Action{ActionKind::Roll, 0}, Action{ActionKind::Mark, 1}, Action{ActionKind::Accept, 0},
                            Action{ActionKind::Claim, 3}})
        mal.socket.write(Frame(a));
    ASSERT_TRUE(RunUntil([&] { return log.filter(QStringLiteral("not this player's turn")).size() == 4; }, 3000))
        << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(mal.Got(Message(Denied{}).index()));
    EXPECT_EQ(host.game.State(), before) << "nothing moved";
    EXPECT_FALSE(mal.closed) << "a move out of turn is refused, not punished";
}

TEST_F(Hostile, APeerThatStopsAnsweringLosesItsSeat) {
    host.session.limits.silentMs = 1500;
    Raw quiet(host.session.Port());
    quiet.socket.write(GoodHello(QStringLiteral("Sleepy")));
    ASSERT_TRUE(RunUntil([&] { return host.session.SeatName(1) == QStringLiteral("Sleepy"); }, 2000));
    // It reads nothing and answers no ping: gone within the silence limit.
    ASSERT_TRUE(RunUntil([&] { return host.session.SeatName(1).isEmpty(); }, 4000));
    EXPECT_TRUE(log.join(QLatin1Char('\n')).contains(QStringLiteral("Nothing heard")));
}

}  // namespace
}  // namespace teeroll::net::testing
