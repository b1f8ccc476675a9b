// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's widgets exist under their names, where the layout puts them.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <optional>

#include "tests/support/fakes.h"
#include "tests/support/zoom_steps.h"
#include "ui/main_window.h"
#include "kit/twips.h"

namespace teeroll {
namespace {

// One designed widget: its object name and its rectangle in twips relative to its parent; ExpectAt
// passes each of the four numbers through Px before comparing them with QWidget::geometry.
struct Placed {
    QString name;
    int left, top, width, height;  // twips, inside the parent
};

// Upper area, in the window below the menu bar.
const Placed kUpper[] = {
    {"Toolbar1", 0, 0, 9390, 630},
    {"SSPanel22", 0, 720, 1935, 375},
    {"Command1", 0, 1170, 855, 255},      {"Command10", 960, 1170, 975, 255},
    {"Command2", 0, 1530, 855, 255},      {"Command11", 960, 1530, 975, 255},
    {"Command3", 0, 1890, 855, 255},      {"Command12", 975, 1890, 975, 255},
    {"Command4", 0, 2280, 855, 255},      {"Command13", 960, 2280, 975, 255},
    {"Command5", 0, 2640, 855, 255},      {"Command14", 960, 2640, 975, 255},
    {"Command6", 0, 3000, 855, 255},      {"Command15", 960, 3000, 975, 255},
    {"Command7", 0, 3360, 855, 255},      {"Command16", 960, 3360, 975, 255},
    {"Command8", 0, 3720, 855, 255},      {"Command17", 960, 3720, 975, 255},
    {"Command9", 0, 4080, 855, 255},      {"Command18", 960, 4080, 975, 255},
    {"Image11", 1980, 720, 4335, 3750},
    {"DieTotal", 2520, 900, 1335, 255},
    {"Label3", 3840, 900, 1455, 255},
    {"Note", 2520, 1185, 2340, 255},
    {"Image6", 2520, 2340, 495, 495},     {"Image1", 2520, 2850, 495, 495},
    {"Image7", 3120, 2340, 495, 495},     {"Image2", 3120, 2850, 495, 495},
    {"Image8", 3720, 2340, 495, 495},     {"Image3", 3720, 2850, 495, 495},
    {"Image9", 4320, 2340, 495, 495},     {"Image4", 4320, 2850, 495, 495},
    {"Image10", 4920, 2340, 495, 495},    {"Image5", 4935, 2850, 495, 495},
    {"Course", 6390, 720, 2865, 375},
    {"SSPanel24", 6390, 1200, 825, 375},  {"HoleNum", 7200, 1200, 375, 375},
    {"SSPanel25", 7740, 1200, 735, 375},  {"Distance", 8460, 1200, 525, 375},
    {"SSPanel26", 6390, 1800, 1215, 375}, {"Hacker", 7650, 1800, 1605, 375},
    {"RollNum", 6480, 2340, 2685, 300},
    {"SSCommand1", 6390, 2715, 1545, 1755},
    {"Picture2", 7920, 2715, 1380, 1380},
    {"SSCommand2", 7935, 4095, 1380, 375},
    {"ScoreCard", 0, 4560, 9330, 2295},
};

// Scorecard columns by cell index: holes 1-18, then "In", "Out", "Total".
const int kColumnLeft[21] = {1320, 1680, 2040, 2400, 2760, 3120, 3480, 3840, 4200,
                             5040, 5400, 5760, 6120, 6480, 6840, 7200, 7560, 7920,
                             4560, 8280, 8760};
// Tops of the four golfer rows, indexed by player number minus one; they keep the 360-twip pitch
// that starts with the header row at 120 and the par row at 480.
const int kRowTop[4] = {840, 1200, 1560, 1920};

// Built at the step, or built at 100 % and then set to the step from the View menu: the
// layout must come out the same.
class MainWindowLayout : public ::testing::TestWithParam<double> {
protected:
    // Handed to the window and, in the rezoomed suite, to the second window as well.
    teeroll::testing::ScriptedRandom random;
    // Declared before window because members are built in declaration order, so the zoom step is
    // already in force when the window is constructed.
    teeroll::testing::ScopedZoom zoom{GetParam()};
    MainWindow window{random};

