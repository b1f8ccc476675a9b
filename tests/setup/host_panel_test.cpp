// SPDX-License-Identifier: GPL-3.0-or-later
// The host's panel lets the game start only once every network seat's player has joined
// and sent their share of the dice: a game started without a share is refused by that
// player's Teeroll, and the computer ends up playing the seat.

#include <gtest/gtest.h>

#include <QSpinBox>
#include <QTcpSocket>
#include <QTest>

#include "net/frame.h"
#include "net/protocol.h"
#include "setup/host_panel.h"

namespace teeroll {
namespace {

TEST(HostPanel, ASeatWaitsForItsPlayersShareOfTheDice) {
    net::HostSession session;
    session.SetNetworkSeats({false, true, false, false});
    HostPanel panel(nullptr, session);
    // Another program may hold the default port: any free one will do.
    for (int port = 47200; !session.Port() && port < 47300; ++port) {
        panel.Port()->setValue(port);
        emit panel.Port()->editingFinished();
    }
    ASSERT_NE(session.Port(), 0);
    EXPECT_FALSE(panel.Waiting().isEmpty()) << "nobody has joined yet";

    QTcpSocket player;
    player.connectToHost(QHostAddress::LocalHost, session.Port());
    ASSERT_TRUE(player.waitForConnected(5000));
    player.write(net::Framed(net::Encode(net::Hello{net::kProtocolVersion, session.Code(), QStringLiteral("Bob")})));
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.SeatConnected(2); }, 5000));
    EXPECT_TRUE(panel.Waiting().contains(QStringLiteral("seat 2"))) << panel.Waiting().toStdString();
    EXPECT_FALSE(session.AllSeatsFilled());

    player.write(net::Framed(net::Encode(net::Contribution{QByteArray(net::kRandomBytes, 'x')})));
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.AllSeatsFilled(); }, 5000));
    EXPECT_TRUE(panel.Waiting().isEmpty()) << panel.Waiting().toStdString();
}

}  // namespace
}  // namespace teeroll
