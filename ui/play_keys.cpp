// Keys that shorten a turn for a player who cannot see the board: the claim list and the
// state of play on demand.

#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "kit/announce.h"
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

    QMenu list(this);
    list.setObjectName(QStringLiteral("ClaimList"));
    list.setTitle(tr("Claim a Hand"));
    list.setAccessibleName(list.title());
    for (const auto& [missed, k] : open) list.addAction(SpokenClaimChoice(state, k))->setData(k);
    if (list.actions().isEmpty()) return;
    list.setActiveAction(list.actions().front());
    QAction* chosen = list.exec(rollButton_->mapToGlobal(QPoint(0, 0)), list.actions().front());
    if (!chosen || !controller_.LocalTurn()) return;
    const HandCategory category = chosen->data().toInt();
    // Choosing stands the dice first, as Accept would, unheard: the claim says it all.
    controller_.StandAndClaim(category);
    FocusRollWhenSettled();
}

void MainWindow::SayState() { Announce(*this, SpokenState(controller_.Shown())); }

}  // namespace teeroll
