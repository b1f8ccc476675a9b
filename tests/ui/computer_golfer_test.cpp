// SPDX-License-Identifier: GPL-3.0-or-later
// Computer golfers in the window: a game of four computers played unattended to the End of
// Game window, a person's turn between computers, clicks while the computer plays, and New
// Game and Exit in the middle of a computer's turn.

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <random>

#include "engine/hands.h"
#include "engine/number_text.h"
#include "kit/announce.h"
#include "ui/qt_effects.h"
#include "ui/sound_output.h"
#include "tests/ui/window_test_support.h"

namespace teeroll::testing {
namespace {

struct Seat {
    const char* name;
    int kind;  // 0 a person, 1 Beginner, 2 Casual, 3 Club, 4 Pro
};

class ComputerGolfers : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The Club and Pro seats play by the table, as beside the installed program.
        ASSERT_TRUE(QFile::copy(QStringLiteral(TEEROLL_STRATEGY_TABLE), QStringLiteral("teeroll-strategy.bin")));
        // Enough uniform draws for any game; the same every run.
        std::mt19937_64 engine(12);
        std::uniform_real_distribution<double> uniform(0, 1);
        for (int i = 0; i < 4000; ++i) random.draws.push_back(uniform(engine));
    }

    // A game started with the New Game dialog, as a person would.
    void StartThroughTheDialog(std::array<Seat, 4> seats, bool skins, bool atOnce) {
        Find<QAction>("ComputerAtOnce_cmd")->setChecked(atOnce);
        catcher.onOther = [&](QWidget* dialog) {
            ASSERT_EQ(dialog->objectName(), "Form2");
            for (int i = 0; i < 4; ++i) {
                QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i + 1)), seats[i].name);
                dialog->findChild<QComboBox*>(QStringLiteral("Seat%1Kind").arg(i + 1))->setCurrentIndex(seats[i].kind);
            }
            if (skins) QTest::mouseClick(dialog->findChild<QRadioButton*>("Skins"), Qt::LeftButton);
            auto* list = dialog->findChild<QListWidget*>("File1");
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            QTest::mouseClick(dialog->findChild<QPushButton*>("SSCommand1"), Qt::LeftButton);
        };
        QTest::mouseClick(Find<QToolButton>("btn1"), Qt::LeftButton);
        catcher.onOther = nullptr;
    }
    const GameState& State() { return window->GameEngine().State(); }
};

TEST_F(ComputerGolfers, FourComputersPlayToTheEndOfGameUnattended) {
    StartThroughTheDialog({{{"", 4}, {"", 3}, {"", 2}, {"Deep Blue", 1}}}, true, true);
    QElapsedTimer clock;
    clock.start();
    bool ended = false;
    catcher.onOther = [&](QWidget* modal) {
        if (modal->objectName() != "Form5") return;
        ended = true;
        const qint64 ms = clock.elapsed();
        std::printf("four computers at once: %lld ms from the first roll to the End of Game window\n",
                    static_cast<long long>(ms));
        std::fflush(stdout);
        // Every cell of the card as the window shows it, and the sums of its own cells.
        for (int p = 1; p <= 4; ++p) {
            long front = 0, back = 0;
            for (int k = 0; k < 18; ++k) {
                const QString text = TextOf(QStringLiteral("Golfer%1_%2").arg(p).arg(k));
                const long score = TextNumber(text.toStdString());
                EXPECT_GE(score, kTestPars[k] - 1) << p << " " << k;
                EXPECT_LE(score, kTestPars[k] + 2) << p << " " << k;
                (k < 9 ? front : back) += score;
            }
            EXPECT_EQ(TextOf(QStringLiteral("Golfer%1_18").arg(p)).toStdString(), NumberText(front));
            EXPECT_EQ(TextOf(QStringLiteral("Golfer%1_19").arg(p)).toStdString(), NumberText(back));
            EXPECT_EQ(TextOf(QStringLiteral("Golfer%1_20").arg(p)).toStdString(), NumberText(front + back));
        }
        // No more play once this game is over: the window goes, then the End of Game one.
        window->close();
        QTest::mouseClick(modal->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    };
    EXPECT_EQ(Find<QLabel>("Player1")->text(), "CPU Pro");
    EXPECT_EQ(Find<QLabel>("Player3")->text(), "CPU Casual");
    EXPECT_EQ(State().PlayerCount, 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 60000));
    // Playing at once, nothing waits: no missed hand's message is shown, no sound plays
    // (with a sound device, the sounds alone of a game of four would take over a minute).
    for (const SeenBox& box : catcher.boxes) ADD_FAILURE() << box;
    if (WaveOutputDeviceCount() > 0) {
        EXPECT_LT(clock.elapsed(), 20000);
    }
}

