// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes: the reader gives records or a reason, at most twenty records; what it reads,
// once written and ranked, reads back; any name, made storable, survives the file.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "results/best_scores.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace teeroll;
    using Status = BestScoresReadResult::Status;
    std::string_view text(reinterpret_cast<const char*>(data), size);

    std::string name = StorableName(text);
    Check(name.find_first_of("\"\r\n") == std::string::npos);
    BestScoresReadResult single = ParseBestScores(FormatBestScores({{name, -1}}), "name.dat");
    Check(single.status == Status::Ok && single.entries.size() == 1 && single.entries[0].Name == name);

    BestScoresReadResult read = ParseBestScores(text, "fuzz.dat");
    Check((read.status == Status::Ok) == read.error.empty());
    if (read.status != Status::Ok) {
        Check(read.entries.empty());
        return 0;
    }
    Check(read.entries.size() <= kBestScoresReadLimit);

    BestScoresReadResult again = ParseBestScores(FormatBestScores(read.entries), "again.dat");
    Check(again.status == Status::Ok && again.entries == read.entries);

    std::vector<BestScoreEntry> kept = RankBestScores(read.entries);
    Check(kept.size() <= kBestScoresKept && kept.size() <= read.entries.size());
    for (std::size_t i = 1; i < kept.size(); ++i) Check(kept[i - 1].Score <= kept[i].Score);
    again = ParseBestScores(FormatBestScores(kept), "kept.dat");
    Check(again.status == Status::Ok && again.entries == kept);
    return 0;
}
