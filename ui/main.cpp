// SPDX-License-Identifier: GPL-3.0-or-later
// Teeroll: golf played with poker dice.

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <ctime>
#include <optional>

#include "engine/random_source.h"
#include "ui/display_guard.h"
#include "kit/desktop_watch.h"
#include "kit/languages.h"
#include "kit/zoom.h"
#include "ui/main_window.h"
#include "ui/startup.h"
#include "ui/startup_probe.h"

int main(int argc, char** argv) {
    teeroll::StartupMark("main");
    // Before the first window, so that desktops group the windows under the menu entry.
    QApplication::setApplicationName(QStringLiteral("Teeroll"));
    QApplication::setDesktopFileName(QString::fromLatin1(teeroll::kDesktopFileName));
    // Qt 6.4 asks once, at start, whether a screen reader runs, and never follows the answer:
    // a reader started after the game would not find it. Joined to the accessibility bus
    // whenever the desktop has one, the game is there for a reader that comes later.
    // QT_ACCESSIBILITY=0 leaves this out.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") && qgetenv("QT_ACCESSIBILITY") != "0")
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    std::optional<teeroll::DisplayGuard> guard(std::in_place);
    QApplication app(argc, argv);
    guard.reset();
    teeroll::StartupMark("application");
    // Before the first text is made: every window is built in the player's language.
    timespec before{}, after{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
    teeroll::InstallDesktopLanguage(app, QCoreApplication::applicationDirPath());
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
    teeroll::ReportLanguageCost((after.tv_sec - before.tv_sec) * 1000000000LL + (after.tv_nsec - before.tv_nsec));
    // The largest zoom at which the main window fits the screen; nothing is stored.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        teeroll::SetZoom(teeroll::MainWindow::StartupZoom(screen->availableGeometry().size()));
    teeroll::ApplyClassicLook(app);
    teeroll::InstallStartupProbe();
    teeroll::TrimAfterStartUp(app);

    teeroll::ClockRandom random;
    teeroll::StartupMark("look");
    teeroll::MainWindow window(random);
    teeroll::StartupMark("main_window_built");
    // The desktop's style follows once it answers; until then, and without an answer, the
    // design's light look. Nothing is stored. Asked from the event loop, which the New Game
    // dialog opened at start-up already turns.
    teeroll::DesktopWatch desktop;
    QObject::connect(&desktop, &teeroll::DesktopWatch::lookChanged, &app,
                     [&app](teeroll::Look look) { teeroll::ApplyLook(app, look); });
    QTimer::singleShot(0, &desktop, [&desktop] { desktop.Start(); });

    teeroll::StartUp(window);
    return app.exec();
}
