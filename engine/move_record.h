// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every player did in the game in progress, turn by turn: the dice of each roll, the
// dice marked before each re-roll, Accept, the claim and the hole score. Only moves the
// rules accepted are kept; StartGame clears it.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/hands.h"

namespace teeroll {

struct RollRecord {
    std::uint8_t marks = 0;  // the dice thrown for this roll, bit d - 1 for die d (all on roll 1)
    std::array<std::int8_t, kDice> values{}, colours{};  // the dice after the roll, die order
    bool operator==(const RollRecord&) const = default;
};

struct TurnRecord {
    std::int8_t seat = 0;
    std::int8_t hole = 0;
    std::int8_t par = 0;
    std::int8_t target = 0;             // the chance target drawn at the first roll
    std::uint32_t claimedBefore = 0;    // the seat's claimed categories, bit c - 1 for c
    std::array<RollRecord, 3> rolls{};
    std::int8_t rollCount = 0;          // 1-3
    std::int8_t acceptedAfter = 0;      // the roll Accept was pressed on, 0 if never
    HandCategory claim = 0;             // 0 while the turn is in progress
    bool made = false;                  // the claimed hand stood in the dice
    std::int16_t score = 0;             // the hole score written on the card

    bool operator==(const TurnRecord&) const = default;
    bool Complete() const { return claim != 0; }
    const RollRecord& Last() const { return rolls[rollCount - 1]; }
};

class MoveRecord {
public:
    // Keeps the room of the last game, so that a new game allocates nothing.
    void Clear() {
        turns_.clear();
        turns_.reserve(kSeats * kHoles);
    }

    // The first roll of a turn.
    void BeginTurn(int seat, int hole, int par, int target, std::uint32_t claimedBefore);
    // Any roll, after its dice have been drawn.
    void AddRoll(int marks, const Dice& dice);
    void Accept();
    void Claim(HandCategory category, bool made, int score);

    // A turn as another copy of the game recorded it (a network game's mirror): the record
    // grows to hold it and drops any turn after it.
    void Put(std::size_t index, const TurnRecord& turn);

    const std::vector<TurnRecord>& Turns() const { return turns_; }
    bool AnyTurnPlayed() const { return !turns_.empty() && turns_.front().Complete(); }

private:
    TurnRecord* Open() {
        return turns_.empty() || turns_.back().Complete() ? nullptr : &turns_.back();
    }

    std::vector<TurnRecord> turns_;
};

}  // namespace teeroll
