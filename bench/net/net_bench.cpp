// SPDX-License-Identifier: GPL-3.0-or-later
// Network play measured (offscreen unless QT_QPA_PLATFORM says otherwise):
//   net_bench latency   a host window and three joined windows on loopback play a whole
//                       game; for every click in a joined window, the time until every
//                       other window has painted its outcome; and the bytes of the game.
//                       All four windows run in this one process and thread, so the host's
//                       step and the three repaints are done one after another.
//   net_bench memory    resident memory and live heap at the end of a four-seat game:
//                       a local game of computers, against a host whose three other seats
//                       are joined players (headless players in processes of their own);
//                       and how long the local game of four computers at once takes to
//                       reach End of Game

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <string>
#include <vector>

#include "engine/computer_golfer.h"
#include "net/host_session.h"
#include "net/join_session.h"
#include "ui/main_window.h"
#include "ui/startup.h"

using namespace teeroll;

namespace {

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}
long HeapKiB() { return long(mallinfo2().uordblks / 1024); }

// When any widget of a window was painted since the clock was last cleared.
class PaintClock : public QObject {
public:
    PaintClock(QWidget& window, const QElapsedTimer& clock) : clock_(clock) {
        window.installEventFilter(this);
        for (QWidget* w : window.findChildren<QWidget*>()) w->installEventFilter(this);
    }
    std::vector<qint64> times;
    // The first paint at or after `t`, or -1.
    qint64 FirstFrom(qint64 t) const {
        for (qint64 p : times)
            if (p >= t) return p;
        return -1;
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) times.push_back(clock_.nsecsElapsed());
        return false;
    }

private:
    const QElapsedTimer& clock_;
};