TEST_F(ComputerGolfers, AtOnceOnlyTheComputersTurnsAreSilent) {
    // A person's missed hand between computers keeps its message; the computers' do not show.
    StartThroughTheDialog({{{"Ann", 0}, {"", 4}, {"", 0}, {"", 0}}}, false, true);
    std::deque<double> rest = std::move(random.draws);
    random.draws.clear();
    PushFirstRoll(20, {{{1, 1}, {2, 2}, {3, 1}, {4, 2}, {6, 1}}});
    random.draws.insert(random.draws.end(), rest.begin(), rest.end());
    Click("SSCommand1");
    Click("SSCommand2");
    Click(QStringLiteral("Command%1").arg(kFiveKind));
    ASSERT_EQ(catcher.boxes.size(), 1u);
    EXPECT_EQ(catcher.boxes[0].text, MissMessage(kFiveKind));
    ASSERT_TRUE(QTest::qWaitFor([&] { return State().CurrentPlayer == 1 && State().CurrentHole == 2; }));
}

TEST_F(ComputerGolfers, AMissingTableIsSaidOnceWhenAClubOrProGameStarts) {
    ASSERT_TRUE(QFile::remove(QStringLiteral("teeroll-strategy.bin")));
    StartThroughTheDialog({{{"Ann", 0}, {"", 1}, {"", 2}, {"", 0}}}, false, true);
    EXPECT_TRUE(catcher.boxes.empty()) << "Beginner and Casual seats need no table";
    StartThroughTheDialog({{{"Ann", 0}, {"", 3}, {"", 0}, {"", 0}}}, false, true);
    ASSERT_EQ(catcher.boxes.size(), 1u);
    EXPECT_EQ(catcher.boxes[0].title, "Teeroll");
    EXPECT_NE(catcher.boxes[0].text.find("teeroll-strategy.bin"), std::string::npos) << catcher.boxes[0].text;
    EXPECT_NE(catcher.boxes[0].text.find("rule of thumb"), std::string::npos) << catcher.boxes[0].text;
    StartThroughTheDialog({{{"Ann", 0}, {"", 4}, {"", 0}, {"", 0}}}, false, true);
    EXPECT_EQ(catcher.boxes.size(), 1u);
}

TEST_F(ComputerGolfers, ComputerNamesFitTheScorecard) {
    for (const char* name : {"CPU Beginner", "CPU Casual", "CPU Club", "CPU Pro"}) {
        QLabel* panel = Find<QLabel>("Player1");
        EXPECT_LE(panel->fontMetrics().horizontalAdvance(QString::fromLatin1(name)), panel->contentsRect().width())
            << name;
    }
}

TEST_F(ComputerGolfers, APersonBetweenTwoComputersGetsTheTurnBack) {
    StartThroughTheDialog({{{"", 4}, {"Ann", 0}, {"", 2}, {"", 0}}}, false, true);
    ASSERT_EQ(State().PlayerCount, 3);
    for (int hole = 1; hole <= 2; ++hole) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return State().CurrentPlayer == 2 && State().RollStage == 1; }));
        EXPECT_EQ(State().CurrentHole, hole);
        EXPECT_EQ(TextOf("Hacker"), "Ann");
        EXPECT_EQ(TextOf("RollNum"), "Roll's Left = 3");
        EXPECT_FALSE(TextOf(QStringLiteral("Golfer1_%1").arg(hole - 1)).isEmpty());
        EXPECT_TRUE(TextOf(QStringLiteral("Golfer2_%1").arg(hole - 1)).isEmpty());
        // Ann's own categories: all but the one she claimed on hole 1.
        for (int k = 1; k <= 18; ++k)
            EXPECT_EQ(Find(QStringLiteral("Command%1").arg(k))->isVisible(), State().HandAvailable[2][k] == 1) << k;
        QTest::qWait(200);  // a person's reaction; earlier input counts as given during the computer's turn
        Click("SSCommand1");
        EXPECT_EQ(State().RollStage, 2);
        Click("SSCommand2");
        const int category = hole;  // One's, then Two's
        Click(QStringLiteral("Command%1").arg(category));
        EXPECT_EQ(State().HandAvailable[2][category], 0);
        EXPECT_FALSE(TextOf(QStringLiteral("Golfer2_%1").arg(hole - 1)).isEmpty());
        EXPECT_EQ(State().CurrentPlayer, 3);
    }
}

