// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a game: the checks, the course load, and a game in progress left alone when no
// game starts.

#include <gtest/gtest.h>

#include <random>

#include "setup/new_game_setup.h"
#include "tests/setup/course_folder.h"
#include "tests/support/fakes.h"

namespace teeroll::testing {
namespace {

using Names = std::array<std::string, 4>;

// What a refused start must leave exactly as it was.
struct GameSnapshot {
    // Fields of state and display that a start would change. The defaulted == compares every
    // member, so a single EXPECT_EQ covers them all. CoursePar has 21 entries: 18 holes, then the
    // out, back and total sums.
    OneBased<std::string, kSeats> PlayerNames;
    Int16 PlayerCount, SkinsMode, CurrentHole, SkinRunStart, RollStage, CurrentPlayer;
    std::string CourseFile, BestScoresFile, CourseName;
    OneBased<Int16, 21> CoursePar;
    OneBased<Int16, kHoles> CourseYards;
    std::array<std::string, 21> HolePar;
    std::string Course;
    bool operator==(const GameSnapshot&) const = default;

    // The aggregate's initialisers must follow the member declaration order above.
    static GameSnapshot Of(const Game& game) {
        const GameState& s = game.State();
        return {s.PlayerNames, s.PlayerCount, s.SkinsMode, s.CurrentHole, s.SkinRunStart,
                s.RollStage, s.CurrentPlayer, s.CourseFile, s.BestScoresFile, s.CourseName,
                s.CoursePar, s.CourseYards, game.Display().HolePar, game.Display().Course};
    }
};

class NewGameSetup : public ::testing::Test {
protected:
    void SetUp() override {
        // Yards come from Write as 301 to 318, hole by hole.
        CourseFolder::Write("Lakes.gpf", "Lakeside", kPar72);
        CourseFolder::Write("Pines.gpf", "Pine Valley", kPar35And37);
    }
    // A skins game of two on Lakes, moved on to hole 2 with seat 1's skin taken.
    void GameInProgress() {
        ASSERT_TRUE(StartNewGame({{"Ann", "Bob", "", ""}, true, "Lakes.gpf"}, game, effects));
        // The dice are scripted per seat: both seats claim five of a kind on hole 1. The asserts
        // confirm that play moved on to hole 2, so a refused start is later compared against a
        // state unlike a fresh game.
        for (int seat = 1; seat <= 2; ++seat) {
            random.PushTarget(10);
            for (int d = 0; d < 5; ++d) random.PushDie(seat == 1 ? 2 : d + 1, 1);  // 5/Kind, then a miss
            game.RollDice();
            game.AcceptDice();
            game.ClaimCategory(kFiveKind);
        }
        ASSERT_EQ(game.State().CurrentHole, 2);
        ASSERT_EQ(game.State().SkinRunStart, 2);
        // Clears the events so each case below sees only its own message.
        effects.events.clear();
    }