// Runs the event loop until `done` holds. QTest::qWaitFor sleeps 10 ms between passes of
// the loop, which would be measured as latency; this one wakes for every event.
template <class Done>
bool WaitUntil(Done done, int timeoutMs) {
    if (done()) return true;
    QEventLoop loop;
    QTimer poll, limit;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(1);
    limit.setSingleShot(true);
    limit.start(timeoutMs);
    loop.exec();
    return done();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void StartFourSeats(MainWindow& host, const std::array<Int16, kSeats>& computers, const std::array<const char*, kSeats>& names) {
    GameState& s = host.GameEngine().State();
    for (int p = 1; p <= kSeats; ++p) {
        s.PlayerNames[p] = names[p - 1];
        s.SeatComputer[p] = computers[p - 1];
    }
    s.PlayerCount = 4;
    s.SkinsMode = 1;
    for (int h = 1; h <= kHoles; ++h) {
        s.CoursePar[h] = 4;
        s.CourseYards[h] = 350;
    }
    host.GameEngine().StartGame();
    host.Controller().GameStarted();
}

// The game has ended at this window: End of Game is open over it.
bool EndOfGameOpen(MainWindow& window) {
    QWidget* end = window.findChild<QWidget*>(QStringLiteral("Form5"));
    return end && end->isVisible();
}

int Latency() {
    ClockRandom hostDice, dice[3];
    MainWindow host(hostDice);
    host.show();
    auto session = std::make_unique<net::HostSession>();
    session->Listen(QHostAddress::LocalHost, 0);
    session->SetNetworkSeats({false, true, true, true});
    std::vector<std::unique_ptr<net::JoinSession>> joins;
    const char* names[] = {"Bob", "Cy", "Di"};
    for (const char* name : names) {
        joins.push_back(std::make_unique<net::JoinSession>());
        joins.back()->Join(QStringLiteral("127.0.0.1"), session->Port(), session->Code(), QString::fromLatin1(name));
    }
    if (!WaitUntil([&] { return session->AllSeatsFilled(); }, 5000)) return 1;
    QElapsedTimer clock;
    clock.start();
    // When the host is handed a move (connected before the window's own handler) and when
    // each joined session is handed the host's step (before its window renders it).
    qint64 arrivedAtHost = -1;
    std::array<qint64, 3> arrivedJoined{-1, -1, -1};
    QObject::connect(session.get(), &net::HostSession::actionArrived, [&] { arrivedAtHost = clock.nsecsElapsed(); });
    for (int i = 0; i < 3; ++i)
        QObject::connect(joins[i].get(), &net::JoinSession::snapshotArrived, [&, i] { arrivedJoined[i] = clock.nsecsElapsed(); });
    StartFourSeats(host, {0, 0, 0, 0}, {"Ann", "Bob", "Cy", "Di"});
    net::HostSession* hostSession = session.get();
    host.BeginHosting(std::move(session));
    // A missed hand's message is answered at once, as a quick player would.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    answer.start(2);
    std::vector<std::unique_ptr<MainWindow>> joined;
    std::vector<net::JoinSession*> joinSessions;
    for (int i = 0; i < 3; ++i) {
        if (!WaitUntil([&] { return joins[i]->Started(); }, 5000)) return 1;
        joinSessions.push_back(joins[i].get());
        joined.push_back(std::make_unique<MainWindow>(dice[i]));
        joined.back()->show();
        joined.back()->BeginMirroring(std::move(joins[i]));
    }
    std::vector<MainWindow*> windows = {&host};
    for (auto& w : joined) windows.push_back(w.get());
    std::vector<std::unique_ptr<PaintClock>> paints;
    for (MainWindow* w : windows) paints.push_back(std::make_unique<PaintClock>(*w, clock));

    std::vector<double> ms, toHost, toJoined;
    // ROLL DICE, Accept, a category with no message box, a category whose step opens one
    std::array<std::vector<double>, 4> byKind;
    bool boxShown = false;
    for (net::JoinSession* j : joinSessions) QObject::connect(j, &net::JoinSession::noticeArrived, [&] { boxShown = true; });
    const GameState& s = host.GameEngine().State();
    // A window shows the host's game once its state and its dice are the host's.
    auto shows = [&](MainWindow* w) {
        const GameState& m = w->GameEngine().State();
        return !host.Controller().Busy() && m.CurrentPlayer == s.CurrentPlayer && m.RollStage == s.RollStage && m.TurnsLeft == s.TurnsLeft &&
               w->GameEngine().Display().DiePictures == host.GameEngine().Display().DiePictures;
    };
    // One click of `seat`'s window, and, for a joined seat, the time until every other
    // window has painted the step it brought.
    auto click = [&](int kind, int seat, const std::function<void(MainWindow&)>& act, const std::function<bool()>& done) {
        MainWindow* player = windows[seat - 1];
        // A joined window acts on what it has been shown: it waits for the host's last step.
        if (!WaitUntil([&] { return shows(player); }, 3000)) return false;
        for (auto& p : paints) p->times.clear();
        arrivedAtHost = -1;
        arrivedJoined = {-1, -1, -1};
        boxShown = false;
        const qint64 t0 = clock.nsecsElapsed();
        act(*player);
        if (!WaitUntil(done, 3000)) return false;
        // The last claim ends the game: every screen opens End of Game over a window whose
        // state the end has changed, so there is no repaint of that step to time.
        if (seat == 1 || s.TurnsLeft == 0) return true;
        auto arrival = [&](std::size_t i) { return i ? arrivedJoined[i - 1] : arrivedAtHost; };
        const bool painted = WaitUntil([&] {
            for (std::size_t i = 0; i < windows.size(); ++i) {
                if (int(i) == seat - 1) continue;
                if (arrival(i) < 0 || !shows(windows[i]) || paints[i]->FirstFrom(arrival(i)) < 0) return false;
            }
            return true;
        }, 5000);
        if (!painted) {
            std::fprintf(stderr, "no repaint within 5 s\n");
            return false;
        }
        qint64 last = 0, lastArrival = 0;
        for (std::size_t i = 0; i < windows.size(); ++i) {
            if (int(i) == seat - 1) continue;
            last = std::max(last, paints[i]->FirstFrom(arrival(i)));
            if (i > 0) lastArrival = std::max(lastArrival, arrival(i));
        }
        ms.push_back(double(last - t0) / 1e6);
        byKind[kind == 2 && boxShown ? 3 : kind].push_back(ms.back());
        toHost.push_back(double(arrivedAtHost - t0) / 1e6);
        toJoined.push_back(double(lastArrival - t0) / 1e6);
        return true;
    };
    while (s.TurnsLeft > 0) {
        const int seat = s.CurrentPlayer;
        if (!click(0, seat, [](MainWindow& w) { w.RollClicked(); }, [&] { return s.RollStage == 2; })) return 1;
        if (!click(1, seat, [](MainWindow& w) { w.AcceptClicked(); }, [&] { return s.RollStage == 4; })) return 1;
        int open = 1;
        while (!s.HandAvailable[seat][open]) ++open;
        const int turnsLeft = s.TurnsLeft;
        if (!click(2, seat, [open](MainWindow& w) { w.CategoryClicked(open); },
                   [&] { return s.TurnsLeft < turnsLeft || s.TurnsLeft == 0; }))
            return 1;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("click in a joined window (ROLL DICE, Accept, a category) to the repaint of every other window: "
                "%zu clicks, median %.2f ms, "
                "90th percentile %.2f ms, slowest %.2f ms\n",
                ms.size(), ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back());
    std::printf("of which, medians: the move reaches the host %.2f ms after the click, the host's step reaches "
                "the last other joined window %.2f ms after\n",
                Median(toHost), Median(toJoined));
    std::printf("medians by click: ROLL DICE %.2f ms, Accept %.2f ms, a category %.2f ms (%zu), a category whose "
                "step opens a message box on every screen %.2f ms (%zu)\n",
                Median(byKind[0]), Median(byKind[1]), Median(byKind[2]), byKind[2].size(), Median(byKind[3]),
                byKind[3].size());
    qint64 joinedBytes = 0;
    for (net::JoinSession* j : joinSessions) joinedBytes += j->BytesSent();
    std::printf("bytes of a four-seat game (one hole score claimed per turn, the least moves): host sent %lld "
                "(%lld per joined player), the three joined players sent %lld in all\n",
                hostSession->BytesSent(), hostSession->BytesSent() / 3, joinedBytes);
    return 0;
}

int Memory(const QString& player) {
    auto report = [](const char* what) {
        std::printf("%-46s VmRSS %6ld KiB, heap %6ld KiB\n", what, ResidentKiB(), HeapKiB());
    };
    // A local game of four computers, played at once, to its last turn.
    {
        ClockRandom dice;
        MainWindow local(dice);
        local.show();
        local.findChild<QAction*>(QStringLiteral("ComputerAtOnce_cmd"))->setChecked(true);
        QElapsedTimer played;
        played.start();
        StartFourSeats(local, {3, 3, 3, 3}, {"A", "B", "C", "D"});
        if (!WaitUntil([&] { return EndOfGameOpen(local); }, 60000)) return 1;
        std::printf("local game, four computers at once: End of Game after %.0f ms\n", played.nsecsElapsed() / 1e6);
        report("local game, four computers, at its end:");
    }
    // The same window hosting: seat 1 a computer, the others three joined players.
    ClockRandom dice;
    MainWindow host(dice);
    host.show();
    host.findChild<QAction*>(QStringLiteral("ComputerAtOnce_cmd"))->setChecked(true);
    auto session = std::make_unique<net::HostSession>();
    session->Listen(QHostAddress::LocalHost, 0);
    session->SetNetworkSeats({false, true, true, true});
    std::vector<std::unique_ptr<QProcess>> players;
    for (const char* name : {"Bob", "Cy", "Di"}) {
        players.push_back(std::make_unique<QProcess>());
        players.back()->start(player, {QStringLiteral("join"), QStringLiteral("127.0.0.1"), QString::number(session->Port()),
                                       session->Code(), QString::fromLatin1(name)});
    }
    if (!WaitUntil([&] { return session->AllSeatsFilled(); }, 10000)) return 1;
    StartFourSeats(host, {3, 0, 0, 0}, {"A", "Bob", "Cy", "Di"});
    host.BeginHosting(std::move(session));
    const bool ended = WaitUntil([&] { return EndOfGameOpen(host); }, 120000);
    report("host, a computer and three joined players, at its end:");
    for (auto& p : players) p->kill();
    for (auto& p : players) p->waitForFinished();
    return ended ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ApplyClassicLook(app);
    const QStringList args = app.arguments();
    if (args.size() >= 2 && args[1] == QLatin1String("latency")) return Latency();
    if (args.size() >= 2 && args[1] == QLatin1String("memory")) return Memory(QStringLiteral(TEEROLL_NET_PLAYER));
    std::fprintf(stderr, "usage: net_bench latency|memory\n");
    return 2;
}
