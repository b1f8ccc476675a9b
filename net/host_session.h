// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host's end of a network game: it listens, lets players with the join code take the
// network seats, sends every step of the game to them and passes their moves on. It judges
// nothing of the game itself (play_rules.h does) and survives whatever a peer sends: each
// wait has a time limit, each peer a cap on what it may send.

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <cstdio>
#include <optional>

#include "net/fair_dice.h"
#include "net/frame.h"
#include "net/protocol.h"

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace teeroll::net {

inline constexpr quint16 kDefaultPort = 47123;

// The waits allow for a slow, lossy link (300 ms each way, 5 % loss): TCP's retransmissions
// back off 0.8, 1.6, 3.2, 6.4 s there, so four losses of one packet in a row stay under them.
struct HostLimits {
    int helloMs = 15000;       // from connecting to a Hello
    int pingMs = 1000;         // between two pings to a quiet peer
    int silentMs = 20000;      // with nothing heard, a peer counts as gone
    int wrongCodes = 5;        // per address, then it is shut out
    int shutOutMs = 60000;
    int messagesPerSecond = 100;  // far beyond a person's clicks
    // Connections not yet welcomed, at once: from one address, and from all. Players who
    // have their seats are not counted, so strangers cannot keep them or a rejoin out.
    int waitingPerAddress = 4;
    int maxWaiting = 64;
    int linkMs = 20000;        // for a joined player's link to a throw, then it is dropped
    qint64 maxUnsentBytes = 1 << 20;  // a peer that stops reading is dropped
};

QString MakeJoinCode();

class HostSession : public QObject {
    Q_OBJECT
public:
    explicit HostSession(QObject* parent = nullptr);
    ~HostSession() override;

    // False with ErrorText() when the port cannot be had.
    bool Listen(const QHostAddress& address, quint16 port);
    quint16 Port() const;
    QString ErrorText() const { return error_; }
    QString Code() const { return code_; }
    void SetCode(const QString& code) { code_ = code; }
    HostLimits limits;

    // Seats the network players take, in order of arrival.
    void SetNetworkSeats(const std::array<bool, kSeats>& seats);
    bool IsNetworkSeat(int seat) const { return seat >= 1 && seat <= kSeats && seats_[seat - 1].network; }
    QString SeatName(int seat) const;
    bool SeatConnected(int seat) const;
    // Every network seat has a player, connected, who has sent the head of a hash chain.
    bool AllSeatsFilled() const;

    // The game begins: every player is told every party's head.
    void BeginGame();
    bool Running() const { return running_; }
    QByteArray Commit() const { return chain_.Head(); }
    // The heads the seats' players committed to, by seat.
    std::array<QByteArray, kSeats> Shares() const;

    // A throw whose dice are fixed (the turn's index in the record, the roll 0-2, the dice
    // thrown): every joined player is asked for its next link; throwDrawn() gives the seed
    // once all have come, or the time for them is up and those missing are dropped.
    void AskLinks(int turn, int roll, int marks);
    bool Drawing() const { return throw_.active; }
    // Every throw of the game so far.
    const std::vector<ThrowRecord>& Throws() const { return throws_; }
    // Changes the host's own link as it is revealed, as a cheating host would: for the test
    // that every player catches it.
    std::function<QByteArray(const QByteArray&)> alterOwnLink;

    // After every step; sent only when something changed, and then only what changed to a
    // player who has the last one.
    void Publish(const Snapshot& snapshot, const std::vector<TurnRecord>& history);
    void Notify(const Notice& notice);
    void Deny(int seat, const QString& reason);
    // Ends the connection of the seat's player, telling them why; the seat waits for them.
    void DropSeat(int seat, const QString& reason);
    // Every player is told whom the game waits for (0: nobody).
    void TellWaiting(int seat, int seconds);
    // The end of the game: the secret is revealed to all.
    void Finish();
    qint64 BytesSent() const { return bytesSent_; }
    // Where every line of the log goes as well as to logged(): from the first connection on,
    // before anyone has connected to the signal. Null for nowhere.
    std::FILE* logTo = stderr;

signals:
    void seatsChanged();
    void actionArrived(int seat, teeroll::net::Action action);
    void seatDropped(int seat);
    void seatRejoined(int seat);
    void throwDrawn(const QByteArray& seed);
    void logged(const QString& line);

private:
    struct Peer {
        QTcpSocket* socket = nullptr;
        QString address;
        FrameReader reader;
        int seat = 0;
        QElapsedTimer since;      // connected
        QElapsedTimer heard;      // last message
        QElapsedTimer pinged;
        QElapsedTimer window;     // the current second of the flood count
        int messagesInWindow = 0;
        bool hasSnapshot = false;  // the last one published, which a change builds on
    };
    struct Seat {
        bool network = false;
        QString name;
        QByteArray share;             // the head of the player's chain
        QTcpSocket* socket = nullptr;
        bool needsChain = false;      // back in the game, its new chain not yet committed
    };
    struct PendingThrow {
        bool active = false;
        ThrowRecord record;
        int number = 0;
        PartyLinks links;
        std::array<bool, kSeats> waiting{};
        QElapsedTimer since;
    };

    void Accept();
    void Read(QTcpSocket* socket);
    void Handle(Peer& peer, const Message& message);
    void HandleHello(Peer& peer, const Hello& hello);
    void Drop(QTcpSocket* socket, const QString& reason, bool tell);
    void TurnAway(QTcpSocket* socket, const QString& address, const QString& reason);
    bool ShutOut(const QString& address);
    void Gone(QTcpSocket* socket);
    void Send(QTcpSocket* socket, const Message& message);
    void SendFramed(QTcpSocket* socket, const QByteArray& frame);
    void Sweep();
    void Log(const QString& line);
    QString Who(const Peer& peer) const;
    static QString FrameFault(const FrameReader& reader);
    Start StartMessage(const std::vector<TurnRecord>& history) const;
    void HandleLink(Peer& peer, const Link& link);
    void FinishThrow();
    void SendToPlayers(const Message& message);

    QTcpServer* server_ = nullptr;
    QTimer* sweep_ = nullptr;
    QString error_;
    QString code_;
    HashChain chain_;
    PartyLinks last_;  // each party's last link revealed, its head before any
    PendingThrow throw_;
    std::vector<ThrowRecord> throws_;
    std::array<Seat, kSeats> seats_{};
    std::map<QTcpSocket*, Peer> peers_;
    struct Attempts {
        int wrong = 0;
        QElapsedTimer since;
    };
    QHash<QString, Attempts> attempts_;
    bool running_ = false;
    bool finished_ = false;
    std::optional<Snapshot> published_;
    std::vector<TurnRecord> history_;
    qint64 bytesSent_ = 0;
};

}  // namespace teeroll::net
