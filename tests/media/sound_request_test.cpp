// SPDX-License-Identifier: GPL-3.0-or-later
// When the game asks for its sounds, checked at the moment each sound is played: the
// roll's sound before any of its dice is drawn, the putt after the miss is known but
// before its message and before the hole is scored.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game.h"
#include "tests/support/fakes.h"

namespace teeroll::testing {
namespace {

// What the game looked like when a sound was played.
struct AtSound {
    std::string file;
    std::size_t drawsLeft;
    std::array<int, 5> dice;
    int rollsUsed;
    std::size_t messagesBefore;
    std::string holeCell;
};

class SnapshotEffects : public FakeEffects {
public:
    std::function<AtSound(std::string_view)> snapshot;
    std::vector<AtSound> played;
    void PlayWave(std::string_view fileName) override {
        FakeEffects::PlayWave(fileName);
        played.push_back(snapshot(fileName));
    }
};

class SoundRequests : public ::testing::Test {
protected:
    SnapshotEffects fx;
    ScriptedRandom rng;
    Game game{fx, rng};
    GameState& s = game.State();

    void SetUp() override {
        fx.snapshot = [this](std::string_view file) {
            return AtSound{std::string(file), rng.draws.size(), Dice(), s.RollsUsed, fx.Messages().size(),
                           game.Display().Golfer[1][0].Text};
        };
        game.StartUp();
        s.PlayerNames[1] = "Ann";
        s.PlayerCount = 1;
        for (int h = 1; h <= 18; ++h) {
            s.CoursePar[h] = 4;
            s.CourseYards[h] = 300;
        }
        game.StartGame();
        fx.events.clear();
    }

    std::array<int, 5> Dice() const {
        std::array<int, 5> values{};
        for (int d = 1; d <= 5; ++d) values[d - 1] = s.Dice.DieValue[d];
        return values;
    }

    // A first roll of 1 2 3 4 6 in mixed colours against target 20: it makes no category.
    void FirstRoll() {
        rng.PushTarget(20);
        const int values[] = {1, 2, 3, 4, 6};
        for (int d = 0; d < 5; ++d) rng.PushDie(values[d], d % 2 + 1);
        game.RollDice();
    }
};

TEST_F(SoundRequests, RollSoundByMarkedDiceBeforeAnyDieIsDrawn) {
    struct Case {
        std::vector<int> marked;  // dice marked before the second roll
        const char* file;         // nullptr: no sound and no device query
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5}, "dice1.wav"}, {{1, 2, 3, 5}, "dice2.wav"}, {{2, 4, 5}, "dice2.wav"},
        {{1, 4}, "dice3.wav"},          {{3}, "dice3.wav"},          {{}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.marked.size() << " marked");
        SetUp();
        fx.played.clear();
        const std::array<int, 5> before = Dice();  // a new game keeps the last game's dice
        FirstRoll();
        ASSERT_EQ(fx.played.size(), 1u);
        EXPECT_EQ(fx.played[0].file, "dice1.wav");
        EXPECT_EQ(fx.played[0].drawsLeft, 10u) << "target drawn, no die yet";
        EXPECT_EQ(fx.played[0].dice, before);

        for (int d : c.marked) game.ToggleRerollMark(d);
        for (std::size_t i = 0; i < c.marked.size(); ++i) rng.PushDie(5, 1);
        fx.events.clear();
        fx.played.clear();
        game.RollDice();
        EXPECT_TRUE(rng.draws.empty());
        if (!c.file) {
            EXPECT_TRUE(fx.events.empty());
            continue;
        }
        ASSERT_EQ(fx.played.size(), 1u);
        EXPECT_EQ(fx.played[0].file, c.file);
        EXPECT_EQ(fx.played[0].drawsLeft, 2 * c.marked.size()) << "no marked die drawn yet";
        EXPECT_EQ(fx.played[0].dice, (std::array<int, 5>{1, 2, 3, 4, 6}));
        EXPECT_EQ(fx.events[0].kind, RecordedEvent::DeviceQuery);
    }
}

TEST_F(SoundRequests, EveryMissedCategoryPuttsBeforeItsMessageAndItsScore) {
    for (HandCategory category = kOnes; category <= kRoyalFlush; ++category) {
        SCOPED_TRACE(std::string(CategoryCaption(category)));
        SetUp();
        FirstRoll();
        game.AcceptDice();
        fx.events.clear();
        fx.played.clear();
        game.ClaimCategory(category);
        ASSERT_EQ(fx.played.size(), 1u);
        EXPECT_EQ(fx.played[0].file, "putt.wav");
        EXPECT_EQ(fx.played[0].rollsUsed, 4);
        EXPECT_EQ(fx.played[0].messagesBefore, 0u);
        EXPECT_EQ(fx.played[0].holeCell, "") << "the hole is scored after the sound";
        ASSERT_EQ(fx.events.size(), 3u);
        EXPECT_EQ(fx.events[0].kind, RecordedEvent::DeviceQuery);
        EXPECT_EQ(fx.events[1].kind, RecordedEvent::Sound);
        EXPECT_EQ(fx.events[2], (RecordedEvent{RecordedEvent::Message, std::string(MissMessage(category)),
                                               MessageIcon::Information, ""}));
        EXPECT_EQ(game.Display().Golfer[1][0].Text, " 6");
    }
}

TEST_F(SoundRequests, DevicesAreAskedAtEveryRequest) {
    // A device that comes and goes between requests is noticed each time.
    FirstRoll();
    fx.devices = 0;
    game.ToggleRerollMark(1);
    rng.PushDie(6, 1);
    game.RollDice();
    fx.devices = 2;
    game.ToggleRerollMark(1);
    rng.PushDie(6, 1);
    game.RollDice();
    fx.devices = 0;
    game.ClaimCategory(kFlush);
    EXPECT_EQ(fx.Only(RecordedEvent::DeviceQuery).size(), 4u);
    EXPECT_EQ(fx.Sounds(), (std::vector<std::string>{"dice1.wav", "dice3.wav"}));
    EXPECT_EQ(fx.Messages().size(), 1u);
}

TEST_F(SoundRequests, RefusedRollAndMadeHandAreSilent) {
    game = Game(fx, rng);
    game.StartUp();
    fx.events.clear();
    game.RollDice();  // no game yet
    EXPECT_TRUE(fx.Only(RecordedEvent::DeviceQuery).empty());

    SetUp();
    FirstRoll();
    game.RollDice();
    game.RollDice();
    fx.events.clear();
    game.RollDice();  // no roll left
    game.ClaimCategory(kChance);  // 1+2+3+4+6 is not 20...
    EXPECT_EQ(fx.Sounds(), std::vector<std::string>{"putt.wav"});

    SetUp();
    rng.PushTarget(16);
    const int values[] = {1, 2, 3, 4, 6};
    for (int d = 0; d < 5; ++d) rng.PushDie(values[d], 1);
    game.RollDice();
    game.AcceptDice();
    fx.events.clear();
    game.ClaimCategory(kChance);  // ...but 16 is, and a made hand plays nothing
    EXPECT_TRUE(fx.events.empty());
}

}  // namespace
}  // namespace teeroll::testing
