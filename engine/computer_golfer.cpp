// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/computer_golfer.h"

namespace teeroll {

std::optional<Strength> SeatStrength(const GameState& state, int seat) {
    if (seat < 1 || seat > kSeats) return {};
    const int code = state.SeatComputer[seat];
    // Any code outside the Beginner to Pro range gives no strength.
    if (code < static_cast<int>(Strength::Beginner) || code > static_cast<int>(Strength::Pro)) return {};
    return static_cast<Strength>(code);
}

bool ComputerToPlay(const GameState& state) {
    // The optional converts to true only when the current seat has a strength.
    return state.RollStage >= 1 && state.TurnsLeft > 0 && SeatStrength(state, state.CurrentPlayer);
}

bool ComputersOnly(const GameState& state) {
    // A game with no players does not count as computers only. Seats are checked up to
    // PlayerCount, but never past kSeats.
    if (state.PlayerCount < 1) return false;
    for (int seat = 1; seat <= state.PlayerCount && seat <= kSeats; ++seat)
        if (!SeatStrength(state, seat)) return false;
    return true;
}

ComputerStep PlayComputerStep(Game& game, const StrategyTable& table, Strength strength) {
    return PlayStep(game, [&](const GameState& s) { return ChooseMove(s, table, strength); });
}

ComputerStep PlayStep(Game& game, const MoveChooser& choose) {
    const GameState& s = game.State();
    if (s.RollStage < 1 || s.TurnsLeft <= 0) return ComputerStep::None;
    // A turn's first step is always a roll, whether at stage 1 or while MustRoll is set.
    if (s.RollStage == 1 || s.MustRoll == 1) {
        game.RollDice();
        return ComputerStep::Rolled;
    }
    const Choice move = choose(s);
    if (move.IsRoll()) {
        // A roll chosen at stage 4 cannot be made, so None ends PlayComputerTurn.
        if (s.RollStage == 4) return ComputerStep::None;  // no move left: nothing sensible
        bool marked = false;
        for (int d = 1; d <= kDice; ++d) {
            // Bit d-1 marks die d, so marks 0b00101 wants dice 1 and 3 thrown again. Only dice
            // whose mark differs are toggled.
            const bool wanted = (move.marks & (1 << (d - 1))) != 0;
            if (wanted != (s.Dice.RerollMark[d] == 1)) {
                game.ToggleRerollMark(d);
                marked = true;
            }
        }
        // Marking is a step of its own. The next call finds the marks matching and rolls.
        if (marked) return ComputerStep::Marked;
        game.RollDice();
        return ComputerStep::Rolled;
    }
    // A claim chosen before Accept becomes an Accept step. The claim comes on a later call.
    if (s.RollStage < 4) {
        game.AcceptDice();
        return ComputerStep::Accepted;
    }
    game.ClaimCategory(move.claim);
    return ComputerStep::Claimed;
}

void PlayComputerTurn(Game& game, const StrategyTable& table, Strength strength) {
    // The cap of 16 steps ends the loop even if the game never reaches Claimed or None.
    for (int steps = 0; steps < 16; ++steps) {
        const ComputerStep step = PlayComputerStep(game, table, strength);
        if (step == ComputerStep::Claimed || step == ComputerStep::None) return;
    }
}

}  // namespace teeroll
