// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes, twice: as a whole strategy table file, and as a 24-byte header whose values
// are zeros with the rest of the input laid over the last of them (a table is 1 MiB, far
// beyond a fuzzer's inputs; this way the checksum and value checks are reached too). A
// table is given or a reason, never both; a table given writes back to the same bytes.
//
// The seeds under corpus/strategy are headers made for the second form: "zeros" and
// "tail" carry a checksum that agrees, the others are damaged.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/solver/strategy_table.h"

namespace {

constexpr std::size_t kHeader = 24;

void Check(bool condition) {
    if (!condition) std::abort();
}

// The reason, empty when a table was read.
std::string CheckRead(std::string_view bytes) {
    using namespace teeroll;
    const StrategyReadResult read = ParseStrategyBytes(bytes);
    Check(read.table.has_value() == read.error.empty());
    if (!read.table) return read.error;
    Check(read.table->Loaded() && read.table->Value(StrategyTable::kCount - 1) == 0);
    for (float v : read.table->Values()) Check(std::isfinite(v));
    Check(FormatStrategyBytes(*read.table) == bytes);
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using teeroll::StrategyTable;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // A header refused before the file's length is looked at is refused in 1 MiB too.
    const std::string reason = CheckRead(input);
    if (size < kHeader || reason.find("bytes long") == std::string::npos) return 0;
    std::string file(kHeader + 4 * StrategyTable::kCount, '\0');
    file.replace(0, kHeader, input.substr(0, kHeader));
    std::string_view tail = input.substr(kHeader);
    if (tail.size() > file.size() - kHeader) tail.remove_prefix(tail.size() - (file.size() - kHeader));
    file.replace(file.size() - tail.size(), tail.size(), tail);
    CheckRead(file);
    return 0;
}
