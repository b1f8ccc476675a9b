// SPDX-License-Identifier: GPL-3.0-or-later
// A game played from the keyboard alone: keys reach the focused control, as in any Qt window.

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QListWidget>
#include <QTimer>

#include <cstdio>
#include <random>

#include "engine/hands.h"
#include "engine/solver/policy.h"
#include "tests/ui/window_test_support.h"

namespace teeroll::testing {
namespace {

class KeyboardTest : public WindowTest {
protected:
    // A key to whatever holds the keyboard focus, as a real key press goes.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : window.get(), Qt::Key(key), modifiers);
        Settle();
    }
    // Tab until `name` has the focus; false when a whole round of the window never reaches it.
    bool TabTo(const QString& name) {
        for (int i = 0; i < 100; ++i) {
            QWidget* focused = QApplication::focusWidget();
            if (focused && focused->objectName() == name) return true;
            Press(Qt::Key_Tab);
        }
        return false;
    }
};

TEST_F(KeyboardTest, WholeTurnsAndClaimsWithKeysAlone) {
    StartOnePlayerGame();
    const GameState& s = window->GameEngine().State();
    // Each turn: roll, mark die 1, roll again, accept, then reach a category with Tab and
    // claim it with the key a player would use on a focused button, or click it (key 0).
    const struct {
        int key;
        HandCategory category;
    } turns[] = {{Qt::Key_Space, kOnes}, {Qt::Key_Return, kTwos}, {Qt::Key_Enter, kThrees},
                 {0, kFours}, {0, kSixes}};
    int hole = 1;
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.key);
        PushFirstRoll(5, {{{1, 1}, {2, 2}, {3, 1}, {4, 2}, {6, 1}}});
        Press(Qt::Key_R);
        EXPECT_EQ(s.RollStage, 2);
        Press(Qt::Key_1);
        EXPECT_EQ(s.Dice.RerollMark[1], 1);
        PushDice({{turn.category, 1}});
        Press(Qt::Key_R);
        EXPECT_EQ(s.RollStage, 3);
        Press(Qt::Key_A);
        EXPECT_EQ(s.RollStage, 4);
        const QString button = QStringLiteral("Command%1").arg(turn.category);
        if (turn.key != 0) {
            ASSERT_TRUE(TabTo(button));
            Press(turn.key);
        } else {
            Click(button);
        }
        EXPECT_EQ(s.HandAvailable[1][turn.category], 0);
        EXPECT_EQ(s.CurrentHole, ++hole);
        EXPECT_FALSE(Find(button)->isVisible());
        // The next turn goes on from ROLL DICE, where Space rolls.
        ASSERT_NE(window->focusWidget(), nullptr);
        EXPECT_EQ(window->focusWidget()->objectName(), "SSCommand1");
    }
    PushFirstRoll(5, {{{1, 1}, {2, 2}, {3, 1}, {4, 2}, {6, 1}}});
    Press(Qt::Key_Space);
    EXPECT_EQ(s.RollStage, 2);
}

// C lists the categories open to the player, the hands the dice make first, each with what
// it would score now; the arrows and Enter claim one, Accept included, and the keyboard
// goes on from ROLL DICE.
TEST_F(KeyboardTest, ClaimListOffersWhatEachHandWouldScore) {
    StartOnePlayerGame();
    const GameState& s = window->GameEngine().State();
    PushFirstRoll(5, {{{3, 1}, {3, 2}, {3, 1}, {2, 2}, {2, 1}}});
    Press(Qt::Key_R);
    Press(Qt::Key_C);
    auto* list = window->findChild<QListWidget*>("ClaimList");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), list);
    QStringList offered;
    for (int i = 0; i < list->count(); ++i) offered << list->item(i)->text();
    // Every item whole, none cut to the list's width.
    for (int i = 0; i < list->count(); ++i)
        EXPECT_LE(list->fontMetrics().horizontalAdvance(list->item(i)->text()), list->viewport()->width()) << i;
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    ASSERT_EQ(offered.size(), kCategories);
    const QStringList first{"Three's: made, birdie, 3 strokes", "1 Pair: made, birdie, 3 strokes",
                            "2 Pair: made, birdie, 3 strokes", "Full House: made, birdie, 3 strokes",
                            "3 of a Kind: made, birdie, 3 strokes", "One's: not made, double bogey, 6 strokes"};
    EXPECT_EQ(offered.mid(0, first.size()), first);
    EXPECT_TRUE(offered.contains("Chance Roll of 5: not made, double bogey, 6 strokes"));
    // The second item: 1 Pair, a birdie.
    EXPECT_EQ(s.HandAvailable[1][kOnePair], 0);
    EXPECT_EQ(TextOf("Golfer1_0").trimmed(), "3");
    EXPECT_EQ(s.CurrentHole, 2);
    EXPECT_EQ(window->focusWidget()->objectName(), "SSCommand1");

    // Before the turn's first roll there is nothing to claim.
    Press(Qt::Key_C);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(s.CurrentHole, 2);
    EXPECT_EQ(s.HandAvailable[1][kOnes], 1);

    // Escape leaves the list with nothing claimed, and the keyboard back on ROLL DICE.
    PushFirstRoll(5, {{{3, 1}, {3, 2}, {3, 1}, {2, 2}, {2, 1}}});
    Press(Qt::Key_R);
    Press(Qt::Key_C);
    ASSERT_TRUE(list->isVisible());
    Press(Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(s.CurrentHole, 2);
    EXPECT_EQ(s.RollStage, 2);
    EXPECT_EQ(window->focusWidget()->objectName(), "SSCommand1");
}

