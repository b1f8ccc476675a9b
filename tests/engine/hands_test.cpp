// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/hands.h"

namespace teeroll {
namespace {

using Values = std::array<int, 5>;

// One row of the table: five dice as values and colours, the category to judge, whether it should
// be made, and the target used for kChance rows.
struct HandCase {
    Values values;
    Values colours;
    HandCategory category;
    bool made;
    int chance = 0;
};

std::string Describe(const HandCase& c) {
    std::string s = std::string(CategoryCaption(c.category)) + " on";
    for (int i = 0; i < 5; ++i) s += " " + std::to_string(c.values[i]) + "/" + std::to_string(c.colours[i]);
    return s;
}

// Colour patterns: kMixed has both colours, so it never makes a flush; the other two are one
// colour throughout.
constexpr Values kMixed{1, 2, 1, 2, 1};
constexpr Values kAllOne{1, 1, 1, 1, 1};
constexpr Values kAllTwo{2, 2, 2, 2, 2};

// Each block checks one rule against near misses; five of a kind also counts as a pair, two pair,
// full house and three and four of a kind, and four of a kind counts as two pair.
const HandCase kCases[] = {
    // Five 4s of mixed colours.
    {{4, 4, 4, 4, 4}, kMixed, kOnePair, true},
    {{4, 4, 4, 4, 4}, kMixed, kTwoPair, true},
    {{4, 4, 4, 4, 4}, kMixed, kFullHouse, true},
    {{4, 4, 4, 4, 4}, kMixed, kThreeKind, true},
    {{4, 4, 4, 4, 4}, kMixed, kFourKind, true},
    {{4, 4, 4, 4, 4}, kMixed, kFiveKind, true},
    {{4, 4, 4, 4, 4}, kMixed, kFours, true},
    {{4, 4, 4, 4, 4}, kMixed, kRoyalFlush, false},
    {{4, 4, 4, 4, 4}, kMixed, kFlush, false},
    {{4, 4, 4, 4, 4}, kAllTwo, kFlush, true},
    {{4, 4, 4, 4, 4}, kAllTwo, kRoyalFlush, false},
    // Five of a kind in "Mixd House": colours read in die order.
    {{3, 3, 3, 3, 3}, {1, 1, 2, 2, 2}, kMixedHouse, true},
    {{3, 3, 3, 3, 3}, {2, 2, 2, 1, 1}, kMixedHouse, true},
    {{3, 3, 3, 3, 3}, {1, 2, 1, 2, 1}, kMixedHouse, false},
    {{3, 3, 3, 3, 3}, {1, 2, 2, 2, 1}, kMixedHouse, false},
    {{3, 3, 3, 3, 3}, kAllOne, kMixedHouse, false},
    // Full houses and their colours, in any die order.
    {{5, 2, 5, 2, 5}, {2, 1, 2, 1, 2}, kMixedHouse, true},
    {{2, 5, 5, 2, 5}, {1, 2, 2, 1, 2}, kMixedHouse, true},
    {{6, 6, 1, 1, 6}, {1, 1, 2, 2, 1}, kMixedHouse, true},
    {{6, 6, 1, 1, 6}, {1, 2, 2, 2, 1}, kMixedHouse, false},
    {{6, 6, 1, 1, 6}, kAllOne, kMixedHouse, false},
    {{6, 6, 1, 1, 6}, kAllOne, kFullHouse, true},
    {{6, 6, 1, 1, 6}, kAllOne, kFlush, true},
    {{6, 6, 1, 2, 6}, {1, 1, 2, 2, 1}, kMixedHouse, false},
    // Straights.
    {{3, 1, 5, 2, 4}, kAllTwo, kLowStraight, true},
    {{3, 1, 5, 2, 4}, kAllTwo, kFlush, true},
    {{3, 1, 5, 2, 4}, kAllTwo, kRoyalFlush, true},
    {{3, 1, 5, 2, 4}, kAllTwo, kHighStraight, false},
    {{6, 2, 4, 3, 5}, kMixed, kHighStraight, true},
    {{6, 2, 4, 3, 5}, kMixed, kRoyalFlush, false},
    {{6, 2, 4, 3, 5}, kAllOne, kRoyalFlush, true},
    {{6, 2, 4, 3, 5}, kAllOne, kLowStraight, false},
    {{1, 2, 3, 4, 6}, kAllOne, kRoyalFlush, false},
    // Kinds.
    {{6, 6, 1, 6, 6}, kMixed, kFourKind, true},
    {{6, 1, 6, 1, 6}, kMixed, kFourKind, false},
    {{6, 1, 6, 1, 6}, kMixed, kFullHouse, true},
    {{6, 1, 6, 1, 6}, kMixed, kThreeKind, true},
    {{6, 1, 6, 1, 6}, kMixed, kSixes, true},
    {{6, 1, 6, 1, 6}, kMixed, kFiveKind, false},
    // Pairs.
    {{1, 2, 3, 4, 6}, kMixed, kOnePair, false},
    {{1, 1, 3, 4, 6}, kMixed, kOnePair, true},
    {{6, 3, 1, 4, 1}, kMixed, kOnePair, true},
    {{2, 5, 2, 5, 1}, kMixed, kTwoPair, true},
    {{2, 5, 2, 4, 1}, kMixed, kTwoPair, false},
    {{2, 2, 2, 4, 1}, kMixed, kTwoPair, false},
    {{3, 3, 3, 3, 1}, kMixed, kTwoPair, true},
    // Faces need three.
    {{3, 3, 1, 2, 4}, kMixed, kOnePair, true},
    {{3, 3, 1, 2, 4}, kMixed, kThrees, false},
    {{3, 3, 3, 2, 3}, kMixed, kThrees, true},
    {{1, 1, 1, 5, 5}, kMixed, kOnes, true},
    {{2, 2, 5, 5, 5}, kMixed, kTwos, false},
    // Chance against the target.
    {{6, 6, 6, 6, 6}, kMixed, kChance, true, 30},
    {{1, 1, 1, 1, 1}, kMixed, kChance, true, 5},
    {{1, 1, 1, 1, 2}, kMixed, kChance, false, 5},
    // Flush counts colours only.
    {{1, 3, 5, 2, 6}, kAllOne, kFlush, true},
    {{1, 3, 5, 2, 6}, {1, 1, 1, 1, 2}, kFlush, false},
};

TEST(JudgeHand, TableOfHands) {
    for (const HandCase& c : kCases)
        EXPECT_EQ(JudgeHand(c.category, c.values, c.colours, c.chance), c.made) << Describe(c);
}

TEST(JudgeHand, ReadsTheDiceRecord) {
    Dice dice;
    // Values 2, 3, 2, 3, 3 are a full house with the 2s in colour 1 and the 3s in colour 2, and
    // they add up to 13.
    const Values values{2, 3, 2, 3, 3}, colours{1, 2, 1, 2, 2};
    for (int d = 1; d <= 5; ++d) {
        dice.DieValue[d] = static_cast<Int16>(values[d - 1]);
        dice.DieColour[d] = static_cast<Int16>(colours[d - 1]);
    }
    EXPECT_TRUE(JudgeHand(kMixedHouse, dice, 0));
    EXPECT_TRUE(JudgeHand(kChance, dice, 13));
    EXPECT_FALSE(JudgeHand(kChance, dice, 12));
    // Judging leaves the dice where they were.
    EXPECT_EQ(dice.DieValue[1], 2);
    EXPECT_EQ(dice.DieValue[2], 3);
}

// A second formulation of every rule, by counts of values and colours rather than by
// patterns of the sorted values.
bool ByCounts(HandCategory category, const Values& v, const Values& c, int chance) {
    std::array<int, 7> count{};
    for (int x : v) ++count[x];
    const int colourOne = static_cast<int>(std::count(c.begin(), c.end(), 1));
    // Colours here are 1 or 2, so having no 1s and having five 1s both mean one colour.
    const bool oneColour = colourOne == 0 || colourOne == 5;
    const int most = *std::max_element(count.begin(), count.end());
    int pairs = 0, distinct = 0;
    for (int x = 1; x <= 6; ++x) {
        // count / 2 makes four of a kind two pairs, and five of a kind two as well.
        pairs += count[x] / 2;
        distinct += count[x] > 0;
    }
    // Five distinct values missing a 1 or a 6 are 2 to 6 or 1 to 5, the only straights.
    const bool run = distinct == 5 && (count[1] == 0 || count[6] == 0);
    switch (category) {
    case kOnes: case kTwos: case kThrees: case kFours: case kFives: case kSixes:
        return count[category] >= 3;
    case kOnePair: return most >= 2;
    case kTwoPair: return pairs >= 2;
    case kFlush: return oneColour;
    case kLowStraight: return distinct == 5 && count[6] == 0;
    case kHighStraight: return distinct == 5 && count[1] == 0;
    // Five of a kind is a full house; otherwise it takes a three and a two, that is, a largest
    // count of 3 with two values.
    case kFullHouse: return most == 5 || (most == 3 && distinct == 2);
    case kMixedHouse: {
        if (most == 5) {
            // Both shapes apply and no die moves: a block of two and a block of three in
            // die order, each of one colour, the blocks of different colours.
            std::string pattern;
            for (int x : c) pattern += static_cast<char>('0' + x);
            return pattern == "11222" || pattern == "22111" || pattern == "11122" || pattern == "22211";
        }
        // For an ordinary full house die order does not matter: each value's dice must share a
        // colour and the two colours must differ, as in 6, 6, 1, 1, 6 coloured 1, 1, 2, 2, 1.
        if (!(most == 3 && distinct == 2)) return false;
        int threeColour = -1, twoColour = -1;
        for (int i = 0; i < 5; ++i) {
            // Each die checks against the slot for its value's group; the first die of a group
            // sets that group's colour.
            int& seen = count[v[i]] == 3 ? threeColour : twoColour;
            if (seen == -1) seen = c[i];
            else if (seen != c[i]) return false;
        }
        return threeColour != twoColour;
    }
    // Chance needs the exact total, not at least the target: 1, 1, 1, 1, 2 adds to 6 and misses 5.
    case kChance: return v[0] + v[1] + v[2] + v[3] + v[4] == chance;
    case kThreeKind: return most >= 3;
    case kFourKind: return most >= 4;
    case kFiveKind: return most == 5;
    // A royal flush is any straight in one colour, the low one included.
    case kRoyalFlush: return run && oneColour;
    default: return false;
    }
}

TEST(JudgeHand, AgreesWithCountsForEveryOrderedRoll) {
    long disagreements = 0;
    // Each code is a five-digit base-12 number, one digit per die: digit % 6 + 1 is the value and
    // (digit / 6) % 2 + 1 the colour; code 7 gives die 1 value 2 and colour 2, and every other die
    // value 1 and colour 1.
    for (int code = 0; code < 248832; ++code) {  // 12^5 ordered dice
        Values v{}, c{};
        int rest = code;
        for (int i = 0; i < 5; ++i) {
            v[i] = rest % 6 + 1;
            c[i] = (rest / 6) % 2 + 1;
            rest /= 12;
        }
        // Targets cycle through 5 to 30, every possible sum of five dice.
        const int chance = 5 + code % 26;
        for (HandCategory k = 1; k <= kCategories; ++k) {
            // Every disagreement is counted, but only the first five are described, to keep the
            // output short.
            if (JudgeHand(k, v, c, chance) != ByCounts(k, v, c, chance) && ++disagreements <= 5)
                ADD_FAILURE() << Describe({v, c, k, false, chance});
        }
    }
    EXPECT_EQ(disagreements, 0);
}

TEST(JudgeHand, OutOfRangeCategoryIsNeverMade) {
    // 0, -1 and 19 lie just outside the numbers 1 to 18 that the game shows as categories.
    for (int k : {0, 19, -1})
        EXPECT_FALSE(JudgeHand(k, Values{1, 1, 1, 1, 1}, kAllOne, 5)) << k;
}

}  // namespace
}  // namespace teeroll
