// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/best_scores.h"
#include "tests/courses/temp_folder.h"

namespace teeroll {
namespace {

using Status = BestScoresReadResult::Status;

// Each test gets its own TempFolder, and ReadText writes the given text as LAKES.dat there and
// reads it back through ReadBestScores, so every case below is checked from its text alone.
class ReadBestScoresTest : public ::testing::Test {
protected:
    BestScoresReadResult ReadText(std::string_view text) {
        folder.Write("LAKES.dat", text);
        return ReadBestScores(folder.File("LAKES.dat"));
    }
    testing::TempFolder folder;
};

// One input that must be accepted: a label for SCOPED_TRACE, the file's text, and the entries
// expected in the order the file lists them.
struct GoodCase {
    const char* label;
    std::string text;
    std::vector<BestScoreEntry> expected;
};

// Accepted: CRLF or LF line ends, a missing end on the last line, spaces and tabs around the
// fields, and blank or all-blank lines, which are skipped. Spaces inside the quotes and a comma
// within a name stay part of the name. Scores span -32768 to 32767, with an optional plus sign and
// leading zeros, so "+5" reads as 5 and "007" as 7.
TEST_F(ReadBestScoresTest, ReadsRecordsInFileOrderAndWhatAPersonMightLeave) {
    const std::vector<BestScoreEntry> annBob = {{"Ann", 74}, {"Bob", 71}};
    const std::vector<GoodCase> cases = {
        {"as written", "\"Ann\",74\r\n\"Bob\",71\r\n", annBob},
        {"empty file", "", {}},
        {"LF line ends", "\"Ann\",74\n\"Bob\",71\n", annBob},
        {"no line end at the end", "\"Ann\",74\r\n\"Bob\",71", annBob},
        {"blanks around fields", "  \"Ann\" ,  74  \r\n\t\"Bob\"\t,71\t\r\n", annBob},
        {"blank lines", "\r\n\"Ann\",74\r\n   \r\n\n\"Bob\",71\r\n\r\n", annBob},
        {"blanks inside the quotes kept", "\" Ann \",74\r\n", {{" Ann ", 74}}},
        {"comma in a name", "\"Smith, J\",75\r\n", {{"Smith, J", 75}}},
        {"empty name", "\"\",80\r\n", {{"", 80}}},
        {"signs and extremes", "\"a\",-32768\r\n\"b\",32767\r\n\"c\",+5\r\n\"d\",007\r\n",
         {{"a", -32768}, {"b", 32767}, {"c", 5}, {"d", 7}}},
    };
    for (const GoodCase& c : cases) {
        // All cases share one test, so the trace names the case that failed.
        SCOPED_TRACE(c.label);
        BestScoresReadResult read = ReadText(c.text);
        // The reader's error text is shown only on failure, to tell why a good file was rejected.
        EXPECT_EQ(read.status, Status::Ok) << read.error;
        EXPECT_EQ(read.entries, c.expected);
    }
}

// Twenty records are the limit. Lines "P1",61 through "P20",80 all read, and adding a 21st line
// turns the whole read into TooManyRecords, with the limit named in the message.
TEST_F(ReadBestScoresTest, TwentyRecordsReadAndTwentyOneAreTooMany) {
    std::string text;
    for (int i = 1; i <= 20; ++i) text += "\"P" + std::to_string(i) + "\"," + std::to_string(60 + i) + "\r\n";
    BestScoresReadResult read = ReadText(text);
    EXPECT_EQ(read.status, Status::Ok) << read.error;
    EXPECT_EQ(read.entries.size(), 20u);

    read = ReadText(text + "\"P21\",81\r\n");
    EXPECT_EQ(read.status, Status::TooManyRecords);
    // A rejected file gives no partial list, not even its first twenty records.
    EXPECT_TRUE(read.entries.empty());
    EXPECT_NE(read.error.find("20"), std::string::npos) << read.error;
}

TEST_F(ReadBestScoresTest, LinesThatAreNoRecordMakeTheFileMalformed) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"unquoted name", "Ann,74\r\n"},
        {"unclosed quote", "\"Ann,74\r\n"},
        {"no comma", "\"Ann\" 74\r\n"},
        {"no score", "\"Ann\",\r\n"},
        {"letters as score", "\"Ann\",seventy\r\n"},
        {"digits then letters", "\"Ann\",74x\r\n"},
        {"two numbers", "\"Ann\",74 75\r\n"},
        {"a third field", "\"Ann\",74,1\r\n"},
        {"score out of range", "\"Ann\",32768\r\n"},
        {"text before the quote", "x\"Ann\",74\r\n"},
        {"CR-only line ends", "\"Ann\",74\r\"Bob\",71\r"},
    };
    for (const auto& [label, text] : cases) {
        SCOPED_TRACE(label);
        BestScoresReadResult read = ReadText("\"Zed\",70\r\n" + text);
        EXPECT_EQ(read.status, Status::Malformed);
        EXPECT_TRUE(read.entries.empty());
        EXPECT_NE(read.error.find("Line 2"), std::string::npos) << read.error;
    }
}

// A path that does not exist gives NotFound with a non-empty message. A path that exists but is a
// folder gives Unreadable instead, and its message names that path.
TEST_F(ReadBestScoresTest, MissingFileIsToldApartFromOneThatCannotBeRead) {
    BestScoresReadResult read = ReadBestScores(folder.File("never played.dat"));
    EXPECT_EQ(read.status, Status::NotFound);
    EXPECT_NE(read.error, "");

    read = ReadBestScores(folder.Path());  // a folder is no file of records
    EXPECT_EQ(read.status, Status::Unreadable);
    EXPECT_NE(read.error.find(folder.Path()), std::string::npos) << read.error;
}

}  // namespace
}  // namespace teeroll
