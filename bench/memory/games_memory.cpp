// SPDX-License-Identifier: GPL-3.0-or-later
// Plays whole games through the main window as a player would, every modal window answered
// as it opens, and reports resident memory and the live heap after game 10 and after the
// last game: what each game leaves behind.
//
//   games_memory [--games N] [--limit-kib K] [--every N] [--sounds] [--no-teardown] [--screen WxH]
//
// Each game: a zoom step from the View menu (in, out, out, in by turns), the New Game dialog
// from the toolbar (names typed, stroke play or skins, the course picked, OK), a hint, 18
// holes of two players rolling once or twice and claiming a category at random (the missed
// hands among them, each with its message box), every other game from the keyboard alone
// (R, the die keys, A, the claim list on C, S for the state), then the End of Game window,
// which records the best scores in a temporary folder, and its "New Game"; then the game's
// review, and by turns the course editor, the Best Scores, the keyboard shortcuts and the
// About box. Sounds are switched off unless --sounds: each holds the game while it plays.
// Offscreen (unless QT_QPA_PLATFORM says otherwise) on a screen of --screen pixels, by
// default 1280 x 1024, where the program starts at 150 %.
// --limit-kib: exit status 1 when resident memory after the last game exceeds that after
// game 10 by K KiB or more. --no-teardown: end without destroying anything, so that a heap
// profiler (heaptrack) counts what the games left as leaked.

#include <malloc.h>

// Its size, for the report, in MiB rounded up; exported, but declared only for Qt's tests.
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>
#undef Q_TEST_QPIXMAPCACHE

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <fstream>
#include <random>
#include <string>

#include "kit/zoom.h"
#include "ui/main_window.h"
#include "ui/startup.h"

namespace {

using namespace teeroll;

// Fixed draws, so that every run plays the same games.
class SeededRandom final : public RandomSource {
public:
    double Next() override { return std::uniform_real_distribution<double>(0, 1)(engine_); }
    void SeedFromClock() override {}

private:
    std::mt19937_64 engine_{20261213};
};

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

long HeapKiB() { return long(mallinfo2().uordblks / 1024); }

// Answers each modal window once it is open and its event loop runs.
class Answerer : public QObject {
public:
    int endOfGames = 0, messages = 0, newGames = 0, reviews = 0, claimLists = 0, others = 0;
    int game = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            auto* window = static_cast<QWidget*>(object);
            if (auto* list = qobject_cast<QListWidget*>(window); list && list->objectName() == QLatin1String("ClaimList")) {
                // The claim list opens on its first choice, which Return takes.
                ++claimLists;
                QTimer::singleShot(0, list, [list] { QTest::keyClick(list, Qt::Key_Return); });
            } else if (window->isWindow() && window->isModal()) {
                QTimer::singleShot(0, window, [this, window] { Answer(window); });
            }
        }
        return false;
    }

private:
    void Answer(QWidget* window) {
        // Painted before it is answered, as a player sees it.
        window->repaint();
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            ++messages;
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        } else if (window->objectName() == QLatin1String("Form2")) {
            ++newGames;
            window->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("Ann"));
            window->findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("Bob %1").arg(game));
            window->findChild<QRadioButton*>(game % 2 ? QStringLiteral("Skins") : QStringLiteral("Stroke"))->click();
            window->findChild<QListWidget*>(QStringLiteral("File1"))->setCurrentRow(0);
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("SSCommand1")), Qt::LeftButton);
        } else if (window->objectName() == QLatin1String("Form5")) {
            ++endOfGames;
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        } else if (window->objectName() == QLatin1String("GameReview")) {
            ++reviews;
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("ReviewOK")), Qt::LeftButton);
        } else if (window->objectName() == QLatin1String("Form3")) {
            ++others;
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        } else if (window->objectName() == QLatin1String("setup2") ||
                   window->objectName() == QLatin1String("ShortcutsWindow")) {
            ++others;
            QTest::keyClick(window, Qt::Key_Escape);
        } else {
            std::fprintf(stderr, "unexpected window %s\n", qPrintable(window->objectName()));
            std::exit(2);
        }
    }
};

// Until the step a click or key made has played its boxes and sounds, or waits in End of
// Game: a player sees the step out before the next move.
void Settle(MainWindow& window) {
    const bool settled = QTest::qWaitFor([&] {
        QWidget* modal = QApplication::activeModalWidget();
        return !window.Controller().Busy() || (modal && !qobject_cast<QMessageBox*>(modal));
    }, 10000);
    if (!settled) std::fprintf(stderr, "a step did not end within 10 s\n");
}

