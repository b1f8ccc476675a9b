// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the game, driven by the main window's events. Every entry point is the
// handler of one user event and runs to its end; blocking effects go through Effects.

#include "engine/display.h"
#include "engine/effects.h"
#include "engine/game_state.h"
#include "engine/hands.h"
#include "engine/move_record.h"
#include "engine/random_source.h"

namespace teeroll {

class Game {
public:
    Game(Effects& effects, RandomSource& random);

    GameState& State() { return state_; }
    const GameState& State() const { return state_; }
    const MainDisplay& Display() const { return display_; }
    MainDisplay& Display() { return display_; }
    // Every move of the game in progress, for the review.
    const MoveRecord& Moves() const { return moves_; }
    MoveRecord& Moves() { return moves_; }

    // Start-up's state steps; the caller has made the program's directory the working
    // directory and shown the main window. Ends when the New Game dialog closes.
    void StartUp();
    // The reset that begins every game; needs PlayerNames, PlayerCount (1-4) and the course.
    void StartGame();

    // Roll cycle.
    void RollDice();
    void ToggleRerollMark(int die);
    void AcceptDice();

    // Claiming a category ends the turn.
    void ClaimCategory(HandCategory category);
    void ScoreHole(HandCategory category);
    void EndTurn();
    void ShowCategoryButtons();
    void EvaluateSkins();

    // Plays the file only while sounds are on and a wave output device exists.
    void RequestSound(std::string_view fileName);
    // The Options menu's sound item.
    void ToggleSounds();
    void ShowDie(int position, int value, int colour);

    // Shows the course's name and par row as loaded into the state (CoursePar 19-21 set).
    void ShowCourse();

private:
    void SetBall(BallPicture ball, std::string rollNum);
    void HideAllTees();
    void ShowHoleAndYards();

    GameState state_;
    MainDisplay display_;
    MoveRecord moves_;
    Effects* effects_;  // pointers keep a Game assignable, for a fresh game in place
    RandomSource* random_;
};

}  // namespace teeroll
