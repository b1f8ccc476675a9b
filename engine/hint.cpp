#include "engine/hint.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/move_text.h"
#include "engine/solver/policy.h"
#include "engine/solver/strategy.h"

namespace teeroll {
namespace {

struct Turn {
    std::array<int, 5> values{}, colours{};
    int target = 0;
    int roll = 0;       // the roll the dice stand on
    bool accepted = false;  // only claims are left
};

std::string Describe(const Choice& choice, const Turn& turn) {
    if (choice.IsRoll()) {
        if (choice.marks == 0) return "roll again with no die marked";
        return "roll " + DieList(choice.marks) + " again";
    }
    std::string text = turn.accepted ? "claim \"" : "accept and claim \"";
    text += ButtonCaption(choice.claim, turn.target) + "\"";
    if (!JudgeHand(choice.claim, turn.values, turn.colours, turn.target)) text += " (a double bogey)";
    return text;
}

std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// In a skins game the advice is the skins player's move; its cost in strokes is told
// beside the move that strokes alone would choose.
std::string SkinsHint(const GameState& state, const Choice& best, const std::vector<Choice>& byStrokes,
                      const Turn& turn, const Decision& decision) {
    const int stake = state.CurrentHole - std::max<int>(1, state.SkinRunStart) + 1;
    std::string text = "Best for the skins: " + Capitalised(Describe(best, turn)) + ".\n";
    text += "Skins at stake on this hole: " + std::to_string(stake) + "\n";
    const Choice* same = nullptr;
    for (const Choice& c : byStrokes)
        if (SameMove(c, best, decision)) {
            same = &c;
            break;
        }
    if (same)
        text += "Expected strokes over par for the rest of the game: " + Fixed(same->value, true) + "\n";
    const Choice& strokes = byStrokes.front();
    if (SameMove(strokes, best, decision))
        text += "It is also the best move for strokes alone.\n";
    else if (same)
        text += "For strokes alone: " + Describe(strokes, turn) + ", " +
                Fixed(same->value - strokes.value, false) + " strokes fewer.\n";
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

    const std::optional<Decision> decision = CurrentDecision(state);
    const std::vector<Choice> choices = StrokeChoices(state, table);
    if (!decision || choices.empty()) return "No hint for these dice.\n";
    Turn turn;
    turn.values = decision->values;
    turn.colours = decision->colours;
    turn.target = decision->target;
    turn.roll = decision->roll;
    turn.accepted = decision->accepted;

    if (state.SkinsMode == 1 && state.PlayerCount >= 2) {
        const std::vector<Choice> forSkins = SkinsChoices(state, table);
        if (!forSkins.empty()) return SkinsHint(state, forSkins.front(), choices, turn, *decision);
    }

    const Choice& best = choices.front();
    std::string text = "Best: " + Capitalised(Describe(best, turn)) + ".\n";
    text += "Expected strokes over par for the rest of the game: " + Fixed(best.value, true) + "\n";
    const Choice* second = nullptr;
    for (const Choice& c : choices)
        if (!SameMove(c, best, *decision)) {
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
    return text;
}

}  // namespace teeroll
