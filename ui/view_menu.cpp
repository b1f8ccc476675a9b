// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu: the zoom steps, those at which Teeroll's windows would not fit the screen
// greyed, and the start-up step.

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QLayout>
#include <QScreen>
#include <cmath>

#include "kit/centre_window.h"
#include "kit/twips.h"
#include "kit/zoom.h"
#include "ui/main_window.h"

namespace teeroll {
namespace {

// The menu bar and a window frame, which keep the system size, for the start-up zoom.
constexpr QSize kWindowChrome(16, 64);
// The menu bar alone, before the window is shown.
constexpr QSize kMenuBarGuess(0, 30);
constexpr QSize kMainDesign(9390, 6870);  // twips, the main window's canvas
// The other windows at their designed sizes (twips): the course editor, End of Game, Best
// Scores, New Game. The review window sizes itself within the screen.
constexpr QSize kOtherWindows[] = {{8355, 4365}, {6645, 2760}, {3945, 3795}, {5250, 4875}};

int Percent(double step) { return int(std::lround(step * 100)); }

}  // namespace

bool MainWindow::ZoomFits(double step, QSize available, QSize chrome, QMargins frame) {
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    auto fits = [&](QSize twips, QSize around) {
        const QSize px(int(std::lround(twips.width() / double(kTwipsPerPixel) * step)),
                       int(std::lround(twips.height() / double(kTwipsPerPixel) * step)));
        const QSize outer = px + around;
        return outer.width() <= available.width() && outer.height() <= available.height();
    };
    if (!fits(kMainDesign, chrome + frameSize)) return false;
    for (QSize window : kOtherWindows)
        if (!fits(window, frameSize)) return false;
    return true;
}

bool MainWindow::ZoomFitsScreen(double step) const {
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shown) return true;
    // What does not zoom around the canvas: the menu bar, and the frame.
    QSize chrome = kMenuBarGuess;
    if (isVisible() && centralWidget()) chrome = size() - centralWidget()->size();
    return ZoomFits(step, shown->availableGeometry().size(), chrome, EstimatedFrameMargins());
}

void MainWindow::OfferFittingZoomSteps() {
    for (QAction* item : zoomItems_->actions()) {
        const double step = item->data().toDouble();
        const bool fits = step == kZoomSteps.front() || step == Zoom() || ZoomFitsScreen(step);
        item->setEnabled(fits);
        item->setToolTip(fits ? QString()
                              //: A greyed zoom step's tooltip; %1 is the step in per cent
                              : tr("At %1 % Teeroll's windows would not fit on this screen").arg(Percent(step)));
    }
}

void MainWindow::BuildViewMenu(QMenuBar& bar) {
    QMenu* view = bar.addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("View_cmd"));
    view->setToolTipsVisible(true);
    auto* steps = new QActionGroup(view);
    for (double step : kZoomSteps) {
        //: A zoom step in the View menu; %1 is a number of per cent
        QAction* item = view->addAction(tr("%1 %").arg(Percent(step)));
        item->setObjectName(QStringLiteral("Zoom%1_cmd").arg(Percent(step)));
        item->setData(step);
        item->setCheckable(true);
        item->setChecked(step == Zoom());
        item->setActionGroup(steps);
        connect(item, &QAction::triggered, this, [this, step] { SetWindowZoom(step); });
    }
    view->addSeparator();
    QAction* larger = view->addAction(tr("Zoom In"), this, [this] { SetWindowZoom(LargerZoom()); });
    larger->setObjectName(QStringLiteral("ZoomIn_cmd"));
    larger->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction* smaller = view->addAction(tr("Zoom Out"), this, [this] { SetWindowZoom(SmallerZoom()); });
    smaller->setObjectName(QStringLiteral("ZoomOut_cmd"));
    smaller->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QAction* actual = view->addAction(tr("Actual Size"), this, [this] { SetWindowZoom(kZoomSteps.front()); });
    actual->setObjectName(QStringLiteral("ZoomReset_cmd"));
    actual->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    zoomItems_ = steps;
    // Asked again each time: the window may have moved to another screen.
    connect(view, &QMenu::aboutToShow, this, [this] { OfferFittingZoomSteps(); });
}

void MainWindow::SetWindowZoom(double zoom) {
    // A larger step whose windows would reach past the screen is not taken, by key either.
    if (zoom > Zoom() && !ZoomFitsScreen(zoom)) return;
    if (zoom != Zoom()) {
        SetZoom(zoom);
        SetToolbarPictures();
        if (layout()) layout()->activate();
        // Grown at its place, the window may now reach past the screen's edge.
        KeepOnScreen(*this);
    }
    for (QAction* item : zoomItems_->actions()) item->setChecked(item->data().toDouble() == zoom);
    OfferFittingZoomSteps();
}

double MainWindow::StartupZoom(QSize available) {
    return LargestFittingZoom(kMainDesign / kTwipsPerPixel, kWindowChrome, available);
}

}  // namespace teeroll
