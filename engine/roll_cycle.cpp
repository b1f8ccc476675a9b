// SPDX-License-Identifier: GPL-3.0-or-later
// ROLL DICE, the clicks on the dice and Accept: the three rolls of a turn.

#include "engine/game.h"
#include "engine/local_text.h"
#include "engine/move_text.h"
#include "engine/number_text.h"

namespace teeroll {
namespace {

// Words in capitals name buttons and menus as the player sees them.
std::string NoGame() { return Translate("Game", "To begin choose SETUP from GAME Menu."); }
std::string RollFirst() { return Translate("Game", "You must ROLL THE DICE first!"); }
//: A message box's title
std::string NoCheating() { return Translate("Game", "No Cheating!"); }
std::string NoMoreRolls() { return Translate("Game", "You have no more rolls this turn!  Select a Poker Hand"); }
std::string ChooseHand() { return Translate("Game", "Choose a Poker hand"); }

}  // namespace

// RollStage drives the turn: 1 draws all five dice and the chance target, 2 and 3 redraw only the
// marked dice, 4 refuses with a message, and any other stage means no game is set up.
void Game::RollDice() {
    Dice& dice = state_.Dice;
    // The marks are gathered before the switch because the reroll loop below clears each
    // RerollMark; bit d - 1 stands for die d, so dice 1 and 3 give 5.
    int marked = 0, marks = 0;
    for (int d = 1; d <= kDice; ++d)
        if (dice.RerollMark[d] == 1) {
            ++marked;
            marks |= 1 << (d - 1);
        }

    auto drawDie = [&](int d) {
        // Next lies in [0, 1), so the cast truncates 6 * Next to 0-5 and the value comes out 1-6,
        // the colour 1 or 2; each die takes two draws, value first, in die order.
        dice.DieValue[d] = static_cast<Int16>(static_cast<int>(6 * random_->Next()) + 1);
        dice.DieColour[d] = static_cast<Int16>(static_cast<int>(2 * random_->Next()) + 1);
        ShowDie(d, dice.DieValue[d], dice.DieColour[d]);
    };
    auto showTotal = [&] {
        int sum = 0;
        for (int d = 1; d <= kDice; ++d) sum += dice.DieValue[d];
        //: %1 is the sum of the dice after a blank, as in " 17"
        display_.DieTotal = FillIn(Translate("Game", "Die Total = %1"), {NumberText(sum)});
    };

    switch (state_.RollStage) {
    case 1: {
        ShowCategoryButtons();
        display_.Hacker = state_.CurrentPlayerName;
        // This draw comes before any die's: 26 * Next + 5 truncates to 5-30, so 0.5 gives 18.
        const int target = static_cast<int>(26 * random_->Next() + 5);
        display_.Command14Caption = ButtonCaption(kChance, target);
        const int seat = state_.CurrentPlayer;
        // A seat that has already used its chance still gets a target stored, but no label is
        // shown for it.
        const bool taken = seat >= 1 && seat <= kSeats && state_.ChanceTaken[seat] == 1;
        //: %1 is the turn's chance target after a blank, as in " 17"
        display_.Label3 = taken ? std::string() : FillIn(Translate("Game", "Chance Roll = %1"), {NumberText(target)});
        state_.ChanceRoll = static_cast<Int16>(target);
        state_.RollsUsed = 1;
        state_.MustRoll = 0;
        RequestSound("dice1.wav");
        for (int d = 1; d <= kDice; ++d) {
            drawDie(d);
            dice.RerollMark[d] = 0;
        }
        showTotal();
        if (seat >= 1 && seat <= kSeats) {
            // Bit c - 1 is set for each category the seat has already claimed; the recorded turn
            // starts with par 0 when the hole lies outside 1 to 18.
            std::uint32_t claimed = 0;
            for (int c = 1; c <= kCategories; ++c)
                if (state_.HandAvailable[seat][c] == 0) claimed |= 1u << (c - 1);
            const int hole = state_.CurrentHole;
            moves_.BeginTurn(seat, hole, hole >= 1 && hole <= kHoles ? state_.CoursePar[hole] : 0,
                             target, claimed);
            // The first roll records every die as drawn: (1 << 5) - 1 is 31.
            moves_.AddRoll((1 << kDice) - 1, dice);
        }
        state_.RollStage = 2;
        SetBall(BallPicture::Birdie, Translate("Game", "Rolls Left = 2"));
        break;
    }
    case 2:
    case 3: {
        const bool second = state_.RollStage == 2;
        display_.Hacker = state_.CurrentPlayerName;
        state_.RollsUsed = second ? 2 : 3;
        state_.MustRoll = 0;
        // With no die marked no sound plays, yet the roll still counts and the stage moves on.
        if (marked == 5) RequestSound("dice1.wav");
        else if (marked >= 3) RequestSound("dice2.wav");
        else if (marked >= 1) RequestSound("dice3.wav");
        for (int d = 1; d <= kDice; ++d) {
            if (dice.RerollMark[d] != 1) continue;
            drawDie(d);
            dice.RerollMark[d] = 0;
        }
        showTotal();
        moves_.AddRoll(marks, dice);
        HideAllTees();
        if (second) {
            state_.RollStage = 3;
            SetBall(BallPicture::Par, Translate("Game", "Roll's Left = 1"));
        } else {
            state_.RollStage = 4;
            SetBall(BallPicture::Bogey, Translate("Game", "No more Rolls!"));
            display_.Note = ChooseHand();
        }
        break;
    }
    case 4:
        effects_->ShowMessage(NoMoreRolls(), MessageIcon::Information, "Teeroll");
        HideAllTees();
        break;
    default:
        effects_->ShowMessage(NoGame(), MessageIcon::Information, "");
        break;
    }
}

// Only stages 2 and 3 change a mark; in stages 1 and 4 the die's tee is hidden and a message
// explains why.
void Game::ToggleRerollMark(int die) {
    if (die < 1 || die > kDice) return;
    switch (state_.RollStage) {
    case 1:
        effects_->ShowMessage(RollFirst(), MessageIcon::Question, NoCheating());
        display_.TeeVisible[die] = false;
        break;
    case 2:
    case 3: {
        Int16& mark = state_.Dice.RerollMark[die];
        mark = mark == 0 ? 1 : 0;
        // The tee shown on a die mirrors its mark, so it appears exactly when that die will be
        // redrawn.
        display_.TeeVisible[die] = mark == 1;
        break;
    }
    case 4:
        effects_->ShowMessage(NoMoreRolls(), MessageIcon::Information, "Brevane");
        display_.TeeVisible[die] = false;
        break;
    default:
        break;
    }
}

void Game::AcceptDice() {
    if (state_.RollStage == 0) {
        effects_->ShowMessage(NoGame(), MessageIcon::Information, "");
        return;
    }
    // MustRoll stays 1 from the end of a turn until the turn's first roll clears it.
    if (state_.MustRoll == 1) {
        effects_->ShowMessage(RollFirst(), MessageIcon::Question, NoCheating());
        return;
    }
    // Stage 4 ends the rolls: a later RollDice or die click only shows the no-more-rolls message.
    state_.RollStage = 4;
    moves_.Accept();
    ShowCategoryButtons();
    HideAllTees();
    display_.Note = ChooseHand();
}

}  // namespace teeroll
