// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "engine/local_text.h"
#include "files/file_bytes.h"
#include "results/best_scores.h"

namespace teeroll {
namespace {

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Two copies of the program finishing games on one course at once must not both read the
// old file and each write back only their own game. The lock is on the folder the file
// lives in: the file itself is replaced by a rename, so a lock on it would lock the old
// copy, and a lock file would be left beside the player's courses. The kernel drops the
// lock when its holder dies, so it never goes stale; waiting for it has a time limit.
class FolderLock {
public:
    explicit FolderLock(const std::string& path) {
        fd_ = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) return;  // the save itself then reports what is wrong with the folder
        const auto deadline = std::chrono::steady_clock::now() + kBestScoresLockWait;
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                break;  // a file system without locks: save as before
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                timedOut_ = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool TimedOut() const { return timedOut_; }

private:
    int fd_ = -1;
    bool timedOut_ = false;
};

std::string SaveFailure() {
    //: %1 is a file's path; the system's reason follows after a colon
    return Translate("BestScoresFile", "Cannot save the best scores in \"%1\"");
}

}  // namespace

std::string RecordGameScores(const std::string& path, const std::vector<BestScoreEntry>& entries) {
    return RecordGameScores(path, entries, {});
}

std::string RecordGameScores(const std::string& path, const std::vector<BestScoreEntry>& entries,
                             const ReplaceStepHook& hook) {
    FolderLock lock(path);
    if (lock.TimedOut()) {
        //: %1 is a file's path
        return FillIn(Translate("BestScoresFile", "Cannot save the best scores in \"%1\": another copy of Teeroll kept them busy for too long. The scores of this game were not saved."), {path});
    }
    BestScoresReadResult old = ReadBestScores(path);
    using Status = BestScoresReadResult::Status;
    if (old.status != Status::Ok && old.status != Status::NotFound) {
        // Rewriting what could not be read would lose the records in it.
        //: %1 is why the best scores file could not be read, a whole sentence
        return FillIn(Translate("BestScoresFile", "%1 The scores of this game were not saved."), {old.error});
    }
    // The replacement goes through the folder, so a read-only file needs its own check.
    if (old.status == Status::Ok && ::access(path.c_str(), W_OK) != 0) {
        return FileErrorText(SaveFailure(), path, errno);
    }

    // Old records and the game's in one pass: the same file as appending and then
    // rewriting, without ever leaving the appended file on disk.
    std::vector<BestScoreEntry> records = std::move(old.entries);
    for (const BestScoreEntry& entry : entries) {
        records.push_back({StorableName(entry.Name), entry.Score});
    }
    std::string text = FormatBestScores(RankBestScores(std::move(records)));
    if (int error = ReplaceFileContents(path, text, hook); error != 0) {
        return FileErrorText(SaveFailure(), path, error);
    }
    return "";
}

}  // namespace teeroll
