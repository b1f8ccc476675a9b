// SPDX-License-Identifier: GPL-3.0-or-later
// The Hint item: what it says in each stage of a turn, and that it changes nothing.

#include <QAction>
#include <QFile>

#include "tests/ui/window_test_support.h"

namespace teeroll::testing {
namespace {

// Checks the Hint item through the keyboard: where it sits in the menu, what its one Information
// box says before a roll, after a roll and after Accept, that the box opens clear of the dice and
// tees, and what it says without a strategy table. InstallTable must run before the game starts in
// each test that wants real advice. HintShown snapshots the engine's state and display, presses H,
// and checks that both compare equal afterwards, so every hint is also a test that nothing
// changes.
class Hint : public WindowTest {
protected:
    void InstallTable() {
        // Copies the table into the working directory under the name the missing-table message
        // uses; QFile::copy returns false when that name already exists there.
        ASSERT_TRUE(QFile::copy(QStringLiteral(TEEROLL_STRATEGY_TABLE), QStringLiteral("teeroll-strategy.bin")));
    }
    // The text of the one box that H shows; the game must be just as it was.
    std::string HintShown() {
        const GameState before = window->GameEngine().State();
        const MainDisplay shown = window->GameEngine().Display();
        // Emptied first so that only boxes raised by this H press are counted.
        catcher.boxes.clear();
        Key(Qt::Key_H);
        EXPECT_TRUE(window->GameEngine().State() == before);
        EXPECT_TRUE(window->GameEngine().Display() == shown);
        if (catcher.boxes.size() != 1) {
            ADD_FAILURE() << catcher.boxes.size() << " boxes";
            // An empty string makes the caller's text checks fail too, instead of reading a box
            // that is not there.
            return {};
        }
        EXPECT_EQ(catcher.boxes[0].icon, QMessageBox::Information);
        EXPECT_EQ(catcher.boxes[0].title, "Hint");
        return catcher.boxes[0].text;
    }
};

TEST_F(Hint, SitsInTheGameMenuWithItsShortcut) {
    auto* item = window->findChild<QAction*>(QStringLiteral("Hint_cmd"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Hint");
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_H));
}

TEST_F(Hint, AsksForARollFirst) {
    InstallTable();
    StartOnePlayerGame();
    EXPECT_EQ(HintShown(), "The hint needs a roll first: click ROLL DICE.");
}

TEST_F(Hint, NamesTheDiceToRollAgainOrTheHandToClaim) {
    InstallTable();
    StartOnePlayerGame();
    // Four sixes and a one: keep the sixes, or claim a made hand.
    PushFirstRoll(20, {{{6, 1}, {6, 2}, {1, 1}, {6, 1}, {6, 2}}});
    Click("SSCommand1");
    const std::string afterRoll = HintShown();
    // rfind from position 0 returns 0 only when the text starts with "Best: ".
    EXPECT_EQ(afterRoll.rfind("Best: ", 0), 0u) << afterRoll;
    EXPECT_NE(afterRoll.find("Expected strokes over par for the rest of the game: +"), std::string::npos);
    EXPECT_NE(afterRoll.find("Second best: "), std::string::npos);

    Click("SSCommand2");
    const std::string afterAccept = HintShown();
    EXPECT_NE(afterAccept.find("claim"), std::string::npos) << afterAccept;
    EXPECT_EQ(afterAccept.find("again"), std::string::npos) << "no roll is left to suggest";
}

TEST_F(Hint, OpensClearOfTheDiceItTalksAbout) {
    InstallTable();
    StartOnePlayerGame();
    PushFirstRoll(20, {{{6, 1}, {6, 2}, {1, 1}, {6, 1}, {6, 2}}});
    Click("SSCommand1");
    // Marking die 1 shows its tee, Image1, so the area below takes it in.
    Click("Image6");  // a tee shows under die 1
    QRect box, diceAndTees;
    for (const char* name : {"Image6", "Image10", "Image1"}) {
        QWidget* w = Find(QString::fromLatin1(name));
        // Global coordinates, to compare with the box's frameGeometry, which is in screen
        // coordinates for a top-level box.
        diceAndTees |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    catcher.onBox = [&](QMessageBox* shown) { box = shown->frameGeometry(); };
    HintShown();
    ASSERT_TRUE(box.isValid());
    EXPECT_FALSE(box.intersects(diceAndTees)) << "box top " << box.top() << ", dice bottom " << diceAndTees.bottom();
}

// No InstallTable here, so the hint cannot find the table.
TEST_F(Hint, SaysSoWhenTheTableIsMissing) {
    StartOnePlayerGame();
    PushFirstRoll(20, {{{1, 1}, {2, 2}, {3, 1}, {4, 2}, {6, 1}}});
    Click("SSCommand1");
    EXPECT_EQ(HintShown(), "No hint: the strategy table teeroll-strategy.bin is missing or damaged.");
}

}  // namespace
}  // namespace teeroll::testing
