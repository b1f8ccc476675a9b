// SPDX-License-Identifier: GPL-3.0-or-later
// The Game menu's "Host Network Game..." and "Join Network Game...", and what the window
// says of the network game the controller plays.

#include <QAction>
#include <QCoreApplication>
#include <QDialog>

#include "setup/new_game_dialog.h"
#include "ui/join_dialog.h"
#include "ui/main_window.h"

namespace teeroll {

void MainWindow::HostNetworkGame() {
    Render();
    auto session = std::make_unique<net::HostSession>();
    NewGameDialog dialog(this, controller_.Live(), effects_, ReadCourseFile, session.get());
    dialog.setWindowTitle(tr("Host Network Game"));
    if (dialog.exec() == QDialog::Accepted) {
        controller_.GameStarted();
        BeginHosting(std::move(session));
        SayIfStrategyMissing();
    }
    Render();
}

void MainWindow::BeginHosting(std::unique_ptr<net::HostSession> session) { controller_.Host(std::move(session)); }

void MainWindow::BeginMirroring(std::unique_ptr<net::JoinSession> session) { controller_.Join(std::move(session)); }

void MainWindow::JoinNetworkGame() {
    JoinDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted) {
        if (std::unique_ptr<net::JoinSession> session = dialog.TakeSession()) BeginMirroring(std::move(session));
    }
    Render();
}

void MainWindow::LeaveNetworkGame() { controller_.LeaveNetwork(); }

void MainWindow::NetworkChanged() {
    QString title = QStringLiteral("Teeroll 1.0");
    if (controller_.Hosting()) title = tr("Teeroll 1.0 - hosting a network game");
    else if (controller_.Joined())
        title = QCoreApplication::translate("teeroll::NetworkPlay", "Teeroll 1.0 - network game, seat %1").arg(controller_.OwnSeat());
    const int waited = controller_.WaitedSeat();
    const GameState& s = controller_.Live().State();
    if (waited >= 1 && waited <= kSeats)
        //: The window's title while a network game waits for a player; %1 the title, %2 the player's name
        title = tr("%1 - waiting for %2").arg(title, QString::fromStdString(s.PlayerNames[waited]));
    if (windowTitle() != title) setWindowTitle(title);
    handOverItem_->setEnabled(controller_.CanHandOver());
    if (controller_.CanHandOver())
        //: The hand-over item once it may be used; %1 the player's name
        handOverItem_->setText(tr("Let the Computer Play for %1").arg(QString::fromStdString(s.PlayerNames[waited])));
    else
        handOverItem_->setText(tr("Let the Computer Play This Turn"));
    Render();
}

}  // namespace teeroll
