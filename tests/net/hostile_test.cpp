// SPDX-License-Identifier: GPL-3.0-or-later
// Clients that do not play by the protocol: the host answers each with a reason, keeps its
// game and its players, and lets an honest player in afterwards.

#include <gtest/gtest.h>

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "net/frame.h"
#include "tests/net/net_test_support.h"
#include "tests/net/players.h"

namespace teeroll::net::testing {
namespace {

// Every raw client builds its bytes here, so each case sends exactly the framing an honest client
// would send and only the content is bad.
QByteArray Frame(const Message& m) { return Framed(Encode(m)); }

// A bare socket client that sends only what a test writes into it. It keeps every byte the host
// sends and answers each Throw with the next link of its own chain, so a raw seat can take part in
// the dice without the player code.
struct Raw {
    QTcpSocket socket;
    // Kept whole, so Messages, Denials, Refusal and Got parse it again from the start on each
    // call; clearing it hides everything received so far.
    QByteArray received;
    // Set only by the disconnected signal, so it turns true once the host closes the connection or
    // the socket drops.
    bool closed = false;
    // From `from`, another address of the loopback network when it is not 127.0.0.1.
    // A player's chain: once its head has been sent, its links answer the host's throws.
    HashChain chain;
    // Read once, as bytes arrive, so each Throw is answered exactly once; the queries below read
    // their own copy of received instead.
    FrameReader answered;
    // Connects and blocks for up to 3 s. A failed connect is recorded as a test failure, but the
    // object is still built.
    explicit Raw(quint16 port, const QString& from = QStringLiteral("127.0.0.1")) {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] {
            const QByteArray bytes = socket.readAll();
            received += bytes;
            answered.Append(bytes);
            // Next yields only complete frames; a partial frame stays buffered until the next
            // readyRead adds its rest.
            while (auto body = answered.Next())
                if (auto d = Decode(*body); d.message && std::holds_alternative<Throw>(*d.message))
                    socket.write(Framed(Encode(Link{std::get<Throw>(*d.message).number, chain.Next()})));
        });
        QObject::connect(&socket, &QTcpSocket::disconnected, [this] { closed = true; });
        // Binding before connecting chooses the source address, which is what the per-address
        // limits in the tests below count.
        socket.bind(QHostAddress(from));
        socket.connectToHost(QHostAddress::LocalHost, port);
        EXPECT_TRUE(socket.waitForConnected(3000));
    }
    // Bodies that do not decode are skipped, so this lists only the messages that could be read.
    std::vector<Message> Messages() const {
        std::vector<Message> out;
        FrameReader reader;
        reader.Append(received);
        while (auto body = reader.Next())
            if (auto d = Decode(*body); d.message) out.push_back(*d.message);
        return out;
    }
    // In arrival order, so last() is the newest denial.
    QStringList Denials() const {
        QStringList out;
        for (const Message& m : Messages())
            if (const Denied* d = std::get_if<Denied>(&m)) out << d->reason;
        return out;
    }
    // The reason of the host's Refused, if one came.
    QString Refusal() const {
        // Only the first Refused counts; with none, the result is empty, so any contains check on
        // a reason fails.
        FrameReader reader;
        reader.Append(received);
        while (auto body = reader.Next())
            if (auto d = Decode(*body); d.message && std::holds_alternative<Refused>(*d.message))
                return std::get<Refused>(*d.message).reason;
        return {};
    }
    // kind is a variant index, compared with Message::index(); for example,
    // Message(Denied{}).index() asks whether any Denied came.
    bool Got(std::size_t kind) const {
        FrameReader reader;
        reader.Append(received);
        while (auto body = reader.Next())
            if (auto d = Decode(*body); d.message && d.message->index() == kind) return true;
        return false;
    }
};

