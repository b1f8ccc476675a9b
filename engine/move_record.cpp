// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/move_record.h"

namespace teeroll {

void MoveRecord::BeginTurn(int seat, int hole, int par, int target, std::uint32_t claimedBefore) {
    TurnRecord turn;
    // The values are narrowed to int8; keeping them in range is left to the caller.
    turn.seat = static_cast<std::int8_t>(seat);
    turn.hole = static_cast<std::int8_t>(hole);
    turn.par = static_cast<std::int8_t>(par);
    turn.target = static_cast<std::int8_t>(target);
    turn.claimedBefore = claimedBefore;
    turns_.push_back(turn);
}

void MoveRecord::AddRoll(int marks, const Dice& dice) {
    TurnRecord* turn = Open();
    // Rolls with no open turn, or beyond the third, are ignored.
    if (!turn || turn->rollCount >= 3) return;
    RollRecord& roll = turn->rolls[turn->rollCount++];
    roll.marks = static_cast<std::uint8_t>(marks);
    for (int d = 1; d <= kDice; ++d) {
        roll.values[d - 1] = static_cast<std::int8_t>(dice.DieValue[d]);
        roll.colours[d - 1] = static_cast<std::int8_t>(dice.DieColour[d]);
    }
}

void MoveRecord::Accept() {
    TurnRecord* turn = Open();
    // Only the first Accept counts; later presses keep the earlier roll number.
    if (turn && turn->acceptedAfter == 0) turn->acceptedAfter = turn->rollCount;
}

void MoveRecord::Claim(HandCategory category, bool made, int score) {
    TurnRecord* turn = Open();
    if (!turn) return;
    // A nonzero category completes the turn, so Open then returns null and further rolls, accepts
    // and claims are dropped until the next BeginTurn.
    turn->claim = category;
    turn->made = made;
    turn->score = static_cast<std::int16_t>(score);
}

void MoveRecord::Put(std::size_t index, const TurnRecord& turn) {
    // resize drops every turn after index, and pads with default turns when index lies past the
    // end.
    turns_.resize(index + 1);
    turns_[index] = turn;
}

}  // namespace teeroll
