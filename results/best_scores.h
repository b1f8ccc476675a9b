// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Best-scores files (.dat): the ten lowest totals finished on a course, lowest first.
// One record a line: the name between double quotes, a comma, the total, CR LF.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.h"
#include "files/file_replace.h"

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

constexpr std::size_t kBestScoresKept = 10;
constexpr std::size_t kBestScoresReadLimit = 20;  // more in a file is an error
// Twenty records of the longest names a name box takes; a larger file is refused unread.
constexpr std::size_t kBestScoresFileLimit = 1024 * 1024;

// Accepts blanks around the fields, LF-only line ends, blank lines and a last line
// without a line end; anything else that is not a record makes the file Malformed.
BestScoresReadResult ReadBestScores(const std::string& path);

// The reader's work on text already in memory. `source` names it in error texts.
BestScoresReadResult ParseBestScores(std::string_view text, const std::string& source);

// The exact bytes of a file holding these records, in this order.
std::string FormatBestScores(const std::vector<BestScoreEntry>& entries);

// The records a file keeps, from its records in file order with the game's appended:
// lowest total first; of equal totals the one later in the file first, so a new total
// equal to the tenth displaces it; at most ten.
std::vector<BestScoreEntry> RankBestScores(std::vector<BestScoreEntry> recordsInFileOrder);

// The name as the file can hold it: a double quote becomes an apostrophe, a line break
// (CR LF, CR or LF) a blank.
std::string StorableName(std::string_view name);

// How long an update waits for another copy of the program updating a file in the same folder.
inline constexpr std::chrono::seconds kBestScoresLockWait{10};

// Appends the game's entries (seat order) and rewrites the file with the best ten.
// The read and the rewrite hold a lock, so updates from several processes all keep their
// records.
// Empty on success, else a reason a person can read; the old file is then intact. A file
// that does not read as best scores is left as it is and reported.
std::string RecordGameScores(const std::string& path, const std::vector<BestScoreEntry>& entries);

// The same, with `hook` run before each step of the file replacement.
std::string RecordGameScores(const std::string& path, const std::vector<BestScoreEntry>& entries,
                             const ReplaceStepHook& hook);

}  // namespace teeroll