    CourseFolder folder;
    FakeEffects effects;
    ScriptedRandom random;
    Game game{effects, random};
};

// Any box holding a character counts, blanks included, and the seat position does not matter.
TEST_F(NewGameSetup, CountsEveryBoxThatIsNotEmpty) {
    EXPECT_EQ(CountPlayers({"", "", "", ""}), 0);
    EXPECT_EQ(CountPlayers({"Ann", "", "Cy", ""}), 2);
    EXPECT_EQ(CountPlayers({" ", "", "", "  "}), 2);
}

// An empty computer seat is named "CPU " plus its strength, while a typed name wins. When a
// strength repeats, names are numbered from 2 in seat order, skipping names already typed. In the
// last case, "CPU Pro" and "CPU Pro 2" are typed, so seat 2's Pro becomes "CPU Pro 3" and seat 4's
// becomes "CPU Pro 4". Each case restarts the same game.
TEST_F(NewGameSetup, ComputerSeatsWithEmptyBoxesCountUnderTheirOwnNames) {
    struct Case {
        Names typed;
        std::array<Int16, kSeats> computers;
        Names seated;
        int players;
    };
    const Case cases[] = {
        {{"", "", "", ""}, {4, 0, 0, 0}, {"CPU Pro", "", "", ""}, 1},
        {{"Ann", "", "", ""}, {0, 2, 3, 4}, {"Ann", "CPU Casual", "CPU Club", "CPU Pro"}, 4},
        {{"", "Bo", "", ""}, {1, 0, 0, 0}, {"CPU Beginner", "Bo", "", ""}, 2},
        {{"Ann", "Hal", "", ""}, {0, 4, 0, 0}, {"Ann", "Hal", "", ""}, 2},   // a typed name stays
        {{"", "", "Ann", ""}, {0, 0, 0, 0}, {"", "", "Ann", ""}, 1},          // people as designed
        {{"Ann", "", "", ""}, {0, 0, 0, 3}, {"Ann", "", "", "CPU Club"}, 2},  // seats stay positional
        // One strength twice or more: told apart, also from a name typed as a computer's.
        {{"", "", "", ""}, {3, 3, 3, 3}, {"CPU Club", "CPU Club 2", "CPU Club 3", "CPU Club 4"}, 4},
        {{"", "Bo", "", ""}, {1, 0, 2, 1}, {"CPU Beginner", "Bo", "CPU Casual", "CPU Beginner 2"}, 4},
        {{"CPU Pro", "", "CPU Pro 2", ""}, {0, 4, 0, 4}, {"CPU Pro", "CPU Pro 3", "CPU Pro 2", "CPU Pro 4"}, 4},
    };
    for (const Case& c : cases) {
        NewGameEntries entries{c.typed, false, "Lakes.gpf", c.computers};
        EXPECT_EQ(SeatNames(entries), c.seated);
        EXPECT_EQ(CountPlayers(SeatNames(entries)), c.players);
        ASSERT_TRUE(StartNewGame(entries, game, effects));
        EXPECT_EQ(game.State().PlayerCount, c.players);
        for (int p = 1; p <= kSeats; ++p) {
            EXPECT_EQ(game.State().PlayerNames[p], c.seated[p - 1]);
            EXPECT_EQ(game.State().SeatComputer[p], c.computers[p - 1]);
        }
    }
    // A computer seat is a second player for skins.
    EXPECT_TRUE(CheckSkins(SeatNames({{"Ann", "", "", ""}, true, "", {0, 3, 0, 0}}), effects));
    EXPECT_TRUE(effects.Messages().empty());
}

TEST_F(NewGameSetup, SkinsNeedTwoNames) {
    struct Case {
        Names names;
        bool allowed;
    };
    // Two non-empty boxes are needed anywhere among the four, and a blank counts. A refusal
    // records exactly one information message with an empty title.
    const Case cases[] = {{{"", "", "", ""}, false},
                          {{"Ann", "", "", ""}, false},
                          {{"", "", "", "Dee"}, false},
                          {{"Ann", "Bob", "", ""}, true},
                          {{"", " ", "", "Dee"}, true}};
    for (const Case& c : cases) {
        effects.events.clear();
        EXPECT_EQ(CheckSkins(c.names, effects), c.allowed) << c.names[0] << "|" << c.names[1];
        const auto expected = c.allowed ? std::vector<RecordedEvent>{}
                                        : std::vector<RecordedEvent>{{RecordedEvent::Message,
                                                                      "You need two or more players to play Skins.",
                                                                      MessageIcon::Information, ""}};
        EXPECT_EQ(effects.Messages(), expected);
    }
}

TEST_F(NewGameSetup, RefusedStartsShowTheirMessageAndLeaveTheGameAlone) {
    // The bad files are Short with two holes and Huge with par 30000 everywhere. Noise holds 3000
    // bytes from mt19937 with a fixed seed, so they repeat run to run. Words has a text par and
    // then empty fields, and one par or yardage each is out of range in Par2, Par10, Yards0 and
    // Yards1000. Bell and Tab have control characters in the course name.
    CourseFolder::WriteRaw("Short.gpf", "\"Short\"\r\n4,300\r\n4,310\r\n");
    std::vector<int> huge(18, 30000);
    CourseFolder::Write("Huge.gpf", "Huge", huge);
    // Files that read, field by field, as numbers, but are not courses.
    std::string noise(3000, '\0');
    std::mt19937 bytes(7);
    for (char& c : noise) c = static_cast<char>(bytes() & 0xFF);
    CourseFolder::WriteRaw("Noise.gpf", noise);
    CourseFolder::WriteRaw("Words.gpf", std::string("\"Words\"\r\n") + "four,long\r\n" + std::string(17 * 7, ','));
    std::vector<int> par2 = kPar72;
    par2[6] = 2;
    CourseFolder::Write("Par2.gpf", "Par Two", par2);
    std::vector<int> par10 = kPar72;
    par10[17] = 10;
    CourseFolder::Write("Par10.gpf", "Par Ten", par10);
    CourseFolder::WriteRaw("Yards0.gpf", "\"Zero\"\r\n" + std::string("4,0\r\n") + [] {
        std::string rest;
        for (int h = 2; h <= 18; ++h) rest += "4,300\r\n";
        return rest;
    }());
    CourseFolder::WriteRaw("Yards1000.gpf", [] {
        std::string text = "\"Long\"\r\n";
        for (int h = 1; h <= 18; ++h) text += h == 9 ? "5,1000\r\n" : "4,300\r\n";
        return text;
    }());
    CourseFolder::Write("Bell.gpf", "Ring\a bell", kPar72);
    CourseFolder::Write("Tab.gpf", "Tab\tbed", kPar72);
    struct Case {
        NewGameEntries entries;
        MessageIcon icon;
        std::string title;
        std::vector<std::string> textHolds;
    };
    // Names are checked before the course: the second case has a valid course but still gets the
    // names message. Load failures are critical, titled "Teeroll", and name the file; par must lie
    // in 3 to 9 and yards in 1 to 999.
    const Case cases[] = {
        {{{"", "", "", ""}, false, ""}, MessageIcon::Information, "", {"You have entered NO players names"}},
        {{{"", "", "", ""}, true, "Pines.gpf"}, MessageIcon::Information, "", {"You have entered NO players names"}},
        {{{"Cy", "", "", ""}, false, ""}, MessageIcon::Information, "",
         {"You have not selected a course to play. Click on the name of the course from the list below."}},
        {{{"Cy", "", "", ""}, false, "Gone.gpf"}, MessageIcon::Critical, "Teeroll",
         {"Gone.gpf", "No such file or directory"}},
        {{{"Cy", "Di", "", ""}, true, "Short.gpf"}, MessageIcon::Critical, "Teeroll", {"Short.gpf", "ends before"}},
        {{{"Cy", "", "", ""}, false, "Huge.gpf"}, MessageIcon::Critical, "Teeroll",
         {"Huge.gpf", "par of hole 1 is 30000", "between 3 and 9"}},
        {{{"Cy", "", "", ""}, false, "Noise.gpf"}, MessageIcon::Critical, "Teeroll", {"Noise.gpf", "not a course"}},
        {{{"Cy", "", "", ""}, false, "Words.gpf"}, MessageIcon::Critical, "Teeroll", {"Words.gpf", "par of hole 1 is 0"}},
        {{{"Cy", "", "", ""}, false, "Par2.gpf"}, MessageIcon::Critical, "Teeroll", {"par of hole 7 is 2"}},
        {{{"Cy", "", "", ""}, false, "Par10.gpf"}, MessageIcon::Critical, "Teeroll", {"par of hole 18 is 10"}},
        {{{"Cy", "", "", ""}, false, "Yards0.gpf"}, MessageIcon::Critical, "Teeroll",
         {"yards of hole 1 are 0", "between 1 and 999"}},
        {{{"Cy", "", "", ""}, false, "Yards1000.gpf"}, MessageIcon::Critical, "Teeroll", {"yards of hole 9 are 1000"}},
        {{{"Cy", "", "", ""}, false, "Bell.gpf"}, MessageIcon::Critical, "Teeroll", {"Bell.gpf", "control characters"}},
        {{{"Cy", "", "", ""}, false, "Tab.gpf"}, MessageIcon::Critical, "Teeroll", {"control characters"}},
    };
    // Set up once after all files exist. Every case must fail with exactly one message and leave
    // the snapshot equal.
    GameInProgress();
    const GameSnapshot before = GameSnapshot::Of(game);
    for (const Case& c : cases) {
        effects.events.clear();
        EXPECT_FALSE(StartNewGame(c.entries, game, effects)) << c.entries.courseFile;
        const auto messages = effects.Messages();
        ASSERT_EQ(messages.size(), 1u) << c.entries.courseFile;
        EXPECT_EQ(messages[0].icon, c.icon);
        EXPECT_EQ(messages[0].title, c.title);
        for (const std::string& part : c.textHolds)
            EXPECT_NE(messages[0].text.find(part), std::string::npos) << messages[0].text << " lacks " << part;
        EXPECT_EQ(GameSnapshot::Of(game), before) << c.entries.courseFile;
    }
}

TEST_F(NewGameSetup, StartLoadsTheCourseAndStartsTheGame) {
    // The blank box 3 counts as a player and is kept untrimmed, giving two players. Hole 18's
    // yards are 301 + 17 = 318, and the sums 36, 36 and 72 come from kPar72.
    ASSERT_TRUE(StartNewGame({{"Ann", "", "  ", ""}, false, "Lakes.gpf"}, game, effects));
    EXPECT_TRUE(effects.Messages().empty());
    const GameState& s = game.State();
    EXPECT_EQ(s.PlayerNames[1], "Ann");
    EXPECT_EQ(s.PlayerNames[2], "");
    EXPECT_EQ(s.PlayerNames[3], "  ");  // kept as typed, not trimmed
    EXPECT_EQ(s.PlayerCount, 2);
    EXPECT_EQ(s.SkinsMode, 0);
    EXPECT_EQ(s.CourseFile, "Lakes.gpf");
    EXPECT_EQ(s.BestScoresFile, "Lakes.dat");
    EXPECT_EQ(s.CourseName, "Lakeside");
    EXPECT_EQ(s.CoursePar[3], 3);
    EXPECT_EQ(s.CourseYards[18], 318);
    EXPECT_EQ(s.CoursePar[19], 36);
    EXPECT_EQ(s.CoursePar[20], 36);
    EXPECT_EQ(s.CoursePar[21], 72);
    EXPECT_EQ(s.RollStage, 1);
    EXPECT_EQ(s.CurrentHole, 1);

    const MainDisplay& d = game.Display();
    // Display indexes are zero-based: HolePar[0] is hole 1, and [18], [19] and [20] are out, back
    // and total. Values carry a leading blank, and Distance shows hole 1's 301 yards.
    EXPECT_EQ(d.Course, "Lakeside");
    EXPECT_EQ(d.HolePar[0], " 4");
    EXPECT_EQ(d.HolePar[17], " 4");
    EXPECT_EQ(d.HolePar[18], " 36");
    EXPECT_EQ(d.HolePar[19], " 36");
    EXPECT_EQ(d.HolePar[20], " 72");
    EXPECT_EQ(d.Hacker, "Ann");
    EXPECT_EQ(d.PlayerPanels[3], "  ");
    EXPECT_EQ(d.HoleNum, " 1");
    EXPECT_EQ(d.Distance, " 301");
}

TEST_F(NewGameSetup, SecondGameShowsTheSumsOfItsOwnCourse) {
    GameInProgress();
    // This start, skins with one name, is accepted, so StartNewGame does not run the skins check
    // itself.
    ASSERT_TRUE(StartNewGame({{"Ann", "", "", ""}, true, "Pines.gpf"}, game, effects));
    EXPECT_EQ(game.Display().HolePar[18], " 35");
    EXPECT_EQ(game.Display().HolePar[19], " 37");
    EXPECT_EQ(game.Display().HolePar[20], " 72");
    EXPECT_EQ(game.Display().Course, "Pine Valley");
    // Skins chosen and a name erased afterwards: a skins game of one.
    EXPECT_EQ(game.State().SkinsMode, 1);
    EXPECT_EQ(game.State().PlayerCount, 1);
    // The hole and the skin run restart at 1, and every cell of seat 1's scorecard is back to its
    // default.
    EXPECT_EQ(game.State().CurrentHole, 1);
    EXPECT_EQ(game.State().SkinRunStart, 1);
    for (int k = 0; k < 21; ++k) EXPECT_EQ(game.Display().Golfer[1][k], ScorecardCell{}) << k;
}

}  // namespace
}  // namespace teeroll::testing
