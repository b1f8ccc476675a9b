// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plain, slow solver for the last turns of a game, written apart from the engine's: five
// dice in their positions (12^5 orders), every set of marks and every outcome of the
// marked dice, judged by JudgeHand. Good for sets with one or two categories open.

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace teeroll::testing {

// How a five of a kind split two and three by colour is judged for "Mixd House".
enum class FiveKindJudging { ByOrder, Never, Always };

class ReferenceGame {
public:
    static constexpr int kOrders = 12 * 12 * 12 * 12 * 12;
    static constexpr int kPatterns = 13 * 13 * 13 * 13 * 13;  // a thirteenth face: "thrown"

    explicit ReferenceGame(FiveKindJudging judging);

    // V of a claimed-set (bit c - 1 for a claimed category c) with at most two open.
    double Value(std::uint32_t claimed);

    // One turn with a given target, kept for looking at single decisions.
    struct Turn {
        std::vector<double> standAfter1, standAfter2, standAfter3;  // by order index
        std::vector<double> before2, before3;  // by pattern: marked dice thrown for roll 2 / 3
        double value = 0;                      // before the first roll
    };
    Turn SolveTurn(std::uint32_t claimed, int target);
    void SolveTurn(std::uint32_t claimed, int target, Turn& turn);

    // Order index of five dice (values 1-6, colours 1-2, die 1 first), and the pattern index
    // of the same dice with the marked ones (bit d - 1) thrown.
    static int OrderIndex(const std::array<int, 5>& values, const std::array<int, 5>& colours);
    static int PatternIndex(int order, int marks);

    // What a claim costs from here: the offset of the hole plus V after it.
    double ClaimValue(std::uint32_t claimed, int category, int order, int target, int roll);

private:
    bool Made(int category, int order, int target) const;
    void Expectations(const std::vector<double>& stand, std::vector<double>& expect) const;

    FiveKindJudging judging_;
    std::array<std::vector<bool>, 19> made_;  // [category][order]; chance is judged on sum_
    std::vector<int> sum_;
    std::map<std::uint32_t, double> values_;
    Turn scratch_;
};

}  // namespace teeroll::testing
