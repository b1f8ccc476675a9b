// SPDX-License-Identifier: GPL-3.0-or-later
// The controller in a network game: hosting, it takes the joined players' moves as they
// arrive and plays them in turn; joined, it shows the host's game and sends the player's
// own moves.

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

#include "engine/computer_golfer.h"
#include "net/play_rules.h"
#include "play/game_controller.h"

namespace teeroll {
namespace {

QString Words(const char* text) { return QCoreApplication::translate("teeroll::NetworkPlay", text); }
QString Text(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

void GameController::Host(std::unique_ptr<net::HostSession> session) {
    LeaveNetwork();
    session->BeginGame();
    host_ = std::move(session);
    handedOver_.fill(false);
    awaited_.reset();
    connect(host_.get(), &net::HostSession::throwDrawn, this, &GameController::ThrowDrawn);
    connect(host_.get(), &net::HostSession::actionArrived, this, &GameController::HostArrived);
    connect(host_.get(), &net::HostSession::seatDropped, this, &GameController::HostDropped);
    connect(host_.get(), &net::HostSession::seatRejoined, this, &GameController::HostRejoined);
    emit networkChanged();
    Show(game_);
    Schedule();
}

void GameController::Join(std::unique_ptr<net::JoinSession> session) {
    computer_->stop();
    LeaveNetwork();
    join_ = std::move(session);
    join_->setParent(nullptr);
    joinedEnd_ = false;
    connect(join_.get(), &net::JoinSession::snapshotArrived, this, &GameController::JoinedSnapshot);
    connect(join_.get(), &net::JoinSession::noticeArrived, this, &GameController::JoinedNotice);
    connect(join_.get(), &net::JoinSession::denied, this, [this](const QString& reason) {
        Announce(Words(QT_TRANSLATE_NOOP("teeroll::NetworkPlay", "The host did not play that: %1.")).arg(reason));
    });
    connect(join_.get(), &net::JoinSession::waiting, this, [this](int seat, int seconds) {
        waited_ = {seat, seconds, seconds > 0};
        emit networkChanged();
    });
    connect(join_.get(), &net::JoinSession::diceChecked, this, &GameController::JoinedEnd);
    connect(join_.get(), &net::JoinSession::ended, this, [this](const QString& reason, bool) { JoinedLost(reason); });
    emit networkChanged();
    if (join_->Latest()) JoinedSnapshot();
    else stage_.Draw();
}

void GameController::LeaveNetwork() {
    if (!host_ && !join_) return;
    // Let go from the event loop: this may run inside one of the session's own signals.
    if (host_) {
        host_->disconnect(this);
        host_.release()->deleteLater();
    }
    if (join_) {
        join_->disconnect(this);
        join_.release()->deleteLater();
    }
    dice_.UseLocal();
    if (awaited_) {
        // A roll that waited for the links of a game that is over here: nothing more plays.
        awaited_.reset();
        playing_ = false;
    }
    moves_.erase(std::remove_if(moves_.begin(), moves_.end(), [](const Move& m) { return m.seat != 0; }), moves_.end());
    handedOver_.fill(false);
    turnWatch_->stop();
    turnSeat_ = 0;
    waited_ = {};
    emit networkChanged();
    stage_.Draw();
}

int GameController::ThrowMarks() const {
    const GameState& s = game_.State();
    if (s.RollStage == 1) return (1 << kDice) - 1;
    if (s.RollStage != 2 && s.RollStage != 3) return 0;
    int marks = 0;
    for (int d = 1; d <= kDice; ++d)
        if (s.Dice.RerollMark[d] == 1) marks |= 1 << (d - 1);
    return marks;
}

bool GameController::AwaitThrow(const Awaited& awaited) {
    const int marks = ThrowMarks();
    if (!host_ || !host_->Running() || marks == 0) return false;
    const GameState& s = game_.State();
    const int turns = int(game_.Moves().Turns().size());
    awaited_ = awaited;
    owner_ = awaited.owner;
    playing_ = true;
    host_->AskLinks(s.RollStage == 1 ? turns : turns - 1, s.RollStage - 1, marks);
    return true;
}

// The throw's links are in: the roll waited for is played on the seed they make.
void GameController::ThrowDrawn(const QByteArray& seed) {
    if (!awaited_ || stopped_) return;
    if (awaited_->gated) {
        // The computer's pause is not over yet: the roll waits for it.
        awaited_->seed = seed;
        return;
    }
    const Awaited awaited = *awaited_;
    awaited_.reset();
    dice_.UseSeed(seed);
    owner_ = awaited.owner;
    if (awaited.computer) {
        quiet_ = atOnce_;
        const Choice choice = *awaited.computer;
        PlayStep(game_, [choice](const GameState&) { return choice; });
    } else {
        net::Apply(game_, awaited.action);
    }
    PlayNext();
}

// A joined player's move, counted by the session as it came, played when the game is free.
void GameController::HostArrived(int seat, const net::Action& action) {
    if (!host_) return;
    GameState& s = game_.State();
    if (handedOver_[seat - 1]) {
        // The player is back at the keys: the seat is theirs again from this move on.
        handedOver_[seat - 1] = false;
        s.SeatComputer[seat] = 0;
        computer_->stop();
        Announce(Words(QT_TRANSLATE_NOOP("teeroll::NetworkPlay", "%1 is back.")).arg(Text(s.PlayerNames[seat])));
    }
    if (seat == turnSeat_) turnSince_.start();
    const auto waiting = std::count_if(moves_.begin(), moves_.end(), [seat](const Move& m) { return m.seat == seat; });
    if (waiting >= kMaxWaitingMoves) {
        moves_.erase(std::remove_if(moves_.begin(), moves_.end(), [seat](const Move& m) { return m.seat == seat; }),
                     moves_.end());
        host_->DropSeat(seat, Words(QT_TRANSLATE_NOOP("teeroll::NetworkPlay", "Too many moves sent while the game was busy.")));
        return;
    }
    moves_.push_back({seat, action});
    if (!playing_) QTimer::singleShot(0, this, &GameController::Drain);
}

void GameController::HostDropped(int seat) {
    GameState& s = game_.State();
    s.SeatComputer[seat] = Int16(Strength::Club);
    handedOver_[seat - 1] = false;
    moves_.erase(std::remove_if(moves_.begin(), moves_.end(), [seat](const Move& m) { return m.seat == seat; }), moves_.end());
    Announce(Words(QT_TRANSLATE_NOOP("teeroll::NetworkPlay",
                                     "%1 has dropped out; the computer plays for %1 until they come back."))
                 .arg(Text(s.PlayerNames[seat])));
    if (!playing_) Show(game_);
    Schedule();
}

void GameController::HostRejoined(int seat) {
    GameState& s = game_.State();
    s.SeatComputer[seat] = 0;
    handedOver_[seat - 1] = false;
    Announce(Words(QT_TRANSLATE_NOOP("teeroll::NetworkPlay", "%1 is back.")).arg(Text(s.PlayerNames[seat])));
    if (!playing_) Show(game_);
    Schedule();
}

// Who the game waits for, each second while it waits for a player at another screen.
void GameController::WatchTurn() {
    const GameState& s = game_.State();
    const bool waiting = host_ && host_->Running() && !playing_ && !stopped_ && s.RollStage >= 1 && s.TurnsLeft > 0 &&
                         host_->IsNetworkSeat(s.CurrentPlayer) && !SeatStrength(s, s.CurrentPlayer);
    const int seat = waiting ? s.CurrentPlayer : 0;
    if (seat != turnSeat_) {
        turnSeat_ = seat;
        turnSince_.start();
    }
    if (!seat) {
        turnWatch_->stop();
        SetWaiting(0, 0);
        return;
    }
    if (!turnWatch_->isActive()) turnWatch_->start(std::clamp(waits.offerMs / 4, 50, 1000));
    const qint64 ms = turnSince_.elapsed();
    if (ms >= waits.handOverMs) {
        HandOver();
        return;
    }
    SetWaiting(seat, int(ms / 1000));
}

void GameController::SetWaiting(int seat, int seconds) {
    const bool offered = seat && turnSince_.isValid() && turnSince_.elapsed() >= waits.offerMs;
    const bool changed = seat != waited_.seat || offered != waited_.offered;
    waited_ = {seat, seconds, offered};
    if (!changed) return;
    if (host_) host_->TellWaiting(seat, offered ? std::max(seconds, 1) : 0);
    if (offered)
        Announce(Words(QT_TRANSLATE_NOOP("teeroll::NetworkPlay", "%1 has not played for a while."))
                     .arg(Text(game_.State().PlayerNames[seat])));
    emit networkChanged();
}

bool GameController::CanHandOver() const { return host_ && waited_.seat && waited_.offered; }

void GameController::HandOver() {
    const int seat = turnSeat_;
    if (!host_ || !seat || !turnSince_.isValid() || turnSince_.elapsed() < waits.offerMs) return;
    GameState& s = game_.State();
    handedOver_[seat - 1] = true;
    s.SeatComputer[seat] = Int16(Strength::Club);
    Announce(Words(QT_TRANSLATE_NOOP("teeroll::NetworkPlay", "The computer plays for %1 until they play again."))
                 .arg(Text(s.PlayerNames[seat])));
    turnSeat_ = 0;
    SetWaiting(0, 0);
    turnWatch_->stop();
    Show(game_);
    Schedule();
}

void GameController::JoinedSnapshot() {
    if (!join_ || !join_->Latest()) return;
    net::MirrorSnapshot(game_, *join_->Latest());
    stage_.Draw();
}

void GameController::JoinedNotice(const net::Notice& notice) {
    // The player whose turn it is answers; the others see it close by itself.
    const bool mine = join_ && notice.answeringSeat == join_->Seat();
    stage_.ShowNotice({notice.text.toStdString(), notice.icon, notice.title.toStdString(), mine ? -1 : kComputerMessageMs, {}});
}

void GameController::JoinedEnd() {
    if (!join_ || joinedEnd_) return;
    joinedEnd_ = true;
    GameEnding ending;
    ending.joined = true;
    ending.skinsMode = game_.State().SkinsMode;
    // The host's End of Game, worked out from the mirrored game; the host records the scores.
    ending.results = ConcludeGame(game_.State(), game_.Display());
    if (const std::optional<net::DiceCheck>& check = join_->Check())
        ending.diceCheck = (check->verified
            ? Words(QT_TRANSLATE_NOOP("teeroll::NetworkPlay",
                                      "Dice verified: every roll of the game was drawn from the links of all the players at the table."))
            : Words(QT_TRANSLATE_NOOP("teeroll::NetworkPlay", "The dice could NOT be verified: %1.")).arg(check->reason)).toStdString();
    finishedMoves_ = game_.Moves();
    finishedState_ = game_.State();
    stage_.Draw();
    stage_.ShowEnding(ending, [this, self = QPointer<GameController>(this)] {
        if (!self) return;
        // The finished game stays on the window and in its review; nothing more is played here.
        game_.State().RollStage = 0;
        QTimer::singleShot(0, this, &GameController::LeaveNetwork);
    });
}

void GameController::JoinedLost(const QString& reason) {
    // After the End of Game the host may go as it likes.
    if (joinedEnd_) return;
    stage_.ShowNotice({(reason + u'\n' + u'\n' +
                        Words(QT_TRANSLATE_NOOP("teeroll::NetworkPlay",
                                                "The game has ended here. Game > Review Game... still shows the game so far.")))
                           .toStdString(),
                       MessageIcon::Exclamation, Words(QT_TRANSLATE_NOOP("teeroll::NetworkPlay", "Network Game")).toStdString(),
                       -1, {}});
    // Nothing more to mirror: the game so far stays for the review.
    game_.State().RollStage = 0;
    stage_.Draw();
    QTimer::singleShot(0, this, &GameController::LeaveNetwork);
}

}  // namespace teeroll