// A headless host with two network seats ("NN") playing stroke play, not skins. It stays the same
// across every case of a test, so each later case also checks that earlier ones did no lasting
// harm.
struct Hostile : ::testing::Test {
    HeadlessHost host{QStringLiteral("NN"), false};
    // The host's own log, as it writes it from the moment it exists: nobody connects to it.
    QTemporaryFile logFile;
    // Opened separately by name and handed to the session; Log() opens the file by name again to
    // read back what the host wrote.
    std::FILE* logTo = nullptr;
    void SetUp() override {
        ASSERT_TRUE(logFile.open());
        logTo = std::fopen(logFile.fileName().toLocal8Bit().constData(), "w");
        ASSERT_TRUE(logTo);
        host.session.logTo = logTo;
        // A short Hello limit, set before Listen, so the "No Hello" cases are closed well within
        // their 3000 ms wait.
        host.session.limits.helloMs = 400;
        // Port 0 lets the system pick a free port, which the tests read back with Port().
        ASSERT_TRUE(host.session.Listen(QHostAddress::LocalHost, 0));
    }
    void TearDown() override {
        // Cleared before the stream is closed, so the session is never left holding a pointer to a
        // closed FILE.
        host.session.logTo = nullptr;
        if (logTo) std::fclose(logTo);
    }
    // Returns the whole log, or an empty string if the file cannot be opened. Callers take its
    // size before a case and mid() after it to see only that case's lines.
    QString Log() const {
        QFile file(logFile.fileName());
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }
    // A Hello with the current version and the host's real code, so only the name, or whatever is
    // sent after it, can be wrong.
    QByteArray GoodHello(const QString& name) { return Frame(net::Hello{kProtocolVersion, host.session.Code(), name}); }
};

