// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The New Game dialog's part for hosting a network game: the port it listens on, this
// machine's addresses, the join code to give friends, and who has joined which seat.

#include <QGroupBox>

#include "net/host_session.h"

class QLabel;
class QSpinBox;

namespace teeroll {

class HostPanel : public QGroupBox {
    Q_OBJECT
public:
    HostPanel(QWidget* parent, net::HostSession& session);
    QSpinBox* Port() const { return port_; }
    // What the status line says, for a message when OK comes too early.
    QString Waiting() const;

signals:
    void seatsChanged();

private:
    void ListenOnPort();
    void ShowSeats();

    net::HostSession& session_;
    QSpinBox* port_ = nullptr;
    QLabel* code_ = nullptr;
    QLabel* addresses_ = nullptr;
    QLabel* status_ = nullptr;
};

// This machine's addresses as a friend would type them, loopback last.
QString MachineAddresses();

}  // namespace teeroll
