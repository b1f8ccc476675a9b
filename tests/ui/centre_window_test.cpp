// SPDX-License-Identifier: GPL-3.0-or-later
// Placing windows: over the main window, or over the screen when larger than the main window.

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include "kit/centre_window.h"
#include "kit/twips.h"

namespace teeroll {
namespace {

constexpr TwipBox kMain{1470, 1455, 9390, 6870};
constexpr double kScreenW = 1024 * 15, kScreenH = 768 * 15;

struct CentreCase {
    const char* what;
    TwipBox window;
    TwipBox main;
    TwipPoint expected;
};

const CentreCase kCases[] = {
    {"the New Game dialog over the main window", {0, 0, 4035, 4875}, kMain, {1470 + 2677, 1455 + 997}},
    {"the main window itself stays put", kMain, kMain, {1470, 1455}},
    {"same size as the main window is not larger", {0, 0, 9390, 6870}, {300, 200, 9390, 6870}, {300, 200}},
    {"a moved main window carries the dialog", {0, 0, 4035, 4875}, {0, 0, 9390, 6870}, {2677, 997}},
    // Each difference is rounded to whole twips (halves to even), then halved dropping the rest.
    {"a difference of 5355.4 rounds down", {0, 0, 4034.6, 100}, {0, 0, 9390, 100}, {2677, 0}},
    {"a difference of 5355.6 rounds up", {0, 0, 4034.4, 100}, {0, 0, 9390, 100}, {2678, 0}},
    {"a half rounds to the even 5356", {0, 0, 4034.5, 100}, {0, 0, 9390, 100}, {2678, 0}},
    {"a half rounds to the even 5354", {0, 0, 4035.5, 100}, {0, 0, 9390, 100}, {2677, 0}},
    {"an odd difference drops its remainder", {0, 0, 100, 101}, {0, 0, 100, 104}, {0, 1}},
    // Larger than the main window in either direction: centred on the screen.
    {"taller than the main window", {0, 0, 5000, 8001}, kMain, {5180, 1759}},
    {"wider than the main window", {0, 0, 9391, 100}, kMain, {2984, 5710}},
    {"larger than a small main window", {0, 0, 4035, 4875}, {6000, 6000, 3000, 3000}, {5662, 3322}},
    {"larger than the screen: the halving truncates towards zero", {0, 0, 15363, 11523}, {0, 0, 100, 100}, {-1, -1}},
};

TEST(CentreWindow, PlacesByTheTwipArithmetic) {
    for (const CentreCase& c : kCases) {
        const TwipPoint at = CentreWindow(c.window, c.main, kScreenW, kScreenH);
        EXPECT_EQ(at.left, c.expected.left) << c.what;
        EXPECT_EQ(at.top, c.expected.top) << c.what;
    }
}

TEST(CentreWindow, MovesQtWindowsOverTheMainWindowOrTheScreen) {
    QWidget main;
    main.setGeometry(Px(1470), Px(1455), Px(9390), Px(6870));
    main.show();
    const QSize outer = main.frameGeometry().size();

    QDialog small;
    small.resize(Px(4035), Px(4875));
    CentreWindow(small, &main);
    // A dialog not shown yet counts with the frame it will get, as the main window's was.
    const QMargins frame = EstimatedFrameMargins();
    EXPECT_EQ(main.frameGeometry().size(), main.size().grownBy(frame));
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    // A difference of whole pixels in twips, halved dropping the remainder, back in pixels.
    auto half = [](int px) { return Px(long(px) * 15 / 2); };
    const QPoint offset(half(outer.width() - 269 - frameSize.width()), half(outer.height() - 325 - frameSize.height()));
    EXPECT_EQ(small.pos(), main.frameGeometry().topLeft() + offset);

    main.move(Px(3000), Px(600));
    CentreWindow(small, &main);
    EXPECT_EQ(small.pos(), main.frameGeometry().topLeft() + offset);

    QDialog large;
    large.resize(outer.width() + 1, 50);
    CentreWindow(large, &main);
    const QRect screen = main.screen()->geometry();
    const long left = long(screen.width() - large.width() - frameSize.width()) * 15 / 2;
    const long top = long(screen.height() - large.height() - frameSize.height()) * 15 / 2;
    EXPECT_EQ(large.pos(), screen.topLeft() + QPoint(Px(left), Px(top)));
}

struct KeepCase {
    const char* what;
    TwipPoint at;
    TwipBox window;
    TwipPoint expected;
};

constexpr TwipBox kArea{0, 450, 15360, 11070};  // a 1024 x 768 screen below a 30-pixel panel

const KeepCase kKeepCases[] = {
    {"wholly inside stays", {3000, 3000}, {0, 0, 4035, 4875}, {3000, 3000}},
    {"touching the edges stays", {11325, 6645}, {0, 0, 4035, 4875}, {11325, 6645}},
    {"past the right and bottom edges comes back by the overlap", {12000, 9000}, {0, 0, 4035, 4875}, {11325, 6645}},
    {"above the panel comes down to it", {3000, 0}, {0, 0, 4035, 4875}, {3000, 450}},
    {"left of the screen comes right", {-600, 3000}, {0, 0, 4035, 4875}, {0, 3000}},
    {"wider than the area: its left edge shows", {-1, 900}, {0, 0, 16000, 4875}, {0, 900}},
    {"taller than the area: its top shows", {100, 5000}, {0, 0, 4035, 20000}, {100, 450}},
};

TEST(KeepOnScreen, MovesTheLeastDistanceIntoTheArea) {
    for (const KeepCase& c : kKeepCases) {
        const TwipPoint at = KeepOnScreen(c.at, c.window, kArea);
        EXPECT_EQ(at.left, c.expected.left) << c.what;
        EXPECT_EQ(at.top, c.expected.top) << c.what;
    }
}

TEST(CentreWindow, NeverLeavesAWindowPartlyOffTheScreen) {
    QWidget main;
    main.resize(Px(9390), Px(6870));
    main.show();
    const QRect area = main.screen()->availableGeometry();
    // Most of the main window dragged off the bottom right: the dialog centred on it would
    // hang past both edges.
    main.move(area.right() - 100, area.bottom() - 100);
    QDialog dialog;
    dialog.resize(Px(4035), Px(4875));
    CentreWindow(dialog, &main);
    // The frame the dialog will get counts: the whole of it stays on the screen.
    const QSize outer = dialog.size().grownBy(EstimatedFrameMargins());
    EXPECT_TRUE(area.contains(QRect(dialog.pos(), outer))) << dialog.pos().x() << "," << dialog.pos().y();
    EXPECT_EQ(dialog.pos(), area.bottomRight() - QPoint(outer.width(), outer.height()) + QPoint(1, 1));

    // Larger than the screen: centred there, its top left corner then brought back on.
    QDialog huge;
    huge.resize(area.width() + 200, area.height() + 100);
    CentreWindow(huge, &main);
    EXPECT_EQ(huge.pos(), area.topLeft());
}

}  // namespace
}  // namespace teeroll
