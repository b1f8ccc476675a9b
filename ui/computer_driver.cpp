// The computer golfers' turns in the window: one step per tick of a single-shot timer, so
// the window paints every roll, mark and claim, and New Game, the toolbar and Exit stay
// live between steps.

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

#include "engine/computer_golfer.h"
#include "engine/solver/strategy_table.h"
#include "ui/main_window.h"
#include "ui/network_play.h"

namespace teeroll {
namespace {

// Input that arrives this soon after the computer passed the turn on was given while it
// played: it waited in the window system's queue during the last step.
constexpr qint64 kLateInputMs = 150;

}  // namespace

bool MainWindow::ComputerPlaying() const { return ComputerToPlay(game_.State()); }

bool MainWindow::ComputerPlaysAtOnce() const { return atOnceItem_ && atOnceItem_->isChecked(); }

void MainWindow::HandleInput(const std::function<void()>& handler) {
    if (ComputerPlaying() || inComputerStep_ || RemoteTurn()) return;
    if (computerTurnEnded_.isValid() && !computerTurnEnded_.hasExpired(kLateInputMs)) return;
    Handle(handler);
}

void MainWindow::ScheduleComputer() {
    SayIfStrategyMissing();
    // A step in progress schedules the next when it ends; a window closed plays no more; a
    // joined window's computers play at the host.
    if (inComputerStep_ || closed_ || !ComputerPlaying() || (network_ && network_->Mirroring())) return;
    if (!computerTimer_->isActive()) computerTimer_->start(ComputerPlaysAtOnce() ? 0 : kComputerStepMs);
}

void MainWindow::ComputerStepDue() {
    if (inComputerStep_ || closed_ || !ComputerPlaying() || (network_ && network_->Mirroring())) return;
    // A window the person opened meanwhile (help, best scores, a hint) holds the game.
    if (QApplication::activeModalWidget()) {
        computerTimer_->start(kComputerStepMs);
        return;
    }
    const std::optional<Strength> strength = SeatStrength(game_.State(), game_.State().CurrentPlayer);
    const StrategyTable& table = Strategy();
    inComputerStep_ = true;
    const ComputerStep step = PlayComputerStep(game_, table, *strength);
    inComputerStep_ = false;
    if (step == ComputerStep::Claimed) computerTurnEnded_.start();
    Render();
    if (step != ComputerStep::None) ScheduleComputer();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    closed_ = true;
    // The other players are told at once that this window has gone.
    network_.reset();
    computerTimer_->stop();
    QMainWindow::closeEvent(event);
}

}  // namespace teeroll