// A key as a player presses it: to the focused control of the active main window.
void Press(MainWindow& window, int key) {
    if (!window.isActiveWindow()) {
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window, 1000)) std::fprintf(stderr, "the main window stays inactive\n");
    }
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : &window, Qt::Key(key));
    Settle(window);
}

void PlayGame(MainWindow& window, std::mt19937& player, bool keyboard) {
    auto click = [&](const QString& name) {
        QTest::mouseClick(window.findChild<QPushButton*>(name), Qt::LeftButton);
        Settle(window);
    };
    const GameState& state = window.GameEngine().State();
    for (int turn = 0; turn < 18 * state.PlayerCount; ++turn) {
        if (keyboard) {
            Press(window, Qt::Key_R);
            if (turn == 0) Press(window, Qt::Key_H);
            if (player() % 2) {
                for (int k = 0; k < 2; ++k) Press(window, Qt::Key_1 + int(player() % 5));
                Press(window, Qt::Key_R);
            }
            if (turn % 5 == 0) Press(window, Qt::Key_S);
            if (player() % 2) {
                const int hole = state.CurrentHole, seat = state.CurrentPlayer;
                Press(window, Qt::Key_C);
                // The list lives in the window: the answerer's Enter comes from the event loop.
                const bool answered = QTest::qWaitFor([&] {
                    const auto* list = window.findChild<QListWidget*>(QStringLiteral("ClaimList"));
                    return !list || !list->isVisible();
                }, 1000);
                if (!answered) std::fprintf(stderr, "the claim list was not answered within 1 s\n");
                Settle(window);
                if (state.CurrentHole != hole || state.CurrentPlayer != seat || state.RollStage == 0) continue;
            }
            if (state.RollStage != 4) Press(window, Qt::Key_A);
        } else {
            click(QStringLiteral("SSCommand1"));
            if (turn == 0) window.ShowHint();
            if (player() % 2) {
                for (int k = 0; k < 2; ++k) {
                    const QString die = QStringLiteral("Image%1").arg(6 + int(player() % 5));
                    QTest::mouseClick(window.findChild<QWidget*>(die), Qt::LeftButton);
                    Settle(window);
                }
                click(QStringLiteral("SSCommand1"));
            }
            if (state.RollStage != 4) click(QStringLiteral("SSCommand2"));
        }
        std::vector<int> open;
        for (int k = 1; k <= kCategories; ++k)
            if (window.findChild<QPushButton*>(QStringLiteral("Command%1").arg(k))->isVisible()) open.push_back(k);
        if (open.empty()) std::exit(3);
        click(QStringLiteral("Command%1").arg(open[player() % open.size()]));
    }
}

}  // namespace

