// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/game_controller.h"

#include <QCoreApplication>
#include <QTimer>

#include "engine/computer_golfer.h"
#include "engine/solver/policy.h"
#include "net/play_rules.h"

namespace teeroll {

GameController::GameController(Stage& stage, RandomSource& random, QObject* parent)
    : QObject(parent), stage_(stage), dice_(random), game_(*this, draws_), computer_(new QTimer(this)),
      turnWatch_(new QTimer(this)) {
    waits = TurnWaits::FromEnvironment();
    computer_->setObjectName(QStringLiteral("ComputerTimer"));
    computer_->setSingleShot(true);
    connect(computer_, &QTimer::timeout, this, &GameController::ComputerStepDue);
    turnWatch_->setInterval(1000);
    connect(turnWatch_, &QTimer::timeout, this, &GameController::WatchTurn);
}

double GameController::Draws::Next() {
    const double fair = controller_.dice_.Next();
    const int draw = count++;
    return controller_.alterDice ? controller_.alterDice(draw, fair) : fair;
}

void GameController::Draws::SeedFromClock() { controller_.dice_.SeedFromClock(); }

GameController::~GameController() {
    ++generation_;
    host_.reset();
    join_.reset();
}

GameEnding ConcludeAndRecord(Game& game) {
    GameEnding ending;
    ending.skinsMode = game.State().SkinsMode;
    ending.results = ConcludeGame(game.State(), game.Display());
    ending.recordError = RecordFinishedGame(game.State(), ending.results.Entries);
    return ending;
}

TurnWaits TurnWaits::FromEnvironment() {
    TurnWaits w;
    const QList<QByteArray> parts = qgetenv("TEEROLL_TURN_WAIT_SECONDS").split(',');
    if (parts.size() == 2) {
        bool okOffer = false, okHand = false;
        const double offer = parts[0].toDouble(&okOffer), hand = parts[1].toDouble(&okHand);
        if (okOffer && okHand && offer >= 0 && hand >= offer) {
            w.offerMs = int(offer * 1000);
            w.handOverMs = int(hand * 1000);
        }
    }
    return w;
}

void GameController::StartUp() {
    game_.StartUp();
    PlayNext();
}

void GameController::GameStarted() {
    // Whatever was left of the last game's step belongs to a game that is gone.
    ++generation_;
    effects_.clear();
    showing_.reset();
    playing_ = false;
    awaited_.reset();
    moves_.clear();
    handedOver_.fill(false);
    stage_.Draw();
    Publish(game_);
    Schedule();
}

// The rules' effects, kept with the game as it stands at each; played once the step is over.
void GameController::ShowMessage(std::string_view text, MessageIcon icon, std::string_view title) {
    if (quiet_) return;
    effects_.push_back({Effect::Box, {std::string(text), icon, std::string(title), -1, {}}, {}, game_});
}

int GameController::WaveOutputDevices() { return stage_.SoundDevices(); }

void GameController::PlayWave(std::string_view fileName) {
    if (quiet_) return;
    effects_.push_back({Effect::Sound, {}, std::string(fileName), game_});
}

void GameController::OpenEndOfGame() { effects_.push_back({Effect::Ending, {}, {}, game_}); }

void GameController::OpenNewGame() { effects_.push_back({Effect::NewGame, {}, {}, game_}); }

bool GameController::ComputerPlaying() const { return !join_ && ComputerToPlay(game_.State()); }

bool GameController::LocalTurn() const {
    const GameState& s = game_.State();
    if (join_) return join_->Latest() && s.CurrentPlayer == join_->Seat() && s.TurnsLeft > 0;
    if (ComputerPlaying()) return false;
    return !(host_ && host_->IsNetworkSeat(s.CurrentPlayer) && s.RollStage >= 1 && s.TurnsLeft > 0);
}

void GameController::Input(const net::Action& action) {
    if (stopped_) return;
    if (join_) {
        // Only the player's own turn; the host would refuse anything else anyway.
        if (LocalTurn()) join_->Send(action);
        return;
    }
    if (playing_) {
        // Typed ahead in the player's own turn it waits for the step; given while another
        // seat's step plays, it was never the player's move.
        if (owner_ == Owner::Person && moves_.size() < std::size_t(kMaxWaitingMoves)) moves_.push_back({0, action});
        return;
    }
    if (!LocalTurn()) return;
    Apply(action, Owner::Person);
}

void GameController::StandAndClaim(HandCategory category) {
    const bool standing = game_.State().RollStage >= 4;
    if (stopped_ || join_ || playing_ || !LocalTurn()) {
        if (!standing) Input({net::ActionKind::Accept, 0});
        Input({net::ActionKind::Claim, category});
        return;
    }
    owner_ = Owner::Person;
    if (!standing) game_.AcceptDice();
    quietStand_ = !standing;
    game_.ClaimCategory(category);
    PlayNext();
}

void GameController::ToggleSounds() {
    game_.ToggleSounds();
    // The menu shows the setting at once, whatever moment of a step is on screen.
    if (showing_) {
        showing_->State().SoundOn = game_.State().SoundOn;
        showing_->Display().SoundsCaption = game_.Display().SoundsCaption;
        showing_->Display().SoundsChecked = game_.Display().SoundsChecked;
    }
    stage_.Draw();
}

void GameController::Apply(const net::Action& action, Owner owner) {
    owner_ = owner;
    if (action.kind == net::ActionKind::Roll && AwaitThrow({action, owner, std::nullopt, false, {}})) return;
    net::Apply(game_, action);
    PlayNext();
}

// One recorded effect after another; the step is over when none is left.
void GameController::PlayNext() {
    if (stopped_) return;
    if (effects_.empty()) {
        playing_ = false;
        quiet_ = false;
        quietStand_ = false;
        showing_.reset();
        Show(game_);
        // Moves that waited are taken from the event loop, one step at a time.
        if (!moves_.empty()) {
            QTimer::singleShot(0, this, &GameController::Drain);
            return;
        }
        emit settled();
        Schedule();
        return;
    }
    playing_ = true;
    Effect& effect = effects_.front();
    showing_ = effect.at;
    Show(*showing_);
    switch (effect.kind) {
    case Effect::Box: {
        BoxRequest box = effect.box;
        // A turn not played at this screen goes on by itself: nobody here is to answer.
        if (owner_ != Owner::Person) box.closeAfterMs = kComputerMessageMs;
        const GameState& at = showing_->State();
        if (at.CurrentPlayer >= 1 && at.CurrentPlayer <= kSeats)
            box.who = QString::fromStdString(at.PlayerNames[at.CurrentPlayer]).trimmed();
        if (host_ && host_->Running())
            host_->Notify(net::Notice{QString::fromStdString(box.text), QString::fromStdString(box.title), box.icon,
                                      game_.State().CurrentPlayer});
        stage_.ShowBox(box, Then());
        break;
    }
    case Effect::Sound: stage_.PlaySound(effect.file, Then()); break;
    case Effect::Ending: Finish(); break;
    case Effect::NewGame:
        // Start-up's dialog: a game it starts comes back through GameStarted().
        effects_.pop_front();
        playing_ = false;
        showing_.reset();
        stage_.OpenNewGame();
        PlayNext();
        break;
    }
}

// The answer to the effect in play: the next one, from the event loop, unless the step was
// abandoned meanwhile.
std::function<void()> GameController::Then() {
    return [this, self = QPointer<GameController>(this), generation = generation_] {
        QTimer::singleShot(0, this, [this, self, generation] {
            if (!self || generation != generation_ || effects_.empty()) return;
            effects_.pop_front();
            PlayNext();
        });
    };
}

void GameController::Show(const Game& game) {
    stage_.Draw();
    Publish(game);
}

void GameController::Publish(const Game& game) {
    if (host_ && host_->Running()) host_->Publish(net::TakeSnapshot(game), game.Moves().Turns());
}

// The game's end: results, games won and best scores, then End of Game until its button.
void GameController::Finish() {
    finishedMoves_ = game_.Moves();
    std::string diceCheck;
    if (host_) {
        // Every player has seen the last step: the secret follows, for the dice check. Each
        // joined screen works out End of Game from that step, as this one does next.
        host_->Finish();
        hostCheck_ = net::CheckDice(host_->Throws(), game_.State(), game_.Moves().Turns());
        diceCheck = (hostCheck_->verified
            ? QCoreApplication::translate("teeroll::NetworkPlay",
                                          "Dice verified: every roll of the game was drawn from the links of all the players at the table.")
            : QCoreApplication::translate("teeroll::NetworkPlay", "The dice could NOT be verified: %1.").arg(hostCheck_->reason)).toStdString();
    }
    GameEnding ending = ConcludeAndRecord(game_);
    ending.diceCheck = diceCheck;
    finishedState_ = game_.State();
    // The dice are blank now, on every screen.
    showing_ = game_;
    Show(game_);
    const unsigned generation = generation_;
    stage_.ShowEnding(ending, [this, self = QPointer<GameController>(this), generation] {
        if (!self || generation != generation_) return;
        // The End of Game window's only way out starts the next game at this screen: a
        // hosted game's secret is out, so its dice would be known.
        const bool computersOnly = ComputersOnly(game_.State());
        if (!computersOnly) game_.StartGame();
        LeaveNetwork();
        effects_.clear();
        moves_.clear();
        if (!computersOnly) return PlayNext();
        // Computers alone, played at once, would replay for ever and hold the window: the
        // person chooses the next game, or none. Once End of Game has gone.
        OpenNewGame();
        QTimer::singleShot(0, this, [this, self, generation] {
            if (self && generation == generation_) PlayNext();
        });
    });
}

// Moves that waited for the step, in the order they came; the end of the one applied takes
// the rest.
void GameController::Drain() {
    if (stopped_ || playing_) return;
    while (!moves_.empty()) {
        const Move move = moves_.front();
        moves_.pop_front();
        if (move.seat == 0) {
            if (!LocalTurn()) continue;
            return Apply(move.action, Owner::Person);
        }
        if (!host_) continue;
        QString no = net::Refusal(game_.State(), move.seat, move.action);
        if (no.isEmpty() && SeatStrength(game_.State(), move.seat))
            no = QCoreApplication::translate("teeroll::NetworkPlay", "the computer plays this seat");
        if (!no.isEmpty()) {
            host_->Deny(move.seat, no);
            continue;
        }
        return Apply(move.action, Owner::Remote);
    }
    emit settled();
    Schedule();
}

void GameController::Schedule() {
    WatchTurn();
    if (playing_ || stopped_ || !ComputerPlaying() || !moves_.empty()) return;
    if (computer_->isActive()) return;
    if (host_ && host_->Running() && !awaited_ && !stage_.Holding()) {
        Choice choice;
        if (ComputerChoice(choice)) AwaitThrow({{net::ActionKind::Roll, 0}, Owner::Computer, choice, true, {}});
    }
    computer_->start(atOnce_ ? 0 : computerStepMs);
}

bool GameController::ComputerChoice(Choice& choice) {
    const GameState& s = game_.State();
    const std::optional<Strength> strength = SeatStrength(s, s.CurrentPlayer);
    choice = Choice{};
    if (!strength) return false;
    if (s.RollStage >= 2 && s.MustRoll != 1 && s.TurnsLeft > 0) choice = ChooseMove(s, stage_.Strategy(), *strength);
    if (s.RollStage == 1 || s.MustRoll == 1) return true;
    if (!choice.IsRoll() || s.RollStage >= 4) return false;
    // A roll only once the dice marked are the ones chosen; marking them is a step of its own.
    for (int d = 1; d <= kDice; ++d)
        if (bool(choice.marks & (1 << (d - 1))) != (s.Dice.RerollMark[d] == 1)) return false;
    return true;
}

void GameController::SetComputerAtOnce(bool atOnce) {
    atOnce_ = atOnce;
    if (computer_->isActive()) computer_->start(atOnce_ ? 0 : computerStepMs);
}

void GameController::ComputerStepDue() {
    if (awaited_ && awaited_->gated && !stopped_) {
        // A window the person opened meanwhile (help, best scores, a hint) holds the game.
        if (stage_.Holding()) {
            computer_->start(kComputerStepMs);
            return;
        }
        awaited_->gated = false;
        if (!awaited_->seed.isEmpty()) ThrowDrawn(awaited_->seed);
        return;
    }
    if (playing_ || stopped_ || !ComputerPlaying()) return;
    // A window the person opened meanwhile (help, best scores, a hint) holds the game.
    if (stage_.Holding()) {
        computer_->start(kComputerStepMs);
        return;
    }
    owner_ = Owner::Computer;
    quiet_ = atOnce_;
    // The choice is made once: a roll waits for its throw's links, and is then played as chosen.
    Choice choice;
    const bool rolls = ComputerChoice(choice);
    if (rolls && AwaitThrow({{net::ActionKind::Roll, 0}, Owner::Computer, choice, false, {}})) return;
    const ComputerStep step = PlayStep(game_, [choice](const GameState&) { return choice; });
    if (step == ComputerStep::None) {
        quiet_ = false;
        return;
    }
    PlayNext();
}

void GameController::Stop() {
    stopped_ = true;
    ++generation_;
    computer_->stop();
    turnWatch_->stop();
    effects_.clear();
    moves_.clear();
    // The other players are told at once that this screen has gone.
    host_.reset();
    join_.reset();
}

void GameController::Announce(const QString& text) { stage_.Say(text); }

}  // namespace teeroll
