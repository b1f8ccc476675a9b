// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/windows/end_of_game_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "results/windows/best_scores_window.h"
#include "tests/courses/temp_folder.h"
#include "tests/support/zoom_steps.h"
#include "tests/support/qt_print.h"
#include "kit/announce.h"
#include "tests/engine/game_fixture.h"
#include "tests/results_windows/when_modal.h"
#include "tests/ui/modal_catcher.h"
#include "play/game_controller.h"

namespace teeroll::testing {
namespace {

QString LabelText(QWidget* window, int number) {
    auto* label = window->findChild<QLabel*>(QStringLiteral("Label%1").arg(number));
    return label ? label->text() : QStringLiteral("<no Label%1>").arg(number);
}

// The game's end as the controller works it out, shown in the window; its button is pressed
// once the window has shown.
class EndOfGameWindowTest : public GameFixture {
protected:
    TempFolder folder;
    int refreshes = 0;
    int left = 0;  // presses of the button that leaves the window
    std::vector<StoreImage> diceAtRefresh;
    std::function<void(QWidget*)> whileOpen;  // runs in the window, before New Game
    bool joined = false;
    std::string diceCheck;

    void SetUp() override {
        fx.onEndOfGame = [this] {
            WhenModalShows([this](QWidget* modal) {
                QCoreApplication::processEvents();  // the queued save message, if any
                // The save message, when there is one, stands over the window.
                QWidget* window = modal->objectName() == QLatin1String("Form5") ? modal : modal->parentWidget();
                if (whileOpen) whileOpen(window);
                QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
            });
            GameEnding ending = ConcludeAndRecord(game);
            ending.joined = joined;
            ending.diceCheck = diceCheck;
            ++refreshes;
            diceAtRefresh.assign(d.DiePictures.items.begin(), d.DiePictures.items.end());
            EndOfGameWindow window(ending, nullptr);
            QObject::connect(&window, &EndOfGameWindow::leaving, [this] { ++left; });
            window.setModal(true);
            window.exec();
        };
    }

    void PlayFourPlayerGame(const std::string& courseFile) {
        Begin(4, false);
        s.CourseFile = courseFile;
        const int bogeys[4] = {8, 9, 10, 7};  // totals 80, 81, 82, 79
        for (int hole = 1; hole <= 18; ++hole)
            for (int seat = 1; seat <= 4; ++seat)
                PlayTurn((hole + seat - 2) % 18 + 1, hole <= bogeys[seat - 1] ? 1 : 0);
    }
};

TEST_F(EndOfGameWindowTest, OpensFromTheLastTurnShowsResultsAndNewGameStartsTheNext) {
    bool opened = false;
    whileOpen = [&](QWidget* window) {
        opened = true;
        EXPECT_EQ(window->objectName(), "Form5");
        EXPECT_EQ(window->windowTitle(), "End of Game");
        EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(window->size(), QSize(443, 184));  // 6645 x 2760 twips
        EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("Command1"))->geometry(), QRect(366, 24, 65, 25));
        const QStringList rows[] = {
            {"Ann", " 44", " 36", " 80", " 0", " 0"},
            {"Bob", " 45", " 36", " 81", " 0", " 0"},
            {"Cy", " 45", " 37", " 82", " 0", " 0"},
            {"Di", " 43", " 36", " 79", " 0", " 1"},
        };
        for (int r = 0; r < 4; ++r) {
            const QStringList shown = {LabelText(window, 1 + r),  LabelText(window, 6 + r),
                                       LabelText(window, 10 + r), LabelText(window, 14 + r),
                                       LabelText(window, 18 + r), LabelText(window, 26 + r)};
            EXPECT_EQ(shown, rows[r]) << "row " << r + 1;
        }
        EXPECT_EQ(LabelText(window, 30), "Total Games        Won");

