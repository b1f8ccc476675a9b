// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/game_review.h"

#include <algorithm>

namespace teeroll {
namespace {

// Widens the stored int8 dice of one roll into the int arrays that the plan's Choices takes,
// keeping die order.
std::array<int, kDice> Column(const std::array<std::int8_t, kDice>& dice) {
    return {dice[0], dice[1], dice[2], dice[3], dice[4]};
}

// The decisions of one turn: after each roll but the last, the re-roll; after the last, the
// claim (with Accept before it when the turn stopped early).
ReviewedTurn ReviewTurn(const TurnRecord& turn, const TurnPlan& plan) {
    // The turn's loss starts at zero and sums only the decisions matched below.
    ReviewedTurn reviewed{turn, {}, 0};
    for (int roll = 1; roll <= turn.rollCount; ++roll) {
        const RollRecord& dice = turn.rolls[roll - 1];
        const std::vector<Choice> choices =
            plan.Choices(Column(dice.values), Column(dice.colours), roll);
        if (choices.empty()) continue;
        const bool rolledOn = roll < turn.rollCount;
        // The re-roll chosen after roll r is stored as the marks of roll r + 1, and that is
        // zero-based rolls[roll]. On the last roll no marks follow, so the recorded claim is
        // matched instead.
        const int marks = rolledOn ? turn.rolls[roll].marks : 0;
        const auto made = std::find_if(choices.begin(), choices.end(), [&](const Choice& c) {
            return rolledOn ? c.IsRoll() && c.marks == marks : c.claim == turn.claim;
        });
        // A roll with no matching choice adds no decision and no loss.
        if (made == choices.end()) continue;
        // choices.front() is taken as the best move, so lost is the made value minus the front's
        // value. For example, made 2.40 against a front of 2.15 loses 0.25.
        ReviewedDecision decision{roll, *made, choices.front(), 0};
        // Equal values are equally good: the player's move is then the best one.
        if (made->value <= decision.best.value) decision.best = *made;
        decision.lost = double{made->value} - double{decision.best.value};
        reviewed.lost += decision.lost;
        reviewed.decisions.push_back(decision);
    }
    return reviewed;
}

}  // namespace

GameReview ReviewGame(const MoveRecord& moves, const GameState& state, const StrategyTable& table) {
    GameReview review;
    review.tableLoaded = table.Loaded();
    // The count is clamped to 0..kSeats before indexing the names. Players are pushed in seat
    // order because players[seat - 1] below relies on it.
    const int seats = std::clamp<int>(state.PlayerCount, 0, kSeats);
    for (int seat = 1; seat <= seats; ++seat) {
        PlayerReview player;
        player.seat = seat;
        player.name = state.PlayerNames[seat];
        review.players.push_back(std::move(player));
    }
    // Without a table the players keep their seat and name, but all values stay zero.
    if (!review.tableLoaded) return review;
    // Value(0) is the table's value with no category claimed, so every player starts from it.
    const double start = table.Value(0);
    for (PlayerReview& player : review.players) player.expectedAtStart = player.expectedLeft = start;

    std::vector<const TurnRecord*> finished;
    // Only claimed turns of a listed seat are solved, with at least one roll and a claimed set
    // short of all categories; other turns leave no trace in any total.
    for (const TurnRecord& turn : moves.Turns())
        if (turn.Complete() && turn.seat >= 1 && turn.seat <= seats && turn.rollCount >= 1 &&
            turn.claimedBefore < solver::kAllCategories)
            finished.push_back(&turn);

    // The turns are solved sixteen at a time, one per lane.
    for (std::size_t first = 0; first < finished.size(); first += solver::kLanes) {
        const std::size_t count = std::min<std::size_t>(solver::kLanes, finished.size() - first);
        std::vector<solver::TurnJob> jobs;
        for (std::size_t i = 0; i < count; ++i)
            jobs.push_back({finished[first + i]->claimedBefore, finished[first + i]->target});
        const std::vector<TurnPlan> plans = TurnPlan::SolveMany(table, jobs);
        // A group whose plan count differs from its job count is dropped whole, so none of its
        // turns are reviewed.
        if (plans.size() != count) continue;
        for (std::size_t i = 0; i < count; ++i) {
            const TurnRecord& turn = *finished[first + i];
            PlayerReview& player = review.players[turn.seat - 1];
            ReviewedTurn reviewed = ReviewTurn(turn, plans[i]);
            player.lost += reviewed.lost;
            ++player.holesPlayed;
            player.scoredOverPar += turn.score - turn.par;
            // after adds the claimed category's bit: claim 2 on claimedBefore 0b101 gives 0b111.
            // Turns arrive in record order, so each seat's last reviewed turn sets expectedLeft.
            // Once every category is claimed, nothing is left to expect.
            const solver::ClaimedSet after = turn.claimedBefore | (1u << (turn.claim - 1));
            player.expectedLeft = after >= solver::kAllCategories ? 0 : table.Value(after);
            player.turns.push_back(std::move(reviewed));
        }
    }
    // stable_sort keeps record order among equal losses.
    for (PlayerReview& player : review.players)
        std::stable_sort(player.turns.begin(), player.turns.end(),
                         [](const ReviewedTurn& a, const ReviewedTurn& b) { return a.lost > b.lost; });
    return review;
}

}  // namespace teeroll
