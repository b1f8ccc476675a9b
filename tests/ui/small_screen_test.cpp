// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: at every zoom step the View menu offers, every
// window of the game stands wholly on the screen, frame and all; the steps it does not offer
// are greyed and cannot be taken. Run by small_screens.sh on screens of several sizes.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QScreen>
#include <QTest>

#include "courses/editor/course_editor.h"
#include "engine/game_review.h"
#include "results/windows/best_scores_window.h"
#include "results/windows/end_of_game_window.h"
#include "results/windows/review_window.h"
#include "setup/new_game_dialog.h"
#include "tests/support/fakes.h"
#include "kit/centre_window.h"
#include "kit/zoom.h"
#include "ui/main_window.h"
#include "ui/startup.h"

namespace teeroll::testing {
namespace {

// Shown, drawn and framed by the window manager, or as far as it got in two seconds.
void ShowFramed(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    static_cast<void>(QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); }, 2000));
    QTest::qWait(50);
}

void ExpectOnScreen(const QWidget& window, double step) {
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << window.objectName().toStdString() << " at " << step * 100 << " %: frame "
                                      << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                      << frame.height() << " on " << area.width() << "x" << area.height();
}

TEST(SmallScreen, EveryOfferedStepKeepsEveryWindowOnTheScreen) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    std::printf("screen area %dx%d\n", available.width(), available.height());
    SetZoom(MainWindow::StartupZoom(available));
    ScriptedRandom random;
    MainWindow window(random);
    ShowFramed(window);
    CentreWindow(window, &window);
    SetMainWindowForCentring(&window);

    // The End of Game windows record their scores in a folder of the test's own.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QDir::setCurrent(folder.path());
    GameState& s = window.GameEngine().State();
    s.CourseFile = "Lakes.gpf";
    s.BestScoresFile = "Lakes.dat";
    s.PlayerNames[1] = "Ann";
    s.PlayerCount = 1;
    for (int h = 1; h <= 18; ++h) s.CoursePar[h] = 4;
    window.GameEngine().StartGame();

    int offered = 0;
    for (double step : kZoomSteps) {
        SCOPED_TRACE(step);
        QAction* item = window.findChild<QAction*>(QStringLiteral("Zoom%1_cmd").arg(int(step * 100 + 0.5)));
        ASSERT_NE(item, nullptr);
        window.SetWindowZoom(Zoom());  // the menu as the player opens it
        if (!item->isEnabled()) {
            EXPECT_FALSE(item->toolTip().isEmpty());
            const double before = Zoom();
            item->trigger();
            EXPECT_EQ(Zoom(), before) << "a greyed step was taken";
            continue;
        }
        ++offered;
        std::printf("offered: %d %%\n", int(step * 100 + 0.5));
        item->trigger();
        ASSERT_EQ(Zoom(), step);
        QTest::qWait(100);
        ExpectOnScreen(window, step);

        FakeEffects effects;
        NewGameDialog newGame(&window, window.GameEngine(), window.GameEffects());
        BestScoresView view;
        view.Heading = "LAKESIDE";
        BestScoresWindow bestScores(view, &window);
        GameEnding ending;
        ending.results = ConcludeGame(window.GameEngine().State(), window.GameEngine().Display());
        EndOfGameWindow endOfGame(ending, &window);
        CourseEditor editor(effects, &window);
        ReviewWindow review(GameReview{}, &window);
        for (QWidget* other : std::initializer_list<QWidget*>{&newGame, &bestScores, &endOfGame, &editor, &review}) {
            ShowFramed(*other);
            ExpectOnScreen(*other, step);
            other->hide();
        }
    }
    EXPECT_GE(offered, 1);
}

}  // namespace
}  // namespace teeroll::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    teeroll::ApplyClassicLook(app);
    return RUN_ALL_TESTS();
}