    // Looks a child up by object name anywhere below the window; a missing one records a non-fatal
    // failure naming it and returns null, so callers must check before use.
    template <class W = QWidget>
    W* Find(const QString& name) {
        W* w = window.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Compares a widget's rectangle within its parent with the designed one; a missing widget is
    // reported once by Find and its geometry is then not checked.
    void ExpectAt(const QString& name, int left, int top, int width, int height) {
        if (QWidget* w = Find(name)) {
            EXPECT_EQ(w->geometry(), QRect(Px(left), Px(top), Px(width), Px(height))) << name.toStdString();
        }
    }
};

// Keeps the base fixture's window, built directly at the parameter's step, and adds a second
// window built at 100 % and switched to that step afterwards.
class MainWindowRezoomed : public MainWindowLayout {
protected:
    // Runs after the fixture's members exist, so window is already laid out at the step before the
    // zoom is set back to 1.0 for the second build.
    void SetUp() override {
        SetZoom(1.0);
        rebuilt.emplace(random);
        // Switching through the window, as the View menu would, gives the layout that
        // LaysEveryWidgetOutAgain compares with the directly built window.
        rebuilt->SetWindowZoom(GetParam());
    }
    // Optional so this window can be constructed in SetUp, after the zoom has been reset, rather
    // than alongside the other members.
    std::optional<MainWindow> rebuilt;
};

// The window's own position is given in twips like its widgets; the canvas width equals Toolbar1's
// width, 9390.
TEST_P(MainWindowLayout, WindowHasItsCaptionPlaceAndSize) {
    EXPECT_EQ(window.objectName(), "Form1");
    EXPECT_EQ(window.windowTitle(), "Teeroll 1.0");
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_EQ(window.pos(), QPoint(Px(1470), Px(1455)));
    EXPECT_EQ(window.centralWidget()->size(), QSize(Px(9390), Px(6870)));
}

TEST_P(MainWindowLayout, UpperAreaWidgetsSitWhereDrawn) {
    for (const Placed& p : kUpper) ExpectAt(p.name, p.left, p.top, p.width, p.height);
}

// Checks every header, par cell, golfer cell and player name of the scorecard against the column
// and row tables above.
TEST_P(MainWindowLayout, ScorecardCellsSitInTheirColumns) {
    const QString headers[21] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "In", "10", "11",
                                 "12", "13", "14", "15", "16", "17", "18", "Out", "Total"};
    // Header panels run left to right, so SSPanel10 ("In") stands over cell 18's column.
    const int headerColumn[21] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 18, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20};
    // Panel names are 1-based in display order while columns are cell indices: for n = 9,
    // SSPanel10 reads "In" and uses k = 18, so left 4560 and width 375.
    for (int n = 0; n < 21; ++n) {
        const QString name = QStringLiteral("SSPanel%1").arg(n + 1);
        const int k = headerColumn[n];
        // Header row at top 120; hole columns are 255 twips wide and the In, Out and Total columns
        // 375.
        ExpectAt(name, kColumnLeft[k], 120, k < 18 ? 255 : 375, 255);
        if (auto* panel = Find<QLabel>(name)) {
            EXPECT_EQ(panel->text(), headers[n]);
        }
    }
    // Par and golfer cells are named by the 0-based cell index, so HolePar_18 is the In column and
    // HolePar_20 the Total column at left 8760.
    for (int k = 0; k < 21; ++k) {
        const int width = k < 18 ? 255 : 375;
        ExpectAt(QStringLiteral("HolePar_%1").arg(k), kColumnLeft[k], 480, width, 255);
        // For example Golfer3_5 sits at kColumnLeft[5] = 3120 and kRowTop[2] = 1560.
        for (int p = 1; p <= 4; ++p)
            ExpectAt(QStringLiteral("Golfer%1_%2").arg(p).arg(k), kColumnLeft[k], kRowTop[p - 1], width, 255);
    }
    // Player names fill the space left of the first hole column: 90 + 1095 ends at 1185, before
    // 1320.
    for (int p = 1; p <= 4; ++p) ExpectAt(QStringLiteral("Player%1").arg(p), 90, kRowTop[p - 1], 1095, 255);
}

// Checks the state right after construction, before any game has started.
TEST_P(MainWindowLayout, CaptionsAndColoursBeforeTheFirstGame) {
    const char* captions[18] = {"One's", "Two's", "Three's", "Four's", "Five's", "Six's", "1 Pair",
                                "2 Pair", "Flush", "Low Stght", "High Stght", "Full House",
                                "Mixd House", "Roll ???", "3/Kind", "4/Kind", "5/Kind", "Royal Flush"};
    // Command1 to Command18 take captions 0 to 17 in order, the left column of the layout holding
    // the first nine.
    for (int k = 1; k <= 18; ++k)
        if (auto* b = Find<QPushButton>(QStringLiteral("Command%1").arg(k))) {
            EXPECT_EQ(b->text(), captions[k - 1]);
        }
    EXPECT_EQ(Find<QPushButton>("SSCommand1")->text(), "ROLL DICE");
    EXPECT_EQ(Find<QPushButton>("SSCommand2")->text(), "Accept");
    EXPECT_EQ(Find<QLabel>("SSPanel22")->text(), "Available Poker Hands");
    EXPECT_EQ(Find<QLabel>("SSPanel24")->text(), "Hole #");
    EXPECT_EQ(Find<QLabel>("SSPanel25")->text(), "Yards");
    EXPECT_EQ(Find<QLabel>("SSPanel26")->text(), "Player");

    // Cell 20 of the par row, the Total column, is white on blue, while Golfer3_18, the third
    // golfer's In cell, keeps black on grey.
    QLabel* par = Find<QLabel>("HolePar_20");
    EXPECT_EQ(par->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(par->palette().color(QPalette::Window), QColor(0, 0, 255));
    QLabel* cell = Find<QLabel>("Golfer3_18");
    EXPECT_EQ(cell->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(cell->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(Find<QLabel>("DieTotal")->palette().color(QPalette::Window), QColor(0, 255, 255));

    // Fonts inside the designed area scale with the step; the menu bar and the View menu stay at
    // the system size at every step.
    const double zoom = GetParam();
    EXPECT_DOUBLE_EQ(Find<QLabel>("Note")->font().pointSizeF(), 8.25 * zoom);
    EXPECT_TRUE(Find<QLabel>("Note")->font().bold());
    EXPECT_DOUBLE_EQ(Find<QLabel>("Hacker")->font().pointSizeF(), 12.0 * zoom);
    EXPECT_DOUBLE_EQ(Find<QLabel>("Label1")->font().pointSizeF(), 8.25 * zoom);
    EXPECT_DOUBLE_EQ(Find<QLabel>("Course")->font().pointSizeF(), 8.25 * zoom);  // the application font
    EXPECT_DOUBLE_EQ(window.menuBar()->font().pointSizeF(), 8.25);  // the system size
    EXPECT_DOUBLE_EQ(window.findChild<QMenu*>("View_cmd")->font().pointSizeF(), 8.25);
    // Drawn at 9.75 points; smaller where the widest text would not fit the system font.
    for (const char* name : {"HoleNum", "Distance", "RollNum"}) {
        EXPECT_LE(Find<QLabel>(name)->font().pointSizeF(), 9.75 * zoom) << name;
        EXPECT_GE(Find<QLabel>(name)->font().pointSizeF(), 6.0 * zoom) << name;
        EXPECT_TRUE(Find<QLabel>(name)->font().bold()) << name;
    }
}

// The toolbar's four actions carry only icons and tool tips, each shown through the QToolButton of
// the same object name.
TEST_P(MainWindowLayout, ToolbarHasFourPictureButtonsWithTips) {
    QWidget* bar = Find("Toolbar1");
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> actions = bar->actions();
    ASSERT_EQ(actions.size(), 4);
    const char* keys[4] = {"btn1", "btn2", "btn3", "btn4"};
    const char* tips[4] = {"New Game setup", "Add a New Course File", "Best Scores", "Help"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(actions[i]->objectName(), keys[i]);
        EXPECT_EQ(actions[i]->toolTip(), tips[i]);
        EXPECT_TRUE(actions[i]->text().isEmpty());
        EXPECT_FALSE(actions[i]->icon().isNull());
        auto* button = bar->findChild<QToolButton*>(keys[i]);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->defaultAction(), actions[i]);
        // Given in pixels through Zoomed rather than in twips through Px, for the button and for
        // the icon's first available size alike.
        EXPECT_EQ(button->iconSize(), QSize(Zoomed(32), Zoomed(32)));
        // availableSizes().value(0) is an empty QSize when the icon lists no sizes, so this also
        // fails for such an icon.
        EXPECT_EQ(actions[i]->icon().availableSizes().value(0), QSize(Zoomed(32), Zoomed(32)));
        // rect() is in the toolbar's own coordinates, the same frame as a child's geometry, so
        // each button must lie wholly inside the bar.
        EXPECT_TRUE(bar->rect().contains(button->geometry()));
    }
}

// Five top-level items in bar order; About is a bare action, which the About test in the refusals
// suite triggers by its index 2.
TEST_P(MainWindowLayout, MenusHoldTheirItems) {
    const QList<QAction*> top = window.menuBar()->actions();
    ASSERT_EQ(top.size(), 5);
    EXPECT_EQ(top[0]->text(), "&Game");
    EXPECT_EQ(top[1]->text(), "&Options");
    EXPECT_EQ(top[2]->text(), "&About");
    EXPECT_EQ(top[2]->menu(), nullptr);  // a menu-bar item without a drop-down
    EXPECT_EQ(top[3]->text(), "&View");  // added after the designed menus
    EXPECT_EQ(top[4]->text(), "&Help");
    const QList<QAction*> help = top[4]->menu()->actions();
    ASSERT_EQ(help.size(), 2);
    EXPECT_EQ(help[0]->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(help[1]->text(), "&Keyboard Shortcuts");

    const QList<QAction*> game = top[0]->menu()->actions();
    QStringList items;
    // Separators become "-" so the whole Game menu, order included, is compared in one
    // expectation.
    for (QAction* item : game) items << (item->isSeparator() ? QStringLiteral("-") : item->text());
    EXPECT_EQ(items, (QStringList{"New Game", "Hint", "Claim a Hand...", "Say the State", "Best Scores...",
                                  "Review Game...", "Host Network Game...", "Join Network Game...",
                                  "Let the Computer Play This Turn", "-", "Exit"}));

    // Sounds_cmd, found by name anywhere below the window, must be the first item of the Options
    // menu.
    EXPECT_EQ(top[1]->menu()->objectName(), "opt_cmd");
    auto* sounds = window.findChild<QAction*>("Sounds_cmd");
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(top[1]->menu()->actions().value(0), sounds);
}

// Exactly one View item is checked, and it names the step: 1.25 gives 125 and the text "125 %";
// lround rounds rather than truncates, so a product just short of an integer still gives the right
// percentage.
TEST_P(MainWindowLayout, ViewMenuChecksTheStepInUse) {
    const QList<QAction*> items = window.findChild<QMenu*>("View_cmd")->actions();
    QStringList checked;
    for (QAction* item : items)
        if (item->isChecked()) checked << item->text();
    EXPECT_EQ(checked, QStringList{QStringLiteral("%1 %").arg(std::lround(GetParam() * 100))});
    EXPECT_EQ(window.findChild<QAction*>("ZoomIn_cmd")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    EXPECT_EQ(window.findChild<QAction*>("ZoomOut_cmd")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    EXPECT_EQ(window.findChild<QAction*>("ZoomReset_cmd")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
}

// A window built at 100 % and set to the step holds the same table as one built there.
TEST_P(MainWindowRezoomed, LaysEveryWidgetOutAgain) {
    // Walks every widget of the directly built window and looks up its namesake in the rebuilt
    // one.
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    int compared = 0;
    for (QWidget* w : widgets) {
        // Inside the designed area; the menu bar and the canvas are placed by the window's layout.
        if (w->objectName().isEmpty() || w == window.centralWidget() || !window.centralWidget()->isAncestorOf(w))
            continue;
        // findChild searches recursively and returns the first match, so this relies on object
        // names being unique below the window.
        auto* same = rebuilt->findChild<QWidget*>(w->objectName());
        ASSERT_NE(same, nullptr) << w->objectName().toStdString();
        EXPECT_EQ(same->geometry(), w->geometry()) << w->objectName().toStdString();
        EXPECT_DOUBLE_EQ(same->font().pointSizeF(), w->font().pointSizeF()) << w->objectName().toStdString();
        ++compared;
    }
    // Guards against the loop passing by comparing nothing: the scorecard alone holds 21 headers,
    // 21 par cells, 84 golfer cells and 4 player names.
    EXPECT_GT(compared, 150);
    // The canvas and the toolbar icons, which the named loop does not check, must also follow the
    // switch.
    EXPECT_EQ(rebuilt->centralWidget()->size(), window.centralWidget()->size());
    for (QToolButton* button : rebuilt->findChild<QWidget*>("Toolbar1")->findChildren<QToolButton*>())
        EXPECT_EQ(button->iconSize(), QSize(Zoomed(32), Zoomed(32)));
}

// Ctrl++ and Ctrl+- walk the steps and stop at the ends; Ctrl+0 goes back to 100 %.
TEST(ViewMenu, StepsAndTheStartUpChoice) {
    // Starts at 100 % and shows the window, because the window's own size is checked below.
    teeroll::testing::ScopedZoom zoom(1.0);
    teeroll::testing::ScriptedRandom random;
    MainWindow window(random);
    window.show();
    // Each trigger returns the step that Zoom() reports after the action has run.
    auto trigger = [&](const char* name) { window.findChild<QAction*>(name)->trigger(); return Zoom(); };
    // The steps run 1.0, 1.25, 1.5, 2.0; a further zoom in stays at 2.0 and a zoom out at 1.0
    // stays at 1.0.
    EXPECT_EQ(trigger("ZoomIn_cmd"), 1.25);
    EXPECT_EQ(trigger("ZoomIn_cmd"), 1.5);
    EXPECT_EQ(trigger("ZoomIn_cmd"), 2.0);
    EXPECT_EQ(trigger("ZoomIn_cmd"), 2.0);
    EXPECT_EQ(trigger("ZoomOut_cmd"), 1.5);
    EXPECT_EQ(trigger("ZoomReset_cmd"), 1.0);
    EXPECT_EQ(trigger("ZoomOut_cmd"), 1.0);
    // A step item sets its step directly rather than walking to it.
    EXPECT_EQ(trigger("Zoom150_cmd"), 1.5);
    // At 1.5 the 626 x 458 pixel canvas becomes 939 x 687.
    EXPECT_EQ(window.centralWidget()->size(), QSize(939, 687));
    EXPECT_EQ(window.width(), 939);  // the shown window follows its canvas
    // The height adds the menu bar, read from the window so that no font metric is assumed.
    EXPECT_EQ(window.height(), 687 + window.menuBar()->height());

    // 626 x 458 pixels at 100 % and 16 x 64 of frame and menu bar, in 85 % of the screen.
    struct Case {
        QSize available;
        double zoom;
    };
    // Each case gives the screen's available area and the step StartupZoom is expected to pick.
    const Case cases[] = {
        {{1920, 1040}, 1.5},   // 2.0 needs 1268 x 980 of 1632 x 884
        {{2560, 1400}, 2.0},   // 1268 x 980 fits 2176 x 1190
        {{1280, 1024}, 1.5},   // 955 x 751 fits 1088 x 870
        {{1024, 768}, 1.25},   // 799 x 637 fits 870 x 652; 1.5 needs 751 high
        {{800, 600}, 1.0},     // 642 x 522 is more than 510 high, yet 100 % is the least
        {{500, 500}, 1.0},     // the same with QT_SCALE_FACTOR=2 on a 1000-pixel screen
        {{1492, 1153}, 2.0},   // 1268 x 980 just inside 1268.2 x 980.05
        {{1491, 1153}, 1.5},   // a pixel narrower: 1267.35 wide is too little for 2.0
    };
    // StartupZoom takes the largest step whose window fits, and falls back to 1.0 when none does,
    // as the 800 x 600 and 500 x 500 cases show.
    for (const Case& c : cases)
        EXPECT_EQ(MainWindow::StartupZoom(c.available), c.zoom) << c.available.width() << "x" << c.available.height();
}

// A step is offered only when the main window, and every other window, fit the screen's
// available area with their frames: a 25-pixel menu bar and a 4/32/4/4 frame here.
TEST(ViewMenu, OffersOnlyStepsWhoseWindowsFitTheScreen) {
    struct Case {
        QSize available;
        double step;
        bool fits;
    };
    // ZoomFits adds the menu bar and frame to the scaled canvas: at 2.0 that is 1252 + 4 + 4 =
    // 1260 across and 916 + 25 + 32 + 4 = 977 down, so each case one pixel short fails.
    const Case cases[] = {
        {{800, 800}, 1.25, true},    // 791 x 634
        {{800, 800}, 1.5, false},    // 947 wide
        {{800, 800}, 2.0, false},
        {{1024, 768}, 1.5, true},    // 947 x 748
        {{1024, 747}, 1.5, false},   // a pixel too low
        {{1024, 768}, 2.0, false},   // 1260 wide
        {{1260, 977}, 2.0, true},    // exactly
        {{1259, 977}, 2.0, false},
        {{1260, 976}, 2.0, false},
    };
    // The menu bar adds only height, and the frame adds 8 across and 36 down.
    for (const Case& c : cases)
        EXPECT_EQ(MainWindow::ZoomFits(c.step, c.available, {0, 25}, {4, 32, 4, 4}), c.fits)
            << c.available.width() << "x" << c.available.height() << " at " << c.step;
}

// Instantiates both parameterised suites so that GetParam yields each zoom step in turn.
TEEROLL_AT_EVERY_ZOOM(MainWindowLayout);
TEEROLL_AT_EVERY_ZOOM(MainWindowRezoomed);

}  // namespace
}  // namespace teeroll
