// The Game menu's "Host Network Game..." and "Join Network Game...".

#include <QDialog>
#include <QTimer>

#include "setup/new_game_dialog.h"
#include "ui/join_dialog.h"
#include "ui/main_window.h"
#include "ui/network_play.h"

namespace teeroll {

bool MainWindow::RemoteTurn() const {
    return network_ && network_->RemoteSeat(game_.State().CurrentPlayer) && !ComputerPlaying();
}

void MainWindow::TellNetwork(std::string_view text, MessageIcon icon, std::string_view title) {
    if (network_) network_->MessageShown(text, icon, title);
}

bool MainWindow::SendToHost(int kind, int argument) {
    if (!network_ || !network_->Mirroring()) return false;
    network_->Send(net::Action{net::ActionKind(kind), argument});
    // The host's answer repaints; a click that toggled a die button is undone till then.
    Render();
    return true;
}

void MainWindow::HostNetworkGame() {
    computerTimer_->stop();
    Render();
    auto session = std::make_unique<net::HostSession>();
    NewGameDialog dialog(this, game_, effects_, ReadCourseFile, session.get());
    dialog.setWindowTitle(tr("Host Network Game"));
    if (dialog.exec() == QDialog::Accepted) BeginHosting(std::move(session));
    Render();
    ScheduleComputer();
}

void MainWindow::BeginHosting(std::unique_ptr<net::HostSession> session) {
    LeaveNetworkGame();
    session->BeginGame();
    fairDice_.UseSeed(session->Seed());
    network_ = std::make_unique<NetworkPlay>(*this, std::move(session));
    setWindowTitle(tr("Teeroll 1.0 - hosting a network game"));
    Render();
    ScheduleComputer();
}

void MainWindow::BeginMirroring(std::unique_ptr<net::JoinSession> session) {
    computerTimer_->stop();
    LeaveNetworkGame();
    network_ = std::make_unique<NetworkPlay>(*this, std::move(session));
    Render();
}

void MainWindow::JoinNetworkGame() {
    computerTimer_->stop();
    JoinDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted) {
        if (std::unique_ptr<net::JoinSession> session = dialog.TakeSession()) BeginMirroring(std::move(session));
    }
    Render();
    ScheduleComputer();
}

void MainWindow::LeaveNetworkGame() {
    if (!network_) return;
    network_.release()->Retire();
    fairDice_.UseLocal();
    setWindowTitle(QStringLiteral("Teeroll 1.0"));
    Render();
}

}  // namespace teeroll
