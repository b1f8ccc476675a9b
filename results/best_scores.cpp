// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/best_scores.h"

#include <algorithm>
#include <cerrno>

#include "engine/local_text.h"
#include "files/file_bytes.h"
#include "files/number_field.h"

namespace teeroll {
namespace {

using Status = BestScoresReadResult::Status;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

void SkipBlanks(std::string_view line, std::size_t& i) {
    while (i < line.size() && IsBlank(line[i])) ++i;
}

bool IsBlankLine(std::string_view line) {
    return std::all_of(line.begin(), line.end(), IsBlank);
}

// A quoted name, a comma and a whole number, blanks allowed around each.
bool ParseRecord(std::string_view line, BestScoreEntry& entry) {
    std::size_t i = 0;
    SkipBlanks(line, i);
    // The name runs to the next double quote, so a stored name cannot hold one. For example, `
    // "Ann" , 72 ` gives the name Ann and the number text 72.
    if (i == line.size() || line[i] != '"') return false;
    std::size_t close = line.find('"', i + 1);
    if (close == std::string_view::npos) return false;
    std::string_view name = line.substr(i + 1, close - i - 1);
    i = close + 1;
    SkipBlanks(line, i);
    if (i == line.size() || line[i] != ',') return false;
    ++i;
    SkipBlanks(line, i);
    std::size_t end = line.size();
    while (end > i && IsBlank(line[end - 1])) --end;
    Int16 score = 0;
    if (ParseInt16(line.substr(i, end - i), score) != NumberKind::Number) return false;
    entry = {std::string(name), score};
    return true;
}

BestScoresReadResult Failure(Status status, std::string error) {
    BestScoresReadResult result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

}  // namespace

BestScoresReadResult ParseBestScores(std::string_view text, const std::string& source) {
    BestScoresReadResult result;
    std::size_t lineNumber = 0;
    // Line numbers also count blank lines, so an error names the file's real line. Reading stops
    // at the first line that is not a record.
    while (!text.empty()) {
        std::size_t lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        // With no LF left, this line is the last. A text ending in LF leaves nothing after it, so
        // no extra empty line is read.
        text = lf == std::string_view::npos ? std::string_view{} : text.substr(lf + 1);
        ++lineNumber;
        // Dropping one trailing CR lets CR LF and LF-only line ends read alike.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (IsBlankLine(line)) continue;
        BestScoreEntry entry;
        if (!ParseRecord(line, entry)) {
            return Failure(Status::Malformed,
                           //: %1 is a line's number, %2 a file's path
                           FillIn(Translate("BestScoresFile", "Line %1 of the best scores file \"%2\" is not a quoted name, a comma and a total."),
                                  {std::to_string(lineNumber), source}));
        }
        // The check comes before the push and blank lines are not counted, so twenty records pass
        // and a twenty-first fails.
        if (result.entries.size() == kBestScoresReadLimit) {
            const int limit = kBestScoresReadLimit;
            //: %1 is a file's path
            const std::string text = Translate("BestScoresFile", "The best scores file \"%1\" holds more than %n record(s).", nullptr, limit);
            return Failure(Status::TooManyRecords, FillIn(text, {source}));
        }
        result.entries.push_back(std::move(entry));
    }
    return result;
}

BestScoresReadResult ReadBestScores(const std::string& path) {
    std::string text;
    if (int error = ReadFileBytes(path, text, kBestScoresFileLimit); error != 0) {
        // A missing file is told apart as NotFound. Every other error becomes Unreadable, with the
        // system's reason added.
        if (error == ENOENT) {
            //: %1 is a file's path
            return Failure(Status::NotFound, FillIn(Translate("BestScoresFile", "The best scores file \"%1\" was not found."), {path}));
        }
        return Failure(Status::Unreadable, FileErrorText(
            //: %1 is a file's path; the system's reason follows after a colon
            Translate("BestScoresFile", "Cannot read the best scores file \"%1\""), path, error));
    }
    return ParseBestScores(text, path);
}

std::string FormatBestScores(const std::vector<BestScoreEntry>& entries) {
    std::string text;
    for (const BestScoreEntry& entry : entries) {
        // Every record, the last included, ends in CR LF. The name is written between quotes as it
        // is, so it must already have passed through StorableName.
        text += "\"" + entry.Name + "\"," + std::to_string(entry.Score) + "\r\n";
    }
    return text;
}

std::vector<BestScoreEntry> RankBestScores(std::vector<BestScoreEntry> recordsInFileOrder) {
    // Reversing before the stable sort puts the later of equal totals first. For example, a file
    // of A 80 and B 75 with C 75 appended becomes C 75, B 75, A 80. Keeping ten then drops the
    // older of a tie at the tenth place.
    std::vector<BestScoreEntry> records(recordsInFileOrder.rbegin(), recordsInFileOrder.rend());
    std::stable_sort(records.begin(), records.end(),
                     [](const BestScoreEntry& a, const BestScoreEntry& b) { return a.Score < b.Score; });
    if (records.size() > kBestScoresKept) records.resize(kBestScoresKept);
    return records;
}

std::string StorableName(std::string_view name) {
    std::string stored;
    stored.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '"') {
            stored += '\'';
        } else if (c == '\r' || c == '\n') {
            stored += ' ';
            // A CR LF pair becomes a single blank because its LF is skipped. A lone CR or LF also
            // becomes one blank, so "a\r\nb" and "a\nb" both give "a b".
            if (c == '\r' && i + 1 < name.size() && name[i + 1] == '\n') ++i;
        } else {
            stored += c;
        }
    }
    return stored;
}

}  // namespace teeroll
