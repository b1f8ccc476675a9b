// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/engine/game_fixture.h"

namespace teeroll::testing {
namespace {

using RollCycle = GameFixture;

TEST_F(RollCycle, FirstRollDrawsTargetThenEachDieValueBeforeColour) {
    Begin(2, false);
    // Target: floor(26 × 0.99 + 5) = 30. Die 1 takes 0.0 and 0.0 for value 1 and colour 1. Die 3
    // takes 0.34 for floor(2.04) + 1 = 3 and 0.49 for floor(0.98) + 1 = 1. Die 5 takes 0.9999 for
    // 6 and 0.5 for 2. The die total is 16.
    rng.draws = {0.99, 0.0, 0.0, 0.2, 0.6, 0.34, 0.49, 0.5, 0.99, 0.9999, 0.5};
    game.RollDice();
    // target floor(26r+5); value floor(6r)+1; colour floor(2r)+1
    EXPECT_EQ(s.ChanceRoll, 30);
    const int values[] = {1, 2, 3, 4, 6}, colours[] = {1, 2, 1, 2, 2};
    for (int die = 1; die <= 5; ++die) {
        EXPECT_EQ(s.Dice.DieValue[die], values[die - 1]) << die;
        EXPECT_EQ(s.Dice.DieColour[die], colours[die - 1]) << die;
    }
    EXPECT_TRUE(rng.draws.empty());
    // Grey dice are store pictures 11-16, teal 17-22.
    EXPECT_EQ(d.DiePictures[1], 17);
    EXPECT_EQ(d.DiePictures[2], 12);
    EXPECT_EQ(d.DiePictures[5], 16);
    EXPECT_EQ(d.Command14Caption, "Roll  30");
    EXPECT_EQ(d.Label3, "Chance Roll =  30");
    EXPECT_EQ(d.DieTotal, "Die Total =  16");
    // Rolls left and the ball picture follow the stage: Birdie after one roll, Par after two,
    // Bogey after three.
    EXPECT_EQ(d.RollNum, "Rolls Left = 2");
    EXPECT_EQ(d.Picture2, BallPicture::Birdie);
    EXPECT_EQ(d.Hacker, "Ann");
    EXPECT_EQ(s.RollStage, 2);
    EXPECT_EQ(s.RollsUsed, 1);
    EXPECT_EQ(s.MustRoll, 0);
    // The sound is requested before the dice are drawn.
    EXPECT_EQ(fx.Sounds(), std::vector<std::string>{"dice1.wav"});
}

// Ann used chance on hole 1, so on her next turn the roll button still shows the target but the
// chance label is blank. ChanceTaken is kept per seat.
TEST_F(RollCycle, ChanceTargetIsHiddenFromAPlayerWhoUsedChance) {
    Begin(2, false);
    PlayTurn(kChance, 0);   // Ann uses chance
    PlayTurn(kOnes, 0);     // Bob
    FirstRoll(kMissHand, 12);
    EXPECT_EQ(d.Command14Caption, "Roll  12");
    EXPECT_EQ(d.Label3, "");
    EXPECT_EQ(s.ChanceTaken[1], 1);
    EXPECT_EQ(s.ChanceTaken[2], 0);
}

// Claiming chance marks it used even when the target is missed.
TEST_F(RollCycle, ChanceTakenEvenWhenTheTargetIsMissed) {
    Begin(1, false);
    PlayTurn(kChance, 2);
    EXPECT_EQ(s.ChanceTaken[1], 1);
    EXPECT_EQ(d.Golfer[1][0].Text, " 6");
}

struct RerollCase {
    std::vector<int> marked;
    const char* sound;  // nullptr: none
};

// The sound depends on how many dice are marked: none is silent and queries no device, one or two
// give dice3, three or four give dice2, and all five give dice1. An unmarked roll still uses a
// roll.
TEST_F(RollCycle, RerollSoundAndDiceFollowTheMarks) {
    const RerollCase cases[] = {
        {{}, nullptr},         {{3}, "dice3.wav"},       {{1, 5}, "dice3.wav"},
        {{1, 2, 4}, "dice2.wav"}, {{2, 3, 4, 5}, "dice2.wav"}, {{1, 2, 3, 4, 5}, "dice1.wav"},
    };
    for (const RerollCase& c : cases) {
        Begin(1, false);
        FirstRoll(kMissHand);
        for (int die : c.marked) game.ToggleRerollMark(die);
        for (int die : c.marked) EXPECT_TRUE(d.TeeVisible[die]);
        fx.events.clear();
        // One value-and-colour pair is queued per marked die; draws left empty afterwards shows
        // that unmarked dice draw nothing.
        for (std::size_t i = 0; i < c.marked.size(); ++i) rng.PushDie(6, 2);
        game.RollDice();
        EXPECT_TRUE(rng.draws.empty());
        if (c.sound) EXPECT_EQ(fx.Sounds(), std::vector<std::string>{c.sound});
        else EXPECT_TRUE(fx.events.empty()) << "no device query without a sound";
        int sum = 0;
        for (int die = 1; die <= 5; ++die) {
            const bool rolled = std::find(c.marked.begin(), c.marked.end(), die) != c.marked.end();
            EXPECT_EQ(s.Dice.DieValue[die], rolled ? 6 : kMissHand[die - 1][0]) << die;
            EXPECT_EQ(s.Dice.RerollMark[die], 0);
            EXPECT_FALSE(d.TeeVisible[die]);
            sum += s.Dice.DieValue[die];
        }
        EXPECT_EQ(d.DieTotal, "Die Total = " + NumberText(sum));
        EXPECT_EQ(s.RollsUsed, 2);
        EXPECT_EQ(s.RollStage, 3);
        EXPECT_EQ(d.RollNum, "Roll's Left = 1");
        EXPECT_EQ(d.Picture2, BallPicture::Par);
    }
}

// Rolling with no dice marked reaches stage 4 silently, so only the first roll's sound is
// recorded.
TEST_F(RollCycle, ThirdRollLeavesAHandToClaim) {
    Begin(1, false);
    FirstRoll(kMissHand);
    game.RollDice();
    game.RollDice();
    EXPECT_EQ(s.RollStage, 4);
    EXPECT_EQ(s.RollsUsed, 3);
    EXPECT_EQ(d.RollNum, "No more Rolls!");
    EXPECT_EQ(d.Picture2, BallPicture::Bogey);
    EXPECT_EQ(d.Note, "Choose a Poker hand");
    EXPECT_TRUE(fx.Sounds().size() == 1) << "unmarked rerolls are silent";
}

// Accept jumps to stage 4 without rolling. RollsUsed stays 1 and the roll text is unchanged, and
// die 2 keeps its mark while its tee marker is hidden.
TEST_F(RollCycle, AcceptKeepsTheRollDisplayAndTheMarks) {
    Begin(1, false);
    FirstRoll(kMissHand);
    game.ToggleRerollMark(2);
    game.AcceptDice();
    EXPECT_EQ(s.RollStage, 4);
    EXPECT_EQ(s.RollsUsed, 1);
    EXPECT_EQ(s.Dice.RerollMark[2], 1);
    EXPECT_FALSE(d.TeeVisible[2]);
    EXPECT_EQ(d.RollNum, "Rolls Left = 2");
    EXPECT_EQ(d.Picture2, BallPicture::Birdie);
    EXPECT_EQ(d.Note, "Choose a Poker hand");
}

// SoundOn is 0 when off and -1 when on. While off, a whole turn makes no device query.
TEST_F(RollCycle, SoundsOffAskNothingOfThePlatform) {
    Begin(1, false);
    game.ToggleSounds();
    EXPECT_EQ(s.SoundOn, 0);
    EXPECT_EQ(d.SoundsCaption, "Sounds Off");
    EXPECT_FALSE(d.SoundsChecked);
    PlayTurn(kFiveKind, 2);
    EXPECT_TRUE(fx.Only(RecordedEvent::DeviceQuery).empty());
    EXPECT_TRUE(fx.Sounds().empty());
    game.ToggleSounds();
    EXPECT_EQ(s.SoundOn, -1);
    EXPECT_EQ(d.SoundsCaption, "Sounds On");
    EXPECT_TRUE(d.SoundsChecked);
}

// With no device, the device is still queried but no sound plays, and the turn's message still
// appears.
TEST_F(RollCycle, NoDeviceMeansNoSoundButTheMessageStillShows) {
    Begin(1, false);
    fx.devices = 0;
    PlayTurn(kFiveKind, 2);
    EXPECT_TRUE(fx.Sounds().empty());
    EXPECT_FALSE(fx.Only(RecordedEvent::DeviceQuery).empty());
    ASSERT_EQ(fx.Messages().size(), 1u);
}

// A missed claim queries the device, plays the putt sound, and only then shows its message.
TEST_F(RollCycle, MissedHandPlaysThePuttBeforeItsMessage) {
    Begin(1, false);
    FirstRoll(kMissHand);
    game.AcceptDice();
    fx.events.clear();
    game.ClaimCategory(kFlush);
    ASSERT_GE(fx.events.size(), 3u);
    EXPECT_EQ(fx.events[0].kind, RecordedEvent::DeviceQuery);
    EXPECT_EQ(fx.events[1], (RecordedEvent{RecordedEvent::Sound, "putt.wav", {}, {}}));
    EXPECT_EQ(fx.events[2], (RecordedEvent{RecordedEvent::Message, "No Flush. A Double Bogey!",
                                           MessageIcon::Information, ""}));
}

TEST_F(RollCycle, MadeHandIsSilent) {
    Begin(1, false);
    FirstRoll(MadeHand(kFlush));
    game.AcceptDice();
    fx.events.clear();
    game.ClaimCategory(kFlush);
    EXPECT_TRUE(fx.events.empty());
}

// Refused clicks in every stage: the message, and nothing changed beyond the tee markers.
enum class Click { Roll, Die3, Accept, Claim, ClaimMixed };

struct RefusalCase {
    int stage;  // 0 no game, 1 before the first roll, 2/3 after a roll, 4 dice stand
    Click click;
    const char* text;  // nullptr: silently nothing
    MessageIcon icon;
    const char* title;
};

constexpr const char* kNoGame = "To begin choose SETUP from GAME Menu.";
constexpr const char* kRollFirst = "You must ROLL THE DICE first!";
constexpr const char* kNoMore = "You have no more rolls this turn!  Select a Poker Hand";
constexpr MessageIcon kInfo = MessageIcon::Information;
constexpr MessageIcon kQuestion = MessageIcon::Question;

const RefusalCase kRefusals[] = {
    {0, Click::Roll, kNoGame, kInfo, ""},
    {0, Click::Die3, nullptr, kInfo, ""},
    {0, Click::Accept, kNoGame, kInfo, ""},
    {0, Click::Claim, kRollFirst, kQuestion, "No Cheating!"},
    {1, Click::Die3, kRollFirst, kQuestion, "No Cheating!"},
    {1, Click::Accept, kRollFirst, kQuestion, "No Cheating!"},
    {1, Click::Claim, kRollFirst, kQuestion, "No Cheating!"},
    {1, Click::ClaimMixed, kRollFirst, kQuestion, "No Cheating!"},
    {2, Click::Claim, "Click on ACCEPT first.", kInfo, ""},
    {2, Click::ClaimMixed, "Click on ACCEPT DICE first.", kInfo, ""},
    {3, Click::Claim, "Click on ACCEPT first.", kInfo, ""},
    {3, Click::ClaimMixed, "Click on ACCEPT DICE first.", kInfo, ""},
    {4, Click::Roll, kNoMore, kInfo, "Teeroll"},
    {4, Click::Die3, kNoMore, kInfo, "Brevane"},
};

// Stage 0 is a fresh Game after StartUp with no setup, and stages 2 to 4 follow one, two or three
// rolls. Every tee marker is shown first. A refused roll at stage 4 then hides them all while one
// with no game leaves them, and a refused die-3 click hides marker 3 except when there is no game.
TEST_F(RollCycle, RefusedClicksShowTheirMessageAndChangeNothing) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(::testing::Message() << "stage " << c.stage << " click " << static_cast<int>(c.click));
        if (c.stage == 0) {
            game = Game(fx, rng);
            game.StartUp();
        } else {
            Begin(2, true);
            if (c.stage >= 2) FirstRoll(kMissHand);
            if (c.stage >= 3) game.RollDice();
            if (c.stage >= 4) game.RollDice();
        }
        // Tee markers shown where the click may hide them, to see that it does.
        game.Display().TeeVisible.Fill(true);
        fx.events.clear();
        const GameState before = s;
        MainDisplay expected = d;
        switch (c.click) {
        case Click::Roll: game.RollDice(); expected.TeeVisible.Fill(c.stage != 4); break;
        case Click::Die3: game.ToggleRerollMark(3); expected.TeeVisible[3] = c.stage == 0; break;
        case Click::Accept: game.AcceptDice(); break;
        case Click::Claim: game.ClaimCategory(kOnePair); break;
        case Click::ClaimMixed: game.ClaimCategory(kMixedHouse); break;
        }
        EXPECT_TRUE(s == before);
        EXPECT_TRUE(d == expected);
        if (c.text) {
            ASSERT_EQ(fx.events.size(), 1u);
            EXPECT_EQ(fx.events[0], (RecordedEvent{RecordedEvent::Message, c.text, c.icon, c.title}));
        } else {
            EXPECT_TRUE(fx.events.empty());
        }
    }
}

// Unlike the cases in kRefusals, these clicks show no message: dice 0 and 6, categories 0 and 19,
// and One's, which Ann claimed on hole 1 and whose button is hidden on her turn.
TEST_F(RollCycle, OutOfRangeAndHiddenClicksAreIgnored) {
    Begin(2, false);
    PlayTurn(kOnes, 0);
    PlayTurn(kTwos, 0);
    FirstRoll(kMissHand);
    game.AcceptDice();
    EXPECT_FALSE(d.CategoryVisible[kOnes]);
    fx.events.clear();
    const GameState before = s;
    const MainDisplay shown = d;
    game.ToggleRerollMark(0);
    game.ToggleRerollMark(6);
    game.ClaimCategory(0);
    game.ClaimCategory(19);
    game.ClaimCategory(kOnes);  // used by this player: its button is hidden
    EXPECT_TRUE(s == before);
    EXPECT_TRUE(d == shown);
    EXPECT_TRUE(fx.events.empty());
}

}  // namespace
}  // namespace teeroll::testing
