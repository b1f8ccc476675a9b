// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/join_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

#include "kit/announce.h"
#include "kit/centre_window.h"
#include "kit/classic_widgets.h"
#include "kit/fit_text.h"
#include "kit/name_validator.h"
#include "kit/spoken_label.h"
#include "kit/twips.h"
#include "kit/zoom.h"
#include "net/host_session.h"

namespace teeroll {
namespace {

// Each field takes a spoken name of its own, since its visible caption is a separate label.
QLineEdit* MakeEdit(QWidget* parent, const QString& name, const TwipBox& box, const QString& spoken) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAccessibleName(spoken);
    Place(*edit, box);
    return edit;
}

}  // namespace

// Only a title bar is asked for. The window gets no close or minimise buttons, so Cancel or Escape
// ends it.
JoinDialog::JoinDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("JoinDialog"));
    setWindowTitle(tr("Join Network Game"));
    setModal(true);
    SetTwipSize(*this, 5250, 2955, true);

    // Each underlined letter moves focus to the field at the same index in `fields` below. The
    // captions must stay in the same order as the fields.
    const QString captions[] = {tr("Host's &address:"), tr("&Port:"), tr("Join &code:"), tr("Your &name:")};
    QLabel* labels[4];
    for (int i = 0; i < 4; ++i) {
        // The label tops are 150, 555, 960 and 1365 twips, the same tops as the four fields.
        labels[i] = MakeLabel(this, QStringLiteral("JoinLabel%1").arg(i + 1), Twips(120, 150 + 405 * i, 1560, 285), captions[i]);
        ShrinkToFit(*labels[i]);
    }
    address_ = MakeEdit(this, QStringLiteral("JoinAddress"), Twips(1740, 150, 2190, 285), tr("Host's address"));
    port_ = new QSpinBox(this);
    port_->setObjectName(QStringLiteral("JoinPort"));
    // Port 0 is excluded.
    port_->setRange(1, 65535);
    port_->setValue(net::kDefaultPort);
    port_->setAccessibleName(tr("Port"));
    Place(*port_, Twips(1740, 555, 1095, 285));
    code_ = MakeEdit(this, QStringLiteral("JoinCode"), Twips(1740, 960, 1095, 285), tr("Join code"));
    code_->setMaxLength(net::kCodeLength);
    // Only the code alphabet's characters are accepted, in either case, up to kCodeLength. An
    // empty code passes here and is rejected in JoinClicked.
    code_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[%1%2]*").arg(QString::fromLatin1(net::kCodeAlphabet), QString::fromLatin1(net::kCodeAlphabet).toLower())), code_));
    // textEdited fires only for the player's typing, not for setText, so the upper-casing does not
    // loop. The cursor is put back because setText moves it to the end.
    connect(code_, &QLineEdit::textEdited, code_, [this](const QString& text) {
        const int at = code_->cursorPosition();
        code_->setText(text.toUpper());
        code_->setCursorPosition(at);
    });
    name_ = MakeEdit(this, QStringLiteral("JoinName"), Twips(1740, 1365, 2190, 285), tr("Your name"));
    name_->setValidator(new NameValidator(name_));
    QWidget* const fields[] = {address_, port_, code_, name_};
    for (int i = 0; i < 4; ++i) labels[i]->setBuddy(fields[i]);

    status_ = MakeLabel(this, QStringLiteral("JoinStatus"), Twips(120, 1800, 5010, 600));
    status_->setWordWrap(true);
    // Reached by Tab only once it has something to say.
    status_->setFocusPolicy(Qt::NoFocus);

    join_ = new QPushButton(tr("&Join"), this);
    join_->setObjectName(QStringLiteral("JoinOk"));
    Place(*join_, Twips(4020, 150, 1095, 375));
    join_->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("JoinCancel"));
    Place(*cancel, Twips(4020, 630, 1095, 375));
    connect(join_, &QPushButton::clicked, this, &JoinDialog::JoinClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    ShrinkCaptionsToFit({join_, cancel});

    // The status label ends the tab chain. Say lets it take focus only while it holds text.
    QWidget* order[] = {address_, port_, code_, name_, join_, cancel, status_};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    address_->setFocus();
    CentreWindow(*this, MainWindowForCentring());
}

void JoinDialog::Say(const QString& text) {
    status_->setText(text);
    status_->setFocusPolicy(text.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    SetSpokenName(*status_, text);
    Announce(*this, text);
}

void JoinDialog::JoinClicked() {
    const QString name = name_->text().trimmed();
    // The checks run in order: address, then code, then name. Only the first failure is said, and
    // no session is made.
    if (address_->text().trimmed().isEmpty()) return Say(tr("Type the address the host's Teeroll shows."));
    if (!net::ValidCode(code_->text())) return Say(tr("The join code has 8 letters and digits, as the host's Teeroll shows it."));
    if (name.isEmpty()) return Say(tr("Type your name as the others will see it."));
    // Disabled so that a second press cannot start a second session while one is under way. It is
    // enabled again when the session ends.
    join_->setEnabled(false);
    session_ = std::make_unique<net::JoinSession>();
    connect(session_.get(), &net::JoinSession::joined, this, [this](int seat) {
        Say(tr("Joined in seat %1. Waiting for the host to start the game.").arg(seat));
    });
    // On start the session stays in session_, so the caller can take it with TakeSession after
    // accept.
    connect(session_.get(), &net::JoinSession::started, this, [this] { accept(); });
    connect(session_.get(), &net::JoinSession::ended, this, [this](const QString& reason, bool) {
        Say(reason);
        join_->setEnabled(true);
        // session_ is emptied at once. The object, which is emitting this signal, is deleted later
        // from the event loop.
        session_.release()->deleteLater();
    });
    // Said before Join, so that an ended reason arriving during Join replaces this text rather
    // than being replaced by it.
    Say(tr("Connecting to %1, port %2...").arg(address_->text().trimmed()).arg(port_->value()));
    session_->Join(address_->text().trimmed(), quint16(port_->value()), code_->text(), name);
}

}  // namespace teeroll
