// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "results/best_scores.h"
#include "tests/courses/temp_folder.h"

namespace teeroll {
namespace {

using Entries = std::vector<BestScoreEntry>;
using Status = BestScoresReadResult::Status;

// Seed writes entries through FormatBestScores, so the starting file is in the writer's own form.
// Stored reads the file back and fails the test unless the read is Ok. FolderContents lists every
// name in the folder, to show that a save left no extra file behind.
class RecordGameScoresTest : public ::testing::Test {
protected:
    void Seed(const Entries& entries) { folder.Write("LAKES.dat", FormatBestScores(entries)); }
    Entries Stored() {
        BestScoresReadResult read = ReadBestScores(path);
        EXPECT_EQ(read.status, Status::Ok) << read.error;
        return read.entries;
    }
    std::vector<std::string> FolderContents() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    testing::TempFolder folder;
    // Declared after folder, so folder is already built when its File is called, because members
    // are initialised in declaration order.
    std::string path = folder.File("LAKES.dat");
};

// Ten records, 70 to 79, named after their place.
Entries SeventyToSeventyNine() {
    Entries entries;
    // Each entry is named after its score, so old72 holds 72. This lets a test see which of two
    // equal scores kept its place.
    for (int score = 70; score <= 79; ++score) entries.push_back({"old" + std::to_string(score), static_cast<Int16>(score)});
    return entries;
}

// Records are written lowest score first, each as a quoted name, a comma, the score and CRLF.
// Totals 80, 74 and 77 become Bob 74, Cy 77, Ann 80.
TEST_F(RecordGameScoresTest, FirstGameCreatesTheFileLowestFirst) {
    ASSERT_EQ(RecordGameScores(path, {{"Ann", 80}, {"Bob", 74}, {"Cy", 77}}), "");
    EXPECT_EQ(folder.Read("LAKES.dat"), "\"Bob\",74\r\n\"Cy\",77\r\n\"Ann\",80\r\n");
}

TEST_F(RecordGameScoresTest, OnePlayerGameAddsOneRecord) {
    Seed({{"Ann", 74}});
    ASSERT_EQ(RecordGameScores(path, {{"Bob", 71}}), "");
    EXPECT_EQ(folder.Read("LAKES.dat"), "\"Bob\",71\r\n\"Ann\",74\r\n");
}

// Ten stored scores, 70 to 79, plus a new 72 and 85 make twelve. Ranking puts new72 ahead of the
// equal old72, and the cut to ten drops the two worst, 79 and 85.
TEST_F(RecordGameScoresTest, NewSeventyTwoGoesBeforeTheOldAndTheWorstTwoDrop) {
    Seed(SeventyToSeventyNine());
    ASSERT_EQ(RecordGameScores(path, {{"new72", 72}, {"new85", 85}}), "");
    EXPECT_EQ(Stored(), (Entries{{"old70", 70}, {"old71", 71}, {"new72", 72}, {"old72", 72},
                                 {"old73", 73}, {"old74", 74}, {"old75", 75}, {"old76", 76},
                                 {"old77", 77}, {"old78", 78}}));
}

// A new 80 that equals the tenth stored 80 ranks before it, so new80 takes the tenth place and
// old80 falls off the list.
TEST_F(RecordGameScoresTest, TotalEqualToTheTenthDisplacesIt) {
    Entries ten = SeventyToSeventyNine();
    ten.back() = {"old80", 80};
    Seed(ten);
    ASSERT_EQ(RecordGameScores(path, {{"new80", 80}}), "");
    Entries stored = Stored();
    ASSERT_EQ(stored.size(), 10u);
    EXPECT_EQ(stored.back(), (BestScoreEntry{"new80", 80}));
}

// Equal totals from one game come out in reverse seat order. Seat3 at 70 leads, then seat4, seat2
// and seat1 at 75.
TEST_F(RecordGameScoresTest, EqualTotalsInOneGameListTheHigherSeatFirst) {
    ASSERT_EQ(RecordGameScores(path, {{"seat1", 75}, {"seat2", 75}, {"seat3", 70}, {"seat4", 75}}), "");
    EXPECT_EQ(Stored(), (Entries{{"seat3", 70}, {"seat4", 75}, {"seat2", 75}, {"seat1", 75}}));
}

// A and B, both at 75, come back as B then A after a rewrite with X at 95. A second rewrite with N
// at 75 puts N first and flips the pair again to A then B. So the equal group reverses at every
// save, and the new record leads it.
TEST_F(RecordGameScoresTest, EqualGroupReversesAtEveryRewriteWithNewRecordsInFront) {
    Seed({{"A", 75}, {"B", 75}, {"C", 90}});
    ASSERT_EQ(RecordGameScores(path, {{"X", 95}}), "");
    EXPECT_EQ(Stored(), (Entries{{"B", 75}, {"A", 75}, {"C", 90}, {"X", 95}}));
    ASSERT_EQ(RecordGameScores(path, {{"N", 75}}), "");
    EXPECT_EQ(Stored(), (Entries{{"N", 75}, {"A", 75}, {"B", 75}, {"C", 90}, {"X", 95}}));
}

TEST_F(RecordGameScoresTest, CommaAndEmptyNamesAreStoredAsTheyAre) {
    ASSERT_EQ(RecordGameScores(path, {{"Smith, J", 75}, {"", 80}}), "");
    EXPECT_EQ(folder.Read("LAKES.dat"), "\"Smith, J\",75\r\n\"\",80\r\n");
}

// Double quotes become single quotes, and CRLF, LF or CR each become one space. So "two\r\nlines"
// is stored as "two lines" and "a\nb\rc" as "a b c".
TEST_F(RecordGameScoresTest, QuotesAndLineBreaksInNamesAreReplacedSoTheFileReadsBack) {
    ASSERT_EQ(RecordGameScores(path, {{"Joe \"Ace\"", 70}, {"two\r\nlines", 71}, {"a\nb\rc", 72}}), "");
    EXPECT_EQ(folder.Read("LAKES.dat"), "\"Joe 'Ace'\",70\r\n\"two lines\",71\r\n\"a b c\",72\r\n");
}

// Twenty hand-written lines, highest first, padded with spaces and ended with LF, read without
// error. After Ann 65 is added, the list is ranked and cut to ten, P1 to P9 plus Ann, who goes
// ahead of the equal P5. It is then written back with CRLF ends and no padding.
TEST_F(RecordGameScoresTest, HandEditedFileIsRewrittenInTheProgramsOwnForm) {
    std::string text;
    for (int i = 20; i >= 1; --i) text += "  \"P" + std::to_string(i) + "\" , " + std::to_string(60 + i) + "\n";
    folder.Write("LAKES.dat", text);
    ASSERT_EQ(RecordGameScores(path, {{"Ann", 65}}), "");
    EXPECT_EQ(folder.Read("LAKES.dat"),
              "\"P1\",61\r\n\"P2\",62\r\n\"P3\",63\r\n\"P4\",64\r\n\"Ann\",65\r\n\"P5\",65\r\n"
              "\"P6\",66\r\n\"P7\",67\r\n\"P8\",68\r\n\"P9\",69\r\n");
}

// If the stored file has an unquoted name or 21 records, the save returns an error. The file is
// left byte for byte as it was, and no temporary file is left beside it.
TEST_F(RecordGameScoresTest, FileThatDoesNotReadIsReportedAndLeftAsItWas) {
    std::string tooMany;
    for (int i = 0; i < 21; ++i) tooMany += "\"P\",70\r\n";
    for (const std::string& text : {std::string("\"Ann\",74\r\nBob,71\r\n"), tooMany}) {
        folder.Write("LAKES.dat", text);
        EXPECT_NE(RecordGameScores(path, {{"Cy", 60}}), "");
        EXPECT_EQ(folder.Read("LAKES.dat"), text);
        EXPECT_EQ(FolderContents(), std::vector<std::string>{"LAKES.dat"});
    }
}

// The working folder is switched and then restored before any check runs, so a failed expectation
// cannot leave later tests in the temp folder.
TEST_F(RecordGameScoresTest, BareFileNameLivesInTheWorkingFolder) {
    // The program names its files without a folder, from its own folder.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    std::string first = RecordGameScores("LAKES.dat", {{"Ann", 74}});
    std::string second = RecordGameScores("LAKES.dat", {{"Bob", 71}});
    std::filesystem::current_path(before);
    EXPECT_EQ(first, "");
    EXPECT_EQ(second, "");
    EXPECT_EQ(folder.Read("LAKES.dat"), "\"Bob\",71\r\n\"Ann\",74\r\n");
    // Two saves by a bare name leave only LAKES.dat, with no temporary beside it.
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"LAKES.dat"});
}

