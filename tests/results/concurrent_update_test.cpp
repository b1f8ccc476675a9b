// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the program finishing games on one course at the same moment: both games'
// records are kept, whichever way their updates overlap.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "results/best_scores.h"
#include "tests/courses/temp_folder.h"

namespace teeroll {
namespace {

using Entries = std::vector<BestScoreEntry>;

// Waits for `pid` for at most `limit`; true when it ended.
bool EndsWithin(pid_t pid, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST(ConcurrentUpdate, SecondCopyWaitsForTheFirstAndBothGamesAreKept) {
    // The first copy stops at each step of its save in turn, with its records read and
    // not yet written, while the second copy saves its own game.
    const ReplaceStep pauses[] = {ReplaceStep::CreateTemp, ReplaceStep::WriteTemp, ReplaceStep::Rename};
    for (ReplaceStep pause : pauses) {
        SCOPED_TRACE(static_cast<int>(pause));
        testing::TempFolder folder;
        folder.Write("LAKES.dat", "\"Old\",80\r\n");
        const std::string path = folder.File("LAKES.dat");
        int paused[2], resume[2];
        ASSERT_EQ(::pipe(paused), 0);
        ASSERT_EQ(::pipe(resume), 0);

        pid_t first = ::fork();
        ASSERT_NE(first, -1);
        if (first == 0) {
            std::string error = RecordGameScores(path, {{"Ann", 71}, {"Bob", 79}}, [&](ReplaceStep step) {
                if (step == pause) {
                    char c = 1;
                    (void)!::write(paused[1], &c, 1);
                    (void)!::read(resume[0], &c, 1);
                }
                return 0;
            });
            ::_exit(error.empty() ? 0 : 1);
        }
        char c = 0;
        ASSERT_EQ(::read(paused[0], &c, 1), 1);

        pid_t second = ::fork();
        ASSERT_NE(second, -1);
        if (second == 0) ::_exit(RecordGameScores(path, {{"Cy", 75}}).empty() ? 0 : 1);

        // Left alone, an unguarded second save would be done well within this time.
        EXPECT_FALSE(EndsWithin(second, std::chrono::milliseconds(500)))
            << "the second save went through while the first held the file";
        ASSERT_EQ(::write(resume[1], &c, 1), 1);
        int status = 0;
        ASSERT_EQ(::waitpid(first, &status, 0), first);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ::waitpid(second, &status, 0);  // reaped already when the test failed above
        for (int fd : {paused[0], paused[1], resume[0], resume[1]}) ::close(fd);

        const Entries expected = {{"Ann", 71}, {"Cy", 75}, {"Bob", 79}, {"Old", 80}};
        EXPECT_EQ(ReadBestScores(path).entries, expected);
    }
}

TEST(ConcurrentUpdate, ManyCopiesAtOnceKeepEveryRecord) {
    testing::TempFolder folder;
    const std::string path = folder.File("LAKES.dat");
    constexpr int kCopies = 8;
    std::vector<pid_t> copies;
    for (int i = 0; i < kCopies; ++i) {
        pid_t pid = ::fork();
        ASSERT_NE(pid, -1);
        if (pid == 0) {
            const Int16 score = static_cast<Int16>(70 + i);
            ::_exit(RecordGameScores(path, {{"P" + std::to_string(i), score}}).empty() ? 0 : 1);
        }
        copies.push_back(pid);
    }
    for (pid_t pid : copies) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(ReadBestScores(path).entries.size(), static_cast<std::size_t>(kCopies));
}

}  // namespace
}  // namespace teeroll
