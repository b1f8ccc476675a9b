// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solved values V(S) for all 2^18 claimed-sets, and the file that carries them beside
// the program so that no game has to solve them.
//
// File layout, little-endian: 8 bytes magic "TEEROLLV", then four 32-bit words: version
// (2), count (262144), the solver's five-of-a-kind rule (0 Never, 1 Always, 2 ByOrder, the
// rules' own) and the CRC-32
// of everything else in the file, the header's first 20 bytes and then the values; then
// count 32-bit floats, V(S) at index S.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/solver/big_buffer.h"
#include "engine/solver/solver_dice.h"
#include "engine/solver/solver_turn.h"

namespace teeroll {

inline constexpr char kStrategyFileName[] = "teeroll-strategy.bin";

// On 2 MB pages where the system has them: read into 4 KB pages, the megabyte cost some 250
// page faults at the first hint or review of a run.
using StrategyValues = std::vector<float, solver::BigBufferAllocator<float>>;

class StrategyTable {
public:
    static constexpr std::size_t kCount = std::size_t{1} << 18;

    StrategyTable() = default;  // empty: no hints
    StrategyTable(StrategyValues values, solver::FiveKindRule rule);
    StrategyTable(const std::vector<float>& values, solver::FiveKindRule rule);

    bool Loaded() const { return values_.size() == kCount; }
    float Value(solver::ClaimedSet claimed) const { return values_[claimed]; }
    const StrategyValues& Values() const { return values_; }
    solver::FiveKindRule Rule() const { return rule_; }

private:
    StrategyValues values_;
    solver::FiveKindRule rule_ = solver::FiveKindRule::ByOrder;
};

struct StrategyReadResult {
    std::optional<StrategyTable> table;  // set on success
    std::string error;                   // otherwise, a reason a person can read
};

// Checks the magic, version, count, rule, size and checksum, and that every value is a
// finite number with V of the full set 0.
StrategyReadResult ReadStrategyTable(const std::string& path);
StrategyReadResult ParseStrategyBytes(std::string_view bytes);

std::string FormatStrategyBytes(const StrategyTable& table);
// Empty on success, else a reason. Writes a temporary file beside the target and renames
// it, so that a failed write never leaves half a table under the real name.
std::string WriteStrategyTable(const std::string& path, const StrategyTable& table);

// CRC-32 as in zip and PNG; `crc`, the CRC-32 of the bytes before these, goes on over them.
std::uint32_t Crc32(const void* data, std::size_t size, std::uint32_t crc = 0);

}  // namespace teeroll