TEST_F(Hostile, EachMisbehaviourIsRefusedWithItsReasonAndTheHostPlaysOn) {
    const QByteArray share = Frame(Contribution{QByteArray(kRandomBytes, 's')});
    const struct {
        const char* what;
        std::function<QByteArray(Hostile&)> bytes;
        const char* reason;  // in the Refused sent back, and the host's log
        // How long to wait for the host to close the connection; the two silent cases need more
        // than the Hello limit.
        int waitMs;
    } cases[] = {
        {"bytes that are no message", [](Hostile&) { return Framed(QByteArray("\x01\x02\x03garbage", 10)); }, "could not be read", 2000},
        {"a frame over the cap", [](Hostile&) { return QByteArray("\x00\x10\x00\x01", 4) + QByteArray(100, 'x'); }, "larger than allowed", 2000},
        {"a frame of length 0", [](Hostile&) { return QByteArray(4, '\0'); }, "empty", 2000},
        {"a frame of length 0 after a good one", [](Hostile& h) { return h.GoodHello(QStringLiteral("Mal")) + QByteArray(4, '\0'); }, "empty", 2000},
        {"a name with a right-to-left override", [](Hostile& h) { return h.GoodHello(QStringLiteral("\u202EnoxiN Bob")); }, "invisible formatting", 2000},
        {"a name with a zero-width joiner", [](Hostile& h) { return h.GoodHello(QStringLiteral("Bo\u200Db")); }, "invisible formatting", 2000},
        // (One at the very front is dropped as the text is read: the name is then plain.)
        {"a name with a byte order mark", [](Hostile& h) { return h.GoodHello(QStringLiteral("Bo\uFEFFb")); }, "invisible formatting", 2000},
        {"a name of 22 kana, 66 bytes", [](Hostile& h) { return h.GoodHello(QString(22, QChar(0x30B4))); }, "too long", 2000},
        {"a wrong code", [](Hostile&) { return Frame(net::Hello{kProtocolVersion, QStringLiteral("ACDEFGHJ"), QStringLiteral("Mal")}); }, "join code", 2000},
        {"a later version", [](Hostile&) { return Frame(net::Hello{kProtocolVersion + 1, {}, {}}); }, "same version", 2000},
        {"an earlier version", [](Hostile&) { return Frame(net::Hello{kProtocolVersion - 1, {}, {}}); }, "same version", 2000},
        {"version 3, before every throw had every player's link",
         [](Hostile&) { return Frame(net::Hello{3, QStringLiteral("ACDEFGHJ"), QStringLiteral("Old")}); },
         "runs network version 4 of Teeroll and you run version 3", 2000},
        {"a move before any Hello", [](Hostile&) { return Frame(Action{ActionKind::Roll, 0}); }, "first message must be a Hello", 2000},
        {"a host's message", [](Hostile& h) { return h.GoodHello(QStringLiteral("Mal")) + Frame(Reveal{QByteArray(kRandomBytes, 'r')}); }, "not a joined player's", 2000},
        {"a host's change", [](Hostile& h) { return h.GoodHello(QStringLiteral("Mal")) + Frame(Change{0, {{0, QCborValue(1)}}}); }, "not a joined player's", 2000},
        {"a second Hello", [](Hostile& h) { return h.GoodHello(QStringLiteral("Mal")) + h.GoodHello(QStringLiteral("Mal2")); }, "second Hello", 2000},
        {"a flood", [](Hostile& h) {
             // One good Hello followed by 300 Pings, all written at once.
             QByteArray flood = h.GoodHello(QStringLiteral("Mal"));
             for (int i = 0; i < 300; ++i) flood += Frame(Ping{});
             return flood;
         }, "Too many messages", 2000},
        {"a connection that never says Hello", [](Hostile&) { return QByteArray(); }, "No Hello", 3000},
        {"half a frame, then silence", [](Hostile&) { return QByteArray("\x00\x00\x00\x20\xa1", 5); }, "No Hello", 3000},
    };
    // Each case uses a fresh connection to the same host and is judged by three things: the reason
    // in the Refused, the reason in the new log lines, and no seat taken.
    for (const auto& c : cases) {
        const qsizetype logged = Log().size();
        Raw raw(host.session.Port());
        raw.socket.write(c.bytes(*this));
        // Closing the connection is the host's answer; ASSERT ends the loop there, because without
        // a close the reason checks would mean nothing.
        ASSERT_TRUE(RunUntil([&] { return raw.closed; }, c.waitMs)) << c.what;
        EXPECT_TRUE(raw.Refusal().contains(QLatin1String(c.reason))) << c.what << ": " << raw.Refusal().toStdString();
        const QString lines = Log().mid(logged);
        EXPECT_TRUE(lines.contains(QLatin1String(c.reason))) << c.what << ": " << lines.toStdString();
        // Whoever it was leaves no seat taken.
        EXPECT_TRUE(host.session.SeatName(1).isEmpty() && host.session.SeatName(2).isEmpty()) << c.what;
    }
    // An honest pair still joins and plays the whole game.
    JoinedPlayer ann, bob;
    // After every refusal above, two honest players still fill both seats.
    ann.session.Join(QStringLiteral("127.0.0.1"), host.session.Port(), host.session.Code(), QStringLiteral("Ann"));
    bob.session.Join(QStringLiteral("127.0.0.1"), host.session.Port(), host.session.Code(), QStringLiteral("Bob"));
    ASSERT_TRUE(RunUntil([&] { return host.session.AllSeatsFilled(); }, 5000));
    ASSERT_TRUE(host.StartIfReady());
    // Check() holds a value only once a player's dice have been checked, which happens at the end
    // of the game; so this waits for a whole game.
    ASSERT_TRUE(RunUntil([&] { return ann.session.Check() && bob.session.Check(); }, 60000)) << Log().toStdString();
    EXPECT_TRUE(ann.session.Check()->verified);
}

