// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/hands.h"

#include "engine/local_text.h"

namespace teeroll {
namespace {

// The category buttons are narrow: about eleven characters of the English width fit, and
// longer captions shrink their font.
constexpr std::array<const char*, kCategories> kCaptions = {
    //: A category button's caption; the button holds about eleven characters
    QT_TRANSLATE_NOOP("Hands", "One's"),
    QT_TRANSLATE_NOOP("Hands", "Two's"),
    QT_TRANSLATE_NOOP("Hands", "Three's"),
    QT_TRANSLATE_NOOP("Hands", "Four's"),
    QT_TRANSLATE_NOOP("Hands", "Five's"),
    QT_TRANSLATE_NOOP("Hands", "Six's"),
    QT_TRANSLATE_NOOP("Hands", "1 Pair"),
    QT_TRANSLATE_NOOP("Hands", "2 Pair"),
    QT_TRANSLATE_NOOP("Hands", "Flush"),
    QT_TRANSLATE_NOOP("Hands", "Low Stght"),
    QT_TRANSLATE_NOOP("Hands", "High Stght"),
    QT_TRANSLATE_NOOP("Hands", "Full House"),
    QT_TRANSLATE_NOOP("Hands", "Mixd House"),
    QT_TRANSLATE_NOOP("Hands", "Roll ???"),
    QT_TRANSLATE_NOOP("Hands", "3/Kind"),
    QT_TRANSLATE_NOOP("Hands", "4/Kind"),
    QT_TRANSLATE_NOOP("Hands", "5/Kind"),
    QT_TRANSLATE_NOOP("Hands", "Royal Flush"),
};

// Indexed like kCaptions by category - 1, so entry k holds the message for category k + 1.
constexpr std::array<const char*, kCategories> kMisses = {
    //: The message when a claimed hand is missed
    QT_TRANSLATE_NOOP("Hands", "3 One's needed. A Double Bogey!"),
    QT_TRANSLATE_NOOP("Hands", "3 Two's needed. A Double Bogey!"),
    QT_TRANSLATE_NOOP("Hands", "3 Three's needed. A Double Bogey!"),
    QT_TRANSLATE_NOOP("Hands", "3 Four's needed. A Double Bogey!"),
    QT_TRANSLATE_NOOP("Hands", "3 Five's needed. A Double Bogey!"),
    QT_TRANSLATE_NOOP("Hands", "3 Six's needed. A Double Bogey!"),
    QT_TRANSLATE_NOOP("Hands", "No Pair. A Double Bogey!"),
    QT_TRANSLATE_NOOP("Hands", "No Two Pair. A Double Bogey!"),
    QT_TRANSLATE_NOOP("Hands", "No Flush. A Double Bogey!"),
    QT_TRANSLATE_NOOP("Hands", "No Low Straight. A Double Bogey!"),
    QT_TRANSLATE_NOOP("Hands", "No High Straight. A Double Bogey!"),
    QT_TRANSLATE_NOOP("Hands", "No Full House. A Double Bogey!"),
    QT_TRANSLATE_NOOP("Hands", "No Mixed House. A Double Bogey!"),
    QT_TRANSLATE_NOOP("Hands", "Roll did not match Chance. A Double Bogey!"),
    QT_TRANSLATE_NOOP("Hands", "No 3 of a Kind. A Double Bogey!"),
    QT_TRANSLATE_NOOP("Hands", "No 4 of a Kind. A Double Bogey!"),
    QT_TRANSLATE_NOOP("Hands", "No 5 of a Kind. A Double Bogey!"),
    QT_TRANSLATE_NOOP("Hands", "No Royal Flush. A Double Bogey!"),
};

// Insertion sort that moves a die down only past strictly greater values, so equal
// values keep their die order; colours travel with their values.
void SortDice(std::array<int, 5>& s, std::array<int, 5>& c) {
    // For example, values {5,2,5,1,2} with colours {1,2,2,1,1} end as {1,2,2,5,5} with
    // {1,2,1,1,2}: die 2's grey 2 stays ahead of die 5's teal 2.
    for (int i = 1; i < 5; ++i) {
        const int v = s[i], col = c[i];
        int j = i - 1;
        while (j >= 0 && s[j] > v) {
            s[j + 1] = s[j];
            c[j + 1] = c[j];
            --j;
        }
        s[j + 1] = v;
        c[j + 1] = col;
    }
}

// Five dice of one colour is the flush test that kFlush and kRoyalFlush both use.
int CountColour(const std::array<int, 5>& c, int colour) {
    int n = 0;
    for (int x : c) n += x == colour;
    return n;
}

bool MixedHouse(const std::array<int, 5>& s, const std::array<int, 5>& c) {
    // Pair low, three high: positions 3-5 one colour, 1-2 the other.
    if (s[0] == s[1] && s[2] == s[3] && s[3] == s[4]) {
        // Colours are 1 or 2, so a three-die sum of 3 means all three are 1 and a sum of 6 means
        // all are 2; the pair's 2 or 4 works the same way. Three teal with a grey pair passes, as
        // does three grey with a teal pair, while one colour throughout fails.
        const int three = c[2] + c[3] + c[4], two = c[0] + c[1];
        if ((three == 3 && two == 4) || (three == 6 && two == 2)) return true;
    }
    // Three low, pair high.
    if (s[0] == s[1] && s[1] == s[2] && s[3] == s[4]) {
        const int three = c[0] + c[1] + c[2], two = c[3] + c[4];
        if ((three == 3 && two == 4) || (three == 6 && two == 2)) return true;
    }
    return false;
}

}  // namespace

std::string CategoryCaption(HandCategory category) {
    // Any category outside 1..18, including 0, gives an empty string rather than indexing the
    // table.
    return category >= 1 && category <= kCategories ? Translate("Hands", kCaptions[category - 1]) : std::string();
}

std::string MissMessage(HandCategory category) {
    return category >= 1 && category <= kCategories ? Translate("Hands", kMisses[category - 1]) : std::string();
}

bool JudgeHand(HandCategory category, const std::array<int, 5>& values,
               const std::array<int, 5>& colours, int chanceRoll) {
    // The six number categories are numbered 1 to 6, so the category itself is the face counted;
    // three or more of that face make it.
    if (category >= kOnes && category <= kSixes) {
        int n = 0;
        for (int v : values) n += v == category;
        return n >= 3;
    }
    // Flush, chance and five of a kind depend only on the dice as a set, so they are judged in die
    // order without sorting.
    switch (category) {
    case kFlush:
        return CountColour(colours, 1) == 5 || CountColour(colours, 2) == 5;
    case kChance:
        return values[0] + values[1] + values[2] + values[3] + values[4] == chanceRoll;
    case kFiveKind: {
        int run = 1;
        // run counts matching neighbours; it reaches 5 only when all four adjacent pairs match,
        // which means all five dice are equal.
        for (int k = 0; k < 4; ++k) run += values[k] == values[k + 1];
        return run == 5;
    }
    default:
        break;
    }

    // The remaining categories compare neighbours, so they need the sorted copy; colours are
    // sorted along for the mixed house.
    std::array<int, 5> s = values, c = colours;
    SortDice(s, c);
    switch (category) {
    case kOnePair:
        return s[0] == s[1] || s[1] == s[2] || s[2] == s[3] || s[3] == s[4];
    case kTwoPair:
        // On sorted dice these three shapes cover every place the odd die can sit. A full house or
        // four of a kind also passes.
        return (s[0] == s[1] && s[2] == s[3]) || (s[0] == s[1] && s[3] == s[4]) ||
               (s[1] == s[2] && s[3] == s[4]);
    case kLowStraight:
    case kHighStraight: {
        // Low is 1-2-3-4-5 and high is 2-3-4-5-6, checked position by position.
        const int first = category == kLowStraight ? 1 : 2;
        for (int k = 0; k < 5; ++k)
            if (s[k] != first + k) return false;
        return true;
    }
    case kFullHouse:
        // Either three low and a pair high, or a pair low and three high.
        return (s[0] == s[1] && s[1] == s[2] && s[3] == s[4]) ||
               (s[0] == s[1] && s[2] == s[3] && s[3] == s[4]);
    case kMixedHouse:
        return MixedHouse(s, c);
    case kThreeKind:
        return (s[0] == s[1] && s[1] == s[2]) || (s[1] == s[2] && s[2] == s[3]) ||
               (s[2] == s[3] && s[3] == s[4]);
    case kFourKind:
        return (s[0] == s[1] && s[1] == s[2] && s[2] == s[3]) ||
               (s[1] == s[2] && s[2] == s[3] && s[3] == s[4]);
    case kRoyalFlush: {
        int steps = 0;
        // Counts neighbours that differ by exactly one. Four such steps mean five consecutive
        // values, so either straight in one colour counts.
        for (int k = 0; k < 4; ++k) steps += s[k + 1] - 1 == s[k];
        return steps == 4 && (CountColour(c, 1) == 5 || CountColour(c, 2) == 5);
    }
    default:
        // A category of 0 or above 18 falls through both switches and is never made.
        return false;
    }
}

bool JudgeHand(HandCategory category, const Dice& dice, int chanceRoll) {
    std::array<int, 5> values{}, colours{};
    for (int d = 1; d <= kDice; ++d) {
        // Dice are one-based here. Before the first roll, values and colours are 0 and are judged
        // as they stand.
        values[d - 1] = dice.DieValue[d];
        colours[d - 1] = dice.DieColour[d];
    }
    return JudgeHand(category, values, colours, chanceRoll);
}

}  // namespace teeroll
