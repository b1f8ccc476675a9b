// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/host_panel.h"

#include <QLabel>
#include <QNetworkInterface>
#include <QSpinBox>

#include "kit/classic_widgets.h"
#include "kit/fit_text.h"
#include "kit/spoken_label.h"
#include "kit/twips.h"
#include "kit/zoom.h"

namespace teeroll {

// Walks every interface address and keeps IPv4 and IPv6 ones only, sorting each into one of two
// lists by whether it is loopback, in the order the interfaces report them.
QString MachineAddresses() {
    QStringList outside, loopback;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() != QAbstractSocket::IPv4Protocol && address.protocol() != QAbstractSocket::IPv6Protocol)
            continue;
        // Link-local addresses are left out of both lists.
        if (address.isLinkLocal()) continue;
        (address.isLoopback() ? loopback : outside) << address.toString();
    }
    // Non-loopback addresses come first, so when the label shortens the list it is the loopback
    // ones that are cut. With no address kept the result is empty.
    return (outside + loopback).join(QStringLiteral(", "));
}

// The controls are placed in twips inside the group box. The first ListenOnPort comes last,
// because on failure it writes into status_, which must exist by then.
HostPanel::HostPanel(QWidget* parent, net::HostSession& session)
    : QGroupBox(tr("Network Game"), parent), session_(session) {
    setObjectName(QStringLiteral("NetFrame"));
    auto* portLabel = MakeLabel(this, QStringLiteral("NetPortLabel"), Twips(120, 300, 735, 285), tr("P&ort:"));
    port_ = new QSpinBox(this);
    port_->setObjectName(QStringLiteral("NetPort"));
    // Ports below 1024 are not offered.
    port_->setRange(1024, 65535);
    port_->setValue(net::kDefaultPort);
    port_->setAccessibleName(tr("Port to listen on"));
    Place(*port_, Twips(900, 270, 1035, 315));
    portLabel->setBuddy(port_);
    // Fired on every Tab out of the box; ListenOnPort returns at once when the session already
    // listens on that value.
    connect(port_, &QSpinBox::editingFinished, this, [this] { ListenOnPort(); });

    auto* codeLabel = MakeLabel(this, QStringLiteral("NetCodeLabel"), Twips(2100, 300, 1035, 285), tr("Join code:"));
    code_ = MakeLabel(this, QStringLiteral("NetCode"), Twips(3150, 270, 1680, 315), session.Code());
    code_->setFont(SansFont(10, true));
    code_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    code_->setFocusPolicy(Qt::StrongFocus);
    // The code is spoken one character at a time: splitting on an empty separator with empty parts
    // skipped gives each character, so "AB3" becomes "A B 3".
    SetSpokenName(*code_, tr("Join code %1").arg(session.Code().split(QString(), Qt::SkipEmptyParts).join(u' ')));
    ShrinkToFit(*code_, QStringLiteral("WWWWWWWW"));
    for (QLabel* label : {portLabel, codeLabel}) ShrinkToFit(*label);

    auto* addressLabel = MakeLabel(this, QStringLiteral("NetAddressLabel"), Twips(120, 660, 1500, 255), tr("This computer:"));
    ShrinkToFit(*addressLabel);
    addresses_ = MakeLabel(this, QStringLiteral("NetAddresses"), Twips(1650, 660, 3180, 255));
    addresses_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    addresses_->setFocusPolicy(Qt::StrongFocus);
    // The label may show the list shortened; the spoken name below carries the whole list.
    SetElidedText(*addresses_, MachineAddresses());
    SetSpokenName(*addresses_, tr("This computer's addresses: %1").arg(MachineAddresses()));

    status_ = MakeLabel(this, QStringLiteral("NetStatus"), Twips(120, 960, 4710, 480));
    status_->setWordWrap(true);
    // Reached by Tab only once it has something to say.
    status_->setFocusPolicy(Qt::NoFocus);
    // Tab goes port, code, addresses, then status, which only takes focus once it has text.
    setTabOrder(port_, code_);
    setTabOrder(code_, addresses_);
    setTabOrder(addresses_, status_);
    // The status line is refreshed first, then the signal is passed on for the dialog to fill in
    // the joined players' names.
    connect(&session_, &net::HostSession::seatsChanged, this, [this] {
        ShowSeats();
        emit seatsChanged();
    });
    // The first listen, on the default port set above.
    ListenOnPort();
}

// Nothing is done when the session already listens on the chosen port. A failed Listen leaves its
// error in the status line and skips ShowSeats, so the error stays shown.
void HostPanel::ListenOnPort() {
    if (session_.Port() == port_->value()) return;
    // A port another program holds is said at once; the player picks another.
    if (!session_.Listen(QHostAddress::Any, quint16(port_->value()))) {
        status_->setText(tr("Cannot listen on port %1: %2. Choose another port.").arg(port_->value()).arg(session_.ErrorText()));
        // Made focusable and spoken, so that a keyboard user can reach the error.
        status_->setFocusPolicy(Qt::StrongFocus);
        SetSpokenName(*status_, status_->text());
        return;
    }
    ShowSeats();
}

// Lists the network seats whose player is missing or whose share is still empty. For example, with
// seats 2 and 4 networked and seat 4 not connected, the text ends "seat 4 is still waiting". An
// empty result means no seat is waiting.
QString HostPanel::Waiting() const {
    // A player counts once their share of the dice is in as well: a game started without it
    // would be refused by that player's Teeroll.
    const std::array<QByteArray, kSeats> shares = session_.Shares();
    QStringList waiting;
    for (int seat = 1; seat <= kSeats; ++seat)
        if (session_.IsNetworkSeat(seat) && (!session_.SeatConnected(seat) || shares[seat - 1].isEmpty()))
            waiting << QString::number(seat);
    if (waiting.isEmpty()) return {};
    return tr("Every network seat needs its player before the game can start: seat %1 is still waiting.")
        .arg(waiting.join(QStringLiteral(", ")));
}

// Builds one line per network seat, either its joined name or "waiting".
void HostPanel::ShowSeats() {
    QStringList lines;
    for (int seat = 1; seat <= kSeats; ++seat) {
        if (!session_.IsNetworkSeat(seat)) continue;
        lines << (session_.SeatConnected(seat) ? tr("Seat %1: %2").arg(seat).arg(session_.SeatName(seat))
                                               : tr("Seat %1: waiting").arg(seat));
    }
    // While the session listens on port 0, the current text is kept, which is the error from a
    // failed Listen. With no network seat the listening message is shown; otherwise the seat lines
    // are shown, three spaces apart, such as "Seat 1: <name>   Seat 3: waiting".
    const QString text = session_.Port() == 0 ? status_->text()
                         : lines.isEmpty() ? tr("Listening on port %1. Choose Network player for a seat.").arg(session_.Port())
                                           : lines.join(QStringLiteral("   "));
    status_->setText(text);
    // Focus follows the text, as the constructor's NoFocus began it.
    status_->setFocusPolicy(text.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    SetSpokenName(*status_, text);
}

}  // namespace teeroll
