// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/host_session.h"

#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "net/fair_dice.h"
#include "net/socket_tuning.h"

namespace teeroll::net {

QString MakeJoinCode() {
    const int letters = int(sizeof(kCodeAlphabet)) - 1;
    QString code;
    for (int i = 0; i < kCodeLength; ++i)
        code += QChar::fromLatin1(kCodeAlphabet[QRandomGenerator::system()->bounded(letters)]);
    return code;
}

// The sweep timer fires every 250 ms and drives every time limit in Sweep. The join code is made
// once here, and SetCode can replace it before players join.
HostSession::HostSession(QObject* parent)
    : QObject(parent), server_(new QTcpServer(this)), sweep_(new QTimer(this)), code_(MakeJoinCode()) {
    server_->setMaxPendingConnections(8);
    connect(server_, &QTcpServer::newConnection, this, &HostSession::Accept);
    connect(sweep_, &QTimer::timeout, this, &HostSession::Sweep);
    sweep_->start(250);
}

// Each socket is cut off from this session before it is aborted. That way any disconnected or
// readyRead signal the abort raises reaches no handler of a session that is being destroyed.
HostSession::~HostSession() {
    for (auto& [socket, peer] : peers_) {
        socket->disconnect(this);
        socket->abort();
    }
}

// A listening server is closed first, so a second call moves the session to the new address and
// port. On failure the server's own error text is kept for ErrorText().
bool HostSession::Listen(const QHostAddress& address, quint16 port) {
    if (server_->isListening()) server_->close();
    if (server_->listen(address, port)) return true;
    error_ = server_->errorString();
    return false;
}

quint16 HostSession::Port() const { return server_->serverPort(); }

// A seat switched off loses its player, who is told why, and is then reset. The reset must come
// after Drop: Gone, run from Drop before the game, refills the seat as a free network seat, and
// only the reset here turns network off again. A seat left on keeps its player, name and head.
void HostSession::SetNetworkSeats(const std::array<bool, kSeats>& seats) {
    for (int i = 0; i < kSeats; ++i) {
        seats_[i].network = seats[i];
        if (!seats[i] && seats_[i].socket) Drop(seats_[i].socket, tr("The host has given your seat to another player."), true);
        if (!seats[i]) seats_[i] = Seat{};
    }
    emit seatsChanged();
}

QString HostSession::SeatName(int seat) const { return IsNetworkSeat(seat) ? seats_[seat - 1].name : QString(); }

bool HostSession::SeatConnected(int seat) const { return IsNetworkSeat(seat) && seats_[seat - 1].socket; }

// A seat that is not a network seat counts as filled, so with no network seats this is true. A
// head of any length other than kRandomBytes counts as not sent.
bool HostSession::AllSeatsFilled() const {
    for (const Seat& seat : seats_)
        if (seat.network && (!seat.socket || seat.share.size() != kRandomBytes)) return false;
    return true;
}

std::array<QByteArray, kSeats> HostSession::Shares() const {
    std::array<QByteArray, kSeats> shares;
    for (int i = 0; i < kSeats; ++i) shares[i] = seats_[i].network ? seats_[i].share : QByteArray();
    return shares;
}

// Seats that are not network seats get an empty contribution. The last field is true once any
// history exists or a snapshot has been published, so a player joining mid-game learns the game is
// under way.
Start HostSession::StartMessage(const std::vector<TurnRecord>& history) const {
    Start start{last_[0], {}, history, !history.empty() || published_.has_value()};
    for (int i = 0; i < kSeats; ++i) start.contributions[std::size_t(i)] = seats_[std::size_t(i)].network ? last_[std::size_t(i) + 1] : QByteArray();
    return start;
}

// last_ starts as every party's head: the host's own chain head and each network seat's committed
// head. The first link a party reveals must then hash back to that head.
void HostSession::BeginGame() {
    running_ = true;
    last_[0] = chain_.Head();
    for (int i = 0; i < kSeats; ++i) last_[std::size_t(i) + 1] = seats_[std::size_t(i)].network ? seats_[std::size_t(i)].share : QByteArray();
    Log(tr("game begins"));
    SendToPlayers(StartMessage({}));
}

// The message is encoded and framed once for all. Connections that have not yet taken a seat get
// nothing.
void HostSession::SendToPlayers(const Message& message) {
    const QByteArray frame = Framed(Encode(message));
    for (auto& [socket, peer] : peers_)
        if (peer.seat) SendFramed(socket, frame);
}

// Throw numbers count from 1. A link is awaited only from a seat whose player is connected, has a
// head of full length and is not waiting to commit a new chain after coming back. FinishThrow is
// called at once, so with nobody to wait for the throw is drawn from the host's link alone.
void HostSession::AskLinks(int turn, int roll, int marks) {
    throw_ = PendingThrow{};
    throw_.active = true;
    throw_.number = int(throws_.size()) + 1;
    throw_.record = ThrowRecord{turn, roll, marks, {}};
    throw_.since.start();
    for (int i = 0; i < kSeats; ++i) {
        const Seat& seat = seats_[std::size_t(i)];
        throw_.waiting[std::size_t(i)] = seat.network && seat.socket && !seat.needsChain && seat.share.size() == kRandomBytes;
    }
    SendToPlayers(Throw{throw_.number, turn, roll, marks});
    FinishThrow();
}

// The seat index i is 0-based, while the party index is i + 1 because party 0 is the host. A link
// that does not hash to the party's last one drops the player. Gone then stops waiting for them,
// and the throw may finish without their link.
void HostSession::HandleLink(Peer& peer, const Link& link) {
    const std::size_t i = std::size_t(peer.seat - 1);
    // A link late for its throw (its player has been dropped for it) or for no throw.
    if (!throw_.active || link.number != throw_.number || !throw_.waiting[i]) return;
    if (LinkBefore(link.link) != last_[i + 1])
        return Drop(peer.socket, tr("Your link for throw %1 does not follow the chain you committed to.").arg(link.number), true);
    throw_.links[i + 1] = link.link;
    throw_.waiting[i] = false;
    FinishThrow();
}

// Once every link asked for is in: the host's own, the seed, and every player told.
void HostSession::FinishThrow() {
    // A call before every awaited link is in, or after the throw is done, changes nothing.
    if (!throw_.active) return;
    for (bool waiting : throw_.waiting)
        if (waiting) return;
    throw_.active = false;
    // The host's link is taken only after every player's has arrived. Once the host's chain is
    // used up, Next gives an empty link and last_[0] stays as it was.
    throw_.links[0] = chain_.Next();
    // The altered link is the one stored, seeded and sent, so players check the altered value
    // against the chain.
    if (alterOwnLink) throw_.links[0] = alterOwnLink(throw_.links[0]);
    // A party that gave no link for this throw keeps its previous last link, and its next one is
    // checked against that.
    for (std::size_t p = 0; p < throw_.links.size(); ++p)
        if (!throw_.links[p].isEmpty()) last_[p] = throw_.links[p];
    throw_.record.seed = ThrowSeed(throw_.number, throw_.record.marks, throw_.links);
    throws_.push_back(throw_.record);
    SendToPlayers(Links{throw_.number, throw_.links});
    // From the event loop: this may run inside a peer's message or its going.
    QTimer::singleShot(0, this, [this, seed = throw_.record.seed] { emit throwDrawn(seed); });
}

// Nothing is sent before BeginGame. The history is stored even when nothing changed, because
// HandleHello sends it to a returning player.
void HostSession::Publish(const Snapshot& snapshot, const std::vector<TurnRecord>& history) {
    if (!running_) return;
    history_ = history;
    QByteArray whole, change;
    if (published_) {
        const Change c = ChangeBetween(*published_, snapshot);
        // A change with no fields on the same turn sends nothing and keeps the last published
        // snapshot.
        if (c.fields.empty() && c.turnIndex == published_->turnIndex) return;
        change = Framed(Encode(c));
    }
    published_ = snapshot;
    for (auto& [socket, peer] : peers_) {
        if (!peer.seat) continue;
        // A peer without a snapshot gets the whole one, which is encoded at most once per call.
        // Everyone else gets only the change, which builds on the snapshot they already have. On
        // the first publish the change is empty and every seated peer lacks a snapshot, so all get
        // the whole one.
        if (!peer.hasSnapshot && whole.isEmpty()) whole = Framed(Encode(snapshot));
        SendFramed(socket, peer.hasSnapshot ? change : whole);
        peer.hasSnapshot = true;
    }
}

void HostSession::Notify(const Notice& notice) {
    for (auto& [socket, peer] : peers_)
        if (peer.seat) Send(socket, notice);
}

// The refusal is always logged, but it is sent only if the seat's player is connected.
void HostSession::Deny(int seat, const QString& reason) {
    Log(tr("refused a move from seat %1: %2").arg(seat).arg(reason));
    if (IsNetworkSeat(seat) && seats_[seat - 1].socket) Send(seats_[seat - 1].socket, Denied{reason});
}

void HostSession::DropSeat(int seat, const QString& reason) {
    if (IsNetworkSeat(seat) && seats_[seat - 1].socket) Drop(seats_[seat - 1].socket, reason, true);
}

void HostSession::TellWaiting(int seat, int seconds) {
    for (auto& [socket, peer] : peers_)
        if (peer.seat) Send(socket, Waiting{seat, seconds});
}

// Repeated calls send nothing more. A player who joins after this gets the Reveal in HandleHello.
void HostSession::Finish() {
    if (finished_) return;
    finished_ = true;
    SendToPlayers(Reveal{chain_.End()});
    Log(tr("chain revealed"));
}

// Too many wrong codes from this address lately.
bool HostSession::ShutOut(const QString& address) {
    const auto it = attempts_.constFind(address);
    return it != attempts_.constEnd() && it->wrong >= limits.wrongCodes && it->since.isValid() &&
           !it->since.hasExpired(limits.shutOutMs);
}

// A connection refused before it is one of the peers: told why, logged, closed.
void HostSession::TurnAway(QTcpSocket* socket, const QString& address, const QString& reason) {
    Log(tr("%1 turned away: %2").arg(address, reason));
    socket->setParent(this);
    Send(socket, Refused{reason});
    socket->disconnectFromHost();
    QTimer::singleShot(2000, socket, [socket] { socket->abort(); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
}

void HostSession::Accept() {
    // All pending connections are taken in one call, since one newConnection signal may stand for
    // several.
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        socket->setParent(this);
        const QString address = socket->peerAddress().toString();
        Log(tr("%1 connected").arg(address));
        if (ShutOut(address)) {
            TurnAway(socket, address, tr("Too many wrong join codes from this computer. Try again in a minute."));
            continue;
        }
        // Only connections without a seat are counted. The per-address limit is checked before the
        // overall one, so the reason given names the more specific cause.
        int waiting = 0, fromHere = 0;
        for (const auto& [other, peer] : peers_)
            if (!peer.seat) {
                ++waiting;
                if (peer.address == address) ++fromHere;
            }
        if (fromHere >= limits.waitingPerAddress) {
            TurnAway(socket, address, tr("Too many connections from this computer are waiting to join."));
            continue;
        }
        if (waiting >= limits.maxWaiting) {
            TurnAway(socket, address, tr("Too many connections are waiting to join this game. Try again shortly."));
            continue;
        }
        Peer& peer = peers_[socket];
        peer.socket = socket;
        peer.address = address;
        peer.since.start();
        peer.heard.start();
        peer.pinged.start();
        peer.window.start();
        // The read buffer holds at most one frame of the largest allowed size plus its 4-byte
        // header.
        socket->setReadBufferSize(kMaxFrameBytes + 4);
        TuneForPlay(*socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
        // Queued: a write can find the peer gone at once, and the peer must not leave the
        // list while a loop over the peers is sending.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { Gone(socket); }, Qt::QueuedConnection);
    }
}

QString HostSession::FrameFault(const FrameReader& reader) {
    return reader.Broke() == FrameReader::Fault::Empty ? tr("A message was empty (a frame of length 0).")
                                                       : tr("A message was larger than allowed.");
}

QString HostSession::Who(const Peer& peer) const {
    const QString& address = peer.address;
    return peer.seat ? tr("%1 (seat %2, %3)").arg(seats_[peer.seat - 1].name).arg(peer.seat).arg(address) : address;
}

// The peer is looked up again because the socket may already have been dropped when its readyRead
// is handled.
void HostSession::Read(QTcpSocket* socket) {
    auto it = peers_.find(socket);
    if (it == peers_.end()) return;
    Peer& peer = it->second;
    if (!peer.reader.Append(socket->readAll())) return Drop(socket, FrameFault(peer.reader), true);
    while (std::optional<QByteArray> body = peer.reader.Next()) {
        // The flood count runs per one-second window that starts at the first message after the
        // last window expired, not on fixed clock seconds.
        if (peer.window.hasExpired(1000)) {
            peer.window.start();
            peer.messagesInWindow = 0;
        }
        const Decoded decoded = Decode(*body);
        // A link the host asked for comes as fast as the computers throw, not the player.
        const Link* link = decoded.message ? std::get_if<Link>(&*decoded.message) : nullptr;
        const bool asked = link && peer.seat && throw_.active && link->number == throw_.number &&
                           throw_.waiting[std::size_t(peer.seat - 1)];
        // Every message is counted, unreadable ones included, except a link for the throw now
        // awaited from this very seat.
        if (!asked && ++peer.messagesInWindow > limits.messagesPerSecond)
            return Drop(socket, tr("Too many messages in one second."), true);
        if (!decoded.message) return Drop(socket, tr("A message could not be read: %1.").arg(decoded.error), true);
        peer.heard.start();
        Handle(peer, *decoded.message);
        // Handle may have dropped the peer and erased it, so the peer reference must not be used
        // again.
        if (peers_.find(socket) == peers_.end()) return;  // dropped meanwhile
    }
    // Next checks the header of the frame that follows each one it returns. A bad length there is
    // only caught here.
    if (peer.reader.Broken()) Drop(socket, FrameFault(peer.reader), true);
}

// Before a seat is taken only Hello, Ping and Pong are accepted, and anything else drops the
// connection.
void HostSession::Handle(Peer& peer, const Message& message) {
    if (const Hello* hello = std::get_if<Hello>(&message)) return HandleHello(peer, *hello);
    if (std::holds_alternative<Pong>(message)) return;
    if (std::holds_alternative<Ping>(message)) return Send(peer.socket, Pong{});
    if (!peer.seat) return Drop(peer.socket, tr("The first message must be a Hello."), true);
    if (const Contribution* share = std::get_if<Contribution>(&message)) {
        Seat& seat = seats_[peer.seat - 1];
        // A head counts before the game only once; in the game only from a player who has
        // come back, whose links count from the next throw on, every player told.
        if (!running_ && seat.share.isEmpty()) {
            seat.share = share->bytes;
            emit seatsChanged();
        } else if (running_ && seat.needsChain) {
            seat.share = share->bytes;
            seat.needsChain = false;
            // Once stored in last_, the new head is what the returning player's next link must
            // hash to. AskLinks waits for that player again from the next throw.
            last_[std::size_t(peer.seat)] = share->bytes;
            SendToPlayers(Chain{peer.seat, share->bytes});
            Log(tr("%1 committed a new chain").arg(Who(peer)));
        }
        return;
    }
    if (const Link* link = std::get_if<Link>(&message)) return HandleLink(peer, *link);
    if (const Action* action = std::get_if<Action>(&message)) {
        // Actions pass on with the sender's seat. Whether a move is legal is for whoever handles
        // actionArrived.
        if (!running_ || finished_) return Deny(peer.seat, tr("no game is in progress"));
        emit actionArrived(peer.seat, *action);
        return;
    }
    Drop(peer.socket, tr("A %1 message is not a joined player's to send.").arg(KindName(message)), true);
}

void HostSession::HandleHello(Peer& peer, const Hello& hello) {
    const QString address = peer.address;
    if (peer.seat) return Drop(peer.socket, tr("A second Hello on one connection."), true);
    // The checks run in order: version, shut-out, code, then name. A wrong code is counted before
    // the drop, so every connection from one address adds to the same tally.
    if (hello.version != kProtocolVersion)
        return Drop(peer.socket,
                    tr("This game's host runs network version %1 of Teeroll and you run version %2. "
                       "Both need the same version.").arg(kProtocolVersion).arg(hello.version),
                    true);
    // Counted at every code, not only when a connection opens: connections opened first
    // and used one after the other get no more tries than one after another.
    if (ShutOut(address))
        return Drop(peer.socket, tr("Too many wrong join codes from this computer. Try again in a minute."), true);
    if (hello.code != code_) {
        Attempts& tries = attempts_[address];
        if (!tries.since.isValid() || tries.since.hasExpired(limits.shutOutMs)) tries = {0, {}};
        ++tries.wrong;
        tries.since.start();
        return Drop(peer.socket, tr("The join code is not this game's."), true);
    }
    const QString name = hello.name.trimmed();
    if (name.isEmpty()) return Drop(peer.socket, tr("A player needs a name."), true);
    int seat = 0;
    // A network seat with the same name and no connected player is taken back. With a connected
    // player of that name, the newcomer is refused.
    for (int i = 0; i < kSeats && !seat; ++i)
        if (seats_[i].network && seats_[i].name == name) {
            if (seats_[i].socket) return Drop(peer.socket, tr("A player named %1 is already in this game.").arg(name), true);
            seat = i + 1;  // the same name and code take the seat back
        }
    if (!seat && running_)
        return Drop(peer.socket, tr("The game has started. Only a player who dropped out can come back, under the same name."), true);
    for (int i = 0; i < kSeats && !seat; ++i)
        if (seats_[i].network && seats_[i].name.isEmpty()) seat = i + 1;
    if (!seat) return Drop(peer.socket, tr("Every network seat of this game is taken."), true);

    Seat& s = seats_[seat - 1];
    // Before the game a vacated seat is cleared by Gone, so a seat still holding a name without a
    // socket exists only during a game. So back is true only when a player returns to a game under
    // way.
    const bool back = !s.name.isEmpty();
    s.name = name;
    s.socket = peer.socket;
    peer.seat = seat;
    attempts_.remove(address);
    Send(peer.socket, Welcome{seat, chain_.Head()});
    Log(tr("%1 took seat %2").arg(Who(peer)).arg(seat));
    // A returning player gets the start, the whole last snapshot and, after the end, the reveal.
    // No link is asked of them until they commit a new chain.
    if (running_) {
        Send(peer.socket, StartMessage(history_));
        if (published_) {
            SendFramed(peer.socket, Framed(Encode(*published_)));
            peer.hasSnapshot = true;
        }
        if (finished_) Send(peer.socket, Reveal{chain_.End()});
        s.needsChain = true;
    }
    if (back) emit seatRejoined(seat);
    emit seatsChanged();
}

void HostSession::Send(QTcpSocket* socket, const Message& message) { SendFramed(socket, Framed(Encode(message))); }

// A frame for a socket that is not connected is silently lost.
void HostSession::SendFramed(QTcpSocket* socket, const QByteArray& frame) {
    if (socket->state() != QAbstractSocket::ConnectedState) return;
    // Over the backlog limit the frame is not written at all. The player is dropped without being
    // told, since they are not reading, and the lambda checks the player is still a peer when it
    // runs.
    if (socket->bytesToWrite() > limits.maxUnsentBytes) {
        // Dropped later, outside whatever loop over the peers is sending.
        QTimer::singleShot(0, this, [this, socket] {
            if (peers_.count(socket)) Drop(socket, tr("The player's computer stopped taking messages."), false);
        });
        return;
    }
    bytesSent_ += socket->write(frame);
    // Out now, not when the event loop next looks at the socket.
    socket->flush();
}

// The refusal is written before the close is requested, so it leaves ahead of the FIN. Gone runs
// at once, so the queued disconnected signal later finds no peer.
void HostSession::Drop(QTcpSocket* socket, const QString& reason, bool tell) {
    auto it = peers_.find(socket);
    if (it != peers_.end()) Log(tr("dropped %1: %2").arg(Who(it->second), reason));
    if (tell) Send(socket, Refused{reason});
    socket->disconnectFromHost();
    // A peer that does not close its end is cut off.
    QTimer::singleShot(2000, socket, [socket] { socket->abort(); });
    Gone(socket);
}

// The peer is erased before its seat is handled, and the socket is cut off from this session so no
// later read or disconnect reaches it.
void HostSession::Gone(QTcpSocket* socket) {
    auto it = peers_.find(socket);
    if (it == peers_.end()) return;
    const int seat = it->second.seat;
    peers_.erase(it);
    socket->disconnect(this);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
    // The seat is touched only if this socket is still the seat's. A stale connection cannot
    // unseat the player who replaced it.
    if (seat && seats_[seat - 1].socket == socket) {
        seats_[seat - 1].socket = nullptr;
        // The throw goes on without the player's link.
        if (throw_.active && throw_.waiting[std::size_t(seat - 1)]) {
            throw_.waiting[std::size_t(seat - 1)] = false;
            FinishThrow();
        }
        // Before the game a seat left empty is free for anyone with the code.
        if (!running_) seats_[seat - 1] = Seat{true, {}, {}, nullptr, false};
        Log(tr("seat %1 is without its player").arg(seat));
        if (running_) emit seatDropped(seat);
        emit seatsChanged();
    }
}

// Drops are collected first and done after the loop, because Drop erases from peers_. One socket
// may be listed twice, for silence and for a missing link, and the peers_ check drops it only
// once.
void HostSession::Sweep() {
    std::vector<std::pair<QTcpSocket*, QString>> late;
    for (auto& [socket, peer] : peers_) {
        if (!peer.seat && peer.since.hasExpired(limits.helloMs))
            late.emplace_back(socket, tr("No Hello within %1 seconds.").arg(limits.helloMs / 1000.0));
        else if (peer.heard.hasExpired(limits.silentMs))
            late.emplace_back(socket, tr("Nothing heard for %1 seconds.").arg(limits.silentMs / 1000.0));
        else if (peer.seat && peer.pinged.hasExpired(limits.pingMs)) {
            peer.pinged.start();
            Send(socket, Ping{});
        }
    }
    if (throw_.active && throw_.since.hasExpired(limits.linkMs))
        for (int i = 0; i < kSeats; ++i)
            if (throw_.waiting[std::size_t(i)] && seats_[std::size_t(i)].socket)
                late.emplace_back(seats_[std::size_t(i)].socket,
                                  tr("No link for throw %1 came within %2 seconds.").arg(throw_.number).arg(limits.linkMs / 1000.0));
    for (auto& [socket, reason] : late)
        if (peers_.count(socket)) Drop(socket, reason, true);
}

// The line is flushed at once, so the log is complete even if the program stops abruptly.
void HostSession::Log(const QString& line) {
    if (logTo) {
        std::fprintf(logTo, "teeroll host: %s\n", line.toLocal8Bit().constData());
        std::fflush(logTo);
    }
    emit logged(line);
}

}  // namespace teeroll::net
