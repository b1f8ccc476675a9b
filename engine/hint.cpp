#include "engine/hint.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/number_text.h"
#include "engine/solver/strategy.h"

namespace teeroll {
namespace {

struct Turn {
    std::array<int, 5> values{}, colours{};
    int target = 0;
    int roll = 0;       // the roll the dice stand on
    bool accepted = false;  // only claims are left
};

std::string Caption(HandCategory category, int target) {
    // The chance button shows the turn's target from the first roll on.
    if (category == kChance) return "Roll " + NumberText(target);
    return std::string(CategoryCaption(category));
}

std::string DieList(int marks) {
    std::vector<int> dice;
    for (int d = 0; d < 5; ++d)
        if (marks & (1 << d)) dice.push_back(d + 1);
    if (dice.size() == 5) return "all five dice";
    if (dice.size() == 1) return "die " + std::to_string(dice[0]);
    std::string text = "dice";
    for (std::size_t i = 0; i < dice.size(); ++i) {
        text += i == 0 ? " " : i + 1 == dice.size() ? " and " : ", ";
        text += std::to_string(dice[i]);
    }
    return text;
}

std::string Describe(const Choice& choice, const Turn& turn) {
    if (choice.IsRoll()) {
        if (choice.marks == 0) return "roll again with no die marked";
        return "roll " + DieList(choice.marks) + " again";
    }
    std::string text = turn.accepted ? "claim \"" : "accept and claim \"";
    text += Caption(choice.claim, turn.target) + "\"";
    if (!JudgeHand(choice.claim, turn.values, turn.colours, turn.target)) text += " (a double bogey)";
    return text;
}

std::string Fixed(double value, bool sign) {
    if (std::fabs(value) < 0.005) value = 0;  // no "-0.00"
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, sign ? "%+.2f" : "%.2f", value);
    return buffer;
}

// Rolls that keep the same dice are one move whichever of two equal dice is marked.
std::array<int, solver::kFaces> Kept(const Choice& choice, const Turn& turn) {
    std::array<int, solver::kFaces> kept{};
    for (int d = 0; d < 5; ++d)
        if (!(choice.marks & (1 << d))) ++kept[solver::FaceOf(turn.values[d], turn.colours[d])];
    return kept;
}

bool SameMove(const Choice& a, const Choice& b, const Turn& turn) {
    if (a.IsRoll() != b.IsRoll()) return false;
    return a.IsRoll() ? Kept(a, turn) == Kept(b, turn) : a.claim == b.claim;
}

std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

std::string HintText(const GameState& state, const StrategyTable& table) {
    if (state.RollStage == 0) return "To begin choose SETUP from GAME Menu.\n";
    if (state.RollStage == 1 || state.MustRoll == 1)
        return "The hint needs a roll first: click ROLL DICE.\n";
    if (!table.Loaded())
        return std::string("No hint: the strategy table ") + kStrategyFileName +
               " is missing or damaged.\n";

    Turn turn;
    const int seat = state.CurrentPlayer;
    const int stage = state.RollStage;
    turn.accepted = stage == 4;
    turn.roll = stage == 2 ? 1 : stage == 3 ? 2 : state.RollsUsed;
    turn.target = state.ChanceRoll;
    for (int d = 1; d <= kDice; ++d) {
        turn.values[d - 1] = state.Dice.DieValue[d];
        turn.colours[d - 1] = state.Dice.DieColour[d];
    }
    solver::ClaimedSet claimed = 0;
    if (seat >= 1 && seat <= kSeats)
        for (int c = 1; c <= kCategories; ++c)
            if (state.HandAvailable[seat][c] == 0) claimed |= 1u << (c - 1);

    std::vector<Choice> choices;
    if (seat >= 1 && seat <= kSeats && stage <= 4 && claimed != solver::kAllCategories)
        choices = EvaluateChoices(table, claimed, turn.target, turn.values, turn.colours, turn.roll);
    if (turn.accepted) std::erase_if(choices, [](const Choice& c) { return c.IsRoll(); });
    if (choices.empty()) return "No hint for these dice.\n";

    const Choice& best = choices.front();
    std::string text = "Best: " + Capitalised(Describe(best, turn)) + ".\n";
    text += "Expected strokes over par for the rest of the game: " + Fixed(best.value, true) + "\n";
    const Choice* second = nullptr;
    for (const Choice& c : choices)
        if (!SameMove(c, best, turn)) {
            second = &c;
            break;
        }
    if (!second)
        text += "There is no other choice.\n";
    else if (Fixed(second->value - best.value, false) == "0.00")
        text += "Equally good: " + Describe(*second, turn) + ".\n";
    else
        text += "Second best: " + Describe(*second, turn) + ", " +
                Fixed(second->value - best.value, false) + " strokes more.\n";
    if (state.SkinsMode == 1) text += "This advice plays for the fewest strokes, not for skins.\n";
    return text;
}

}  // namespace teeroll
