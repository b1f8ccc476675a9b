// SPDX-License-Identifier: GPL-3.0-or-later
// The game controller at one screen, on a stage that shows nothing: a step's boxes and
// sounds are played after it, in the rules' order, each over the game as it stood then;
// moves wait for the step that plays or are not taken; the game's end records and starts
// the next.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <fstream>

#include "engine/computer_golfer.h"
#include "play/game_controller.h"
#include "play/headless_stage.h"
#include "tests/engine/game_fixture.h"
#include "tests/net/net_test_support.h"

namespace teeroll::testing {
namespace {

using net::ActionKind;
using net::testing::RunUntil;

// What the screen showed as each box or sound came.
class WatchingStage : public HeadlessStage {
public:
    GameController* controller = nullptr;
    std::vector<std::string> seen;  // "sound dice1.wav: hole 1 cell '', dice ''" and the like
    int newGameDialogs = 0;

    void OpenNewGame() override { ++newGameDialogs; }

    void ShowBox(const BoxRequest& box, std::function<void()> closed) override {
        seen.push_back("box " + box.text + ": " + Moment());
        HeadlessStage::ShowBox(box, std::move(closed));
    }
    void PlaySound(const std::string& file, std::function<void()> ended) override {
        seen.push_back("sound " + file + ": " + Moment());
        HeadlessStage::PlaySound(file, std::move(ended));
    }

private:
    std::string Moment() const {
        const MainDisplay& d = controller->Shown().Display();
        return "cell '" + d.Golfer[1][0].Text + "', total '" + d.DieTotal + "'";
    }
};

class Controller : public ::testing::Test {
protected:
    WatchingStage stage;
    ScriptedRandom random;
    GameController c{stage, random};
    GameState& s = c.Live().State();