TEST_F(ComputerGolfers, ClicksAndKeysDuringAComputerTurnChangeNothing) {
    StartThroughTheDialog({{{"", 4}, {"Ann", 0}, {"", 0}, {"", 0}}}, false, false);
    // With the pause between steps there is time to click before each one.
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->ComputerPlaying(); }));
        const GameState before = State();
        const std::size_t boxes = catcher.boxes.size();
        Click("SSCommand1");
        Click("SSCommand2");
        Click("Image6");
        if (Find("Command1")->isVisible()) Click("Command1");
        for (Qt::Key key : {Qt::Key_R, Qt::Key_1, Qt::Key_A, Qt::Key_Space})
            QTest::keyClick(window.get(), key);
        EXPECT_EQ(State(), before);
        EXPECT_EQ(catcher.boxes.size(), boxes);
        QTest::qWait(MainWindow::kComputerStepMs + 100);
        if (!window->ComputerPlaying()) break;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return State().CurrentPlayer == 2; }, 10000));
    EXPECT_FALSE(TextOf("Golfer1_0").isEmpty());
}

TEST_F(ComputerGolfers, NewGameDuringAComputerTurnLeavesNothingRunning) {
    StartThroughTheDialog({{{"", 4}, {"", 3}, {"", 0}, {"", 0}}}, false, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return State().RollStage >= 2; }));  // the computer has rolled
    // Cancelled, the computer's turn goes on where it was.
    catcher.onOther = [](QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>("SSCommand2"), Qt::LeftButton);
    };
    QTest::mouseClick(Find<QToolButton>("btn1"), Qt::LeftButton);
    catcher.onOther = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return State().CurrentPlayer == 2; }, 10000));

    // A new game of one person: the old turn's steps never land on it.
    StartThroughTheDialog({{{"Zed", 0}, {"", 0}, {"", 0}, {"", 0}}}, false, false);
    const GameState fresh = State();
    EXPECT_EQ(fresh.PlayerNames[1], "Zed");
    EXPECT_EQ(fresh.RollStage, 1);
    EXPECT_FALSE(window->ComputerPlaying());
    QTest::qWait(3 * MainWindow::kComputerStepMs);
    EXPECT_EQ(State(), fresh);
    EXPECT_TRUE(TextOf("Golfer1_0").isEmpty());
}

TEST_F(ComputerGolfers, ExitDuringAComputerTurnStopsIt) {
    StartThroughTheDialog({{{"", 4}, {"", 2}, {"", 0}, {"", 0}}}, false, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return State().RollStage >= 2; }));
    Find<QAction>("Exit_cmd")->trigger();
    EXPECT_FALSE(window->isVisible());
    const GameState left = State();
    QTest::qWait(3 * MainWindow::kComputerStepMs);
    EXPECT_EQ(State(), left);
}

