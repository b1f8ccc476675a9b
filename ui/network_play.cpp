#include "ui/network_play.h"

#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "engine/computer_golfer.h"
#include "kit/announce.h"
#include "kit/centre_window.h"
#include "kit/classic_widgets.h"
#include "net/play_rules.h"
#include "results/windows/end_of_game_window.h"
#include "ui/main_window.h"
#include "ui/qt_effects.h"

namespace teeroll {
namespace {

QString Text(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// A box that holds nobody: it opens beside the game, which goes on under it.
QMessageBox* OpenBox(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon, int closeAfterMs) {
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("MessageBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    PrepareMessageBox(*box);
    box->show();
    if (closeAfterMs >= 0) QTimer::singleShot(closeAfterMs, box, [box] { box->close(); });
    return box;
}

}  // namespace

NetworkPlay::NetworkPlay(MainWindow& window, std::unique_ptr<net::HostSession> host)
    : window_(window), host_(std::move(host)) {
    connect(host_.get(), &net::HostSession::actionArrived, this, &NetworkPlay::ActionArrived);
    connect(host_.get(), &net::HostSession::logged, this, [](const QString& line) {
        std::fprintf(stderr, "teeroll host: %s\n", line.toLocal8Bit().constData());
    });
    connect(host_.get(), &net::HostSession::seatDropped, this, [this](int seat) {
        GameState& s = window_.game_.State();
        s.SeatComputer[seat] = Int16(Strength::Club);
        Announce(window_, tr("%1 has dropped out; the computer plays for %1 until they come back.")
                              .arg(Text(s.PlayerNames[seat])));
        window_.Render();
        window_.ScheduleComputer();
    });
    connect(host_.get(), &net::HostSession::seatRejoined, this, [this](int seat) {
        GameState& s = window_.game_.State();
        s.SeatComputer[seat] = 0;
        Announce(window_, tr("%1 is back.").arg(Text(s.PlayerNames[seat])));
        window_.Render();
    });
}

NetworkPlay::NetworkPlay(MainWindow& window, std::unique_ptr<net::JoinSession> join)
    : window_(window), join_(std::move(join)) {
    join_->setParent(nullptr);
    connect(join_.get(), &net::JoinSession::snapshotArrived, this, &NetworkPlay::SnapshotArrived);
    connect(join_.get(), &net::JoinSession::noticeArrived, this, &NetworkPlay::ShowNotice);
    connect(join_.get(), &net::JoinSession::denied, this, [this](const QString& reason) {
        Announce(window_, tr("The host did not play that: %1.").arg(reason));
    });
    connect(join_.get(), &net::JoinSession::diceChecked, this, &NetworkPlay::ShowEndOfGame);
    connect(join_.get(), &net::JoinSession::ended, this, [this](const QString& reason, bool) { Ended(reason); });
    window_.setWindowTitle(tr("Teeroll 1.0 - network game, seat %1").arg(join_->Seat()));
    if (join_->Latest()) SnapshotArrived();
}

NetworkPlay::~NetworkPlay() = default;

void NetworkPlay::Retire() {
    if (host_) host_->disconnect(this);
    if (join_) join_->disconnect(this);
    deleteLater();
}

bool NetworkPlay::RemoteSeat(int seat) const { return host_ && host_->IsNetworkSeat(seat); }

void NetworkPlay::Rendered() {
    if (host_ && host_->Running()) host_->Publish(net::TakeSnapshot(window_.game_), window_.game_.Moves().Turns());
}

void NetworkPlay::MessageShown(std::string_view text, MessageIcon icon, std::string_view title) {
    if (!host_ || !host_->Running()) return;
    host_->Notify(net::Notice{QString::fromUtf8(text.data(), qsizetype(text.size())),
                              QString::fromUtf8(title.data(), qsizetype(title.size())), icon,
                              window_.game_.State().CurrentPlayer});
}

void NetworkPlay::GameEnded() {
    if (!host_) return;
    host_->Finish();
    // The same check every joined player makes, so that the host's screen says it as well.
    hostCheck_ = net::CheckDice(host_->Commit(), host_->RevealedSecret(), host_->Shares(), window_.game_.State(),
                                window_.game_.Moves().Turns());
}

void NetworkPlay::ActionArrived(int seat, const net::Action& action) {
    const GameState& s = window_.game_.State();
    QString no = net::Refusal(s, seat, action);
    if (no.isEmpty() && SeatStrength(s, seat)) no = tr("the computer plays this seat");
    // A move arriving while the host's engine is inside another one waits for nobody: it is
    // refused, and the player tries again.
    if (no.isEmpty() && (window_.handling_ > 0 || window_.inComputerStep_))
        no = tr("the host's game is busy with the last move; try again");
    if (!no.isEmpty()) return host_->Deny(seat, no);
    window_.Handle([this, action] { net::Apply(window_.game_, action); });
}

void NetworkPlay::Send(const net::Action& action) {
    if (!join_ || !join_->Latest()) return;
    const GameState& s = window_.game_.State();
    // Only the player's own turn; the host would refuse anything else anyway.
    if (s.CurrentPlayer != join_->Seat() || s.TurnsLeft <= 0) return;
    join_->Send(action);
}

void NetworkPlay::SnapshotArrived() {
    net::MirrorSnapshot(window_.game_, *join_->Latest());
    window_.Render();
}

void NetworkPlay::ShowNotice(const net::Notice& notice) {
    // The player whose turn it is answers; the others see it close by itself.
    const bool mine = notice.answeringSeat == join_->Seat();
    // Opened after the window has painted the step that came with it: building a box takes
    // longer than the repaint, which would wait behind it.
    QTimer::singleShot(0, &window_, [w = &window_, notice, mine] {
        OpenBox(w, notice.title, notice.text, BoxIcon(notice.icon), mine ? -1 : MainWindow::kComputerMessageMs);
    });
}

void NetworkPlay::ShowEndOfGame() {
    if (endShown_) return;
    endShown_ = true;
    // The host's End of Game window, filled from the mirrored game; the host records the scores.
    NetworkEnd end{true, DiceCheckText()};
    auto* window = new EndOfGameWindow(window_.game_, window_.effects_, &window_, &end);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The dice are blank now, as at the host.
    window_.Render();
    connect(window, &QDialog::finished, &window_, [w = &window_] {
        // The finished game stays on the window and in its review; nothing more is played here.
        w->game_.State().RollStage = 0;
        QTimer::singleShot(0, w, [w] { w->LeaveNetworkGame(); });
    });
    window->open();
}

QString NetworkPlay::DiceCheckText() const {
    const net::DiceCheck* check = join_ && join_->Check() ? &*join_->Check() : hostCheck_ ? &*hostCheck_ : nullptr;
    if (!check) return {};
    return check->verified ? tr("Dice verified: every roll of the game came from the seed all the players made.")
                           : tr("The dice could NOT be verified: %1.").arg(check->reason);
}

void NetworkPlay::Ended(const QString& reason) {
    // After the End of Game the host may go as it likes.
    if (endShown_) return;
    OpenBox(&window_, tr("Network Game"),
            reason + u'\n' + u'\n' + tr("The game has ended here. Game > Review Game... still shows the game so far."),
            QMessageBox::Warning, -1);
    // Nothing more to mirror: the game so far stays for the review.
    window_.game_.State().RollStage = 0;
    window_.Render();
    QTimer::singleShot(0, &window_, [w = &window_] { w->LeaveNetworkGame(); });
}

}  // namespace teeroll
