// SPDX-License-Identifier: GPL-3.0-or-later
// Keys that shorten a turn for a player who cannot see the board: the claim list and the
// state of play on demand.

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "kit/announce.h"
#include "ui/claim_list.h"
#include "ui/main_window.h"

namespace teeroll {

void MainWindow::OpenClaimList() {
    if (!controller_.LocalTurn() || controller_.Busy()) return;
    const Game& game = controller_.Live();
    const GameState& state = game.State();
    if (state.RollStage < 2) {
        Announce(*this, state.RollStage == 0 ? SpokenState(game) : tr("Roll the dice first."));
        return;
    }
    // The hands the dice make first, each group in the order of the buttons.
    std::vector<std::pair<bool, HandCategory>> open;
    for (int k = 1; k <= kCategories; ++k)
        if (game.Display().CategoryVisible[k]) open.push_back({!JudgeHand(k, state.Dice, state.ChanceRoll), k});
    std::stable_sort(open.begin(), open.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    QList<std::pair<QString, int>> items;
    for (const auto& [missed, k] : open) items.push_back({SpokenClaimChoice(state, k), k});
    if (items.isEmpty()) return;
    if (!claimList_) {
        claimList_ = new ClaimList(centralWidget());
        // Choosing stands the dice first, as Accept would, unheard: the claim says it all.
        connect(claimList_, &ClaimList::claimed, this, [this](int category) {
            if (!controller_.LocalTurn() || controller_.Busy()) return;
            controller_.StandAndClaim(category);
            FocusRollWhenSettled();
        });
    }
    claimList_->Open(items, rollButton_->mapTo(centralWidget(), QPoint(0, 0)), rollButton_);
}

void MainWindow::SayState() { Announce(*this, SpokenState(controller_.Shown())); }

}  // namespace teeroll
