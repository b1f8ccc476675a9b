// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/end_of_game_results.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "courses/course_file.h"
#include "tests/courses/temp_folder.h"
#include "tests/engine/game_fixture.h"

namespace teeroll::testing {
namespace {

// Every seat's hole score as par + offset(seat, hole); skins are decided by the engine.
using Offsets = std::function<int(int seat, int hole)>;

// Fixture that captures the End of Game results: the engine calls the onEndOfGame hook as the last
// turn ends, and the hook stores what ConcludeGame works out from the state and the display.
class EndOfGameTest : public GameFixture {
protected:
    std::optional<EndOfGameResults> results;

    EndOfGameTest() {
        fx.onEndOfGame = [this] { results = ConcludeGame(s, game.Display()); };
    }

    // Plays a whole game; the End of Game step runs as the last turn ends.
    void PlayGame(const Offsets& offset) {
        // Cleared first so that the assertion below only passes if this game's own last turn
        // produced results.
        results.reset();
        const int players = s.PlayerCount;
        // Each seat plays hole category (hole + seat - 2) % 18 + 1, so every seat claims all 18
        // categories once, each from a different start; for example, seat 2 on hole 18 plays (18 +
        // 2 - 2) % 18 + 1 = 1.
        for (int hole = 1; hole <= 18; ++hole)
            for (int seat = 1; seat <= players; ++seat)
                PlayTurn((hole + seat - 2) % 18 + 1, offset(seat, hole));
        ASSERT_TRUE(results.has_value()) << "the game did not end";
    }
    // A game in which seat p plays `bogeys[p - 1]` bogeys and pars elsewhere.
    void PlayBogeys(std::vector<int> bogeys) {
        // Offset 1 (a bogey) on holes 1 through bogeys[seat - 1], then 0 (par); {3} gives bogeys
        // on holes 1 to 3.
        PlayGame([bogeys](int seat, int hole) { return hole <= bogeys[seat - 1] ? 1 : 0; });
    }
    // Collects one field for seats 1 to kSeats, including seats not in play, whose cells come back
    // empty.
    std::vector<std::string> Column(std::string EndOfGameRow::*field) const {
        std::vector<std::string> out;
        for (int p = 1; p <= kSeats; ++p) out.push_back(results->Rows[p].*field);
        return out;
    }
};

TEST_F(EndOfGameTest, OnePlayerShowsTotalsOnlyAndRecordsOneEntry) {
    Begin(1, false);
    // Every die is given a picture other than blank, so the later check shows that the End of Game
    // step blanked them all.
    game.Display().DiePictures.Fill(13);
    PlayBogeys({3});
    const EndOfGameRow& row = results->Rows[1];
    EXPECT_EQ(row.Name, "Ann");
    // Bogeys on holes 1 to 3 fall in the front nine: par 36 + 3 = 39, and 39 + 36 = 75.
    EXPECT_EQ(row.Front, " 39");
    EXPECT_EQ(row.Back, " 36");
    EXPECT_EQ(row.Total, " 75");
    // With a single player, the skins and games cells stay empty, no one is named winner, and no
    // win is counted.
    EXPECT_EQ(row.Skins, "");
    EXPECT_EQ(row.Games, "");
    EXPECT_EQ(results->Winner, 0);
    EXPECT_EQ(s.GamesWon[1], 0);
    // One best-score entry per player in play, holding the name and the total.
    EXPECT_EQ(results->Entries, (std::vector<BestScoreEntry>{{"Ann", 75}}));
    for (int die = 1; die <= kDice; ++die) EXPECT_EQ(d.DiePictures[die], kBlankPicture) << die;
    // Rows of empty seats show nothing at all.
    EXPECT_EQ(results->Rows[2], EndOfGameRow{});
}

TEST_F(EndOfGameTest, TiedLowestTotalsHaveNoWinner) {
    Begin(3, false);
    // Totals are 72 + 3 = 75 for Ann and Bob and 72 + 8 = 80 for Cy; the tie for lowest means no
    // winner and no games cells. Every player is still entered, in seat order.
    PlayBogeys({3, 3, 8});
    EXPECT_EQ(Column(&EndOfGameRow::Total), (std::vector<std::string>{" 75", " 75", " 80", ""}));
    EXPECT_EQ(results->Winner, 0);
    EXPECT_EQ(Column(&EndOfGameRow::Games), (std::vector<std::string>(4, "")));
    EXPECT_EQ(s.GamesWon, (OneBased<Int16, kSeats>{}));
    EXPECT_EQ(results->Entries, (std::vector<BestScoreEntry>{{"Ann", 75}, {"Bob", 75}, {"Cy", 80}}));
}

TEST_F(EndOfGameTest, TwoPlayersTiedRecordBothTotals) {
    Begin(2, false);
    PlayBogeys({8, 8});
    EXPECT_EQ(results->Winner, 0);
    EXPECT_EQ(Column(&EndOfGameRow::Games), (std::vector<std::string>(4, "")));
    EXPECT_EQ(results->Entries, (std::vector<BestScoreEntry>{{"Ann", 80}, {"Bob", 80}}));
}

TEST_F(EndOfGameTest, FourPlayersTheLowestWinsAndEveryGamesCellFills) {
    Begin(4, false);
    // Totals are 80, 81, 82 and 79; seat 4 is lowest and wins. With a winner, every seat in play
    // shows a games count.
    PlayBogeys({8, 9, 10, 7});
    EXPECT_EQ(Column(&EndOfGameRow::Total), (std::vector<std::string>{" 80", " 81", " 82", " 79"}));
    EXPECT_EQ(results->Winner, 4);
    EXPECT_EQ(Column(&EndOfGameRow::Games), (std::vector<std::string>{" 0", " 0", " 0", " 1"}));
    // Stroke play still shows every player's skins, all none.
    EXPECT_EQ(Column(&EndOfGameRow::Skins), (std::vector<std::string>(4, " 0")));
}

TEST_F(EndOfGameTest, WinsCountBySeatAcrossGamesOfOneRun) {
    Begin(2, false);
    // The totals are 74 against 77, so seat 1 wins.
    PlayBogeys({2, 5});
    EXPECT_EQ(Column(&EndOfGameRow::Games), (std::vector<std::string>{" 1", " 0", "", ""}));

    // The End of Game window's New Game: same course, other people in the same seats.
    s.PlayerNames[1] = "Eve";
    s.PlayerNames[2] = "Fay";
    // Starting a new game keeps GamesWon, which is counted by seat. The 73 against 78 game then
    // brings seat 1's count to 2, even though the name in that seat changed.
    game.StartGame();
    PlayBogeys({1, 6});
    EXPECT_EQ(results->Rows[1].Name, "Eve");
    EXPECT_EQ(Column(&EndOfGameRow::Games), (std::vector<std::string>{" 2", " 0", "", ""}));
    EXPECT_EQ(s.GamesWon[1], 2);
}

TEST_F(EndOfGameTest, CarriedSkinsCountEveryHoleIncludingTheLast) {
    Begin(2, true);
    // Holes 1-4 tie and seat 1 takes hole 5; holes 6-17 tie and seat 2 takes hole 18.
    PlayGame([](int seat, int hole) {
        // Seat 1 wins hole 5 and takes the skins of holes 1 to 5, which is 5. Seat 2 wins hole 18
        // and takes the skins of holes 6 to 18, which is 13. Both totals come to 71.
        if (hole == 5 && seat == 1) return -1;
        if (hole == 18 && seat == 2) return -1;
        return 0;
    });
    EXPECT_EQ(s.SkinsWon[1], 5);
    EXPECT_EQ(s.SkinsWon[2], 13);
    EXPECT_EQ(Column(&EndOfGameRow::Skins), (std::vector<std::string>{" 5", " 13", "", ""}));
    EXPECT_EQ(results->Winner, 0);  // 71 each
}

TEST_F(EndOfGameTest, SkinWonOnlyOnHoleEighteenCounts) {
    Begin(3, true);
    // The skins of all 18 tied holes carry to hole 18, where seat 3 takes them. Its total of 71
    // beats 72, so it also wins the game.
    PlayGame([](int seat, int hole) { return hole == 18 && seat == 3 ? -1 : 0; });
    EXPECT_EQ(Column(&EndOfGameRow::Skins), (std::vector<std::string>{" 0", " 0", " 18", ""}));
    EXPECT_EQ(results->Winner, 3);
    EXPECT_EQ(Column(&EndOfGameRow::Games), (std::vector<std::string>{" 0", " 0", " 1", ""}));
}

class RecordFinishedGameTest : public ::testing::Test {
protected:
    TempFolder folder;
    GameState state;
    // The entries are out of score order, so the written file shows the sorting.
    const std::vector<BestScoreEntry> entries{{"Ann", 75}, {"Bob", 72}};
};

TEST_F(RecordFinishedGameTest, RecordsIntoTheCoursesBestScoresFile) {
    state.CourseFile = folder.File("Pine Lake No. 2.gpf");
    // The stale value must be replaced by a name derived from the course file.
    state.BestScoresFile = "stale.dat";
    EXPECT_EQ(RecordFinishedGame(state, entries), "");
    // "Pine Lake No. 2.gpf" becomes "Pine Lake No.dat": the name is cut at its first dot.
    EXPECT_EQ(state.BestScoresFile, folder.File("Pine Lake No.dat"));
    // Entries are written lowest score first, each as a quoted name and a score, with CRLF line
    // ends.
    EXPECT_EQ(folder.Read("Pine Lake No.dat"), "\"Bob\",72\r\n\"Ann\",75\r\n");
}

TEST_F(RecordFinishedGameTest, AFileThatCannotBeWrittenIsReportedWithTheReason) {
    // Tests may run as root, whom permissions do not stop: use places no one can write.
    std::filesystem::create_directory(folder.File("Taken.dat"));
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"missing folder", folder.File("no such folder/Lakes.gpf")},
        {"a folder in place of the file", folder.File("Taken.gpf")},
    };
    for (const auto& [label, course] : cases) {
        state.CourseFile = course;
        const std::string message = RecordFinishedGame(state, entries);
        EXPECT_NE(message.find("could not be recorded"), std::string::npos) << label << ": " << message;
        // The message names the derived best-scores path, which is set even when the write fails.
        EXPECT_NE(message.find(state.BestScoresFile), std::string::npos) << label << ": " << message;
    }
}

TEST_F(RecordFinishedGameTest, NoCourseFileIsReportedAndWritesNothing) {
    // A GameState with no course file gives a non-empty message and leaves BestScoresFile empty.
    EXPECT_NE(RecordFinishedGame(state, entries), "");
    EXPECT_EQ(state.BestScoresFile, "");
}

}  // namespace
}  // namespace teeroll::testing
