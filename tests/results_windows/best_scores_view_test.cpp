// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/windows/best_scores_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/courses/temp_folder.h"

namespace teeroll::testing {
namespace {

// Builds count CRLF records "P1",firstScore, "P2",firstScore+1 and so on. With the defaults and
// count 3, the scores are 70, 71 and 72.
std::string Records(int count, int firstScore = 70) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "\"P" + std::to_string(i + 1) + "\"," + std::to_string(firstScore + i) + "\r\n";
    return text;
}

// Show writes LAKES.dat and points the course at LAKES.GPF in the same folder. PrepareBestScores
// derives the .dat name from the course file and builds the view from it.
class BestScoresViewTest : public ::testing::Test {
protected:
    TempFolder folder;
    GameState state;

    BestScoresView Show(const std::string& fileText) {
        folder.Write("LAKES.dat", fileText);
        state.CourseFile = folder.File("LAKES.GPF");
        return PrepareBestScores(state);
    }
};

// With 0, 3, 10, 11 or 20 records, the first ten fill rows in file order, and the rows past the
// count stay empty. The heading is the course path without its extension. Non-negative scores get
// a leading space, so 70 shows as " 70".
TEST_F(BestScoresViewTest, ShowsTheFirstTenRecordsInFileOrder) {
    for (int count : {0, 3, 10, 11, 20}) {
        SCOPED_TRACE(count);
        const BestScoresView view = Show(Records(count));
        ASSERT_TRUE(view.ShowWindow) << view.Message;
        EXPECT_EQ(view.Heading, folder.File("LAKES"));
        for (int row = 0; row < kBestScoreRows; ++row) {
            const BestScoresRow expected =
                row < count ? BestScoresRow{"P" + std::to_string(row + 1), " " + std::to_string(70 + row)}
                            : BestScoresRow{};
            EXPECT_EQ(view.Rows[static_cast<std::size_t>(row)], expected) << "row " << row + 1;
        }
    }
}

// The leading space holds the place of a minus sign, so 0 shows as " 0" and -3 as "-3". An empty
// name is shown as an empty cell.
TEST_F(BestScoresViewTest, EmptyNamesAndZeroOrNegativeScores) {
    const BestScoresView view = Show("\"\",0\r\n\"Al\",-3\r\n\"Bo\",0\r\n");
    ASSERT_TRUE(view.ShowWindow);
    EXPECT_EQ(view.Rows[0], (BestScoresRow{"", " 0"}));
    EXPECT_EQ(view.Rows[1], (BestScoresRow{"Al", "-3"}));
    EXPECT_EQ(view.Rows[2], (BestScoresRow{"Bo", " 0"}));
}

// With no course file set, the view asks for a game to be started. With a course but no scores
// file, it gives the not-found message. Both use the Information icon, and in the second case
// state.BestScoresFile is still set to the derived .dat path.
TEST_F(BestScoresViewTest, NoCourseAndNoFileGiveTheirMessages) {
    const BestScoresView noCourse = PrepareBestScores(state);
    EXPECT_FALSE(noCourse.ShowWindow);
    EXPECT_EQ(noCourse.Message, "You must first start a game.");
    EXPECT_EQ(noCourse.Icon, MessageIcon::Information);

    state.CourseFile = folder.File("Heron Creek.gpf");
    const BestScoresView noFile = PrepareBestScores(state);
    EXPECT_FALSE(noFile.ShowWindow);
    EXPECT_EQ(noFile.Message,
              "File was not found. You have not played a complete game. No best scores have been recorded.");
    EXPECT_EQ(noFile.Icon, MessageIcon::Information);
    EXPECT_EQ(state.BestScoresFile, folder.File("Heron Creek.dat"));
}

// A bad line or 21 records give the Exclamation icon and a message that starts with a fixed
// sentence and a blank line, then names the file.
TEST_F(BestScoresViewTest, AFileThatDoesNotReadIsReportedWithItsReason) {
    struct Case {
        const char* label;
        std::string text;
    };
    for (const Case& c : {Case{"not a record", "\"Ann\",74\r\nrubbish\r\n"}, Case{"21 records", Records(21)}}) {
        const BestScoresView view = Show(c.text);
        EXPECT_FALSE(view.ShowWindow) << c.label;
        EXPECT_EQ(view.Icon, MessageIcon::Exclamation) << c.label;
        EXPECT_EQ(view.Message.rfind("The best scores file could not be read.\r\n\r\n", 0), 0u) << view.Message;
        EXPECT_NE(view.Message.find("LAKES.dat"), std::string::npos) << view.Message;
    }
    // A folder where the file should be cannot be read either.
    std::filesystem::create_directory(folder.File("Quarry.dat"));
    state.CourseFile = folder.File("Quarry.gpf");
    const BestScoresView view = PrepareBestScores(state);
    EXPECT_FALSE(view.ShowWindow);
    EXPECT_NE(view.Message.find("could not be read"), std::string::npos) << view.Message;
}

// Only the last path part is cut, at its first dot. "Pine Lake No.dat" gives "Pine Lake No",
// "/golf.v2/LAKES.dat" keeps the dot in its folder name, and a name with no dot is returned whole.
TEST(BestScoresHeading, CutsTheFileNameAtItsFirstDot) {
    EXPECT_EQ(BestScoresHeading("LAKES.dat"), "LAKES");
    EXPECT_EQ(BestScoresHeading("Pine Lake No.dat"), "Pine Lake No");
    EXPECT_EQ(BestScoresHeading("/golf.v2/LAKES.dat"), "/golf.v2/LAKES");
    EXPECT_EQ(BestScoresHeading("NoDot"), "NoDot");
}

}  // namespace
}  // namespace teeroll::testing