TEST_F(Hostile, WrongCodesShutAnAddressOutCountedAtEveryCode) {
    // Raised so that the wrong + 3 connections opened at once in the second pass are not refused
    // for their number before any code is sent.
    host.session.limits.waitingPerAddress = 16;
    const int wrong = host.session.limits.wrongCodes;
    // One connection after another, or all of them opened before the first code is sent:
    // either way the code after the fifth wrong one is not even read.
    for (const bool openedFirst : {false, true}) {
        std::vector<std::unique_ptr<Raw>> raws;
        const QString from = openedFirst ? QStringLiteral("127.0.0.3") : QStringLiteral("127.0.0.2");
        const auto open = [&] {
            raws.push_back(std::make_unique<Raw>(host.session.Port(), from));
            return raws.back().get();
        };
        // Opens wrong + 3 connections, of which the pass writes to wrong + 2.
        if (openedFirst)
            for (int i = 0; i < wrong + 3; ++i) open();
        // Each of the first `wrong` attempts is refused for the code itself, with the connection
        // closed after each one.
        for (int attempt = 0; attempt < wrong; ++attempt) {
            Raw* raw = openedFirst ? raws[attempt].get() : open();
            raw->socket.write(Frame(net::Hello{kProtocolVersion, QStringLiteral("ACDEFGHJ"), QStringLiteral("Mal")}));
            ASSERT_TRUE(RunUntil([&] { return raw->closed; }, 2000));
            EXPECT_TRUE(raw->Refusal().contains(QStringLiteral("join code is not"))) << raw->Refusal().toStdString();
        }
        // In the opened-first pass, raws[wrong] is the first connection that has not yet been
        // written to.
        std::size_t next = std::size_t(wrong);
        // Both the right code and a different wrong one are refused with the shut-out reason, so
        // from then on the code is not even checked.
        for (const QByteArray& hello : {GoodHello(QStringLiteral("Mal")),
                                        Frame(net::Hello{kProtocolVersion, QStringLiteral("ACDEFGHK"), QStringLiteral("Mal")})}) {
            Raw* raw = openedFirst ? raws[next++].get() : open();
            raw->socket.write(hello);
            ASSERT_TRUE(RunUntil([&] { return raw->closed; }, 2000)) << openedFirst;
            EXPECT_TRUE(raw->Refusal().contains(QStringLiteral("Too many wrong join codes")))
                << openedFirst << ": " << raw->Refusal().toStdString();
        }
        EXPECT_TRUE(host.session.SeatName(1).isEmpty()) << openedFirst;
    }
    // Another computer is not shut out.
    JoinedPlayer ann;
    ann.session.Join(QStringLiteral("127.0.0.1"), host.session.Port(), host.session.Code(), QStringLiteral("Ann"));
    ASSERT_TRUE(RunUntil([&] { return ann.session.Seat() == 1; }, 3000));
}

// A stranger holding connections open without a word, from one address, keeps nobody out:
// players join and a dropped player rejoins while it does, and the connections over the
// limit are told why.
TEST_F(Hostile, IdleConnectionsFromOneAddressKeepNoPlayerOut) {
    // Long enough that no idle connection is closed for silence during the test; only those over
    // the per-address limit are closed.
    host.session.limits.helloMs = 15000;
    std::vector<std::unique_ptr<Raw>> idle;
    for (int i = 0; i < 20; ++i) idle.push_back(std::make_unique<Raw>(host.session.Port(), QStringLiteral("127.0.0.2")));
    const int limit = host.session.limits.waitingPerAddress;
    // Exactly 20 - limit must close; for example, with a limit of 4, 16 close and 4 stay open.
    ASSERT_TRUE(RunUntil([&] {
        return std::count_if(idle.begin(), idle.end(), [](const auto& r) { return r->closed; }) == 20 - limit;
    }, 3000));
    // The refused ones are the later connections, indexes limit to 19; the first `limit` are kept.
    for (int i = limit; i < 20; ++i)
        EXPECT_TRUE(idle[i]->Refusal().contains(QStringLiteral("Too many connections from this computer")))
            << i << ": " << idle[i]->Refusal().toStdString();
    EXPECT_TRUE(Log().contains(QStringLiteral("Too many connections from this computer")));

    JoinedPlayer ann;
    auto bob = std::make_unique<JoinedPlayer>();
    ann.session.Join(QStringLiteral("127.0.0.1"), host.session.Port(), host.session.Code(), QStringLiteral("Ann"));
    bob->session.Join(QStringLiteral("127.0.0.1"), host.session.Port(), host.session.Code(), QStringLiteral("Bob"));
    ASSERT_TRUE(RunUntil([&] { return host.session.AllSeatsFilled(); }, 5000)) << Log().toStdString();
    ASSERT_TRUE(host.StartIfReady());
    // A snapshot at Bob's end shows the game is under way before he drops.
    ASSERT_TRUE(RunUntil([&] { return bob->session.Latest().has_value(); }, 5000));
    // Destroying Bob's player ends his connection, so the host sees seat 2 disconnect.
    bob.reset();
    ASSERT_TRUE(RunUntil([&] { return !host.session.SeatConnected(2); }, 5000));
    JoinedPlayer back;
    // Rejoining under the same name should give back seat 2, even with the stranger's connections
    // still held open.
    back.session.Join(QStringLiteral("127.0.0.1"), host.session.Port(), host.session.Code(), QStringLiteral("Bob"));
    ASSERT_TRUE(RunUntil([&] { return back.session.Seat() == 2 && host.session.SeatConnected(2); }, 5000))
        << Log().toStdString();
    // The host did not make room by closing the stranger's first connections.
    EXPECT_EQ(std::count_if(idle.begin(), idle.end(), [](const auto& r) { return !r->closed; }), limit)
        << "the stranger's first connections are still open";
}

