// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The optimal expected offset sum V(S) from every claimed-set S, by backward induction over
// turns. The offset of a hole is its score minus par: -1, 0 or +1 for a hand made on the
// first, second or third roll, +2 for a missed one; par itself cannot change the play.

#include <vector>

#include "engine/solver/solver_turn.h"

namespace teeroll::solver {

constexpr int kStates = 1 << 18;

struct SolveOptions {
    FiveKindRule rule = FiveKindRule::ByOrder;
    int threads = 2;
    // Sets with fewer claims are left NaN: a quick solve of the last turns of a game.
    int fewestClaimed = 0;
    // Solve one of each pair of sets that mirror each other (values v and 7 - v swapped).
    bool mirror = true;
};

// V indexed by claimed-set; V of the full set is 0.
std::vector<float> SolveValues(const SolveOptions& options = {});

}  // namespace teeroll::solver
