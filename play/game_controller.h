// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one owner of a game, local, hosted or joined: the rules' state, the dice, the
// computer golfers' turns, the move record, the end of the game and, in a network game,
// what the other screens are sent. Windows draw what Shown() holds and pass the player's
// input in; they never change the game themselves.
//
// A step of the rules runs to its end at once; the boxes and sounds it asked for are
// recorded with the game as it stood at each, and played afterwards one at a time, the
// window showing each of those moments in turn. Nothing waits inside the event loop.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <deque>
#include <memory>
#include <optional>

#include "engine/game.h"
#include "engine/solver/strategy.h"
#include "net/fair_dice.h"
#include "net/host_session.h"
#include "net/join_session.h"
#include "play/stage.h"

class QTimer;

namespace teeroll {

// The waits of a network turn. TEEROLL_TURN_WAIT_SECONDS=OFFER,HANDOVER shortens them for tests.
struct TurnWaits {
    int offerMs = 60000;     // then the host's player may hand the turn to the computer
    int handOverMs = 120000; // then it is handed over anyway
    static TurnWaits FromEnvironment();
};

// The end of the game as the controller concludes it: the results, the winner's game
// counted, every total recorded in the course's best scores, the dice blanked.
GameEnding ConcludeAndRecord(Game& game);

class GameController : public QObject, private Effects {
    Q_OBJECT
public:
    GameController(Stage& stage, RandomSource& random, QObject* parent = nullptr);
    ~GameController() override;

    // The game itself. Changed from outside only while no step plays (the New Game dialog,
    // tests setting up a position).
    Game& Live() { return game_; }
    const Game& Live() const { return game_; }
    // What the screen shows now: the game as it stood at the box or sound in play, else the
    // game itself.
    const Game& Shown() const { return showing_ ? *showing_ : game_; }
    // A step's boxes or sounds are still playing.
    bool Busy() const { return playing_; }

    // Start-up's state steps, ending with the New Game dialog.
    void StartUp();
    // The New Game dialog has started a game on Live(): what was left of the old one goes.
    void GameStarted();

    // The player at this screen: a click or key. Joined, it goes to the host.
    void Input(const net::Action& action);
    // The claim list's choice: the dice stand (as Accept, unheard) and the hand is claimed,
    // one step.
    void StandAndClaim(HandCategory category);
    // True while a claim list's choice plays: the dice it stood are not news of their own.
    bool QuietStand() const { return quietStand_; }
    void ToggleSounds();
    // The seat whose turn it is may be played from this screen now.
    bool LocalTurn() const;

    // Computer golfers.
    bool ComputerPlaying() const;
    void SetComputerAtOnce(bool atOnce);
    bool ComputerAtOnce() const { return atOnce_; }
    static constexpr int kComputerStepMs = 500;
    // The pause between two steps of a computer golfer (not at once).
    int computerStepMs = kComputerStepMs;
    // Changes the dice as they are drawn (the draw's number from the game's start, the fair
    // draw), as a cheating host would: for the test that the players' dice check catches it.
    std::function<double(int draw, double fair)> alterDice;
    // How long a box of a turn not played at this screen stays before it closes by itself.
    static constexpr int kComputerMessageMs = 1500;
    // The person has closed the program's window: nothing more is played.
    void Stop();

    // Network play. Hosting starts the game just set up for the session's players.
    void Host(std::unique_ptr<net::HostSession> session);
    void Join(std::unique_ptr<net::JoinSession> session);
    // Back to a game at this screen alone; the connections close.
    void LeaveNetwork();
    bool Hosting() const { return host_ != nullptr; }
    bool Joined() const { return join_ != nullptr; }
    int OwnSeat() const { return join_ ? join_->Seat() : 0; }
    net::HostSession* HostSession() const { return host_.get(); }
    net::JoinSession* JoinSession() const { return join_.get(); }
    // The network seat whose player the game waits for, and since when; 0 for none.
    int WaitedSeat() const { return waited_.seat; }
    int WaitedSeconds() const { return waited_.seconds; }
    // The host's player may hand the waited-for turn to the computer.
    bool CanHandOver() const;
    void HandOver();
    TurnWaits waits;
    // Moves from one player that may wait while a step plays; more drop the player.
    static constexpr int kMaxWaitingMoves = 12;

