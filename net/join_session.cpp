#include "net/join_session.h"

#include <QTcpSocket>
#include <QTimer>

#include "net/socket_tuning.h"

namespace teeroll::net {

JoinSession::JoinSession(QObject* parent) : QObject(parent), socket_(new QTcpSocket(this)), tick_(new QTimer(this)) {
    connect(socket_, &QTcpSocket::connected, this, [this] {
        heard_.start();
        TuneForPlay(*socket_);
        SendMessage(Hello{version, code_, name_});
    });
    connect(socket_, &QTcpSocket::readyRead, this, &JoinSession::Read);
    connect(socket_, &QTcpSocket::disconnected, this, [this] {
        End(tr("The host's Teeroll closed the connection: the host has left the game."), false);
    });
    connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError) return;  // told by disconnected
        End(tr("No connection to the host: %1.").arg(socket_->errorString()), false);
    });
    connect(tick_, &QTimer::timeout, this, &JoinSession::Tick);
}

JoinSession::~JoinSession() {
    socket_->disconnect(this);
    socket_->abort();
}

void JoinSession::Join(const QString& host, quint16 port, const QString& code, const QString& name) {
    code_ = code;
    name_ = name;
    share_ = RandomBytes(kRandomBytes);
    since_.start();
    heard_.start();
    pinged_.start();
    socket_->setReadBufferSize(kMaxFrameBytes + 4);
    socket_->connectToHost(host, port);
    tick_->start(250);
}

void JoinSession::Send(const Action& action) {
    // The player's own move may rightly bring boxes without changing the game (a die marked
    // before the first roll): each such move is a step of its own.
    noticesThisStep_ = 0;
    SendMessage(action);
}

void JoinSession::Leave() {
    over_ = true;
    tick_->stop();
    socket_->disconnect(this);
    socket_->disconnectFromHost();
}

void JoinSession::SendMessage(const Message& message) {
    if (socket_->state() != QAbstractSocket::ConnectedState) return;
    bytesSent_ += socket_->write(Framed(Encode(message)));
    socket_->flush();
}

void JoinSession::Read() {
    if (!reader_.Append(socket_->readAll())) return End(FrameFault(), false);
    while (std::optional<QByteArray> body = reader_.Next()) {
        const Decoded decoded = Decode(*body);
        if (!decoded.message) return End(tr("The host sent a message that could not be read: %1.").arg(decoded.error), false);
        heard_.start();
        Handle(*decoded.message);
        if (over_) return;
    }
    if (reader_.Broken()) End(FrameFault(), false);
}

QString JoinSession::FrameFault() const {
    return reader_.Broke() == FrameReader::Fault::Empty ? tr("The host sent an empty message (a frame of length 0).")
                                                        : tr("The host sent a message larger than allowed.");
}

void JoinSession::Handle(const Message& message) {
    if (const Refused* refused = std::get_if<Refused>(&message)) return End(refused->reason, true);
    if (std::holds_alternative<Ping>(message)) return SendMessage(Pong{});
    if (std::holds_alternative<Pong>(message)) return;
    if (const Welcome* welcome = std::get_if<Welcome>(&message)) {
        if (seat_) return End(tr("The host welcomed this player twice."), false);
        seat_ = welcome->seat;
        commit_ = welcome->commit;
        SendMessage(Contribution{share_});
        emit joined(seat_);
        return;
    }
    if (!seat_) return End(tr("The host sent a %1 before welcoming this player.").arg(KindName(message)), false);
    if (const Start* start = std::get_if<Start>(&message)) {
        // The seed must hold this player's share, and the commit must be the one first sent.
        if (start->commit != commit_) return End(tr("The host changed its promise for the dice."), false);
        // A player who comes back made a new share; the one it sent first is in the seed.
        const QByteArray& mine = start->contributions[seat_ - 1];
        if (start->rejoin ? mine.size() != kRandomBytes : mine != share_)
            return End(tr("The host left this player's share out of the dice."), false);
        const bool first = !started_;
        started_ = *start;
        for (std::size_t i = 0; i < start->history.size(); ++i)
            if (i >= turns_.size()) turns_.push_back(start->history[i]);
        if (first) emit started();
        return;
    }
    if (const Snapshot* snapshot = std::get_if<Snapshot>(&message)) return Take(*snapshot);
    if (const Change* change = std::get_if<Change>(&message)) {
        const Changed changed =
            latest_ ? ApplyChange(*latest_, *change) : Changed{std::nullopt, tr("a change before any snapshot")};
        if (!changed.snapshot) return End(tr("The host sent a message that could not be read: %1.").arg(changed.error), false);
        return Take(*changed.snapshot);
    }
    if (const Notice* notice = std::get_if<Notice>(&message)) {
        // A step asks for a few boxes at most; a host that sends more gets none of them shown.
        if (++noticesThisStep_ > kMaxNoticesPerStep) return;
        return emit noticeArrived(*notice);
    }
    if (const Denied* no = std::get_if<Denied>(&message)) return emit denied(no->reason);
    if (const Waiting* wait = std::get_if<Waiting>(&message)) return emit waiting(wait->seat, wait->seconds);
    if (const Reveal* reveal = std::get_if<Reveal>(&message)) {
        if (!started_ || !latest_) return End(tr("The host revealed its secret before the game."), false);
        check_ = CheckDice(commit_, reveal->secret, started_->contributions, latest_->state, turns_);
        emit diceChecked();
        return;
    }
    End(tr("The host sent a %1, which is not the host's to send.").arg(KindName(message)), false);
}

void JoinSession::Take(const Snapshot& snapshot) {
    if (snapshot.turnIndex >= 0) {
        turns_.resize(std::size_t(snapshot.turnIndex) + 1);
        turns_[std::size_t(snapshot.turnIndex)] = snapshot.turn;
    }
    latest_ = snapshot;
    noticesThisStep_ = 0;
    emit snapshotArrived();
}

void JoinSession::Tick() {
    if (over_) return;
    if (!seat_ && since_.hasExpired(limits.connectMs))
        return End(tr("The host did not answer within %1 seconds.").arg(limits.connectMs / 1000), false);
    if (seat_ && heard_.hasExpired(limits.silentMs))
        return End(tr("Nothing has come from the host for %1 seconds: the host's Teeroll or the network has gone.")
                       .arg(limits.silentMs / 1000),
                   false);
    if (seat_ && pinged_.hasExpired(limits.pingMs)) {
        pinged_.start();
        SendMessage(Ping{});
    }
}

void JoinSession::End(const QString& reason, bool refused) {
    if (over_) return;
    over_ = true;
    tick_->stop();
    socket_->disconnect(this);
    socket_->abort();
    emit ended(reason, refused);
}

}  // namespace teeroll::net