TEST_F(Hostile, MovesOutOfTurnOrSeatAreDeniedWithoutHarm) {
    JoinedPlayer ann;
    ann.idle = true;
    ann.session.Join(QStringLiteral("127.0.0.1"), host.session.Port(), host.session.Code(), QStringLiteral("Ann"));
    ASSERT_TRUE(RunUntil([&] { return ann.session.Seat() == 1; }, 3000));
    Raw mal(host.session.Port());
    // Hello and Contribution go in one write, which is enough for Mal to take seat 2.
    mal.socket.write(GoodHello(QStringLiteral("Mal")) + Frame(Contribution{QByteArray(kRandomBytes, 'm')}));
    ASSERT_TRUE(RunUntil([&] { return host.session.AllSeatsFilled(); }, 5000));
    ASSERT_TRUE(host.StartIfReady());
    ASSERT_TRUE(RunUntil([&] { return ann.session.Latest().has_value(); }, 5000));
    // A copy, compared with the state once all of Mal's moves have been answered.
    const GameState before = host.game.State();
    // Seat 1 (Ann) is to play; seat 2 tries every entry point.
    mal.received.clear();
    // One move of each kind, so every entry point for a move is checked for whose turn it is.
    for (const Action& a : {Action{ActionKind::Roll, 0}, Action{ActionKind::Mark, 1}, Action{ActionKind::Accept, 0},
                            Action{ActionKind::Claim, 3}})
        mal.socket.write(Frame(a));
    ASSERT_TRUE(RunUntil([&] { return mal.Denials().filter(QStringLiteral("not this player's turn")).size() == 4; }, 3000))
        << Log().toStdString();
    EXPECT_TRUE(mal.Got(Message(Denied{}).index()));
    EXPECT_EQ(host.game.State(), before) << "nothing moved";
    EXPECT_FALSE(mal.closed) << "a move out of turn is refused, not punished";
}