    // The last finished game, for its review until the next game has a turn played.
    const MoveRecord& FinishedMoves() const { return finishedMoves_; }
    const GameState& FinishedState() const { return finishedState_; }

signals:
    // The network game began, ended or changed its waits (titles, menus).
    void networkChanged();
    // A step has played to its end and nothing waits: for tests and benchmarks.
    void settled();

private:
    struct Effect {
        enum Kind { Box, Sound, Ending, NewGame } kind;
        BoxRequest box;
        std::string file;
        Game at;
    };
    enum class Owner { Person, Computer, Remote };
    struct Waiting {
        int seat = 0;
        int seconds = 0;
        bool offered = false;  // the host's player may hand the turn over
    };
    struct Move {
        int seat;  // 0 for this screen
        net::Action action;
    };
    // A roll whose dice wait for the players' links (a hosted game).
    struct Awaited {
        net::Action action;
        Owner owner;
        std::optional<Choice> computer;  // a computer's step, as it was chosen
        // A computer's throw is asked for as its step is scheduled: the links come in
        // while its pause runs, and the roll is played once both are over.
        bool gated = false;
        QByteArray seed;
    };

    // Effects of the rules, recorded.
    void ShowMessage(std::string_view text, MessageIcon icon, std::string_view title) override;
    int WaveOutputDevices() override;
    void PlayWave(std::string_view fileName) override;
    void OpenEndOfGame() override;
    void OpenNewGame() override;

    void Apply(const net::Action& action, Owner owner);
    void PlayNext();
    std::function<void()> Then();
    void Show(const Game& game);
    void Finish();
    void Drain();
    void Schedule();
    void ComputerStepDue();
    void Announce(const QString& text);
    void Publish(const Game& game);

    // Hosting: the dice a roll would throw now (bit d - 1 for die d), 0 for none.
    int ThrowMarks() const;
    // Hosting: the roll waits for the links of its throw when it throws any die.
    bool AwaitThrow(const Awaited& awaited);
    void ThrowDrawn(const QByteArray& seed);
    // The computer's next step, chosen now; true when it throws dice.
    bool ComputerChoice(Choice& choice);
    void HostArrived(int seat, const net::Action& action);
    void HostDropped(int seat);
    void HostRejoined(int seat);
    void WatchTurn();
    void SetWaiting(int seat, int seconds);
    void JoinedSnapshot();
    void JoinedNotice(const net::Notice& notice);
    void JoinedEnd();
    void JoinedLost(const QString& reason);

    // The game's draws, through alterDice when it is set.
    class Draws : public RandomSource {
    public:
        explicit Draws(GameController& controller) : controller_(controller) {}
        double Next() override;
        void SeedFromClock() override;
        int count = 0;

    private:
        GameController& controller_;
    };

    Stage& stage_;
    net::DiceSource dice_;
    Draws draws_{*this};
    Game game_;
    std::optional<Game> showing_;
    std::deque<Effect> effects_;
    bool quietStand_ = false;
    bool playing_ = false;
    bool quiet_ = false;     // a computer playing at once waits for nothing
    Owner owner_ = Owner::Person;
    unsigned generation_ = 0;  // a wait answered after its step was abandoned is ignored
    std::deque<Move> moves_;
    QTimer* computer_ = nullptr;
    bool atOnce_ = false;
    bool stopped_ = false;

    std::unique_ptr<net::HostSession> host_;
    std::unique_ptr<net::JoinSession> join_;
    std::optional<net::DiceCheck> hostCheck_;
    std::optional<Awaited> awaited_;
    std::array<bool, kSeats> handedOver_{};
    QTimer* turnWatch_ = nullptr;
    QElapsedTimer turnSince_;
    int turnSeat_ = 0;
    Waiting waited_;
    bool joinedEnd_ = false;

    MoveRecord finishedMoves_;
    GameState finishedState_;
};

}  // namespace teeroll
