// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout of a snapshot on the wire, written once for both directions: each field with
// the range the game allows. `Io` is the encoder (appends) or the decoder (reads, checks).

#include "net/protocol.h"

namespace teeroll::net {

// Applies one range to every item of the container, in the order of its items, which is also the
// order they take on the wire.
template <class Io, class Int, std::size_t N>
void Ints(Io& io, OneBased<Int, N>& values, int lo, int hi) {
    for (Int& value : values.items) io.Int(value, lo, hi);
}

// The order of these calls is the wire layout for both the encoder and the decoder, so adding,
// removing or moving a field changes both directions and the places that Change uses to name
// fields.
template <class Io>
void StateFields(Io& io, GameState& s) {
    io.Int(s.RollStage, 0, 4);
    io.Int(s.MustRoll, 0, 1);
    io.Int(s.RollsUsed, 0, 4);
    io.Int(s.CurrentPlayer, 0, kSeats);
    io.Text(s.CurrentPlayerName, kMaxNameBytes);
    io.Int(s.ChanceRoll, 0, 30);
    Ints(io, s.ChanceTaken, 0, 1);
    for (int p = 1; p <= kSeats; ++p) io.Text(s.PlayerNames[p], kMaxNameBytes);
    io.Int(s.PlayerCount, 0, kSeats);
    io.Int(s.RotationSize, 0, kSeats);
    io.Int(s.CurrentHole, 0, kHoles);
    // The bound allows one turn per seat on each hole.
    io.Int(s.TurnsLeft, 0, kSeats * kHoles);
    for (int p = 1; p <= kSeats; ++p) Ints(io, s.HandAvailable[p], 0, 1);
    Ints(io, s.Dice.DieValue, 0, 6);
    Ints(io, s.Dice.DieColour, 0, 2);
    Ints(io, s.Dice.RerollMark, 0, 1);
    io.Text(s.CourseName, kMaxNameBytes);
    Ints(io, s.CoursePar, 0, 200);
    Ints(io, s.CourseYards, 0, 9999);
    io.Int(s.SkinsMode, 0, 1);
    Ints(io, s.HoleScoreNow, 0, 20);
    for (int p = 1; p <= kSeats; ++p) Ints(io, s.SkinWon[p], 0, 1);
    // Unlike CurrentHole, this may go one past the last hole.
    io.Int(s.SkinRunStart, 0, kHoles + 1);
    Ints(io, s.SkinsWon, 0, kHoles);
    Ints(io, s.GamesWon, 0, 32767);
    Ints(io, s.SeatComputer, 0, 4);
}

template <class Io>
void DisplayFields(Io& io, MainDisplay& d) {
    // These nine texts share the name limit, in this list's order.
    for (std::string* text : {&d.Hacker, &d.RollNum, &d.DieTotal, &d.Label3, &d.Note, &d.HoleNum, &d.Distance,
                              &d.Course, &d.Command14Caption})
        io.Text(*text, kMaxNameBytes);
    for (int p = 1; p <= kSeats; ++p) io.Text(d.PlayerPanels[p], kMaxNameBytes);
    io.Ball(d.Picture2);
    for (int die = 1; die <= kDice; ++die) io.DiePicture(d.DiePictures[die]);
    for (int die = 1; die <= kDice; ++die) io.Flag(d.TeeVisible[die]);
    for (int k = 1; k <= kCategories; ++k) io.Flag(d.CategoryVisible[k]);
    // Par and scorecard texts are capped at 8 bytes, tighter than names.
    for (std::string& par : d.HolePar) io.Text(par, 8);
    for (int p = 1; p <= kSeats; ++p)
        for (ScorecardCell& cell : d.Golfer[p]) {
            io.Text(cell.Text, 8);
            io.Colour(cell.Fore);
            io.Colour(cell.Back);
        }
}

template <class Io>
void TurnFields(Io& io, TurnRecord& t) {
    io.Int(t.seat, 0, kSeats);
    io.Int(t.hole, 0, kHoles);
    io.Int(t.par, 0, 9);
    io.Int(t.target, 0, 30);
    // A bitmask with one bit per category; the upper bound is every bit set.
    io.Int(t.claimedBefore, 0, (1 << kCategories) - 1);
    io.Int(t.rollCount, 0, 3);
    // Every entry of rolls is written or read, however many rollCount says were used.
    for (RollRecord& roll : t.rolls) {
        // Bit d - 1 marks die d, so the upper bound is all dice marked.
        io.Int(roll.marks, 0, (1 << kDice) - 1);
        for (auto& v : roll.values) io.Int(v, 0, 6);
        for (auto& c : roll.colours) io.Int(c, 0, 2);
    }
    io.Int(t.acceptedAfter, 0, 3);
    io.Int(t.claim, 0, kCategories);
    io.Flag(t.made);
    // The only field here that may be negative.
    io.Int(t.score, -20, 20);
}

}  // namespace teeroll::net
