// Teeroll: golf played with poker dice.

#include <QApplication>
#include <QScreen>
#include <optional>

#include "engine/random_source.h"
#include "ui/display_guard.h"
#include "ui/kit/zoom.h"
#include "ui/main_window.h"
#include "ui/startup.h"
#include "ui/startup_probe.h"

int main(int argc, char** argv) {
    // Before the first window, so that desktops group the windows under the menu entry.
    QApplication::setApplicationName(QStringLiteral("Teeroll"));
    QApplication::setDesktopFileName(QString::fromLatin1(teeroll::kDesktopFileName));
    std::optional<teeroll::DisplayGuard> guard(std::in_place);
    QApplication app(argc, argv);
    guard.reset();
    // The largest zoom at which the main window fits the screen; nothing is stored.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        teeroll::SetZoom(teeroll::MainWindow::StartupZoom(screen->availableGeometry().size()));
    teeroll::ApplyClassicLook(app);
    teeroll::InstallStartupProbe();

    teeroll::ClockRandom random;
    teeroll::MainWindow window(random);
    teeroll::StartUp(window);
    return app.exec();
}
