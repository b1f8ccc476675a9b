// SPDX-License-Identifier: GPL-3.0-or-later
// An update stopped at any step, by a failure or by the process dying, leaves either the
// old records or the new ones, never a cut or empty file.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "results/best_scores.h"
#include "tests/courses/temp_folder.h"

namespace teeroll {
namespace {

using Entries = std::vector<BestScoreEntry>;

constexpr ReplaceStep kSteps[] = {ReplaceStep::CreateTemp, ReplaceStep::WriteTemp,
                                  ReplaceStep::SyncTemp,   ReplaceStep::CloseTemp,
                                  ReplaceStep::Rename,     ReplaceStep::SyncFolder};

// Steps before the rename leave the old file in place.
bool OldFileStays(ReplaceStep step) { return step != ReplaceStep::SyncFolder; }

const Entries kGame = {{"Ann", 71}, {"Bob", 79}};

struct Start {
    const char* label;
    std::optional<std::string> file;  // none: the course's first game
};

std::vector<Start> Starts() {
    std::string ten;
    for (int score = 70; score < 80; ++score) ten += "\"P\"," + std::to_string(score) + "\r\n";
    return {{"first game", std::nullopt}, {"full file", ten}};
}

class CrashSafetyTest : public ::testing::Test {
protected:
    void Prepare(const Start& start) {
        std::filesystem::remove(path);
        if (start.file) folder.Write("LAKES.dat", *start.file);
    }
    // The file as it would be after the update went through.
    std::string Updated(const Start& start) {
        testing::TempFolder other;
        if (start.file) other.Write("LAKES.dat", *start.file);
        EXPECT_EQ(RecordGameScores(other.File("LAKES.dat"), kGame), "");
        return other.Read("LAKES.dat");
    }
    void ExpectOld(const Start& start) {
        EXPECT_EQ(std::filesystem::exists(path), start.file.has_value());
        if (start.file) {
            EXPECT_EQ(folder.Read("LAKES.dat"), *start.file);
        }
    }
    std::vector<std::string> OtherFiles() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            if (entry.path() != path) names.push_back(entry.path().filename().string());
        }
        return names;
    }

    testing::TempFolder folder;
    std::string path = folder.File("LAKES.dat");
};

TEST_F(CrashSafetyTest, FailedStepReportsAndLeavesTheOldFileAndNoLeftovers) {
    for (const Start& start : Starts()) {
        for (ReplaceStep failing : kSteps) {
            SCOPED_TRACE(std::string(start.label) + ", failing step " +
                         std::to_string(static_cast<int>(failing)));
            Prepare(start);
            std::string error = RecordGameScores(path, kGame, [&](ReplaceStep step) {
                return step == failing ? ENOSPC : 0;
            });
            if (OldFileStays(failing)) {
                EXPECT_NE(error.find(path), std::string::npos) << error;
                ExpectOld(start);
            } else {
                // The records are in place; only the folder's own flush failed.
                EXPECT_EQ(error, "");
                EXPECT_EQ(folder.Read("LAKES.dat"), Updated(start));
            }
            EXPECT_TRUE(OtherFiles().empty());
        }
    }
}

TEST_F(CrashSafetyTest, ProcessKilledAtAnyStepLeavesOldOrNewRecords) {
    for (const Start& start : Starts()) {
        for (ReplaceStep dying : kSteps) {
            SCOPED_TRACE(std::string(start.label) + ", killed before step " +
                         std::to_string(static_cast<int>(dying)));
            Prepare(start);
            pid_t child = ::fork();
            ASSERT_NE(child, -1);
            if (child == 0) {
                RecordGameScores(path, kGame, [&](ReplaceStep step) {
                    if (step == dying) ::raise(SIGKILL);
                    return 0;
                });
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

            if (OldFileStays(dying)) {
                ExpectOld(start);
            } else {
                EXPECT_EQ(folder.Read("LAKES.dat"), Updated(start));
            }
            // Whatever a dead update left beside the file does not stop the next one, which
            // clears it away.
            Entries before = ReadBestScores(path).entries;
            ASSERT_EQ(RecordGameScores(path, {{"Cy", 75}}), "");
            Entries expected = RankBestScores([&] {
                Entries all = before;
                all.push_back({"Cy", 75});
                return all;
            }());
            EXPECT_EQ(ReadBestScores(path).entries, expected);
            EXPECT_EQ(OtherFiles(), std::vector<std::string>{});
        }
    }
}

// A process of its own: ended and reaped (its pid then names no process), or left waiting
// until the test kills it, as another copy of the program in the middle of a save.
pid_t ChildProcess(bool running) {
    pid_t child = ::fork();
    if (child == 0) {
        if (running) ::pause();
        ::_exit(0);
    }
    if (child > 0 && !running) ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(CrashSafetyTest, SaveRemovesOnlyItsOwnTemporariesOfDeadSaves) {
    const pid_t dead = ChildProcess(false);
    const pid_t running = ChildProcess(true);
    ASSERT_GT(dead, 0);
    ASSERT_GT(running, 0);
    const std::string d = std::to_string(dead), r = std::to_string(running);
    const std::string self = std::to_string(::getpid());
    struct Leftover {
        std::string name;
        bool removed;
    };
    const Leftover leftovers[] = {
        {"LAKES.dat.tmp" + d + "-0", true},
        {"LAKES.dat.tmp" + d + "-99", true},
        {"LAKES.dat.tmp" + self + "-1", true},  // an earlier process that had this pid
        {"LAKES.dat.tmp" + r + "-0", false},    // a save still going on
        {"LAKES.dat.tmp" + d + "-100", false},  // more attempts than the writer makes
        {"LAKES.dat.tmp" + d + "-01", false},
        {"LAKES.dat.tmp0" + d + "-1", false},
        {"LAKES.dat.tmp" + d + "-", false},
        {"LAKES.dat.tmp-" + d + "-1", false},
        {"LAKES.dat.tmp" + d + "-1.bak", false},
        {"LAKES.dat.tmp" + d + "-+1", false},
        {"LAKES.dat.tmp" + d, false},
        {"LAKES.dat.tmp", false},
        {"LAKES.dat.tmp0-0", false},
        {"LAKES.dat.tmp99999999999999999999-0", false},
        {"lakes.dat.tmp" + d + "-0", false},    // another file's
        {"LAKES.gpf.tmp" + d + "-0", false},
        {"XLAKES.dat.tmp" + d + "-0", false},
        {"LAKES.dat.part", false},
    };
    for (const Leftover& leftover : leftovers) folder.Write(leftover.name, "half a file");
    // Only files: a folder of that name was not made by a save.
    const std::string folderName = "LAKES.dat.tmp" + d + "-2";
    std::filesystem::create_directory(folder.File(folderName));

    ASSERT_EQ(RecordGameScores(path, kGame), "");
    for (const Leftover& leftover : leftovers) {
        EXPECT_EQ(std::filesystem::exists(folder.File(leftover.name)), !leftover.removed) << leftover.name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.File(folderName)));
    EXPECT_EQ(ReadBestScores(path).entries, RankBestScores(kGame));

    // Once that save's process has died, its file goes with the next save.
    ::kill(running, SIGKILL);
    ::waitpid(running, nullptr, 0);
    ASSERT_EQ(RecordGameScores(path, {{"Cy", 75}}), "");
    EXPECT_FALSE(std::filesystem::exists(folder.File("LAKES.dat.tmp" + r + "-0")));
}

}  // namespace
}  // namespace teeroll
