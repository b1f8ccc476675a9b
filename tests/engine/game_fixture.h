// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game on a known course with scripted dice, and turns played to a chosen result.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/number_text.h"
#include "tests/support/fakes.h"

namespace teeroll::testing {

using Hand = std::array<std::array<int, 2>, 5>;  // (value, colour) per die

// A hand that makes `category`, and one that misses every category with a target other than 16.
inline Hand MadeHand(HandCategory category) {
    auto same = [](int v) { return Hand{{{v, 1}, {v, 1}, {v, 1}, {v, 1}, {v, 1}}}; };
    if (category >= kOnes && category <= kSixes) return same(category);
    switch (category) {
    case kLowStraight:
    case kRoyalFlush: return Hand{{{3, 1}, {1, 1}, {2, 1}, {5, 1}, {4, 1}}};
    case kHighStraight: return Hand{{{6, 2}, {2, 1}, {4, 2}, {3, 1}, {5, 1}}};
    case kMixedHouse: return Hand{{{5, 2}, {2, 1}, {2, 1}, {5, 2}, {2, 1}}};
    default: return same(1);
    }
}
inline const Hand kMissHand{{{1, 1}, {2, 2}, {3, 1}, {4, 2}, {6, 1}}};
inline int HandSum(const Hand& h) {
    int sum = 0;
    for (const auto& die : h) sum += die[0];
    return sum;
}

// Pars chosen so that each nine adds up to 36.
inline constexpr std::array<int, 18> kPars = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5};

class GameFixture : public ::testing::Test {
protected:
    FakeEffects fx;
    ScriptedRandom rng;
    Game game{fx, rng};
    GameState& s = game.State();
    const MainDisplay& d = game.Display();

    void SetCourse(const std::array<int, 18>& pars = kPars) {
        int front = 0, back = 0;
        for (int h = 1; h <= 18; ++h) {
            s.CoursePar[h] = static_cast<Int16>(pars[h - 1]);
            s.CourseYards[h] = static_cast<Int16>(100 + 10 * h);
            (h <= 9 ? front : back) += pars[h - 1];
        }
        s.CoursePar[19] = static_cast<Int16>(front);
        s.CoursePar[20] = static_cast<Int16>(back);
        s.CoursePar[21] = static_cast<Int16>(front + back);
        s.CourseName = "Test Links";
        game.ShowCourse();
    }

    void Begin(int players, bool skins, const std::array<int, 18>& pars = kPars) {
        game = Game(fx, rng);
        game.StartUp();
        const char* names[] = {"Ann", "Bob", "Cy", "Di"};
        for (int p = 1; p <= 4; ++p) s.PlayerNames[p] = p <= players ? names[p - 1] : "";
        s.PlayerCount = static_cast<Int16>(players);
        s.SkinsMode = skins ? 1 : 0;
        SetCourse(pars);
        game.StartGame();
        fx.events.clear();
    }

    void PushHand(const Hand& h) {
        for (const auto& die : h) rng.PushDie(die[0], die[1]);
    }
    void FirstRoll(const Hand& h, int target = 20) {
        rng.PushTarget(target);
        PushHand(h);
        game.RollDice();
    }
    // Marks all five dice and rolls them again.
    void RollAllAgain(const Hand& h) {
        for (int die = 1; die <= 5; ++die) game.ToggleRerollMark(die);
        PushHand(h);
        game.RollDice();
    }

    // Plays the current turn so that it scores par + offset (-1, 0, +1 or +2) claiming `category`.
    void PlayTurn(HandCategory category, int offset) {
        const Hand made = MadeHand(category);
        const int target = category == kChance && offset != 2 ? HandSum(made) : 20;
        if (offset == -1) {
            FirstRoll(made, target);
            game.AcceptDice();
        } else if (offset == 0) {
            FirstRoll(kMissHand, target);
            RollAllAgain(made);
            game.AcceptDice();
        } else if (offset == 1) {
            FirstRoll(kMissHand, target);
            RollAllAgain(kMissHand);
            RollAllAgain(made);
        } else {
            FirstRoll(kMissHand, target);
            game.AcceptDice();
        }
        game.ClaimCategory(category);
    }
};

}  // namespace teeroll::testing
