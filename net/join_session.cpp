// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/join_session.h"

#include <QTcpSocket>
#include <algorithm>
#include <QTimer>

#include "net/socket_tuning.h"

namespace teeroll::net {

// The socket and the timer are children of this object, so Qt deletes them with it. heard_ is
// restarted on connecting so that the silence limit counts from the connection and not from Join.
// Hello is sent from this handler and not from Join because SendMessage drops anything sent before
// the socket is connected. A disconnect and any other socket error both go through End, which acts
// only on its first call.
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

// The handlers are cut before abort so that no signal raised while aborting can reach End and emit
// ended from an object being destroyed.
JoinSession::~JoinSession() {
    socket_->disconnect(this);
    socket_->abort();
}

// Each call makes a new hash chain, and its head becomes this player's share, which is sent only
// once the host welcomes. since_ bounds the wait for that welcome. heard_ and pinged_ are started
// here but are only read by Tick once a seat is known. The read buffer holds one largest frame
// plus four bytes. Ticking every 250 ms means each limit is noticed within a quarter second of
// running out.
void JoinSession::Join(const QString& host, quint16 port, const QString& code, const QString& name) {
    code_ = code;
    name_ = name;
    chain_.emplace();
    share_ = chain_->Head();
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

// Unlike End, this emits no ended signal. The handlers are cut before the graceful disconnect, so
// the host's close is not reported as the host leaving. over_ makes any later Tick or End return
// at once.
void JoinSession::Leave() {
    over_ = true;
    tick_->stop();
    socket_->disconnect(this);
    socket_->disconnectFromHost();
}

// Messages sent before the connection is up or after it has gone are dropped without a word.
// bytesSent_ adds what write reports for the framed bytes.
void JoinSession::SendMessage(const Message& message) {
    if (socket_->state() != QAbstractSocket::ConnectedState) return;
    bytesSent_ += socket_->write(Framed(Encode(message)));
    socket_->flush();
}

// All arrived bytes go to the reader, and every whole frame is taken out; a partial frame waits in
// the reader for the next readyRead. The loop stops as soon as a handler has ended the session,
// because the socket is already aborted and no later message may be acted on. A reader left broken
// once the whole frames are out ends the session with the fault FrameFault names.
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

// Only an empty frame is told apart; every other frame fault is reported as a message larger than
// allowed.
QString JoinSession::FrameFault() const {
    return reader_.Broke() == FrameReader::Fault::Empty ? tr("The host sent an empty message (a frame of length 0).")
                                                        : tr("The host sent a message larger than allowed.");
}

// Refused, Ping and Pong are taken at any time, and Welcome only once. Every other kind needs a
// seat first, so a host that sends game messages before its welcome is dropped. Any kind not
// matched below, such as Hello, Action or Link, ends the session.
void JoinSession::Handle(const Message& message) {
    // Passing true lets the window tell the host's refusal apart from a failed connection.
    if (const Refused* refused = std::get_if<Refused>(&message)) return End(refused->reason, true);
    if (std::holds_alternative<Ping>(message)) return SendMessage(Pong{});
    if (std::holds_alternative<Pong>(message)) return;
    if (const Welcome* welcome = std::get_if<Welcome>(&message)) {
        // Decoding only admits welcomed seats from 1 to kSeats, so any nonzero seat_ means a
        // welcome has already come.
        if (seat_) return End(tr("The host welcomed this player twice."), false);
        seat_ = welcome->seat;
        // Every later host link is walked back to this head, at Start and again at Reveal.
        commit_ = welcome->commit;
        SendMessage(Contribution{share_});
        emit joined(seat_);
        return;
    }
    if (!seat_) return End(tr("The host sent a %1 before welcoming this player.").arg(KindName(message)), false);
    if (const Start* start = std::get_if<Start>(&message)) {
        // The host's last link must come from the head it first sent.
        QByteArray link = start->commit;
        // The host may already have used links before this player joined. For a fresh game,
        // start->commit equals commit_ and the loop runs zero times. If three links were used,
        // three LinkBefore steps lead back to it.
        for (int i = 0; i < kChainLength && link != commit_; ++i) link = LinkBefore(link);
        if (link != commit_) return End(tr("The host changed its promise for the dice."), false);
        // A player who comes back made a new chain; the one it sent first is in the game.
        const QByteArray& mine = start->contributions[seat_ - 1];
        // After a rejoin, share_ comes from the new chain made in Join and cannot match, so only
        // the length is checked.
        if (start->rejoin ? mine.size() != kRandomBytes : mine != share_)
            return End(tr("The host left this player's chain out of the dice."), false);
        // This is read before started_ is overwritten, so started() is emitted once even when the
        // host sends Start again.
        const bool first = !started_;
        started_ = *start;
        // Index 0 of last_ is the host and seats 1 to kSeats follow, so a seat number indexes it
        // directly.
        last_[0] = start->commit;
        for (int i = 0; i < kSeats; ++i) last_[std::size_t(i) + 1] = start->contributions[std::size_t(i)];
        // Links are withheld until the chain the host lists for this seat is this object's own; a
        // Chain message for this seat can set this later.
        committed_ = last_[std::size_t(seat_)] == share_;
        // Turns already held are kept, and only turns past them are appended, so a second Start
        // does not overwrite what snapshots brought.
        for (std::size_t i = 0; i < start->history.size(); ++i)
            if (i >= turns_.size()) turns_.push_back(start->history[i]);
        // CheckThrows looks for rolls without a throw only from this turn on, and Reveal replays
        // the game only when it is 0.
        watchFrom_ = start->history.size();
        if (first) emit started();
        return;
    }
    if (const Chain* chain = std::get_if<Chain>(&message)) {
        // Decoding limits the seat to 1 to kSeats, so it always falls within last_.
        last_[std::size_t(chain->seat)] = chain->head;
        if (chain->seat == seat_) committed_ = chain->head == share_;
        return;
    }
    if (const Throw* t = std::get_if<Throw>(&message)) {
        // Throw numbers must rise past the last throw whose links came in. For example, after the
        // links of throw 5, a Throw numbered 5 ends the session and one numbered 6 is taken.
        if (!started_ || t->number <= lastThrow_) return End(tr("The host announced a throw out of order."), false);
        throw_ = *t;
        // Revealed only now that the thrower's dice are known to all; not before this
        // player's new chain is known to all.
        sentLink_ = committed_ ? chain_->Next() : QByteArray();
        // When alterLink returns an empty array, no Link is sent and sentLink_ stays empty, so
        // TakeLinks does not look for this player's link.
        if (alterLink && !sentLink_.isEmpty()) sentLink_ = alterLink(sentLink_);
        if (!sentLink_.isEmpty()) SendMessage(Link{t->number, sentLink_});
        return;
    }
    if (const Links* links = std::get_if<Links>(&message)) return TakeLinks(*links);
    if (const Snapshot* snapshot = std::get_if<Snapshot>(&message)) return Take(*snapshot);
    if (const Change* change = std::get_if<Change>(&message)) {
        // A change can only be laid over an earlier snapshot; one that arrives before any snapshot
        // is reported like an unreadable message.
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
        // The check below needs the latest state and the list of throws, so both a Start and a
        // snapshot must have come.
        if (!started_ || !latest_) return End(tr("The host revealed its chain before the game."), false);
        QByteArray link = reveal->secret;
        // The walk allows one step more than the one at Start, and it ends at the host's last link
        // seen rather than at its head.
        for (int i = 0; i <= kChainLength && link != last_[0]; ++i) link = LinkBefore(link);
        // The tests run in order: the host's chain first, then any throw whose roll never
        // appeared, then the full replay. When this player joined part way through, the check
        // passes on the links and rolls already checked one by one.
        if (link != last_[0]) check_ = DiceCheck{false, tr("the end of the host's chain does not lead to its links")};
        else if (checked_ < throws_.size()) check_ = DiceCheck{false, tr("a throw was never shown in the game")};
        // A player who saw the whole game replays it through the rules as well.
        else if (watchFrom_ == 0) check_ = CheckDice(throws_, latest_->state, turns_);
        else check_ = DiceCheck{true, {}};
        emit diceChecked();
        return;
    }
    End(tr("The host sent a %1, which is not the host's to send.").arg(KindName(message)), false);
}

// A turnIndex of -1 carries no turn. Otherwise turns_ is resized to turnIndex + 1, which both
// drops turns past it and fills gaps with default records. For example, index 4 with two turns
// held gives five entries, with entries 2 and 3 left default. If CheckThrows ends the session,
// snapshotArrived is not emitted.
void JoinSession::Take(const Snapshot& snapshot) {
    if (snapshot.turnIndex >= 0) {
        turns_.resize(std::size_t(snapshot.turnIndex) + 1);
        turns_[std::size_t(snapshot.turnIndex)] = snapshot.turn;
    }
    latest_ = snapshot;
    noticesThisStep_ = 0;
    CheckThrows();
    if (over_) return;
    emit snapshotArrived();
}

// With no snapshot yet, or an empty name at that seat, the fallback text with the seat number is
// used.
QString JoinSession::PartyName(int seat) const {
    const QString name = latest_ ? QString::fromStdString(latest_->state.PlayerNames[seat]) : QString();
    //: Who sent a link, when the player has no name
    return name.isEmpty() ? tr("the player at seat %1").arg(seat) : name;
}

// Links are taken for the announced throw. Right after a rejoin, before any links have come, they
// are also taken for a throw announced earlier. Every link given must walk one step back to that
// party's last link. An empty link means the party sent none, but the host's own link must be
// there. last_ changes only after every link has passed. Links of an unannounced throw move the
// chains on but make no throw record, since its roll and marks are unknown.
void JoinSession::TakeLinks(const Links& links) {
    // A player who has just come back may see the links of a throw announced before it did.
    const bool announced = throw_ && links.number == throw_->number;
    if (!announced && !(started_ && started_->rejoin && lastThrow_ == 0))
        return End(tr("The host sent the links of a throw it did not announce."), false);
    for (int p = 0; p < kParties; ++p) {
        const QByteArray& link = links.links[std::size_t(p)];
        if (link.isEmpty()) {
            if (p == 0) return End(tr("The host drew throw %1 without its own link.").arg(links.number), false);
            continue;
        }
        // Caught at once, and named: a link that is not the one before's.
        if (LinkBefore(link) != last_[std::size_t(p)])
            return End(p == 0 ? tr("The host's link for throw %1 does not follow the chain it committed to: "
                                   "the dice cannot be trusted.").arg(links.number)
                              //: %1 is a player's name, %2 the throw's number
                              : tr("The link %1 sent for throw %2 does not follow the chain they committed to: "
                                   "the dice cannot be trusted.").arg(PartyName(p)).arg(links.number),
                       false);
    }
    // When this player sent a link, the host must have passed on exactly that link.
    if (!sentLink_.isEmpty() && links.links[std::size_t(seat_)] != sentLink_)
        return End(tr("The host left this player's link out of throw %1.").arg(links.number), false);
    for (int p = 0; p < kParties; ++p)
        if (!links.links[std::size_t(p)].isEmpty()) last_[std::size_t(p)] = links.links[std::size_t(p)];
    // This is set for unannounced links too, so the rejoin allowance above holds for only one
    // Links message.
    lastThrow_ = links.number;
    if (!announced) return;
    // The seed for the roll comes from the throw's number, its marks and every party's link.
    throws_.push_back({throw_->turn, throw_->roll, throw_->marks, ThrowSeed(links.number, throw_->marks, links.links)});
    throw_.reset();
}

// Throws are checked in order. checked_ moves past a throw only once its roll is in the turn
// record, so the loop stops at the first throw still waiting and resumes on a later snapshot.
// Throw roll 1 needs rollCount of at least 2, for example.
void JoinSession::CheckThrows() {
    if (!latest_) return;
    for (; checked_ < throws_.size(); ++checked_) {
        const ThrowRecord& t = throws_[checked_];
        if (std::size_t(t.turn) >= turns_.size() || turns_[std::size_t(t.turn)].rollCount <= t.roll) return;
        const QString why = CheckRoll(t, turns_[std::size_t(t.turn)], latest_->state);
        if (!why.isEmpty()) return End(tr("The dice are not what the players' links threw: %1.").arg(why), false);
    }
    // A roll that throws dice must have had its throw.
    for (std::size_t i = std::max(watchFrom_, turns_.size() - std::min<std::size_t>(turns_.size(), 1)); i < turns_.size(); ++i)
        for (int r = 0; r < turns_[i].rollCount; ++r) {
            // A later roll with no dice marked throws nothing and needs no throw; the first roll
            // of a turn always needs one.
            if (r > 0 && turns_[i].rolls[std::size_t(r)].marks == 0) continue;
            const bool drawn = std::any_of(throws_.begin(), throws_.end(),
                                           [&](const ThrowRecord& t) { return t.turn == int(i) && t.roll == r; });
            if (!drawn)
                return End(tr("A roll was made without every player's link: hole %1, roll %2.").arg(turns_[i].hole).arg(r + 1), false);
        }
}

// Before the welcome only the connect limit applies; after it, the silence limit and the regular
// pings do. Seconds in the messages are whole, from integer division: 20000 ms shows as 20.
void JoinSession::Tick() {
    if (over_) return;
    if (!seat_ && since_.hasExpired(limits.connectMs))
        return End(tr("The host did not answer within %1 seconds.").arg(limits.connectMs / 1000), false);
    if (seat_ && heard_.hasExpired(limits.silentMs))
        return End(tr("Nothing has come from the host for %1 seconds: the host's Teeroll or the network has gone.")
                       .arg(limits.silentMs / 1000),
                   false);
    // Restarting pinged_ first spaces the pings pingMs apart. The host's Pong restarts heard_ in
    // Read, so a host that is alive but idle does not reach the silence limit.
    if (seat_ && pinged_.hasExpired(limits.pingMs)) {
        pinged_.start();
        SendMessage(Ping{});
    }
}

// over_ makes every call after the first do nothing. The handlers are cut before abort so that its
// signals cannot call back in, and ended is emitted last, so its receivers find the session
// already closed.
void JoinSession::End(const QString& reason, bool refused) {
    if (over_) return;
    over_ = true;
    tick_->stop();
    socket_->disconnect(this);
    socket_->abort();
    emit ended(reason, refused);
}

}  // namespace teeroll::net
