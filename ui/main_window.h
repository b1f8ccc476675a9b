// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window (Form1): scorecard, category buttons, dice on the golf hole, the roll
// and Accept buttons, toolbar and menus. The engine writes MainDisplay; Render() copies it
// into the widgets after every handled event.

#include <QMainWindow>
#include <QMargins>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "engine/game.h"
#include "play/game_controller.h"
#include "ui/qt_effects.h"
#include "ui/spoken_play.h"
#include "ui/window_stage.h"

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

class ClaimList;
class PictureButton;
class PictureView;
class StrategyTable;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(RandomSource& random, QWidget* parent = nullptr);
    ~MainWindow() override;

    Game& GameEngine() { return controller_.Live(); }
    // Boxes of the windows opened from the toolbar and menus (not of the game's steps).
    Effects& GameEffects() { return effects_; }
    GameController& Controller() { return controller_; }

    // Copies what the controller shows into the widgets.
    void Render();

    // Event handlers; keys and clicks both come here, and go on to the controller.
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

    // True while the seat whose turn it is belongs to the computer.
    bool ComputerPlaying() const { return controller_.ComputerPlaying(); }
    bool ComputerPlaysAtOnce() const { return controller_.ComputerAtOnce(); }
    static constexpr int kComputerStepMs = GameController::kComputerStepMs;
    static constexpr int kComputerMessageMs = GameController::kComputerMessageMs;
    // The strategy table, read on first use; empty when missing or damaged.
    const StrategyTable& Strategy();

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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolbar(QWidget* canvas);
    void SetToolbarPictures();
    void BuildMenus();
    void BuildViewMenu(QMenuBar& bar);
    // Greys the zoom steps that do not fit the screen, with a tooltip saying why.
    void OfferFittingZoomSteps();
    void BuildUpperArea(QWidget* canvas);
    void BuildScorecard(QWidget* canvas);
    // A category button's name for screen readers, as the dice and the focus stand.
    void NameCategory(int k);
    // Render()'s part that copies the shown game into the controls.
    void DrawControls();
    // The window's title and the hand-over item, as the network game stands.
    void NetworkChanged();
    // After a claim the keyboard goes on from ROLL DICE for the next turn.
    void FocusRollWhenSettled();
    // Once a run, when a game with a Club or Pro seat starts without the table.
    void SayIfStrategyMissing();

    QtEffects effects_;
    WindowStage stage_;
    GameController controller_;
    std::unique_ptr<StrategyTable> strategy_;  // read at the first hint or review, not at start-up
    std::string strategyError_;                // why the table could not be read
    bool strategyMissingSaid_ = false;

    QFrame* toolbar_ = nullptr;
    QAction* soundsItem_ = nullptr;
    QAction* reviewItem_ = nullptr;
    QAction* atOnceItem_ = nullptr;
    QAction* handOverItem_ = nullptr;
    bool focusRollWhenSettled_ = false;
    ClaimList* claimList_ = nullptr;  // made at its first use
    QTimer* drawLater_ = nullptr;     // the controls' catching up with a computer at once
    static constexpr int kDrawAtOnceMs = 60;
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
