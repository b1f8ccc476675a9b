// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/hint.h"

#include "engine/local_text.h"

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
    if (choice.IsRoll()) return RollMove(choice.marks);
    return ClaimMove(turn.accepted, JudgeHand(choice.claim, turn.values, turn.colours, turn.target),
                     ButtonCaption(choice.claim, turn.target));
}

std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string ExpectedLine(double value) {
    //: %1 is a signed number with two decimals, as in "+3.25"
    return FillIn(Translate("Hint", "Expected strokes over par for the rest of the game: %1"), {Fixed(value, true)}) + "\n";
}

// In a skins game the advice is the skins player's move; its cost in strokes is told
// beside the move that strokes alone would choose.
std::string SkinsHint(const GameState& state, const Choice& best, const std::vector<Choice>& byStrokes,
                      const Turn& turn, const Decision& decision) {
    const int stake = state.CurrentHole - std::max<int>(1, state.SkinRunStart) + 1;
    //: %1 is a move, as in "Roll die 2 again"
    std::string text = FillIn(Translate("Hint", "Best for the skins: %1."), {Capitalised(Describe(best, turn))}) + "\n";
    //: %1 is a number of skins
    text += FillIn(Translate("Hint", "Skins at stake on this hole: %1"), {std::to_string(stake)}) + "\n";
    const Choice* same = nullptr;
    for (const Choice& c : byStrokes)
        if (SameMove(c, best, decision)) {
            same = &c;
            break;
        }
    if (same) text += ExpectedLine(same->value);
    const Choice& strokes = byStrokes.front();
    if (SameMove(strokes, best, decision))
        text += Translate("Hint", "It is also the best move for strokes alone.") + "\n";
    else if (same)
        //: %1 is a move, %2 a number with two decimals
        text += FillIn(Translate("Hint", "For strokes alone: %1, %2 strokes fewer."),
                       {Describe(strokes, turn), Fixed(same->value - strokes.value, false)}) + "\n";
    return text;
}

}  // namespace

std::string HintText(const GameState& state, const StrategyTable& table) {
    if (state.RollStage == 0) return Translate("Game", "To begin choose SETUP from GAME Menu.") + "\n";
    if (state.RollStage == 1 || state.MustRoll == 1)
        return Translate("Hint", "The hint needs a roll first: click ROLL DICE.") + "\n";
    if (!table.Loaded())
        //: %1 is a file's name
        return FillIn(Translate("Hint", "No hint: the strategy table %1 is missing or damaged."), {kStrategyFileName}) + "\n";

    const std::optional<Decision> decision = CurrentDecision(state);
    const std::vector<Choice> choices = StrokeChoices(state, table);
    if (!decision || choices.empty()) return Translate("Hint", "No hint for these dice.") + "\n";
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
    //: %1 is a move, as in "Roll die 2 again"
    std::string text = FillIn(Translate("Hint", "Best: %1."), {Capitalised(Describe(best, turn))}) + "\n";
    text += ExpectedLine(best.value);
    const Choice* second = nullptr;
    for (const Choice& c : choices)
        if (!SameMove(c, best, *decision)) {
            second = &c;
            break;
        }
    if (!second)
        text += Translate("Hint", "There is no other choice.") + "\n";
    else if (RoundsToHundredths(second->value - best.value, 0))
        //: %1 is a move
        text += FillIn(Translate("Hint", "Equally good: %1."), {Describe(*second, turn)}) + "\n";
    else
        //: %1 is a move, %2 a number with two decimals
        text += FillIn(Translate("Hint", "Second best: %1, %2 strokes more."),
                       {Describe(*second, turn), Fixed(second->value - best.value, false)}) + "\n";
    return text;
}

}  // namespace teeroll
