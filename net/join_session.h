// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A joined player's end of a network game: it joins with the code and a name, sends its
// share of the dice's seed, keeps the host's latest snapshot and every turn it was shown,
// and at the end checks the dice. Every wait on the host has a time limit.

#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <optional>

#include "net/fair_dice.h"
#include "net/frame.h"
#include "net/protocol.h"

class QTcpSocket;
class QTimer;

namespace teeroll::net {

// As long as the host's, for the same slow links (host_session.h).
struct JoinLimits {
    int connectMs = 20000;  // to connect and be welcomed
    int silentMs = 20000;   // with nothing from the host, it counts as gone
    int pingMs = 1000;
};

class JoinSession : public QObject {
    Q_OBJECT
public:
    // Boxes the host may open on this screen between two moments of the game (its snapshots).
    static constexpr int kMaxNoticesPerStep = 4;
    explicit JoinSession(QObject* parent = nullptr);
    ~JoinSession() override;
    JoinLimits limits;
    // For a test of a later version's refusal.
    int version = kProtocolVersion;
    // Changes this player's link to a throw before it is sent (empty: none is sent), as a
    // cheating or stalling player would: for the tests that the host drops such a player.
    std::function<QByteArray(const QByteArray&)> alterLink;

    void Join(const QString& host, quint16 port, const QString& code, const QString& name);
    void Send(const Action& action);
    void Leave();

    int Seat() const { return seat_; }
    bool Started() const { return started_.has_value(); }
    const std::optional<Snapshot>& Latest() const { return latest_; }
    const std::vector<TurnRecord>& Turns() const { return turns_; }
    const std::optional<DiceCheck>& Check() const { return check_; }
    qint64 BytesSent() const { return bytesSent_; }

signals:
    void joined(int seat);
    void started();
    void snapshotArrived();
    void noticeArrived(const teeroll::net::Notice& notice);
    void denied(const QString& reason);
    // The host waits for this seat's player (0: nobody); seconds once it may hand the turn over.
    void waiting(int seat, int seconds);
    void diceChecked();
    // The connection is over, and why in plain words; `refused` when the host said no.
    void ended(const QString& reason, bool refused);

private:
    void Read();
    void Handle(const Message& message);
    void Take(const Snapshot& snapshot);
    void End(const QString& reason, bool refused);
    void SendMessage(const Message& message);
    void Tick();
    QString FrameFault() const;
    void TakeLinks(const Links& links);
    // Each roll of the record checked against its throw as soon as both are here.
    void CheckThrows();
    QString PartyName(int seat) const;

    QTcpSocket* socket_ = nullptr;
    QTimer* tick_ = nullptr;
    FrameReader reader_;
    QString code_, name_;
    int seat_ = 0;
    QByteArray commit_;
    std::optional<Start> started_;
    std::optional<Snapshot> latest_;
    std::vector<TurnRecord> turns_;
    std::optional<DiceCheck> check_;
    QByteArray share_;
    std::optional<HashChain> chain_;
    PartyLinks last_;                 // each party's last link, its head before any
    std::optional<Throw> throw_;      // announced, its links not yet in
    QByteArray sentLink_;             // this player's link to it
    std::vector<ThrowRecord> throws_;
    std::size_t checked_ = 0;         // throws whose roll has been checked
    std::size_t watchFrom_ = 0;       // the first turn this player saw thrown
    int lastThrow_ = 0;
    bool committed_ = false;          // the other parties know this player's chain
    QElapsedTimer since_, heard_, pinged_;
    bool over_ = false;
    int noticesThisStep_ = 0;
    qint64 bytesSent_ = 0;
};

}  // namespace teeroll::net
