#include "results/windows/end_of_game_window.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/courses/temp_folder.h"
#include "tests/engine/game_fixture.h"
#include "tests/results_windows/when_modal.h"

namespace teeroll::testing {
namespace {

QString LabelText(QWidget* window, int number) {
    auto* label = window->findChild<QLabel*>(QStringLiteral("Label%1").arg(number));
    return label ? label->text() : QStringLiteral("<no Label%1>").arg(number);
}

class EndOfGameWindowTest : public GameFixture {
protected:
    TempFolder folder;
    int refreshes = 0;
    std::vector<StoreImage> diceAtRefresh;
    std::function<void(QWidget*)> whileOpen;  // runs in the window, before New Game

    void SetUp() override {
        fx.onEndOfGame = [this] {
            WhenModalShows([this](QWidget* window) {
                QCoreApplication::processEvents();  // the queued save message, if any
                if (whileOpen) whileOpen(window);
                QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
            });
            OpenEndOfGame(game, fx, nullptr, [this] {
                ++refreshes;
                diceAtRefresh.assign(d.DiePictures.items.begin(), d.DiePictures.items.end());
            });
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
    // New Game: the same players on a fresh card, the games won kept.
    EXPECT_EQ(s.TurnsLeft, 72);
    EXPECT_EQ(s.CurrentHole, 1);
    EXPECT_EQ(d.Golfer[1][20].Text, "");
    EXPECT_EQ(s.GamesWon[4], 1);
    EXPECT_EQ(s.SkinsWon, (OneBased<Int16, kSeats>{}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(EndOfGameWindowTest, AFailedSaveIsToldAndTheWindowStillWorks) {
    std::vector<RecordedEvent> messagesWhileOpen;
    whileOpen = [&](QWidget*) { messagesWhileOpen = fx.Messages(); };
    PlayFourPlayerGame(folder.File("gone/Lakes.gpf"));

    ASSERT_EQ(messagesWhileOpen.size(), 1u);
    const RecordedEvent& message = messagesWhileOpen.front();
    EXPECT_EQ(message.icon, MessageIcon::Exclamation);
    EXPECT_NE(message.text.find("could not be recorded"), std::string::npos) << message.text;
    EXPECT_NE(message.text.find(folder.File("gone/Lakes.dat")), std::string::npos) << message.text;
    // The game was still counted, and New Game still started the next.
    EXPECT_EQ(s.GamesWon[4], 1);
    EXPECT_EQ(s.TurnsLeft, 72);
}

}  // namespace
}  // namespace teeroll::testing
