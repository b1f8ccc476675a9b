#pragma once
// The main window (Form1): scorecard, category buttons, dice on the golf hole, the roll
// and Accept buttons, toolbar and menus. The engine writes MainDisplay; Render() copies it
// into the widgets after every handled event.

#include <QElapsedTimer>
#include <QMainWindow>
#include <QMargins>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "engine/game.h"
#include "net/fair_dice.h"
#include "ui/qt_effects.h"
#include "ui/spoken_play.h"

class QAction;
class QActionGroup;
class QMenuBar;
class QLabel;
class QPushButton;
class QFrame;
class QTimer;

namespace teeroll::net {
class HostSession;
class JoinSession;
}  // namespace teeroll::net

namespace teeroll {

class NetworkPlay;
class PictureButton;
class PictureView;
class StrategyTable;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(RandomSource& random, QWidget* parent = nullptr);
    ~MainWindow() override;

    Game& GameEngine() { return game_; }
    Effects& GameEffects() { return effects_; }

    // Copies what the engine shows into the widgets.
    void Render();

    // Opens the End of Game window; set by the results windows. Nothing happens while unset.
    std::function<void()> onEndOfGame;

    // Event handlers; keys and clicks both come here.
    void RollClicked();
    void AcceptClicked();
    void DieClicked(int die);
    void CategoryClicked(int category);
    void ToolbarClicked(int position);
    void OpenNewGame();
    // A game with players at other screens: hosted here, or joined at another's.
    void HostNetworkGame();
    void JoinNetworkGame();
    // Back to a game at this screen alone; the network game's connections close.
    void LeaveNetworkGame();
    // The game just started here goes to the session's players; the seed is fixed now.
    void BeginHosting(std::unique_ptr<net::HostSession> session);
    // This window shows the game of a host that has started it.
    void BeginMirroring(std::unique_ptr<net::JoinSession> session);
    NetworkPlay* Network() const { return network_.get(); }
    // True while a network player's seat is to play at the host: the window takes no moves.
    bool RemoteTurn() const;
    // A message box of the game, for the network game's other players.
    void TellNetwork(std::string_view text, MessageIcon icon, std::string_view title);
    void ShowAbout();
    // For the keyboard and screen readers (play_keys.cpp): a list of the categories the
    // player may claim, each with what it would score now; the state of play, spoken.
    void OpenClaimList();
    void SayState();

    // Filled by the course editor, best scores and help (shell_actions.cpp).
    void OpenCourseEditor();
    void OpenBestScores();
    void ShowHelp();
    void ShowShortcuts();
    // The best move for the dice in play, from the solved strategy table.
    void ShowHint();
    // Where each player lost strokes against perfect play, from the same table.
    void ShowGameReview();

    // Computer golfers (computer_driver.cpp). A computer's turn is played one step at a
    // time on a timer, through the same engine entry points as clicks.
    // True while the seat whose turn it is belongs to the computer.
    bool ComputerPlaying() const;
    // True while a computer step runs, message boxes and sounds included.
    bool InComputerStep() const { return inComputerStep_; }
    bool ComputerPlaysAtOnce() const;
    // Milliseconds between two computer steps, when not at once.
    static constexpr int kComputerStepMs = 500;
    // How long a message shown during a computer step stays before it closes itself.
    static constexpr int kComputerMessageMs = 1500;
    // True during a step of a computer playing at once: nothing of its turn may wait, so it
    // plays no sound and shows no message.
    bool ComputerTurnWaitsForNothing() const { return inComputerStep_ && ComputerPlaysAtOnce(); }

    // Sets the zoom of every window (View menu) and keeps this one on the screen.
    void SetWindowZoom(double zoom);
    // The largest zoom step at which this window fits in 85 % of `available` (pixels).
    static double StartupZoom(QSize available);
    // True when at `step` this window and every other window of the game fit the available
    // area of this window's screen, frames included.
    bool ZoomFitsScreen(double step) const;
    // The same for a screen whose available area is `available`, with `chrome` around the
    // main window's canvas (its menu bar) and `frame` around every window.
    static bool ZoomFits(double step, QSize available, QSize chrome, QMargins frame);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class NetworkPlay;
    // The player's click in a joined window goes to the host; true when it went.
    bool SendToHost(int kind, int argument = 0);
    void BuildToolbar(QWidget* canvas);
    void SetToolbarPictures();
    void BuildMenus();
    void BuildViewMenu(QMenuBar& bar);
    // Greys the zoom steps that do not fit the screen, with a tooltip saying why.
    void OfferFittingZoomSteps();
    void BuildUpperArea(QWidget* canvas);
    void BuildScorecard(QWidget* canvas);
    // Runs one handler, then shows its outcome.
    void Handle(const std::function<void()>& handler);
    // A person's click or key on the dice, ROLL DICE, Accept or a category button: ignored
    // while the computer plays.
    void HandleInput(const std::function<void()>& handler);
    void ScheduleComputer();
    void ComputerStepDue();
    // The strategy table, read on first use; empty when missing or damaged.
    const StrategyTable& Strategy();
    // Once a run, when a game with a Club or Pro seat starts without the table.
    void SayIfStrategyMissing();

    net::DiceSource fairDice_;  // a network game's dice come from the seed all its players made
    QtEffects effects_;
    Game game_;
    std::unique_ptr<NetworkPlay> network_;
    int handling_ = 0;  // handlers in progress, nested ones counted
    std::unique_ptr<StrategyTable> strategy_;  // read at the first hint or review, not at start-up
    std::string strategyError_;                // why the table could not be read
    bool strategyMissingSaid_ = false;

    QFrame* toolbar_ = nullptr;
    QAction* soundsItem_ = nullptr;
    QAction* reviewItem_ = nullptr;
    MoveRecord finishedMoves_;  // the last finished game, for its review
    GameState finishedState_;
    QAction* atOnceItem_ = nullptr;
    QTimer* computerTimer_ = nullptr;
    bool inComputerStep_ = false;
    bool closed_ = false;
    QElapsedTimer computerTurnEnded_;  // when the computer last passed the turn on
    QActionGroup* zoomItems_ = nullptr;
    PlayNarrator narrator_;  // what screen readers are told of the play
    int lastPlayer_ = 0, lastHole_ = 0;
    static constexpr int kAfterNewTurnMs = 400;
    QLabel* hacker_ = nullptr;
    QLabel* rollNum_ = nullptr;
    QLabel* dieTotal_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* holeNum_ = nullptr;
    QLabel* distance_ = nullptr;
    QLabel* course_ = nullptr;
    PictureView* picture2_ = nullptr;
    QPushButton* rollButton_ = nullptr;
    QPushButton* acceptButton_ = nullptr;
    std::array<PictureButton*, kDice> dice_{};
    std::array<PictureView*, kDice> tees_{};
    std::array<QPushButton*, kCategories> commands_{};
    std::array<QLabel*, kSeats> players_{};
    std::array<QLabel*, 21> holePar_{};
    std::array<std::array<QLabel*, 21>, kSeats> golfer_{};
};

}  // namespace teeroll