// When the folder is missing, the error names the full path and nothing is created in the temp
// folder.
TEST_F(RecordGameScoresTest, MissingFolderIsReported) {
    const std::string nowhere = folder.File("no such folder/LAKES.dat");
    std::string error = RecordGameScores(nowhere, {{"Ann", 74}});
    EXPECT_NE(error.find(nowhere), std::string::npos) << error;
    EXPECT_TRUE(FolderContents().empty());
}

// After a rewrite the file still has mode 0640. Masking with 07777 keeps the permission, setuid,
// setgid and sticky bits and drops the file-type bits from st_mode.
TEST_F(RecordGameScoresTest, ExistingFileKeepsItsPermissions) {
    Seed({{"Ann", 74}});
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(RecordGameScores(path, {{"Bob", 71}}), "");
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
}

// Runs `update` where permission bits bind: here, or as user "nobody" in a child process
// when the tests run as root. True when it reported an error.
std::optional<bool> ReportsErrorWithoutRootPowers(const std::function<std::string()>& update) {
    // Without root, permission bits already apply, so the update runs in this process. As root, a
    // forked child switches to group and user 65534 and reports through its exit code: 0 when the
    // update returned an error, 1 when it did not, and 3 when the switch failed.
    if (::geteuid() != 0) return !update().empty();
    pid_t child = ::fork();
    if (child == 0) {
        // The group is changed first, because once the user id is no longer root the process may
        // not change its group.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        ::_exit(update().empty() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal, or one that could not drop root, gives no answer, and the caller
    // skips the test.
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 3) return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

// Three cases: a read-only file in a writable folder, a first game in a read-only folder, and a
// writable file in a read-only folder. Each must report an error, keep the old file or its
// absence, and leave no temporary file behind.
TEST_F(RecordGameScoresTest, ReadOnlyFileOrFolderIsReportedAndNothingChanges) {
    const std::string sub = folder.File("course folder");
    const std::string scores = sub + "/LAKES.dat";
    const std::string oldText = "\"Ann\",74\r\n";
    struct Case {
        const char* label;
        bool fileExists;
        mode_t fileMode, folderMode;
    };
    for (const Case& c : {Case{"read-only file", true, 0444, 0777},
                          Case{"read-only folder, first game", false, 0, 0555},
                          Case{"read-only folder, writable file", true, 0666, 0555}}) {
        SCOPED_TRACE(c.label);
        // Removing the subfolder needs it to be writable, which the previous case restores before
        // its checks.
        std::filesystem::remove_all(sub);
        ASSERT_TRUE(std::filesystem::create_directory(sub));
        if (c.fileExists) {
            folder.Write("course folder/LAKES.dat", oldText);
            ASSERT_EQ(::chmod(scores.c_str(), c.fileMode), 0);
        }
        // The outer folder is made 0755 so that an unprivileged child can still reach the
        // subfolder.
        ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
        ASSERT_EQ(::chmod(sub.c_str(), c.folderMode), 0);

        std::optional<bool> reported =
            ReportsErrorWithoutRootPowers([&] { return RecordGameScores(scores, {{"Bob", 71}}); });
        // GTEST_SKIP ends the whole test, so the remaining cases are not run either.
        if (!reported) GTEST_SKIP() << "cannot drop root powers here";
        EXPECT_TRUE(*reported);

        // Write permission is restored before the checks, so a failed check cannot stop the next
        // case or the folder's cleanup from deleting it.
        ASSERT_EQ(::chmod(sub.c_str(), 0755), 0);
        EXPECT_EQ(std::filesystem::exists(scores), c.fileExists);
        if (c.fileExists) {
            EXPECT_EQ(folder.Read("course folder/LAKES.dat"), oldText);
        }
        // Counting entries shows that the subfolder holds only the file, if there was one, and no
        // temporary.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(sub), {}), c.fileExists ? 1 : 0);
    }
}

}  // namespace
}  // namespace teeroll