// A whole game of one by keys alone, every move the table's best, as a player following the
// Hint plays it: marks by their digits, R, and each claim from the claim list. What it costs.
TEST_F(KeyboardTest, AWholeGameTakesAFewHundredKeys) {
    StrategyReadResult read = ReadStrategyTable(TEEROLL_STRATEGY_TABLE);
    ASSERT_TRUE(read.table.has_value()) << read.error;
    std::mt19937 draws(19);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (int i = 0; i < 20000; ++i) random.draws.push_back(uniform(draws));
    int keys = 0;
    bool over = false;
    catcher.onOther = [&](QWidget* dialog) {
        // The End of Game window: Enter on its one button.
        over = true;
        ++keys;
        QTest::keyClick(dialog, Qt::Key_Return);
    };
    StartOnePlayerGame();
    const GameState& s = window->GameEngine().State();
    for (int turn = 0; turn < 18 && !over; ++turn) {
        Press(Qt::Key_R);
        ++keys;
        for (;;) {
            const std::vector<Choice> choices = StrokeChoices(s, *read.table);
            ASSERT_FALSE(choices.empty());
            const Choice best = choices.front();
            if (best.IsRoll()) {
                for (int d = 1; d <= kDice; ++d)
                    if (s.Dice.RerollMark[d] != ((best.marks >> (d - 1)) & 1)) {
                        Press(Qt::Key_0 + d);
                        ++keys;
                    }
                Press(Qt::Key_R);
                ++keys;
                continue;
            }
            // Where the list puts it: the hands the dice make first, then the rest.
            int position = 0;
            const bool bestMade = JudgeHand(best.claim, s.Dice, s.ChanceRoll);
            for (int k = 1; k < kCategories + 1; ++k) {
                if (!s.HandAvailable[1][k] || k == best.claim) continue;
                const bool made = JudgeHand(k, s.Dice, s.ChanceRoll);
                if ((made && !bestMade) || (made == bestMade && k < best.claim)) ++position;
            }
            Press(Qt::Key_C);
            for (int i = 0; i < position; ++i) Press(Qt::Key_Down);
            Press(Qt::Key_Return);
            keys += 2 + position;
            EXPECT_EQ(s.HandAvailable[1][best.claim], 0) << "the list's item " << position << " was not the best claim";
            break;
        }
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return over; }, 5000)) << "End of Game";
    keys += int(catcher.boxes.size());  // Enter on each missed hand's message
    std::printf("keys for a whole game of one, every move the table's best: %d\n", keys);
    EXPECT_LE(keys, 400);
}

TEST_F(KeyboardTest, CtrlShiftCSwitchesComputerPlaysAtOnce) {
    auto* atOnce = window->findChild<QAction*>("ComputerAtOnce_cmd");
    ASSERT_NE(atOnce, nullptr);
    Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(atOnce->isChecked());
    Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(atOnce->isChecked());
}

TEST_F(KeyboardTest, CtrlNOpensNewGameAndCtrlQExits) {
    QString opened;
    catcher.onOther = [&](QWidget* dialog) {
        opened = dialog->objectName();
        static_cast<QDialog*>(dialog)->reject();
    };
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(opened, "Form2");
    EXPECT_TRUE(window->isVisible());
    Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace teeroll::testing
