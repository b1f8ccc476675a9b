// SPDX-License-Identifier: GPL-3.0-or-later
// A click on a category button: judge the dice, score the hole, end the turn.

#include <algorithm>
#include "engine/local_text.h"
#include <limits>

#include "engine/game.h"
#include "engine/number_text.h"

namespace teeroll {

// The guards run in order: a hidden button, no roll yet, dice not yet accepted, and a category
// already used. Each one ends the click with nothing scored.
void Game::ClaimCategory(HandCategory category) {
    // A hidden button cannot be clicked: nothing answers it.
    if (category < 1 || category > kCategories || !display_.CategoryVisible[category]) return;
    if (state_.MustRoll == 1) {
        //: The same words as the roll's message; "No Cheating!" is the box's title
        effects_->ShowMessage(Translate("Game", "You must ROLL THE DICE first!"), MessageIcon::Question,
                              Translate("Game", "No Cheating!"));
        return;
    }
    // Stages up to 3 mean the dice still await Accept. The Mixed House button's message names the
    // ACCEPT DICE button instead.
    if (state_.RollStage <= 3) {
        effects_->ShowMessage(category == kMixedHouse ? Translate("Game", "Click on ACCEPT DICE first.")
                                                     : Translate("Game", "Click on ACCEPT first."),
                             MessageIcon::Information, "");
        return;
    }
    const int seat = state_.CurrentPlayer;
    // A category this seat has already used is ignored without a message.
    if (seat < 1 || seat > kSeats || state_.HandAvailable[seat][category] == 0) return;

    const bool made = JudgeHand(category, state_.Dice, state_.ChanceRoll);
    if (!made) {
        // Setting four rolls sends ScoreHole to its default case, the missed-hand score.
        state_.RollsUsed = 4;
        RequestSound("putt.wav");
        effects_->ShowMessage(MissMessage(category), MessageIcon::Information, "");
    }
    if (category == kChance) state_.ChanceTaken[seat] = 1;
    ScoreHole(category);
    // The move is recorded after ScoreHole, so it carries the score just written.
    moves_.Claim(category, made, state_.HoleScoreNow[seat]);
    EndTurn();
}

void Game::ScoreHole(HandCategory category) {
    const int p = state_.CurrentPlayer, h = state_.CurrentHole;
    if (p < 1 || p > kSeats || h < 1 || h > kHoles || category < 1 || category > kCategories)
        return;
    const int par = state_.CoursePar[h];
    // On a par 4, one roll scores 3, two score 4, three score 5, and a miss or any other count
    // scores 6.
    int score = par + 2;  // missed hand
    switch (state_.RollsUsed) {
    case 1: score = par - 1; break;
    case 2: score = par; break;
    case 3: score = par + 1; break;
    default: break;
    }
    ScorecardRow& row = display_.Golfer[p];
    row[h - 1].Text = NumberText(score);
    // The stored score is read back from the cell's text and clamped into Int16.
    const long written = TextNumber(row[h - 1].Text);
    state_.HoleScoreNow[p] = static_cast<Int16>(std::clamp<long>(
        written, std::numeric_limits<Int16>::min(), std::numeric_limits<Int16>::max()));

    long front = 0, back = 0;
    // The In, Out and total cells are recomputed from every cell's text on each claim, not kept as
    // running sums.
    for (int cell = 0; cell < 9; ++cell) front += TextNumber(row[cell].Text);
    for (int cell = 9; cell < 18; ++cell) back += TextNumber(row[cell].Text);
    row[18].Text = NumberText(front);
    row[19].Text = NumberText(back);
    row[20].Text = NumberText(front + back);

    state_.HandAvailable[p][category] = 0;
}

}  // namespace teeroll
