#pragma once
// One turn as a careless player plays it: a roll, up to two more of a random choice of dice,
// then any category still open. The same `policy` draws give the same choices, so the
// benchmarks and tests that share it replay the same games.

#include <array>
#include <cstddef>

#include "engine/game.h"
#include "engine/random_source.h"

namespace teeroll {

inline void PlayRandomTurn(Game& game, RandomSource& policy) {
    game.RollDice();
    for (int roll = 2; roll <= 3 && policy.Next() < 0.7; ++roll) {
        for (int d = 1; d <= 5; ++d)
            if (policy.Next() < 0.5) game.ToggleRerollMark(d);
        game.RollDice();
    }
    game.AcceptDice();
    std::array<int, kCategories> open{};
    std::size_t n = 0;
    for (int k = 1; k <= kCategories; ++k)
        if (game.Display().CategoryVisible[k]) open[n++] = k;
    game.ClaimCategory(open[static_cast<std::size_t>(policy.Next() * double(n))]);
}

}  // namespace teeroll