TEST_F(ComputerGolfers, AGameOfComputersAloneEndsAtTheNewGameDialog) {
    StartThroughTheDialog({{{"", 3}, {"", 3}, {"", 0}, {"", 0}}}, false, true);
    // Told apart, and shown whole.
    EXPECT_EQ(TextOf("Player1"), "CPU Club");
    EXPECT_EQ(TextOf("Player2"), "CPU Club 2");
    const std::size_t before = catcher.others.size();
    catcher.onOther = [](QWidget* modal) {
        // End of Game's New Game, then the New Game dialog, which the person cancels.
        const char* button = modal->objectName() == "Form5" ? "Command1" : "SSCommand2";
        QTest::mouseClick(modal->findChild<QPushButton*>(button), Qt::LeftButton);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return catcher.others.size() >= before + 2; }, 60000));
    QTest::qWait(3 * MainWindow::kComputerStepMs);
    catcher.onOther = nullptr;
    const std::vector<std::string> seen(catcher.others.begin() + long(before), catcher.others.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"Form5", "Form2"})) << "one game, then the dialog, no replay";
    EXPECT_EQ(State().TurnsLeft, 0);
    EXPECT_FALSE(window->ComputerPlaying());
    QFile scores(QStringLiteral("Lakes.dat"));
    ASSERT_TRUE(scores.open(QIODevice::ReadOnly));
    EXPECT_EQ(scores.readAll().count('\n'), 2) << "the one game's two totals";
}

TEST_F(ComputerGolfers, TheGameMenuHoldsComputersPlayingAtOnce) {
    for (const char* item : {"NewGame_cmd", "Exit_cmd"}) {
        StartThroughTheDialog({{{"", 4}, {"", 2}, {"", 0}, {"", 0}}}, false, true);
        auto* menu = Find<QMenu>("game_cmd");
        menu->popup(window->mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
        const GameState held = State();
        QTest::qWait(3 * MainWindow::kComputerStepMs);
        EXPECT_EQ(State(), held) << item;
        EXPECT_GT(State().TurnsLeft, 0) << item;
        std::vector<std::string> opened;
        catcher.onOther = [&](QWidget* dialog) {
            opened.push_back(dialog->objectName().toStdString());
            QTest::mouseClick(dialog->findChild<QPushButton*>("SSCommand2"), Qt::LeftButton);
        };
        QAction* action = Find<QAction>(item);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        if (std::string(item) == "Exit_cmd") {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }));
            const GameState left = State();
            QTest::qWait(3 * MainWindow::kComputerStepMs);
            EXPECT_EQ(State(), left);
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.empty(); }));
            EXPECT_EQ(opened, std::vector<std::string>{"Form2"});
        }
        catcher.onOther = nullptr;
    }
}

// Nobody here answers message boxes: the box of a computer's turn must close by itself.
TEST(ComputerTurnMessage, ClosesByItself) {
    QElapsedTimer clock;
    clock.start();
    ShowMessageBox(nullptr, "You missed your Full House", MessageIcon::Information, "", 100);
    EXPECT_GE(clock.elapsed(), 90);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A screen reader hears the computer's turn as it hears a person's, each step with its name.
QStringList* g_heard = nullptr;

TEST_F(ComputerGolfers, AComputerTurnIsAnnounced) {
    QStringList heard;
    g_heard = &heard;
    ListenToAnnouncements([](QWidget& where, const QString& text) { g_heard->append(where.objectName() + ": " + text); });
    StartThroughTheDialog({{{"", 4}, {"Ann", 0}, {"", 0}, {"", 0}}}, false, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return State().CurrentPlayer == 2 && State().RollStage == 1; }));
    ListenToAnnouncements(nullptr);
    g_heard = nullptr;

    // The seat's choice is told as the dialog's box changes.
    ASSERT_FALSE(heard.isEmpty());
    EXPECT_EQ(heard.takeFirst(), "Form2: Seat 1 played by Pro.");
    // Every step in the computer's name, as a person's: roll, marks, Accept, the claim.
    ASSERT_GE(heard.size(), 4) << heard.join(" | ").toStdString();
    EXPECT_EQ(heard.front(), "Form1: CPU Pro to play, hole 1, par 4.");
    EXPECT_EQ(heard.back(), "Form1: Ann to play, hole 1, par 4.");
    EXPECT_GE(heard.filter(QRegularExpression("^Form1: CPU Pro rolled (\\d (teal|grey), ){4}\\d (teal|grey)\\. ")).size(), 1);
    EXPECT_EQ(heard.filter(QRegularExpression("^Form1: CPU Pro: [^,]+, (made on the (first|second|third) roll|not made), ")).size(), 1)
        << heard.join(" | ").toStdString();
    for (const QString& line : heard)
        EXPECT_TRUE(line.contains("CPU Pro") || line.startsWith("Form1: Ann to play")) << line.toStdString();
}

}  // namespace
}  // namespace teeroll::testing
