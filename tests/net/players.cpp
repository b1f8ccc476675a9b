// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/net/players.h"

#include <QTimer>

#include "engine/computer_golfer.h"
#include "engine/solver/strategy_table.h"
#include "net/play_rules.h"

namespace teeroll::net::testing {
namespace {

// A default-constructed strategy table, made once on the first call and returned by reference
// afterwards, so every Play hands PlayComputerStep the same object rather than building one per
// move.
const StrategyTable& NoTable() {
    static const StrategyTable table;
    return table;
}

}  // namespace

// Builds one line per seat from 1 to PlayerCount: the panel text and a colon, each scorecard
// cell's text followed by '|', then " skins" and the SkinWon value of every hole. With three
// players the result has exactly three newlines, which the process test counts.
QString Summary(const GameState& state, const MainDisplay& display) {
    QString out;
    for (int p = 1; p <= state.PlayerCount; ++p) {
        out += QString::fromStdString(display.PlayerPanels[p]) + QLatin1Char(':');
        for (const ScorecardCell& cell : display.Golfer[p]) out += QString::fromStdString(cell.Text) + QLatin1Char('|');
        out += QStringLiteral(" skins");
        // The hole values are written one after another with no separator between them.
        for (int h = 1; h <= kHoles; ++h) out += QString::number(state.SkinWon[p][h]);
        out += QLatin1Char('\n');
    }
    return out;
}

// session is bound to the object owned_ holds, so owned_ has to be initialised first. Moving the
// pointer into the controller later leaves that object where it is, so session stays valid.
HeadlessHost::HeadlessHost(const QString& seats, bool skins, QObject* parent)
    : QObject(parent),
      owned_(std::make_unique<HostSession>()),
      session(*owned_),
      game(controller.Live()),
      seats_(seats),
      skins_(skins) {
    std::array<bool, kSeats> network{};
    // Only 'N' marks a network seat. Characters past kSeats are ignored, and seats past the
    // string's end stay false.
    for (int i = 0; i < kSeats && i < seats.size(); ++i) network[i] = seats[i] == u'N';
    session.SetNetworkSeats(network);
    connect(&stage, &HeadlessStage::ended, this, &HeadlessHost::finished);
    // Nobody watches: the computers' steps follow one another at once, boxes and all.
    controller.computerStepMs = 0;
    // Only the draw numbered alterDraw is changed, moved by half round the unit interval: 0.2
    // becomes 0.7 and 0.8 becomes 0.3. Every other draw passes through unchanged.
    controller.alterDice = [this](int draw, double fair) {
        return draw == alterDraw ? (fair < 0.5 ? fair + 0.5 : fair - 0.5) : fair;
    };
}

HeadlessHost::~HeadlessHost() = default;

bool HeadlessHost::StartIfReady() {
    // owned_ is empty once a game has started (see the handover below), so a second call returns
    // false.
    if (!owned_ || !session.AllSeatsFilled()) return false;
    GameState& s = game.State();
    s.PlayerCount = 0;
    for (int i = 0; i < kSeats; ++i) {
        // Seats beyond the string count as empty.
        const QChar kind = i < seats_.size() ? seats_[i] : QChar(u'.');
        // A digit gives the computer's strength; 'N' and '.' give 0.
        s.SeatComputer[i + 1] = kind.isDigit() ? Int16(kind.digitValue()) : Int16(0);
        s.PlayerNames[i + 1] = kind == u'N' ? session.SeatName(i + 1).toStdString()
                              : kind.isDigit() ? "CPU " + std::to_string(kind.digitValue())
                                               : std::string();
        // Any seat other than '.' counts: "N3N" gives three players.
        if (kind != u'.') ++s.PlayerCount;
    }
    s.SkinsMode = skins_ ? 1 : 0;
    s.CourseName = "Loopback Links";
    int front = 0, back = 0;
    for (int h = 1; h <= kHoles; ++h) {
        // Par runs 4, 5, 3 for holes 1, 2, 3 and then repeats, so each nine totals 36 and the
        // course 72. Yards run from 120 up to 460.
        s.CoursePar[h] = Int16(3 + h % 3);
        s.CourseYards[h] = Int16(100 + 20 * h);
        (h <= 9 ? front : back) += s.CoursePar[h];
    }
    s.CoursePar[19] = Int16(front);
    s.CoursePar[20] = Int16(back);
    s.CoursePar[21] = Int16(front + back);
    // The order is: course shown, game started, controller told, and only then the session handed
    // over.
    game.ShowCourse();
    game.StartGame();
    controller.GameStarted();
    controller.Host(std::move(owned_));
    return true;
}

JoinedPlayer::JoinedPlayer(QObject* parent) : QObject(parent) {
    // A single-shot timer: each snapshot restarts it, so snapshots that arrive within kPaceMs of
    // one another lead to one Play.
    pace_.setSingleShot(true);
    pace_.setInterval(kPaceMs);
    connect(&pace_, &QTimer::timeout, this, &JoinedPlayer::Play);
    connect(&session, &JoinSession::snapshotArrived, this, [this] {
        MirrorSnapshot(mirror, *session.Latest());
        // A new snapshot is the host's answer, so the next move may be sent.
        waiting_ = false;
        // Paced below the host's flood limit, as a quick player would be.
        pace_.start();
    });
    connect(&session, &JoinSession::denied, this, [this](const QString&) { ++denials; });
    connect(&session, &JoinSession::ended, this, [this](const QString& reason, bool) {
        ended = true;
        endReason = reason;
    });
}

// The move the rule of thumb makes, worked out on a copy of the mirror and sent as the
// entry point it called.
void JoinedPlayer::Play() {
    const GameState& s = mirror.State();
    // Nothing is sent while idle, while a sent move is still unanswered, off this seat's turn,
    // with no turns left, or before the first roll stage.
    if (idle || waiting_ || s.CurrentPlayer != session.Seat() || s.TurnsLeft <= 0 || s.RollStage < 1) return;
    Silent silent;
    // The computer step is played on a scratch copy so the mirror keeps only what the host sends.
    // The scratch dice only pick among outcomes the host decides anyway.
    ClockRandom scratchDice(1);
    Game scratch(silent, scratchDice);
    scratch.State() = s;
    scratch.Moves() = mirror.Moves();
    const ComputerStep step = PlayComputerStep(scratch, NoTable(), Strength::Casual);
    Action action;
    switch (step) {
    case ComputerStep::None: return;
    case ComputerStep::Rolled: action = {ActionKind::Roll, 0}; break;
    case ComputerStep::Accepted: action = {ActionKind::Accept, 0}; break;
    // The claim is read from the last turn the scratch game recorded.
    case ComputerStep::Claimed: action = {ActionKind::Claim, scratch.Moves().Turns().back().claim}; break;
    case ComputerStep::Marked:
        // The first die whose mark differs from the mirror's is the one to mark. The inner break
        // leaves the die loop, and the outer one leaves the switch.
        for (int d = 1; d <= kDice; ++d)
            if (scratch.State().Dice.RerollMark[d] != s.Dice.RerollMark[d]) {
                action = {ActionKind::Mark, d};
                break;
            }
        break;
    }
    // Set before sending, so timer firings before the next snapshot return early.
    waiting_ = true;
    session.Send(action);
}

}  // namespace teeroll::net::testing
