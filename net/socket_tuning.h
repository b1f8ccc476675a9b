// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How every connection of a network game is set up once connected.

#include <QTcpSocket>

namespace teeroll::net {

// Small messages that must go at once: no Nagle wait for the peer's delayed acknowledgement
// (tens of milliseconds a step), and keep-alive probes for a peer that vanished.
inline void TuneForPlay(QTcpSocket& socket) {
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
}

}  // namespace teeroll::net
