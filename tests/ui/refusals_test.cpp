// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks the game refuses are answered by the right message box; the About box, the sound
// item and the message icons.

#include <QAction>
#include <QLabel>
#include <QMenuBar>

#include "tests/ui/window_test_support.h"

namespace teeroll::testing {
namespace {

// Texts the refused clicks show; the tests compare them whole, including the double space in
// kNoMoreRolls.
const std::string kNoGame = "To begin choose SETUP from GAME Menu.";
const std::string kRollFirst = "You must ROLL THE DICE first!";
const std::string kNoMoreRolls = "You have no more rolls this turn!  Select a Poker Hand";

// The catcher answers each message box with OK and records it, so each click returns with its
// boxes already listed.
class Refusals : public WindowTest {
protected:
    // Start-up as the program does it, with the New Game dialog cancelled.
    void StartUpCancelled() {
        // The New Game dialog, Form2, is cancelled through its SSCommand2 button while StartUp
        // waits on it.
        catcher.onOther = [](QWidget* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>("SSCommand2"), Qt::LeftButton);
        };
        window->Controller().StartUp();
        window->Render();
        // Cleared so that later modal windows are still recorded but no longer closed by this
        // handler.
        catcher.onOther = nullptr;
        ASSERT_EQ(catcher.others, std::vector<std::string>{"Form2"});
    }
    // Scripts the next throw before clicking ROLL DICE, which leaves RollStage at 2 as
    // BeforeTheDiceStand checks.
    void RollOnce() {
        PushFirstRoll(10, {{{1, 1}, {2, 2}, {3, 1}, {4, 2}, {6, 1}}});
        Click("SSCommand1");
    }
    // The one box the click shows, or none.
    std::vector<SeenBox> BoxesOf(const QString& widget) {
        // Cleared first so that boxes from earlier clicks do not count; an empty result means the
        // click showed no box.
        catcher.boxes.clear();
        Click(widget);
        return catcher.boxes;
    }
};

// With no game, ROLL and Accept point to the Game menu, a die click shows nothing, and a hand
// button still asks for a roll; none of them changes RollStage.
TEST_F(Refusals, BeforeAnyGame) {
    StartUpCancelled();
    const auto noGame = std::vector{Box(kNoGame, QMessageBox::Information, "")};
    EXPECT_EQ(BoxesOf("SSCommand1"), noGame);
    EXPECT_EQ(BoxesOf("SSCommand2"), noGame);
    EXPECT_TRUE(BoxesOf("Image7").empty());
    EXPECT_EQ(BoxesOf("Command5"), std::vector{Box(kRollFirst, QMessageBox::Question, "No Cheating!")});
    EXPECT_EQ(window->GameEngine().State().RollStage, 0);
}

// A started game, before its first roll, refuses a die, Accept and hand buttons from both columns
// with the same box.
TEST_F(Refusals, BeforeTheFirstRollOfATurn) {
    StartUpCancelled();
    StartOnePlayerGame();
    const auto rollFirst = std::vector{Box(kRollFirst, QMessageBox::Question, "No Cheating!")};
    for (const char* widget : {"Image6", "SSCommand2", "Command1", "Command13"})
        EXPECT_EQ(BoxesOf(widget), rollFirst) << widget;
}

// After a roll but before Accept, a left-column and a right-column hand button are refused with
// different wording.
TEST_F(Refusals, BeforeTheDiceStand) {
    StartOnePlayerGame();
    RollOnce();
    EXPECT_EQ(BoxesOf("Command7"), std::vector{Box("Click on ACCEPT first.", QMessageBox::Information, "")});
    EXPECT_EQ(BoxesOf("Command13"), std::vector{Box("Click on ACCEPT DICE first.", QMessageBox::Information, "")});
    EXPECT_EQ(window->GameEngine().State().RollStage, 2);
}

// Two dice are clicked, then Accept ends the rolls; Image1 is hidden afterwards and the one roll
// used stays counted, while a further roll and a die click show the same text under different
// titles.
TEST_F(Refusals, AfterTheDiceStand) {
    StartOnePlayerGame();
    RollOnce();
    Click("Image6");
    Click("Image7");
    Click("SSCommand2");
    EXPECT_FALSE(Find("Image1")->isVisible());
    EXPECT_EQ(BoxesOf("SSCommand1"), std::vector{Box(kNoMoreRolls, QMessageBox::Information, "Teeroll")});
    EXPECT_EQ(BoxesOf("Image8"), std::vector{Box(kNoMoreRolls, QMessageBox::Information, "Brevane")});
    EXPECT_EQ(window->GameEngine().State().RollsUsed, 1);
}

// Exclamation is the one icon shown under a different QMessageBox name, Warning; every title, the
// empty one included, reaches the box unchanged.
TEST_F(Refusals, MessageIconsAndTitlesPassThroughUnchanged) {
    struct Case {
        MessageIcon icon;
        QMessageBox::Icon shown;
        std::string title;
    };
    const Case cases[] = {{MessageIcon::Information, QMessageBox::Information, ""},
                          {MessageIcon::Question, QMessageBox::Question, "No Cheating!"},
                          {MessageIcon::Exclamation, QMessageBox::Warning, "Teeroll"},
                          {MessageIcon::Critical, QMessageBox::Critical, "A title"}};
    for (const Case& c : cases) {
        catcher.boxes.clear();
        window->GameEffects().ShowMessage("Some words", c.icon, c.title);
        EXPECT_EQ(catcher.boxes, std::vector{Box("Some words", c.shown, c.title)}) << c.title;
    }
}

// The item's text and check mark follow SoundOn, which is 0 when the sound is off and -1 when it
// is on.
TEST_F(Refusals, SoundItemFollowsTheSetting) {
    StartUpCancelled();
    auto* sounds = Find<QAction>("Sounds_cmd");
    EXPECT_EQ(sounds->text(), "Sounds On");
    EXPECT_TRUE(sounds->isChecked());
    sounds->trigger();
    EXPECT_EQ(sounds->text(), "Sounds Off");
    EXPECT_FALSE(sounds->isChecked());
    EXPECT_EQ(window->GameEngine().State().SoundOn, 0);
    sounds->trigger();
    EXPECT_EQ(sounds->text(), "Sounds On");
    EXPECT_TRUE(sounds->isChecked());
    EXPECT_EQ(window->GameEngine().State().SoundOn, -1);
}

TEST_F(Refusals, AboutBoxShowsTheProgramAndItsMaker) {
    // Index 2 of the menu bar is the About item, which has no drop-down, so triggering it opens
    // the box at once.
    QAction* about = window->menuBar()->actions().value(2);
    ASSERT_NE(about, nullptr);
    // The licence, the project's page and the credits stand under the designed texts and
    // above OK, so the box reads as before from the top.
    catcher.onBox = [](QMessageBox* box) {
        // onBox runs while the box is open and laid out, before OK is pressed, so the label
        // positions can be measured here.
        auto* more = box->findChild<QLabel*>("AboutMore");
        auto* informative = box->findChild<QLabel*>("qt_msgbox_informativelabel");
        ASSERT_TRUE(more && informative);
        const QString text = more->text();
        EXPECT_TRUE(text.contains("GNU General Public License, version 3 or later")) << text.toStdString();
        EXPECT_TRUE(text.contains("<a href=\"https://teeroll.example.org/\">")) << text.toStdString();
        EXPECT_TRUE(text.contains("the Teeroll developers")) << text.toStdString();
        EXPECT_TRUE(more->openExternalLinks());
        const QWidget* ok = box->button(QMessageBox::Ok);
        // Each part's top must lie at or below the bottom of the one above it, in the box's
        // coordinates: informative text, then AboutMore, then OK.
        EXPECT_GE(more->mapTo(box, QPoint()).y(), informative->mapTo(box, QPoint(0, informative->height())).y());
        EXPECT_GE(ok->mapTo(box, QPoint()).y(), more->mapTo(box, QPoint(0, more->height())).y());
    };
    about->trigger();
    ASSERT_EQ(catcher.boxes.size(), 1u);
    const SeenBox& box = catcher.boxes[0];
    EXPECT_EQ(box.title, "About Windows 95 and Teeroll");
    EXPECT_EQ(box.text, "Windows 95 and Teeroll");
    EXPECT_EQ(box.detail, "Teeroll Version 1.0\n\u00A9 2026 The Teeroll developers");
    EXPECT_TRUE(box.onlyOk);
}

// ToolbarClicked counts buttons from 1: button 1 opens Form2, which is cancelled here, and 5 is
// past the four buttons, so it does nothing and shows no box.
TEST_F(Refusals, ToolbarButtonsActByPosition) {
    catcher.onOther = [](QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>("SSCommand2"), Qt::LeftButton);
    };
    window->ToolbarClicked(1);
    window->ToolbarClicked(5);  // no such button: nothing
    catcher.onOther = nullptr;
    EXPECT_EQ(catcher.others, std::vector<std::string>{"Form2"});
    EXPECT_TRUE(catcher.boxes.empty());
}

}  // namespace
}  // namespace teeroll::testing