int main(int argc, char** argv) {
    int games = 100, every = 0;
    long limitKiB = -1, pixmapLimitKiB = -1;
    bool teardown = true, sounds = false;
    std::string screen = "1280x1024";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--games" && i + 1 < argc) games = std::atoi(argv[++i]);
        else if (arg == "--limit-kib" && i + 1 < argc) limitKiB = std::atol(argv[++i]);
        else if (arg == "--every" && i + 1 < argc) every = std::atoi(argv[++i]);
        else if (arg == "--no-teardown") teardown = false;
        else if (arg == "--sounds") sounds = true;
        else if (arg == "--screen" && i + 1 < argc) screen = argv[++i];
        else if (arg == "--pixmap-limit-kib" && i + 1 < argc) pixmapLimitKiB = std::atol(argv[++i]);
        else {
            std::fprintf(stderr, "usage: games_memory [--games N] [--limit-kib K] [--every N] [--sounds] [--no-teardown]"
                                 " [--screen WxH] [--pixmap-limit-kib K]\n");
            return 2;
        }
    }
    if (games < 1) games = 1;

    QTemporaryDir folder;
    if (!folder.isValid()) return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // An offscreen screen of the size asked for, as the program's start-up zoom depends on it.
        const int x = int(screen.find('x'));
        const std::string config = folder.filePath(QStringLiteral("screen.json")).toStdString();
        std::ofstream(config) << "{\"screens\": [{\"name\": \"Screen\", \"x\": 0, \"y\": 0, \"width\": "
                              << std::atoi(screen.c_str()) << ", \"height\": " << std::atoi(screen.c_str() + x + 1)
                              << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}";
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.c_str());
    }
    QApplication app(argc, argv);
    // As the program starts: the largest zoom at which the main window fits the screen.
    if (const QScreen* shown = QGuiApplication::primaryScreen())
        SetZoom(MainWindow::StartupZoom(shown->availableGeometry().size()));
    ApplyClassicLook(app);
    // To see what the games would put in the cache without its limit.
    if (pixmapLimitKiB > 0) QPixmapCache::setCacheLimit(int(pixmapLimitKiB));
    const double startZoom = Zoom();
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    {
        std::ofstream course("Lakes.gpf", std::ios::binary);
        course << "\"Lakeside\"\r\n";
        for (int h = 1; h <= 18; ++h) course << 3 + h % 3 << ',' << 300 + h << "\r\n";
    }
    QFile::link(QStringLiteral(TEEROLL_STRATEGY_TABLE), QStringLiteral("teeroll-strategy.bin"));

    Answerer answerer;
    app.installEventFilter(&answerer);
    SeededRandom random;
    std::mt19937 player(7);
    auto* window = new MainWindow(random);
    window->show();
    // A window that has not run start-up has its sounds off: the item turns them on when asked.
    if ((window->GameEngine().State().SoundOn == -1) != sounds)
        window->findChild<QAction*>(QStringLiteral("Sounds_cmd"))->trigger();
    const long rssAtStart = ResidentKiB(), heapAtStart = HeapKiB();

    long rssAt10 = -1, heapAt10 = 0;
    int pixmapPeakMiB = 0;  // Qt reports it in MiB, rounded up
    auto trigger = [&](const char* item) { window->findChild<QAction*>(QLatin1String(item))->trigger(); };
    // The View menu's steps by turns; a step whose windows would not fit the screen is refused,
    // as for a player.
    // Six steps that come back to the start, so that games 10 and 100 are at the same zoom.
    const char* const zoomSteps[] = {"ZoomIn_cmd", "ZoomOut_cmd", "ZoomOut_cmd", "ZoomIn_cmd", "ZoomIn_cmd", "ZoomOut_cmd"};
    const char* const windows[] = {"ToolbarEditor", "BestScores_cmd", "Shortcuts_cmd", "About_cmd"};
    std::printf("%6s %12s %12s %12s %8s\n", "game", "VmRSS KiB", "heap KiB", "pixmaps MiB", "zoom %");
    for (int game = 1; game <= games; ++game) {
        answerer.game = game;
        trigger(zoomSteps[game % 6]);
        QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("btn1")), Qt::LeftButton);
        PlayGame(*window, player, game % 2 == 0);
        // End of Game, answered as it shows, has started the next game.
        if (!QTest::qWaitFor([&] { return !window->Controller().Busy(); }, 10000)) return 2;
        pixmapPeakMiB = std::max(pixmapPeakMiB, QPixmapCache::totalUsed());
        trigger("ReviewGame_cmd");
        const char* other = windows[game % 4];
        if (std::string(other) == "ToolbarEditor")
            QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("btn2")), Qt::LeftButton);
        else
            trigger(other);
        pixmapPeakMiB = std::max(pixmapPeakMiB, QPixmapCache::totalUsed());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        const bool report = game == 10 || game == games || (every > 0 && game % every == 0);
        if (!report) continue;
        const long rss = ResidentKiB(), heap = HeapKiB();
        if (game == 10) rssAt10 = rss, heapAt10 = heap;
        std::printf("%6d %12ld %12ld %12d %8.0f\n", game, rss, heap, QPixmapCache::totalUsed(), Zoom() * 100);
        std::fflush(stdout);
    }
    if (answerer.endOfGames != games || answerer.newGames != games || answerer.reviews != games ||
        answerer.claimLists == 0) {
        std::fprintf(stderr, "played %d games but saw %d End of Game windows, %d New Game dialogs, %d reviews "
                             "and %d claim lists\n",
                     games, answerer.endOfGames, answerer.newGames, answerer.reviews, answerer.claimLists);
        return 2;
    }
    // Fewer than ten games (a quick look with sounds): from the start instead.
    const int from = rssAt10 < 0 ? 0 : 10;
    if (rssAt10 < 0) rssAt10 = rssAtStart, heapAt10 = heapAtStart;
    const long rssGrowth = ResidentKiB() - rssAt10, heapGrowth = HeapKiB() - heapAt10;
    std::printf("%d games from %.0f %%, %d message boxes, %d claim lists, %d other windows; pixmap cache at most "
                "%d MiB (limit %d KiB); from game %d to game %d: VmRSS %+ld KiB, heap %+ld KiB\n",
                games, startZoom * 100, answerer.messages, answerer.claimLists, answerer.others, pixmapPeakMiB,
                QPixmapCache::cacheLimit(), from, games, rssGrowth, heapGrowth);
    std::fflush(stdout);
    if (!teardown) std::_Exit(0);
    delete window;
    QDir::setCurrent(previous);
    if (limitKiB >= 0 && rssGrowth >= limitKiB) {
        std::fprintf(stderr, "resident memory grew by %ld KiB, the limit is %ld KiB\n", rssGrowth, limitKiB);
        return 1;
    }
    return 0;
}