// In the player's own turn: a move with an argument out of range, a move of no kind, and
// a claim of a category the player has used are each denied with the reason; nothing moves
// and the player stays.
TEST_F(Hostile, MovesWithBadArgumentsAndUsedCategoriesAreDeniedWithTheReason) {
    // Two raw clients. Each sends its chain's head as its Contribution, so their Raw handlers can
    // answer the host's throws with links. Ann is seated before Mal writes, so she takes seat 1.
    Raw ann(host.session.Port()), mal(host.session.Port());
    ann.socket.write(GoodHello(QStringLiteral("Ann")) + Frame(Contribution{ann.chain.Head()}));
    ASSERT_TRUE(RunUntil([&] { return host.session.SeatName(1) == QStringLiteral("Ann"); }, 3000));
    mal.socket.write(GoodHello(QStringLiteral("Mal")) + Frame(Contribution{mal.chain.Head()}));
    ASSERT_TRUE(RunUntil([&] { return host.session.AllSeatsFilled(); }, 5000));
    ASSERT_TRUE(host.StartIfReady());
    const GameState& s = host.game.State();
    // Settled means the controller is not busy and the seat to play is at roll stage 1.
    const auto settled = [&] { return RunUntil([&] { return !host.controller.Busy() && s.RollStage == 1; }, 10000); };
    // A whole turn in one write: Roll, Accept, then Claim of the given category.
    const auto play = [&](Raw& who, int category) {
        who.socket.write(Frame(Action{ActionKind::Roll, 0}) + Frame(Action{ActionKind::Accept, 0}) +
                         Frame(Action{ActionKind::Claim, category}));
    };
    // Ann's turn: whatever she claims first is used for the rest of the game. Mal plays
    // until Ann's next turn, whoever has the honour on the next hole.
    ASSERT_TRUE(settled());
    ASSERT_EQ(s.CurrentPlayer, 1);
    // Any category works; once claimed, HandAvailable[1][7] is 0, which later makes a claim of 7
    // "already used".
    const int used = 7;
    play(ann, used);
    ASSERT_TRUE(RunUntil([&] { return s.HandAvailable[1][used] == 0; }, 5000)) << Log().toStdString();
    // Mal plays whole turns, claiming categories 1, 2, 3 in turn, until seat 1 is to play again;
    // ASSERT_LT stops this after three of Mal's turns.
    for (int malsCategory = 1; ; ++malsCategory) {
        ASSERT_TRUE(settled()) << Log().toStdString();
        if (s.CurrentPlayer == 1) break;
        ASSERT_LT(malsCategory, 4);
        play(mal, malsCategory);
        ASSERT_TRUE(RunUntil([&] { return s.HandAvailable[2][malsCategory] == 0; }, 5000)) << Log().toStdString();
    }
    // Ann's honest turn drew no denial, so the denials counted below come only from the cases.
    ASSERT_TRUE(ann.Denials().isEmpty()) << ann.Denials().join(u'|').toStdString();

    const GameState before = s;
    // Each case is sent while it is Ann's turn: an index on both sides of its range and far beyond
    // it, an argument where none is taken, kinds outside the enum, and a claim of a used category.
    const struct {
        Action action;
        const char* reason;
    } cases[] = {
        {{ActionKind::Mark, 0}, "no such die"},
        {{ActionKind::Mark, 6}, "no such die"},
        {{ActionKind::Mark, -1}, "no such die"},
        {{ActionKind::Claim, 0}, "no such category"},
        {{ActionKind::Claim, kCategories + 1}, "no such category"},
        {{ActionKind::Claim, 1 << 30}, "no such category"},
        {{ActionKind::Roll, 3}, "takes no die or category"},
        {{ActionKind::Accept, -2}, "takes no die or category"},
        {{static_cast<ActionKind>(9), 0}, "no such move"},
        {{static_cast<ActionKind>(0), 1}, "no such move"},
        {{ActionKind::Claim, used}, "already used"},
    };
    for (const auto& c : cases) {
        const qsizetype denied = ann.Denials().size();
        ann.socket.write(Frame(c.action));
        // Waits for a new denial or a close, so a close ends the wait early and then fails the
        // check below.
        ASSERT_TRUE(RunUntil([&] { return ann.Denials().size() > denied || ann.closed; }, 3000)) << c.reason;
        EXPECT_TRUE(ann.Denials().last().contains(QLatin1String(c.reason))) << ann.Denials().last().toStdString();
        EXPECT_FALSE(ann.closed) << c.reason;
    }
    // Compares the whole state, so no bad move changed anything.
    EXPECT_EQ(s, before) << "nothing moved";
    EXPECT_TRUE(Log().contains(QStringLiteral("already used")));
}

