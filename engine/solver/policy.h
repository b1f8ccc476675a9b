// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a player's move is chosen from the game state: the values of every choice, and the
// move a computer golfer of each strength makes. The Hint and the computer golfers both
// decide here.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/game_state.h"
#include "engine/solver/strategy.h"
#include "engine/solver/strategy_table.h"

namespace teeroll {

// Stored per seat in GameState::SeatComputer; 0 there is a person.
// Weakest first, as the New Game dialog lists them; the code is the list's index.
enum class Strength { Beginner = 1, Casual = 2, Club = 3, Pro = 4 };
inline constexpr std::array<Strength, 4> kStrengths = {Strength::Beginner, Strength::Casual, Strength::Club,
                                                       Strength::Pro};
std::string_view StrengthName(Strength strength);  // "Beginner", "Casual", "Club", "Pro"

// The decision the current player faces once the dice stand.
struct Decision {
    int seat = 0;
    solver::ClaimedSet claimed = 0;
    int target = 0;
    std::array<int, 5> values{}, colours{};
    int roll = 0;           // the roll the dice stand on, 1-3
    bool accepted = false;  // after Accept or the third roll: only claims are left
};

// None without a game, before the turn's first roll, or for a seat with nothing to claim.
std::optional<Decision> CurrentDecision(const GameState& state);

// Every choice open now, valued in expected strokes over par for the rest of the game when
// every later move is the best one, best first. Empty without a decision or a table.
std::vector<Choice> StrokeChoices(const GameState& state, const StrategyTable& table);

// How a skins player weighs a hole. The defaults are measured with tools/simulate_golfers.
struct SkinsModel {
    // How a player who plays for the fewest strokes scores a hole (birdie, par, bogey,
    // double bogey), over whole games: the guess at the players still to play the hole.
    std::array<double, 4> outcomes = {0.347, 0.242, 0.128, 0.283};
    // Skins worth one stroke of the rest of the game: higher plays more for strokes, lower
    // throws more categories away for one hole.
    double skinsPerStroke = 0.7;
};

// For a skins game: what each of this hole's scores (birdie, par, bogey, double bogey)
// is worth to the current player in skins won less skins lost to the others, counted as
// strokes (lower is better): the skins at stake, the scores posted on the hole, the
// players still to play it.
solver::HoleOffsets SkinsOffsets(const GameState& state, const SkinsModel& model = {});

// Every choice valued for a skins game: the strokes of the rest of the game plus the hole's
// skins counted as strokes, best first. Empty without a decision or a table.
std::vector<Choice> SkinsChoices(const GameState& state, const StrategyTable& table,
                                 const SkinsModel& model = {});

// The move a computer golfer makes. Before the turn's first roll it is a roll with no die
// marked; after Accept a claim. "Pro" plays the best choice (for skins in a skins game),
// "Club" the best by the table but now and then a close second best, "Casual" a rule of thumb
// that needs no table, "Beginner" a new player's way (BeginnerMove). Without a table every
// strength above Beginner plays the rule of thumb.
Choice ChooseMove(const GameState& state, const StrategyTable& table, Strength strength);

// The rule of thumb alone: claims the rarest open category the dice make; otherwise keeps
// the dice that give one open category its best chance on the next throw; after the last
// roll with nothing made, gives up the open category least likely to be made.
Choice RuleOfThumbMove(const Decision& decision);

// A new player: claims the showiest hand its dice make, now and then mistaking it for a
// look-alike (a full house for a mixed one, one straight for the other); with nothing made
// throws for the hand it wants most, showiness weighed by the chance of the next throw; out
// of rolls with nothing made, gives up the plainest open category. Needs no table; luck
// picks the misjudged claims.
Choice BeginnerMove(const Decision& decision, std::uint64_t luck);

// Whether two choices are one move: rolls that keep dice no rule can tell apart (while
// "Mixd House" is open, in places no rule can tell apart), or the same claim.
bool SameMove(const Choice& a, const Choice& b, const Decision& decision);

}  // namespace teeroll
