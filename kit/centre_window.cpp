// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/centre_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <optional>

#include "kit/twips.h"

namespace teeroll {
namespace {

long RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    long whole = static_cast<long>(floor);
    if (fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0)) ++whole;
    return whole;
}

// Integer division truncates towards zero, which is the halving wanted here.
long HalfOf(double difference) { return RoundHalfEven(difference) / 2; }

const QWidget* g_mainWindow = nullptr;

// Screen pixels and twips, which the zoom does not touch.
int ScreenPx(long twips) { return static_cast<int>(std::lround(double(twips) / kTwipsPerPixel)); }

TwipBox ToTwips(const QRect& r) {
    return {double(r.left()) * kTwipsPerPixel, double(r.top()) * kTwipsPerPixel,
            double(r.width()) * kTwipsPerPixel, double(r.height()) * kTwipsPerPixel};
}

std::optional<QMargins> g_knownFrame;  // the last frame read off a shown window

QMargins FrameOf(const QWidget& w) {
    const QRect frame = w.frameGeometry(), inner = w.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// A window that is not shown yet, or not yet framed by the window manager, is taken with the
// frame it will get: `move` places a window's frame, and the frame counts on the screen.
QRect OuterRect(const QWidget& w) {
    if (w.isVisible()) {
        if (const QMargins frame = FrameOf(w); !frame.isNull()) {
            g_knownFrame = frame;
            return w.frameGeometry();
        }
        return QRect(w.frameGeometry().topLeft(), w.size().grownBy(EstimatedFrameMargins()));
    }
    return QRect(w.pos(), w.size().grownBy(EstimatedFrameMargins()));
}

}  // namespace

bool CentresOnScreen(const TwipBox& window, const TwipBox& mainWindow) {
    return window.height > mainWindow.height || window.width > mainWindow.width;
}

TwipPoint CentreWindow(const TwipBox& window, const TwipBox& mainWindow, double screenWidth,
                       double screenHeight) {
    if (CentresOnScreen(window, mainWindow))
        return {HalfOf(screenWidth - window.width), HalfOf(screenHeight - window.height)};
    return {static_cast<long>(mainWindow.left) + HalfOf(mainWindow.width - window.width),
            static_cast<long>(mainWindow.top) + HalfOf(mainWindow.height - window.height)};
}

TwipPoint KeepOnScreen(TwipPoint at, const TwipBox& window, const TwipBox& area) {
    const auto fit = [](long start, double size, double areaStart, double areaSize) {
        const double past = start + size - (areaStart + areaSize);
        double moved = past > 0 ? start - past : start;
        if (moved < areaStart) moved = areaStart;  // too large: the top left stays visible
        return static_cast<long>(std::floor(moved));
    };
    return {fit(at.left, window.width, area.left, area.width), fit(at.top, window.height, area.top, area.height)};
}

void KeepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect outer = OuterRect(window);
    const TwipPoint kept = KeepOnScreen({long(outer.x()) * kTwipsPerPixel, long(outer.y()) * kTwipsPerPixel},
                                        ToTwips(outer), ToTwips(screen->availableGeometry()));
    const QPoint moved(ScreenPx(kept.left), ScreenPx(kept.top));
    if (moved != outer.topLeft()) window.move(moved);
}

void CentreWindow(QWidget& window, const QWidget* mainWindow) {
    if (!mainWindow) mainWindow = &window;  // nothing to centre on: it stays where it is
    const QScreen* screen = mainWindow->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect screenRect = screen->geometry();
    // A window that is not shown yet has no frame; its outer size is then its own size.
    // The main window first: its frame, once known, is the estimate for the window's.
    const TwipBox main = ToTwips(OuterRect(*mainWindow));
    const TwipBox box = ToTwips(OuterRect(window));
    const TwipPoint at = CentreWindow(box, main, screenRect.width() * double(kTwipsPerPixel),
                                      screenRect.height() * double(kTwipsPerPixel));
    const QPoint origin = CentresOnScreen(box, main) ? screenRect.topLeft() : QPoint(0, 0);
    window.move(origin + QPoint(ScreenPx(at.left), ScreenPx(at.top)));
    KeepOnScreen(window);
}

QMargins EstimatedFrameMargins() {
    if (g_mainWindow && g_mainWindow->isVisible()) {
        if (const QMargins frame = FrameOf(*g_mainWindow); !frame.isNull()) g_knownFrame = frame;
    }
    if (g_knownFrame) return *g_knownFrame;
    const QString platform = QGuiApplication::platformName();
    // A title bar and thin borders, as most window managers draw them.
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))) return {4, 32, 4, 4};
    return {};
}

void SetMainWindowForCentring(const QWidget* mainWindow) { g_mainWindow = mainWindow; }
const QWidget* MainWindowForCentring() { return g_mainWindow; }

}  // namespace teeroll
