// SPDX-License-Identifier: GPL-3.0-or-later
// A Teeroll of the network game without a window, for the tests that run players as
// processes of their own (on loopback, or in network namespaces):
//   net_player host ADDRESS SEATS stroke|skins   prints "listening PORT CODE", plays,
//                                                 prints the scorecard
//   net_player join ADDRESS PORT CODE NAME        plays its seat, prints the scorecard and
//                                                 whether the dice were verified
//   net_player leave ADDRESS PORT CODE NAME MS    in its first turn presses Accept before
//                                                 rolling, then after MS milliseconds goes
//                                                 without a word (MS -1: half a message first)
// Seats as for HeadlessHost: N a network player, 1-4 a computer of that strength.

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tests/net/players.h"

using namespace teeroll::net;
using namespace teeroll::net::testing;

namespace {

void Print(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A game that stalls ends the process rather than the test's patience.
    QTimer::singleShot(15 * 60 * 1000, &app, [] {
        Print(QStringLiteral("timed out\n"));
        QCoreApplication::exit(3);
    });
    if (args.size() == 5 && args[1] == QLatin1String("host")) {
        HeadlessHost host(args[3], args[4] == QLatin1String("skins"));
        if (!host.session.Listen(QHostAddress(args[2]), 0)) {
            Print(QStringLiteral("cannot listen: %1\n").arg(host.session.ErrorText()));
            return 2;
        }
        Print(QStringLiteral("listening %1 %2\n").arg(host.session.Port()).arg(host.session.Code()));
        QObject::connect(&host.session, &HostSession::seatsChanged, &host, [&host] { host.StartIfReady(); });
        bool over = false;
        // The players have the secret once they have read it and gone; then the host may go.
        // On a slow, lossy link that can take seconds; a player who never leaves, not forever.
        const auto leaveWhenAlone = [&] {
            if (!over) return;
            for (int seat = 1; seat <= teeroll::kSeats; ++seat)
                if (host.session.SeatConnected(seat)) return;
            QCoreApplication::exit(0);
        };
        QObject::connect(&host.session, &HostSession::seatsChanged, &app, leaveWhenAlone);
        QObject::connect(&host, &HeadlessHost::finished, &app, [&] {
            Print(Summary(host.game.State(), host.game.Display()) + QStringLiteral("bytes sent %1\n").arg(host.session.BytesSent()));
            over = true;
            QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(0); });
            leaveWhenAlone();
        });
        return app.exec();
    }
    if (args.size() == 6 && args[1] == QLatin1String("join")) {
        JoinedPlayer player;
        QObject::connect(&player.session, &JoinSession::diceChecked, &app, [&] {
            const auto& check = *player.session.Check();
            Print(Summary(player.mirror.State(), player.mirror.Display()) +
                  (check.verified ? QStringLiteral("dice verified\n") : QStringLiteral("dice NOT verified: %1\n").arg(check.reason)));
            QCoreApplication::exit(0);
        });
        QObject::connect(&player.session, &JoinSession::ended, &app, [](const QString& reason, bool) {
            Print(QStringLiteral("ended: %1\n").arg(reason));
            QCoreApplication::exit(1);
        });
        player.session.Join(args[2], quint16(args[3].toUInt()), args[4], args[5]);
        return app.exec();
    }
    if (args.size() == 7 && args[1] == QLatin1String("leave")) {
        // A player whose Teeroll goes while the host shows the box their move caused.
        JoinedPlayer player;
        player.idle = true;
        const int ms = args[6].toInt();
        bool pressed = false;
        QObject::connect(&player.session, &JoinSession::snapshotArrived, &app, [&] {
            const teeroll::GameState& s = player.session.Latest()->state;
            if (pressed || s.CurrentPlayer != player.session.Seat() || s.RollStage != 1) return;
            pressed = true;
            player.session.Send(Action{ActionKind::Accept, 0});
            Print(QStringLiteral("pressed\n"));
            QTimer::singleShot(std::max(ms, 0), &app, [&player, ms] {
                if (ms < 0) {
                    // The start of a frame whose rest never comes.
                    if (auto* socket = player.session.findChild<QTcpSocket*>()) {
                        socket->write(QByteArray("\0\0\0\x20\xa2", 5));
                        socket->flush();
                        socket->waitForBytesWritten(1000);
                    }
                }
                std::_Exit(0);
            });
        });
        player.session.Join(args[2], quint16(args[3].toUInt()), args[4], args[5]);
        return app.exec();
    }
    Print(QStringLiteral("usage: net_player host ADDRESS SEATS stroke|skins | join ADDRESS PORT CODE NAME"
                         " | leave ADDRESS PORT CODE NAME MS\n"));
    return 2;
}
