// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game controller needs of whoever shows the game: a window, or nothing at all in
// a headless host. Every wait (a box, a sound, End of Game) is answered by calling the
// function handed over, later, from the event loop; nothing here may block.

#include <QString>
#include <functional>
#include <string>

#include "engine/effects.h"
#include "results/end_of_game_results.h"

namespace teeroll {

class StrategyTable;

struct BoxRequest {
    std::string text;
    MessageIcon icon = MessageIcon::Information;
    std::string title;
    int closeAfterMs = -1;  // closes by itself after that long; -1 waits for the player
    QString who;            // the player whose turn it tells of, for screen readers
};

class Stage {
public:
    virtual ~Stage() = default;
    // What the controller shows (GameController::Shown) has changed.
    virtual void Draw() = 0;
    // A box of the game's turn, modal to the player; `closed` once it has gone.
    virtual void ShowBox(const BoxRequest& box, std::function<void()> closed) = 0;
    // A box from the host at a joined screen: beside the game, holding nothing.
    virtual void ShowNotice(const BoxRequest& box) = 0;
    virtual int SoundDevices() = 0;
    virtual void PlaySound(const std::string& fileName, std::function<void()> ended) = 0;
    // End of Game; `closed` when its button is pressed.
    virtual void ShowEnding(const GameEnding& ending, std::function<void()> closed) = 0;
    // The New Game dialog of start-up.
    virtual void OpenNewGame() {}
    // A sentence for screen readers.
    virtual void Say(const QString&) {}
    // True while the person has a window or menu of their own open: a computer's turn waits.
    virtual bool Holding() const { return false; }
    // Read at the first computer turn that needs it; an empty table plays by rule of thumb.
    virtual const StrategyTable& Strategy() = 0;
};

}  // namespace teeroll
