#include "tests/net/players.h"

#include <QTimer>

#include "engine/computer_golfer.h"
#include "engine/solver/strategy_table.h"
#include "net/play_rules.h"

namespace teeroll::net::testing {
namespace {

const StrategyTable& NoTable() {
    static const StrategyTable table;
    return table;
}

}  // namespace

QString Summary(const GameState& state, const MainDisplay& display) {
    QString out;
    for (int p = 1; p <= state.PlayerCount; ++p) {
        out += QString::fromStdString(display.PlayerPanels[p]) + QLatin1Char(':');
        for (const ScorecardCell& cell : display.Golfer[p]) out += QString::fromStdString(cell.Text) + QLatin1Char('|');
        out += QStringLiteral(" skins");
        for (int h = 1; h <= kHoles; ++h) out += QString::number(state.SkinWon[p][h]);
        out += QLatin1Char('\n');
    }
    return out;
}

// Messages of the game go to every player, as the window's do.
class HostTable::Effects : public Silent {
public:
    explicit Effects(HostTable& table) : table_(table) {}
    void ShowMessage(std::string_view text, MessageIcon icon, std::string_view title) override {
        table_.session.Notify(Notice{QString::fromUtf8(text.data(), qsizetype(text.size())),
                                     QString::fromUtf8(title.data(), qsizetype(title.size())), icon,
                                     table_.game.State().CurrentPlayer});
    }
    void OpenEndOfGame() override { table_.over_ = true; }

private:
    HostTable& table_;
};

// One draw of the dice other than the seed's: the host that changes a roll.
class HostTable::Cheat : public RandomSource {
public:
    explicit Cheat(HostTable& table) : table_(table) {}
    double Next() override {
        const double fair = table_.fair_.Next();
        return draws_++ == table_.alterDraw ? (fair < 0.5 ? fair + 0.5 : fair - 0.5) : fair;
    }
    void SeedFromClock() override { table_.fair_.SeedFromClock(); }

private:
    HostTable& table_;
    int draws_ = 0;
};

HostTable::HostTable(const QString& seats, bool skins, QObject* parent)
    : QObject(parent),
      effects_(std::make_unique<Effects>(*this)),
      cheat_(std::make_unique<Cheat>(*this)),
      game(*effects_, *cheat_),
      seats_(seats),
      skins_(skins) {
    std::array<bool, kSeats> network{};
    for (int i = 0; i < kSeats && i < seats.size(); ++i) network[i] = seats[i] == u'N';
    session.SetNetworkSeats(network);
    connect(&session, &HostSession::actionArrived, this, [this](int seat, Action action) {
        const QString no = Refusal(game.State(), seat, action);
        if (!no.isEmpty() || SeatStrength(game.State(), seat)) return session.Deny(seat, no.isEmpty() ? QStringLiteral("the computer plays this seat") : no);
        Apply(game, action);
        Publish();
    });
    connect(&session, &HostSession::seatDropped, this, [this](int seat) {
        game.State().SeatComputer[seat] = Int16(Strength::Club);
        Publish();
    });
    connect(&session, &HostSession::seatRejoined, this, [this](int seat) {
        game.State().SeatComputer[seat] = 0;
        Publish();
    });
}

HostTable::~HostTable() = default;

bool HostTable::StartIfReady() {
    if (!session.AllSeatsFilled()) return false;
    GameState& s = game.State();
    s.PlayerCount = 0;
    for (int i = 0; i < kSeats; ++i) {
        const QChar kind = i < seats_.size() ? seats_[i] : QChar(u'.');
        s.SeatComputer[i + 1] = kind.isDigit() ? Int16(kind.digitValue()) : Int16(0);
        s.PlayerNames[i + 1] = kind == u'N' ? session.SeatName(i + 1).toStdString()
                              : kind.isDigit() ? "CPU " + std::to_string(kind.digitValue())
                                               : std::string();
        if (kind != u'.') ++s.PlayerCount;
    }
    s.SkinsMode = skins_ ? 1 : 0;
    s.CourseName = "Loopback Links";
    int front = 0, back = 0;
    for (int h = 1; h <= kHoles; ++h) {
        s.CoursePar[h] = Int16(3 + h % 3);
        s.CourseYards[h] = Int16(100 + 20 * h);
        (h <= 9 ? front : back) += s.CoursePar[h];
    }
    s.CoursePar[19] = Int16(front);
    s.CoursePar[20] = Int16(back);
    s.CoursePar[21] = Int16(front + back);
    session.BeginGame();
    fair_.UseSeed(session.Seed());
    game.ShowCourse();
    game.StartGame();
    Publish();
    return true;
}

void HostTable::Publish() {
    session.Publish(TakeSnapshot(game), game.Moves().Turns());
    if (over_) {
        if (!session.Running() || finishedSent_) return;
        finishedSent_ = true;
        session.Finish();
        emit finished();
        return;
    }
    // The computer's steps come one event at a time, so moves from the network interleave.
    if (!stepping_ && ComputerToPlay(game.State())) {
        stepping_ = true;
        QTimer::singleShot(0, this, [this] {
            stepping_ = false;
            Step();
        });
    }
}

void HostTable::Step() {
    if (over_ || !ComputerToPlay(game.State())) return;
    PlayComputerStep(game, NoTable(), *SeatStrength(game.State(), game.State().CurrentPlayer));
    Publish();
}

JoinedPlayer::JoinedPlayer(QObject* parent) : QObject(parent) {
    pace_.setSingleShot(true);
    pace_.setInterval(kPaceMs);
    connect(&pace_, &QTimer::timeout, this, &JoinedPlayer::Play);
    connect(&session, &JoinSession::snapshotArrived, this, [this] {
        MirrorSnapshot(mirror, *session.Latest());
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
    if (idle || waiting_ || s.CurrentPlayer != session.Seat() || s.TurnsLeft <= 0 || s.RollStage < 1) return;
    Silent silent;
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
    case ComputerStep::Claimed: action = {ActionKind::Claim, scratch.Moves().Turns().back().claim}; break;
    case ComputerStep::Marked:
        for (int d = 1; d <= kDice; ++d)
            if (scratch.State().Dice.RerollMark[d] != s.Dice.RerollMark[d]) {
                action = {ActionKind::Mark, d};
                break;
            }
        break;
    }
    waiting_ = true;
    session.Send(action);
}

}  // namespace teeroll::net::testing