        // Neither Escape nor a request to close leaves the window.
        QTest::keyClick(window, Qt::Key_Escape);
        window->close();
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->isVisible());
    };
    PlayFourPlayerGame(folder.File("Lakes.gpf"));

    EXPECT_TRUE(opened);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(diceAtRefresh, std::vector<StoreImage>(kDice, kBlankPicture));
    EXPECT_TRUE(fx.Messages().empty());
    EXPECT_EQ(folder.Read("Lakes.dat"), "\"Di\",79\r\n\"Ann\",80\r\n\"Bob\",81\r\n\"Cy\",82\r\n");
    EXPECT_EQ(s.GamesWon[4], 1);
    // New Game was pressed once, and the window has gone.
    EXPECT_EQ(left, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(EndOfGameWindowTest, AFailedSaveIsToldAndTheWindowStillWorks) {
    std::vector<SeenBox> boxesWhileOpen;
    whileOpen = [&](QWidget* window) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->findChild<QMessageBox*>() != nullptr; }));
        auto* box = window->findChild<QMessageBox*>();
        EXPECT_EQ(QApplication::activeModalWidget(), box) << "over End of Game";
        boxesWhileOpen.push_back({box->text().toStdString(), box->icon(), box->windowTitle().toStdString(),
                                  int(box->buttons().size()), box->standardButtons() == QMessageBox::Ok, {}});
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_TRUE(box->isVisible());
        box->button(QMessageBox::Ok)->click();
    };
    PlayFourPlayerGame(folder.File("gone/Lakes.gpf"));

    ASSERT_EQ(boxesWhileOpen.size(), 1u);
    const SeenBox& message = boxesWhileOpen.front();
    EXPECT_EQ(message.icon, QMessageBox::Warning);
    EXPECT_EQ(message.title, "");
    EXPECT_TRUE(message.onlyOk);
    EXPECT_NE(message.text.find("could not be recorded"), std::string::npos) << message.text;
    EXPECT_NE(message.text.find(folder.File("gone/Lakes.dat")), std::string::npos) << message.text;
    // The game was still counted, and New Game still left the window.
    EXPECT_EQ(s.GamesWon[4], 1);
    EXPECT_EQ(left, 1);
}

// A network game: the dice check stands under the results on every screen; a joined
// player's button only closes (the controller starts nothing there).
TEST_F(EndOfGameWindowTest, ANetworkGameSaysTheDiceCheckAndOnlyTheHostRecords) {
    struct Case {
        bool joined;
        const char* button;
    };
    const QString check = QStringLiteral("The dice could NOT be verified: hole 3, <b>Bob</b>, roll 2: die 4 is not what the seed throws.");
    for (const Case& c : {Case{true, "Close"}, Case{false, "New Game"}}) {
        SCOPED_TRACE(c.button);
        joined = c.joined;
        diceCheck = check.toStdString();
        left = 0;
        whileOpen = [&](QWidget* window) {
            EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("Command1"))->text(), c.button);
            EXPECT_EQ(LabelText(window, 17), " 79") << "the results as ever";
            auto* dice = window->findChild<QLabel*>(QStringLiteral("DiceCheck"));
            ASSERT_NE(dice, nullptr);
            EXPECT_EQ(dice->text(), check);
            EXPECT_EQ(dice->textFormat(), Qt::PlainText);
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(dice);
            ASSERT_NE(spoken, nullptr);
            EXPECT_EQ(spoken->text(QAccessible::Name), check);
            EXPECT_EQ(dice->focusPolicy(), Qt::StrongFocus);
            EXPECT_TRUE(dice->isVisible());
            EXPECT_LE(dice->geometry().bottom(), window->height());
        };
        PlayFourPlayerGame(folder.File("Lakes.gpf"));
        EXPECT_EQ(left, 1);
    }
}

}  // namespace
}  // namespace teeroll::testing

