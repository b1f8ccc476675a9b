// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/play_rules.h"

#include <QCoreApplication>

namespace teeroll::net {

namespace {
// Gives tr under the context MoveRefused, so these texts are translated in that context.
struct MoveWords {
    Q_DECLARE_TR_FUNCTIONS(MoveRefused)
};
}  // namespace

// The checks run in order and return the first reason: a game in progress, a seat that plays, the
// player's turn, then the argument for the kind. Roll and Accept take 0, Mark takes a die from 1
// to kDice, and Claim takes a category from 1 to kCategories that this seat has not used. Decoding
// lets any whole number through as the kind, and such a value reaches the last line.
QString Refusal(const GameState& state, int seat, const Action& action) {
    //: Why the host refuses a joined player's move
    if (state.RollStage == 0 || state.TurnsLeft <= 0) return MoveWords::tr("no game is in progress");
    if (seat < 1 || seat > state.PlayerCount) return MoveWords::tr("the seat does not play in this game");
    if (state.CurrentPlayer != seat) return MoveWords::tr("it is not this player's turn");
    switch (action.kind) {
    case ActionKind::Roll:
    case ActionKind::Accept:
        if (action.argument != 0) return MoveWords::tr("this move takes no die or category");
        return {};
    case ActionKind::Mark:
        if (action.argument < 1 || action.argument > kDice) return MoveWords::tr("there is no such die");
        return {};
    case ActionKind::Claim:
        if (action.argument < 1 || action.argument > kCategories) return MoveWords::tr("there is no such category");
        // A 0 at seat and category marks that category as used.
        if (state.HandAvailable[seat][action.argument] == 0)
            return MoveWords::tr("this player has already used that category");
        return {};
    }
    return MoveWords::tr("there is no such move");
}

void Apply(Game& game, const Action& action) {
    switch (action.kind) {
    case ActionKind::Roll: game.RollDice(); break;
    case ActionKind::Mark: game.ToggleRerollMark(action.argument); break;
    case ActionKind::Accept: game.AcceptDice(); break;
    case ActionKind::Claim: game.ClaimCategory(action.argument); break;
    }
}

// The host's own sound, help and file settings are blanked so they are not sent to joined players.
// Only the latest turn is carried, and turnIndex is -1 when no turn has been recorded.
Snapshot TakeSnapshot(const Game& game) {
    Snapshot s;
    s.state = game.State();
    s.state.SoundOn = 0;
    s.state.HelpFilePath.clear();
    s.state.HelpFileName.clear();
    s.state.CourseFile.clear();
    s.state.BestScoresFile.clear();
    s.display = game.Display();
    s.display.SoundsCaption.clear();
    s.display.SoundsChecked = false;
    const auto& turns = game.Moves().Turns();
    s.turnIndex = int(turns.size()) - 1;
    if (!turns.empty()) s.turn = turns.back();
    return s;
}

// The whole state and display are replaced, then the mirror's own sound and help values are put
// back. The turn is written into the move record at its index.
void MirrorSnapshot(Game& mirror, const Snapshot& snapshot) {
    GameState& s = mirror.State();
    const GameState kept = s;
    s = snapshot.state;
    s.SoundOn = kept.SoundOn;
    s.HelpFilePath = kept.HelpFilePath;
    s.HelpFileName = kept.HelpFileName;
    MainDisplay& d = mirror.Display();
    const std::string sounds = d.SoundsCaption;
    const bool checked = d.SoundsChecked;
    d = snapshot.display;
    d.SoundsCaption = sounds;
    d.SoundsChecked = checked;
    if (snapshot.turnIndex >= 0) mirror.Moves().Put(std::size_t(snapshot.turnIndex), snapshot.turn);
}

bool GameOver(const GameState& state) { return state.PlayerCount > 0 && state.TurnsLeft <= 0 && state.RollStage != 0; }

}  // namespace teeroll::net
