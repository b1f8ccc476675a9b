// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/game.h"
#include "engine/local_text.h"

#include "engine/number_text.h"

namespace teeroll {

// Every category button is shown with the Chance caption from construction, before StartUp runs.
Game::Game(Effects& effects, RandomSource& random) : effects_(&effects), random_(&random) {
    display_.Picture2 = BallPicture::Plain;
    display_.CategoryVisible.Fill(true);
    display_.Command14Caption = CategoryCaption(kChance);
}

void Game::StartUp() {
    state_.HelpFileName = "Teeroll.hlp";
    state_.Dice.RerollMark.Fill(0);
    for (int p = 1; p <= kSeats; ++p) state_.HandAvailable[p].Fill(1);
    state_.GamesWon.Fill(0);
    state_.SkinsWon.Fill(0);
    state_.RollStage = 0;
    state_.MustRoll = 1;
    random_->SeedFromClock();
    display_.Command14Caption = CategoryCaption(kChance);
    display_.SoundsCaption = Translate("Game", "Sounds On");
    display_.SoundsChecked = true;
    // A SoundOn value of -1 means sounds are on, which is the value RequestSound tests for.
    state_.SoundOn = -1;
    // This is last because it blocks until the New Game dialog closes, and everything above must
    // already be set.
    effects_->OpenNewGame();
}

void Game::StartGame() {
    state_.RollStage = 1;
    state_.CurrentPlayer = 1;
    state_.CurrentHole = 1;
    state_.SkinRunStart = 1;
    state_.CurrentPlayerName = state_.PlayerNames[1];
    display_.Hacker = state_.CurrentPlayerName;
    SetBall(BallPicture::Plain, Translate("Game", "Roll's Left = 3"));
    display_.DieTotal.clear();
    display_.Label3.clear();
    for (int p = 1; p <= kSeats; ++p) display_.PlayerPanels[p] = state_.PlayerNames[p];
    state_.Dice.RerollMark.Fill(0);
    for (int p = 1; p <= kSeats; ++p) {
        state_.HandAvailable[p].Fill(1);
        state_.SkinWon[p].Fill(0);
    }
    state_.SkinsWon.Fill(0);

    const Int16 players = state_.PlayerCount;
    // Each player gets one turn per hole, so two players give 36 turns.
    state_.TurnsLeft = static_cast<Int16>(18 * players);
    state_.RotationSize = players;
    for (int p = 1; p <= kSeats; ++p) state_.HoleScoreNow[p] = p <= players ? 0 : 8;

    state_.MustRoll = 1;
    random_->SeedFromClock();
    display_.Command14Caption = CategoryCaption(kChance);
    display_.CategoryVisible.Fill(true);
    for (int p = 1; p <= kSeats; ++p)
        for (ScorecardCell& cell : display_.Golfer[p]) cell = ScorecardCell{};
    state_.ChanceTaken.Fill(0);
    moves_.Clear();
    ShowHoleAndYards();
}

void Game::RequestSound(std::string_view fileName) {
    // The device count is asked only while sounds are on, and anew for each sound.
    if (state_.SoundOn == -1 && effects_->WaveOutputDevices() > 0) effects_->PlayWave(fileName);
}

void Game::ToggleSounds() {
    display_.SoundsChecked = !display_.SoundsChecked;
    state_.SoundOn = display_.SoundsChecked ? -1 : 0;
    display_.SoundsCaption = display_.SoundsChecked ? Translate("Game", "Sounds On") : Translate("Game", "Sounds Off");
}

void Game::ShowDie(int position, int value, int colour) {
    const int index = value + 6 * (position - 1);
    if (index < 1 || index > 30 || position < 1 || position > kDice) return;
    // Colour 2 picks images 11-16 and any other colour picks 17-22. A 3 gives image 13 with colour
    // 2 and image 19 otherwise.
    display_.DiePictures[position] = colour == 2 ? 10 + value : 16 + value;
}

void Game::ShowCourse() {
    display_.Course = state_.CourseName;
    // HolePar cells 0-20 take CoursePar 1-21, so entries 19-21 fill the last three cells.
    for (int k = 0; k < 21; ++k) display_.HolePar[k] = NumberText(state_.CoursePar[k + 1]);
}

void Game::SetBall(BallPicture ball, std::string rollNum) {
    display_.Picture2 = ball;
    display_.RollNum = std::move(rollNum);
}

void Game::HideAllTees() { display_.TeeVisible.Fill(false); }

void Game::ShowHoleAndYards() {
    const int hole = state_.CurrentHole;
    display_.HoleNum = NumberText(hole);
    // A hole outside 1 to kHoles shows an empty distance.
    display_.Distance = hole >= 1 && hole <= kHoles ? NumberText(state_.CourseYards[hole]) : "";
}

}  // namespace teeroll