namespace teeroll::testing {
namespace {

struct Placed {
    const char* name;
    int left, top, width, height;  // twips, inside the parent
};

// Both results windows hold their layout at every zoom step, and the End of Game window
// tells a screen reader the totals as it opens.
class ResultsWindowsAtZoom : public ::testing::TestWithParam<double> {
protected:
    template <class Window>
    void ExpectPlaced(const Window& window, std::initializer_list<Placed> table) {
        for (const Placed& p : table) {
            auto* w = window.template findChild<QWidget*>(QString::fromLatin1(p.name));
            ASSERT_NE(w, nullptr) << p.name;
            EXPECT_EQ(w->geometry(), QRect(Px(p.left), Px(p.top), Px(p.width), Px(p.height))) << p.name;
        }
    }
    TempFolder folder;
    ScopedZoom zoom{GetParam()};
};

std::vector<QString>* g_alerts = nullptr;

TEST_P(ResultsWindowsAtZoom, EndOfGameWindow) {
    FakeEffects fx;
    ScriptedRandom random;
    Game game(fx, random);
    game.State().PlayerNames[1] = "Ann";
    game.State().PlayerCount = 1;
    game.State().CourseFile = folder.File("Zoom.gpf");
    game.StartGame();
    game.Display().Golfer[1][20].Text = " 72";
    EndOfGameWindow window(ConcludeAndRecord(game), nullptr);
    EXPECT_EQ(window.size(), QSize(Px(6645), Px(2760)));
    ExpectPlaced(window, {{"SSFrame1", 120, 240, 3975, 2295},
                          {"SSFrame2", 4200, 240, 1215, 2295},
                          {"Command1", 5490, 360, 975, 375},
                          {"Label1", 120, 720, 1695, 255},
                          {"Label24", 2880, 360, 375, 255},
                          {"Label29", 360, 1800, 375, 255}});

    // Number cells say their row and column to a screen reader; the cells of seats not in
    // play say nothing, not even the title of the group they stand in; the head says its
    // words without the blanks that wrap it.
    for (const auto& [object, name] : {std::pair{"Label14", "Ann, total: 72"}, {"Label6", "Ann, front nine: none"},
                                       {"Label1", "Ann"}, {"Label2", ""}, {"Label15", ""}, {"Label19", ""},
                                       {"Label30", "Total Games Won"}}) {
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(window.findChild<QLabel*>(object));
        ASSERT_NE(cell, nullptr) << object;
        EXPECT_EQ(cell->text(QAccessible::Name), name) << object;
        EXPECT_TRUE(cell->relations(QAccessible::Label).isEmpty()) << object;
    }

    std::vector<QString> alerts;
    g_alerts = &alerts;
    ListenToAnnouncements([](QWidget& where, const QString& text) {
        g_alerts->push_back(where.objectName() + ": " + text);
    });
    window.show();
    ListenToAnnouncements(nullptr);
    g_alerts = nullptr;
    EXPECT_EQ(alerts, std::vector<QString>{"Form5: End of Game: Ann, total 72"});
}

TEST_P(ResultsWindowsAtZoom, BestScoresWindow) {
    BestScoresView view;
    view.ShowWindow = true;
    view.Heading = "LAKES";
    BestScoresWindow window(view, nullptr);
    EXPECT_EQ(window.size(), QSize(Px(3945), Px(3795)));
    ExpectPlaced(window, {{"SSPanel1", 90, 90, 1110, 255},
                          {"SSPanel3", 1770, 90, 1995, 255},
                          {"Label8", 105, 2070, 1095, 255},
                          {"Label19", 1290, 2415, 375, 255},
                          {"Label22", 1290, 3390, 375, 255},
                          {"Command1", 2970, 3240, 825, 375}});
    // The background picture grows with the window: the ball stands where the layout puts it.
    const QImage shown = window.grab().toImage();
    EXPECT_EQ(shown.pixelColor(Zoomed(231), Zoomed(146)), QColor(Qt::white)) << "ball";
}

TEEROLL_AT_EVERY_ZOOM(ResultsWindowsAtZoom);

}  // namespace
}  // namespace teeroll::testing