// A host that opens box after box on a joined screen: only the first few of a moment of the
// game come through, and after the next moment again only a few.
TEST(HostileHost, NoticesBeyondAFewPerStepAreNotShown) {
    // A bare server plays the host, so the test decides every byte the joined player receives.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    JoinSession joined;
    int shown = 0;
    // Counts each notice the joined session passes on for showing.
    QObject::connect(&joined, &JoinSession::noticeArrived, [&] { ++shown; });
    joined.Join(QStringLiteral("127.0.0.1"), server.serverPort(), QStringLiteral("ACDEFGHJ"), QStringLiteral("Ann"));
    ASSERT_TRUE(RunUntil([&] { return server.hasPendingConnections(); }, 3000));
    QTcpSocket* host = server.nextPendingConnection();
    // Waits for the joiner's first bytes before answering with Welcome.
    ASSERT_TRUE(RunUntil([&] { return host->bytesAvailable() > 0; }, 3000));
    const auto send = [&](const Message& m) {
        host->write(Framed(Encode(m)));
        host->flush();
    };
    // Welcome gives seat 1; the empty Snapshot sets the first moment of the game.
    send(Welcome{1, QByteArray(kRandomBytes, 'c')});
    send(Snapshot{});
    QByteArray flood;
    const Notice notice{QStringLiteral("Look!"), QString(), MessageIcon::Information, 1};
    // 2000 copies of the same notice, written together in one step.
    for (int i = 0; i < 2000; ++i) flood += Framed(Encode(notice));
    host->write(flood);
    // The Pong to this Ping is taken as the sign that every notice sent before it has been read.
    send(Ping{});
    bool ponged = false;
    QByteArray answers;
    // The buffer keeps everything and is parsed again from the start on each readyRead, so a frame
    // split across reads is still found.
    QObject::connect(host, &QTcpSocket::readyRead, [&] {
        answers += host->readAll();
        FrameReader reader;
        reader.Append(answers);
        while (auto body = reader.Next())
            if (auto d = Decode(*body); d.message && std::holds_alternative<Pong>(*d.message)) ponged = true;
    });
    ASSERT_TRUE(RunUntil([&] { return ponged; }, 5000)) << "every notice was read";
    // Of 2000 notices, only the per-step cap is shown.
    EXPECT_EQ(shown, JoinSession::kMaxNoticesPerStep);
    // A snapshot with TurnsLeft 3 is a new moment of the game, so the count of shown notices
    // starts over and 10 more notices show up to the cap again.
    Snapshot next;
    next.state.TurnsLeft = 3;
    send(next);
    for (int i = 0; i < 10; ++i) send(notice);
    ponged = false;
    send(Ping{});
    ASSERT_TRUE(RunUntil([&] { return ponged; }, 5000));
    EXPECT_EQ(shown, 2 * JoinSession::kMaxNoticesPerStep);
}

TEST_F(Hostile, APeerThatStopsAnsweringLosesItsSeat) {
    // Short, so the seat is lost within the 4000 ms wait below.
    host.session.limits.silentMs = 1500;
    Raw quiet(host.session.Port());
    // A Hello alone, with no Contribution, is enough to take seat 1.
    quiet.socket.write(GoodHello(QStringLiteral("Sleepy")));
    ASSERT_TRUE(RunUntil([&] { return host.session.SeatName(1) == QStringLiteral("Sleepy"); }, 2000));
    // It reads nothing and answers no ping: gone within the silence limit.
    ASSERT_TRUE(RunUntil([&] { return host.session.SeatName(1).isEmpty(); }, 4000));
    // The reason is written to the host's log.
    EXPECT_TRUE(Log().contains(QStringLiteral("Nothing heard")));
}

}  // namespace
}  // namespace teeroll::net::testing
