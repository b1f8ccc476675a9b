// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a turn: the next seat, the next hole, skins, the end of the game.

#include <algorithm>
#include "engine/local_text.h"

#include "engine/game.h"
#include "engine/number_text.h"

namespace teeroll {

void Game::EndTurn() {
    state_.MustRoll = 1;
    state_.RollStage = 1;
    state_.CurrentPlayer = static_cast<Int16>(state_.CurrentPlayer + 1);
    if (state_.CurrentPlayer > state_.PlayerCount) state_.CurrentPlayer = 1;
    state_.CurrentPlayerName = state_.PlayerNames[state_.CurrentPlayer];
    display_.Hacker = state_.CurrentPlayerName;
    SetBall(BallPicture::Plain, Translate("Game", "Roll's Left = 3"));
    display_.Note.clear();
    ShowCategoryButtons();

    const Int16 before = state_.TurnsLeft;
    state_.TurnsLeft = static_cast<Int16>(before - 1);
    if (before == 1) {
        // Hole 18 has no hole advance after it, so its skin (and any run carried into it)
        // is settled here, before the End of Game window counts the skins.
        if (state_.SkinsMode == 1 && state_.RotationSize >= 2) EvaluateSkins();
        effects_->OpenEndOfGame();
        return;
    }

    if (state_.RotationSize <= 1) {
        ++state_.CurrentHole;
    } else if (state_.TurnsLeft % state_.RotationSize == 0) {
        if (state_.SkinsMode == 1) EvaluateSkins();
        ++state_.CurrentHole;
    }
    ShowHoleAndYards();
    display_.DieTotal.clear();
    for (int d = 1; d <= kDice; ++d) display_.DiePictures[d] = kBlankPicture;
    display_.Label3.clear();
}

void Game::ShowCategoryButtons() {
    const int p = state_.CurrentPlayer;
    if (p < 1 || p > kSeats) return;
    for (int k = 1; k <= kCategories; ++k)
        display_.CategoryVisible[k] = state_.HandAvailable[p][k] != 0;
}

void Game::EvaluateSkins() {
    const int hole = state_.CurrentHole;
    if (hole < 1 || hole > kHoles) return;
    for (int p = 1; p <= kSeats; ++p) {
        bool lowest = true;
        for (int q = 1; q <= kSeats; ++q)
            if (q != p && !(state_.HoleScoreNow[p] < state_.HoleScoreNow[q])) lowest = false;
        if (!lowest) continue;
        for (int h = std::max<int>(1, state_.SkinRunStart); h <= hole; ++h) state_.SkinWon[p][h] = 1;
        state_.SkinRunStart = static_cast<Int16>(hole + 1);
    }
    for (int p = 1; p <= kSeats; ++p)
        for (int h = 1; h <= kHoles; ++h)
            if (state_.SkinWon[p][h] == 1) {
                display_.Golfer[p][h - 1].Fore = kWhite;
                display_.Golfer[p][h - 1].Back = kRed;
            }
}

}  // namespace teeroll
