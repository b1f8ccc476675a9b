// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Games played without a window, for benchmarks and tests.

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/effects.h"
#include "engine/game.h"
#include "engine/random_source.h"

namespace teeroll {

// Shows and plays nothing; notes when the game is over.
class SilentEffects : public Effects {
public:
    bool over = false;
    int devices = 0;  // sound devices to report; the engine then "plays" its sounds
    void ShowMessage(std::string_view, MessageIcon, std::string_view) override {}
    int WaveOutputDevices() override { return devices; }
    void PlayWave(std::string_view) override {}
    void OpenEndOfGame() override { over = true; }
    void OpenNewGame() override {}
};

// One turn as a careless player plays it: a roll, up to two more of a random choice of dice,
// then any category still open. The same `policy` draws give the same choices, so the
// benchmarks and tests that share it replay the same games.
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
