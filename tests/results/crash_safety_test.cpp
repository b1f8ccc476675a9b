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
            // Whatever a dead update left beside the file does not stop the next one.
            Entries before = ReadBestScores(path).entries;
            ASSERT_EQ(RecordGameScores(path, {{"Cy", 75}}), "");
            Entries expected = RankBestScores([&] {
                Entries all = before;
                all.push_back({"Cy", 75});
                return all;
            }());
            EXPECT_EQ(ReadBestScores(path).entries, expected);
            for (const std::string& name : OtherFiles()) std::filesystem::remove(folder.File(name));
        }
    }
}

}  // namespace
}  // namespace teeroll
