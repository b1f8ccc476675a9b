#include <unistd.h>

#include <cerrno>

#include "files/file_bytes.h"
#include "results/best_scores.h"

namespace teeroll {

std::string RecordGameScores(const std::string& path, const std::vector<BestScoreEntry>& entries) {
    return RecordGameScores(path, entries, {});
}

std::string RecordGameScores(const std::string& path, const std::vector<BestScoreEntry>& entries,
                             const ReplaceStepHook& hook) {
    BestScoresReadResult old = ReadBestScores(path);
    using Status = BestScoresReadResult::Status;
    if (old.status != Status::Ok && old.status != Status::NotFound) {
        // Rewriting what could not be read would lose the records in it.
        return old.error + " The scores of this game were not saved.";
    }
    // The replacement goes through the folder, so a read-only file needs its own check.
    if (old.status == Status::Ok && ::access(path.c_str(), W_OK) != 0) {
        return FileErrorText("save the best scores in", path, errno);
    }

    // Old records and the game's in one pass: the same file as appending and then
    // rewriting, without ever leaving the appended file on disk.
    std::vector<BestScoreEntry> records = std::move(old.entries);
    for (const BestScoreEntry& entry : entries) {
        records.push_back({StorableName(entry.Name), entry.Score});
    }
    std::string text = FormatBestScores(RankBestScores(std::move(records)));
    if (int error = ReplaceFileContents(path, text, hook); error != 0) {
        return FileErrorText("save the best scores in", path, error);
    }
    return "";
}

}  // namespace teeroll