    void SetUp() override {
        stage.controller = &c;
        stage.boxMs = -1;  // a person's box waits for Close()
    }
    void Begin(int players, std::array<Int16, kSeats> computers = {}) {
        for (int p = 1; p <= players; ++p) {
            s.PlayerNames[p] = "P" + std::to_string(p);
            s.SeatComputer[p] = computers[p - 1];
        }
        s.PlayerCount = Int16(players);
        for (int h = 1; h <= kHoles; ++h) s.CoursePar[h] = 4;
        c.Live().StartGame();
        c.GameStarted();
    }
    void Roll(const Hand& hand, int target = 16) {
        random.PushTarget(target);
        for (const auto& die : hand) random.PushDie(die[0], die[1]);
        c.Input({ActionKind::Roll, 0});
    }
    bool Settled() { return RunUntil([&] { return !c.Busy(); }, 3000); }
};

TEST_F(Controller, AMissedClaimPlaysItsSoundThenItsBoxOverTheCardNotYetWritten) {
    stage.devices = 1;
    Begin(1);
    s.SoundOn = -1;
    Roll(kMissHand);
    ASSERT_TRUE(Settled());
    c.Input({ActionKind::Accept, 0});
    c.Input({ActionKind::Claim, kFullHouse});
    // The box waits for the player; the card stays as it was until then.
    ASSERT_TRUE(RunUntil([&] { return stage.boxOpen; }, 3000));
    EXPECT_TRUE(c.Busy());
    EXPECT_EQ(c.Live().Display().Golfer[1][0].Text, " 6") << "the rules have scored the hole";
    EXPECT_EQ(c.Shown().Display().Golfer[1][0].Text, "") << "the screen has not";
    stage.Close();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(c.Shown().Display().Golfer[1][0].Text, " 6");
    const std::vector<std::string> expected = {
        "sound dice1.wav: cell '', total ''",
        "sound putt.wav: cell '', total 'Die Total =  16'",
        "box " + MissMessage(kFullHouse) + ": cell '', total 'Die Total =  16'",
    };
    EXPECT_EQ(stage.seen, expected);
}

TEST_F(Controller, MovesTypedAheadWaitForTheStepAndAnotherSeatsStepTakesNone) {
    stage.devices = 1;
    stage.holdSounds = true;
    Begin(2, {0, Int16(Strength::Beginner)});
    s.SoundOn = -1;
    // Accept before the roll: a box. The roll typed meanwhile is played once it closes.
    c.Input({ActionKind::Accept, 0});
    ASSERT_TRUE(RunUntil([&] { return stage.boxOpen; }, 3000));
    Roll(MadeHand(kSixes));
    EXPECT_EQ(s.RollStage, 1) << "waits";
    stage.Close();
    ASSERT_TRUE(RunUntil([&] { return !stage.sounds.empty(); }, 3000));
    EXPECT_EQ(s.RollStage, 2);
    stage.EndSound();
    ASSERT_TRUE(Settled());
    c.Input({ActionKind::Accept, 0});
    c.Input({ActionKind::Claim, kSixes});
    ASSERT_TRUE(Settled());
    ASSERT_EQ(s.CurrentPlayer, 2);
    // The computer's roll sounds; the player's clicks meanwhile are not theirs to make.
    random.PushTarget(16);
    for (int i = 0; i < 40; ++i) random.PushDie(1 + i % 6, 1 + i % 2);
    ASSERT_TRUE(RunUntil([&] { return stage.sounds.size() == 2; }, 3000));
    EXPECT_TRUE(c.Busy());
    c.Input({ActionKind::Claim, kOnes});
    c.Input({ActionKind::Roll, 0});
    stage.holdSounds = false;
    stage.EndSound();
    ASSERT_TRUE(RunUntil([&] { return s.CurrentPlayer == 1 && !c.Busy(); }, 10000));
    EXPECT_EQ(s.HandAvailable[1][kOnes], 1) << "nothing of the player's was played in the computer's turn";
    EXPECT_EQ(s.RollStage, 1);
}

TEST_F(Controller, TheGamesEndRecordsItsScoresAndEndOfGameStartsTheNext) {
    QTemporaryDir folder;
    const std::string course = folder.filePath(QStringLiteral("Lakes.gpf")).toStdString();
    std::ofstream(course) << "\"Lakes\"\r\n";
    stage.boxMs = 0;
    Begin(1);
    s.CourseFile = course;
    for (HandCategory k = 1; k <= kCategories; ++k) {
        const Hand hand = MadeHand(k);
        Roll(hand, HandSum(hand));
        c.Input({ActionKind::Accept, 0});
        c.Input({ActionKind::Claim, k});
        ASSERT_TRUE(RunUntil([&] { return !c.Busy() || !stage.endings.empty(); }, 3000));
    }
    ASSERT_EQ(stage.endings.size(), 1u);
    EXPECT_TRUE(c.Busy()) << "End of Game holds the game";
    const GameEnding& end = stage.endings.front();
    EXPECT_EQ(end.recordError, "");
    EXPECT_EQ(end.results.Rows[1].Total, " 54");
    std::ifstream scores(folder.filePath(QStringLiteral("Lakes.dat")).toStdString());
    std::string line;
    std::getline(scores, line);
    EXPECT_EQ(line, "\"P1\",54\r");
    EXPECT_EQ(c.FinishedMoves().Turns().size(), 18u);
    for (int d = 1; d <= kDice; ++d) EXPECT_EQ(c.Shown().Display().DiePictures[d], kBlankPicture);
    c.Input({ActionKind::Roll, 0});
    EXPECT_EQ(s.TurnsLeft, 0) << "nothing is played under End of Game";
    stage.PressNewGame();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(s.TurnsLeft, 18);
    EXPECT_EQ(s.CurrentHole, 1);
    EXPECT_EQ(c.FinishedMoves().Turns().size(), 18u) << "the finished game stays for its review";
}

TEST_F(Controller, EndOfGameOfComputersAloneOpensTheNewGameDialogInsteadOfReplaying) {
    QTemporaryDir folder;
    const std::string course = folder.filePath(QStringLiteral("Lakes.gpf")).toStdString();
    std::ofstream(course) << "\"Lakes\"\r\n";
    for (int i = 0; i < 4000; ++i) random.draws.push_back((i * 7919 % 1000 + 0.5) / 1000.0);
    stage.boxMs = 0;
    stage.newGameAtEnd = true;
    c.SetComputerAtOnce(true);
    const Int16 club = Int16(Strength::Club);
    Begin(2, {club, club});
    s.CourseFile = course;
    ASSERT_TRUE(RunUntil([&] { return stage.newGameDialogs > 0; }, 20000));
    // The dialog was cancelled: nothing more is played, whatever the event loop turns.
    ASSERT_TRUE(Settled());
    RunUntil([] { return false; }, 300);
    EXPECT_EQ(stage.endings.size(), 1u);
    EXPECT_EQ(stage.newGameDialogs, 1);
    EXPECT_EQ(s.TurnsLeft, 0);
    EXPECT_FALSE(c.ComputerPlaying());
    std::ifstream scores(folder.filePath(QStringLiteral("Lakes.dat")).toStdString());
    int lines = 0;
    for (std::string line; std::getline(scores, line);) ++lines;
    EXPECT_EQ(lines, 2) << "one game's two totals recorded";
    // A game the dialog starts is played as any other.
    Begin(2, {club, club});
    ASSERT_TRUE(RunUntil([&] { return s.TurnsLeft < 2 * kHoles; }, 3000));
}

TEST_F(Controller, ANewGameDropsWhatWasLeftOfTheLastStep) {
    Begin(1);
    c.Input({ActionKind::Accept, 0});
    ASSERT_TRUE(RunUntil([&] { return stage.boxOpen; }, 3000));
    Begin(1);
    EXPECT_FALSE(c.Busy());
    stage.Close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(c.Busy());
    Roll(kMissHand);
    EXPECT_EQ(s.RollStage, 2) << "the new game takes the first roll at once";
}

}  // namespace
}  // namespace teeroll::testing
