// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One turn solved exactly for up to kLanes pairs of claimed-set and chance target at once.
// The turns share every step of the work (the same dice, keeps and rolls), so each value
// is a vector of lanes, one lane per turn.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/solver/big_buffer.h"
#include "engine/solver/solver_dice.h"

namespace teeroll::solver {

// Bit c - 1 is set when category c has been claimed.
using ClaimedSet = std::uint32_t;
constexpr int kLanes = 16;

// What a hole score adds to the rest of the game's value, by the roll the claimed hand
// stood on (birdie, par, bogey) and for a missed hand: strokes over par in stroke play.
using HoleOffsets = std::array<float, 4>;
constexpr HoleOffsets kStrokeOffsets = {-1, 0, 1, 2};

struct TurnJob {
    ClaimedSet claimed = 0;  // never the full set: that game is over
    int target = 0;          // the chance target, 5-30; unused once chance is claimed
    HoleOffsets offsets = kStrokeOffsets;
};

// What each keep is worth, per lane: the expected offsets to the end of the game when the
// keep's dice stay and the others are thrown for the second roll (before2) or the third
// (before3). A five-dice keep is a roll with no die marked. Index: id * kLanes + lane; the
// ids are PlacedSpace's when placed, else DiceSpace's.
struct KeepTables {
    std::vector<float, BigBufferAllocator<float>> before2, before3;
    bool placed = false;
};

class TurnBatch {
public:
    // ByOrder solves over the dice in their places while "Mixd House" is open.
    explicit TurnBatch(FiveKindRule rule = FiveKindRule::ByOrder);
    ~TurnBatch();
    TurnBatch(const TurnBatch&) = delete;
    TurnBatch& operator=(const TurnBatch&) = delete;

    // values[S] must hold V(S) for every set one claim away from a job's set (V of the
    // full set is 0). Writes each job's expected offsets from its first roll to the end of
    // the game into out[job]; keeps, when given, receives the keep values of the first
    // kLanes jobs.
    void Solve(std::span<const TurnJob> jobs, const float* values, float* out,
               KeepTables* keeps = nullptr);

private:
    struct Buffers;
    std::unique_ptr<Buffers> buffers_;
    FiveKindRule rule_;
};

}  // namespace teeroll::solver
