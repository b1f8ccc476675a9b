#pragma once
// Best-scores files (.dat): the ten lowest totals finished on a course, lowest first.

#include <string>
#include <vector>

#include "engine/game_state.h"

namespace teeroll {

struct BestScoreEntry {
    std::string Name;
    Int16 Score = 0;
    bool operator==(const BestScoreEntry&) const = default;
};

struct BestScoresReadResult {
    enum class Status { Ok, NotFound, Malformed, TooManyRecords, Unreadable } status = Status::Ok;
    std::vector<BestScoreEntry> entries;  // file order, when Ok
    std::string error;                    // a reason a person can read, when not Ok
};

BestScoresReadResult ReadBestScores(const std::string& path);

// Appends the game's entries (seat order) and rewrites the file with the best ten.
// Empty on success, else a reason a person can read; the old file is then intact.
std::string RecordGameScores(const std::string& path, const std::vector<BestScoreEntry>& entries);

}  // namespace teeroll
