// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference_game.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/hands.h"

namespace teeroll::testing {
namespace {

// Faces here run through the six values of colour 1, then those of colour 2.
int FaceValue(int face) { return face % 6 + 1; }
int FaceColour(int face) { return face / 6 + 1; }

// Place values for the order index (base 12, die 1 in the lowest digit) and the pattern index
// (base 13, where digit 12 marks a thrown die).
constexpr std::array<int, 5> kPow12 = {1, 12, 144, 1728, 20736};
constexpr std::array<int, 5> kPow13 = {1, 13, 169, 2197, 28561};
// Eighteen bits, one for each category from 1 to 18: the set with every category claimed.
constexpr std::uint32_t kFull = (1u << 18) - 1;

void Unpack(int order, std::array<int, 5>& values, std::array<int, 5>& colours) {
    for (int i = 0; i < 5; ++i) {
        const int face = order / kPow12[i] % 12;
        values[i] = FaceValue(face);
        colours[i] = FaceColour(face);
    }
}

}  // namespace

ReferenceGame::ReferenceGame(FiveKindJudging judging) : judging_(judging), sum_(kOrders) {
    std::array<int, 5> values{}, colours{};
    for (int d = 0; d < kOrders; ++d) {
        Unpack(d, values, colours);
        sum_[d] = values[0] + values[1] + values[2] + values[3] + values[4];
    }
}

int ReferenceGame::OrderIndex(const std::array<int, 5>& values, const std::array<int, 5>& colours) {
    int order = 0;
    // Each die's digit is value - 1 + 6 * (colour - 1), so a 3 of colour 2 gives 2 + 6 = 8.
    for (int i = 0; i < 5; ++i) order += (values[i] - 1 + 6 * (colours[i] - 1)) * kPow12[i];
    return order;
}

int ReferenceGame::PatternIndex(int order, int marks) {
    int pattern = 0;
    for (int i = 0; i < 5; ++i) {
        // A marked die takes the digit 12; any other die keeps its base-12 digit, moved to base
        // 13.
        const int digit = marks & (1 << i) ? 12 : order / kPow12[i] % 12;
        pattern += digit * kPow13[i];
    }
    return pattern;
}

bool ReferenceGame::Made(int category, int order, int target) const {
    // Chance is made when the five dice add up to the target. Any other category reads made_,
    // which SolveTurn must already have filled for it.
    if (category == kChance) return sum_[order] == target;
    return made_[category][order];
}

double ReferenceGame::ClaimValue(std::uint32_t claimed, int category, int order, int target,
                                 int roll) {
    // A made hand scores roll - 2 (-1, 0 or +1 at rolls 1, 2 and 3), and a missed one scores +2.
    // Lower values are better.
    const double offset = Made(category, order, target) ? roll - 2 : 2;
    return offset + Value(claimed | 1u << (category - 1));
}

void ReferenceGame::Expectations(const std::vector<double>& stand, std::vector<double>& expect) const {
    expect.resize(kPatterns);
    for (int p = 0; p < kPatterns; ++p) {
        int thrown = -1, order = 0;
        // Finds the lowest thrown die. A pattern with no thrown die is a plain order, so all five
        // of its digits build that order.
        for (int i = 0; i < 5 && thrown < 0; ++i) {
            const int digit = p / kPow13[i] % 13;
            if (digit == 12) thrown = i;
            else order += digit * kPow12[i];
        }
        if (thrown < 0) {
            expect[p] = stand[order];
            continue;
        }
        // Throw the first marked die; the patterns with it landed are all lower.
        double sum = 0;
        // Landing the thrown die on face f lowers its digit from 12 to f. That subtracts (12 - f)
        // * 13^i, so the lower pattern was filled earlier in this loop. Any higher thrown dice are
        // averaged inside those lower patterns.
        for (int face = 0; face < 12; ++face) sum += expect[p - (12 - face) * kPow13[thrown]];
        expect[p] = sum / 12;
    }
}

ReferenceGame::Turn ReferenceGame::SolveTurn(std::uint32_t claimed, int target) {
    Turn turn;
    SolveTurn(claimed, target, turn);
    return turn;
}

void ReferenceGame::SolveTurn(std::uint32_t claimed, int target, Turn& turn) {
    std::vector<int> open;
    for (int c = 1; c <= 18; ++c)
        if (!(claimed & 1u << (c - 1))) open.push_back(c);
    // Zero open is excluded because Value returns 0 for the full set before calling here.
    if (open.empty() || open.size() > 2) throw std::invalid_argument("one or two categories open");

    for (int c : open) {
        // The made_ tables are filled once per category and then kept. They do not depend on the
        // target or on the claimed set.
        if (c == kChance || !made_[c].empty()) continue;
        made_[c].resize(kOrders);
        std::array<int, 5> values{}, colours{};
        for (int d = 0; d < kOrders; ++d) {
            Unpack(d, values, colours);
            bool made = JudgeHand(c, values, colours, 0);
            const bool fiveKind = std::all_of(values.begin(), values.end(),
                                              [&](int v) { return v == values[0]; });
            const int ones = static_cast<int>(std::count(colours.begin(), colours.end(), 1));
            // This override applies only to Mixed House with a five of a kind whose colours split
            // two and three. ByOrder keeps JudgeHand's verdict.
            if (c == kMixedHouse && fiveKind && (ones == 2 || ones == 3)) {
                if (judging_ == FiveKindJudging::Never) made = false;
                if (judging_ == FiveKindJudging::Always) made = true;
            }
            made_[c][d] = made;
        }
    }

    std::array<double, 19> next{};
    for (int c : open) next[c] = Value(claimed | 1u << (c - 1));

    auto stand = [&](int roll, const std::vector<double>* before, std::vector<double>& out) {
        out.resize(kOrders);
        std::array<int, 32> patterns{};
        for (int d = 0; d < kOrders; ++d) {
            double best = 1e9;
            // The best over claiming each open category. Because open is never empty, the 1e9 is
            // always replaced.
            for (int c : open) best = std::min(best, (Made(c, d, target) ? roll - 2 : 2) + next[c]);
            if (before) {
                // The pattern of each set of marks: that of the set without its lowest die,
                // with that die thrown.
                patterns[0] = PatternIndex(d, 0);
                // Example: marks 5 (dice 1 and 3) is patterns[4] with die 1's digit raised from
                // face to 12.
                for (int marks = 1; marks < 32; ++marks) {
                    const int i = std::countr_zero(static_cast<unsigned>(marks));
                    const int face = d / kPow12[i] % 12;
                    patterns[marks] = patterns[marks & (marks - 1)] + (12 - face) * kPow13[i];
                }
                // Marks 0 is standing pat. It reads before at this same order, which is the value
                // of going on to the next roll with the dice unchanged.
                for (int marks = 0; marks < 32; ++marks)
                    best = std::min(best, (*before)[patterns[marks]]);
            }
            out[d] = best;
        }
    };
    // Work backwards from the last roll: each roll's stand values need the expectations of the
    // roll after it.
    stand(3, nullptr, turn.standAfter3);
    Expectations(turn.standAfter3, turn.before3);
    stand(2, &turn.before3, turn.standAfter2);
    Expectations(turn.standAfter2, turn.before2);
    stand(1, &turn.before2, turn.standAfter1);
    double sum = 0;
    for (double v : turn.standAfter1) sum += v;
    // The first roll throws all five dice, so every order is equally likely.
    turn.value = sum / kOrders;
}

double ReferenceGame::Value(std::uint32_t claimed) {
    if (claimed == kFull) return 0;
    if (const auto it = values_.find(claimed); it != values_.end()) return it->second;
    // The scratch turn is free here: a turn asks for the values it needs before it fills it.
    double value = 0;
    // With chance already claimed no category reads the target, so a single solve with target 0 is
    // enough.
    if (claimed & 1u << (kChance - 1)) {
        SolveTurn(claimed, 0, scratch_);
        value = scratch_.value;
    } else {
        // Every other set is weighted equally over the 26 targets from 5 to 30.
        for (int t = 5; t <= 30; ++t) {
            SolveTurn(claimed, t, scratch_);
            value += scratch_.value / 26;
        }
    }
    values_[claimed] = value;
    return value;
}

}  // namespace teeroll::testing
