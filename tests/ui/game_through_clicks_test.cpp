// SPDX-License-Identifier: GPL-3.0-or-later
// A whole skins game of two players, played with the mouse and the keys, from the New Game
// dialog to the End of Game point.

#include <algorithm>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

#include "engine/hands.h"
#include "engine/number_text.h"
#include "tests/ui/window_test_support.h"

namespace teeroll::testing {
namespace {

constexpr int kJunkTarget = 5;
// Misses every category while the chance target is not 16.
constexpr Roll kJunk{{{1, 1}, {2, 2}, {3, 1}, {4, 2}, {6, 1}}};

// Dice that make each category on the roll they stand on.
Roll MadeHand(int category) {
    switch (category) {
    case kOnes: return {{{1, 1}, {1, 2}, {1, 1}, {2, 2}, {3, 1}}};
    case kTwos: return {{{2, 1}, {2, 2}, {2, 1}, {4, 2}, {5, 1}}};
    case kThrees: return {{{3, 1}, {3, 2}, {3, 1}, {1, 2}, {2, 1}}};
    case kFours: return {{{4, 1}, {4, 2}, {4, 1}, {1, 2}, {2, 1}}};
    case kFives: return {{{5, 1}, {5, 2}, {5, 1}, {1, 2}, {2, 1}}};
    case kSixes: return {{{6, 1}, {6, 2}, {6, 1}, {1, 2}, {2, 1}}};
    case kOnePair: return {{{1, 1}, {1, 2}, {3, 1}, {4, 2}, {6, 1}}};
    case kTwoPair: return {{{2, 1}, {2, 2}, {5, 1}, {5, 2}, {6, 1}}};
    case kFlush: return {{{1, 2}, {3, 2}, {5, 2}, {2, 2}, {6, 2}}};
    case kLowStraight: return {{{5, 1}, {3, 2}, {1, 1}, {2, 2}, {4, 1}}};
    case kHighStraight: return {{{6, 1}, {2, 2}, {4, 1}, {3, 2}, {5, 1}}};
    case kFullHouse: return {{{3, 1}, {3, 2}, {3, 1}, {6, 2}, {6, 1}}};
    case kMixedHouse: return {{{4, 1}, {2, 2}, {4, 1}, {2, 2}, {4, 1}}};
    case kChance: return kJunk;  // with the target 16
    case kThreeKind: return {{{5, 1}, {5, 2}, {5, 1}, {2, 2}, {3, 1}}};
    case kFourKind: return {{{6, 1}, {6, 2}, {6, 1}, {6, 2}, {1, 1}}};
    case kFiveKind: return {{{2, 1}, {2, 2}, {2, 1}, {2, 2}, {2, 1}}};
    default: return {{{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}};  // Royal Flush
    }
}
int MadeTarget(int category) { return category == kChance ? 16 : kJunkTarget; }

// Strokes over par by seat and hole: seat 1 birdies all but hole 3 (par, on a second roll)
// and hole 4 (bogey, on a third roll); seat 2 misses its hand on odd holes and birdies even.
int OverPar(int seat, int hole) {
    if (seat == 1) return hole == 3 ? 0 : hole == 4 ? 1 : -1;
    return hole % 2 ? 2 : -1;
}

class GameThroughClicks : public WindowTest {
protected:
    void StartGameThroughTheDialog() {
        catcher.onOther = [](QWidget* dialog) {
            ASSERT_EQ(dialog->objectName(), "Form2");
            QTest::keyClicks(dialog->findChild<QLineEdit*>("Text1"), "Ann");
            QTest::keyClicks(dialog->findChild<QLineEdit*>("Text2"), "Bob");
            QTest::mouseClick(dialog->findChild<QRadioButton*>("Skins"), Qt::LeftButton);
            auto* list = dialog->findChild<QListWidget*>("File1");
            ASSERT_EQ(list->count(), 1);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            QTest::mouseClick(dialog->findChild<QPushButton*>("SSCommand1"), Qt::LeftButton);
        };
        QTest::mouseClick(Find<QToolButton>("btn1"), Qt::LeftButton);
        catcher.onOther = nullptr;
    }

    void PlainTurn(int hole, int seat) {
        const bool miss = seat == 2 && hole % 2;
        PushFirstRoll(miss ? kJunkTarget : MadeTarget(hole), miss ? kJunk : MadeHand(hole));
        Click("SSCommand1");
        if (hole == 1 && seat == 1) Key(Qt::Key_A);
        else Click("SSCommand2");
        Click(QStringLiteral("Command%1").arg(hole));
    }

    // Hole 3: two 3s on the first roll; dice 3 and 4 thrown again make three.
    void ParOnTheSecondRoll() {
        PushFirstRoll(kJunkTarget, {{{3, 1}, {3, 2}, {1, 1}, {2, 2}, {4, 1}}});
        Click("SSCommand1");
        EXPECT_EQ(Find("Image8")->accessibleName(), "Die 3: 1, teal");
        EXPECT_EQ(Find("Image9")->accessibleName(), "Die 4: 2, grey");
        Click("Image8");
        Click("Image9");
        EXPECT_TRUE(Find("Image3")->isVisible());
        EXPECT_EQ(Find("Image3")->accessibleName(), "Die 3 marked to roll again");
        EXPECT_TRUE(Find("Image4")->isVisible());
        EXPECT_FALSE(Find("Image5")->isVisible());
        PushDice({{3, 2}, {5, 1}});
        Click("SSCommand1");
        EXPECT_FALSE(Find("Image3")->isVisible());
        EXPECT_EQ(Find("Image8")->accessibleName(), "Die 3: 3, grey");
        EXPECT_EQ(Find("Image10")->accessibleName(), "Die 5: 4, teal");
        EXPECT_EQ(TextOf("RollNum"), "Roll's Left = 1");
        EXPECT_EQ(TextOf("DieTotal"), "Die Total =  18");
        Click("SSCommand2");
        EXPECT_EQ(TextOf("Note"), "Choose a Poker hand");
        Click("Command3");
    }

    // Hole 4 with the keys: three rolls, the third standing without Accept.
    void BogeyOnTheThirdRoll() {
        PushFirstRoll(kJunkTarget, {{{4, 1}, {1, 2}, {1, 1}, {1, 2}, {1, 1}}});
        Key(Qt::Key_R);
        Key(Qt::Key_2);
        Key(Qt::Key_3);
        PushDice({{4, 1}, {4, 2}});
        Key(Qt::Key_R);
        Key(Qt::Key_5);
        EXPECT_TRUE(Find("Image5")->isVisible());
        PushDice({{6, 2}});
        Key(Qt::Key_R);
        EXPECT_EQ(TextOf("RollNum"), "No more Rolls!");
        EXPECT_EQ(TextOf("Note"), "Choose a Poker hand");
        Click("Command4");
    }
};

TEST_F(GameThroughClicks, SkinsGameOfTwoReachesTheEndWithItsScorecard) {
    StartGameThroughTheDialog();
    ASSERT_EQ(window->GameEngine().State().RollStage, 1);
    EXPECT_EQ(window->GameEngine().State().SkinsMode, 1);
    EXPECT_EQ(Find<QLabel>("Player1")->text(), "Ann");
    EXPECT_EQ(Find<QLabel>("Player2")->text(), "Bob");
    EXPECT_EQ(TextOf("Course"), "Lakeside");
    EXPECT_EQ(TextOf("HolePar_18"), " 36");
    EXPECT_EQ(TextOf("HolePar_19"), " 36");
    EXPECT_EQ(TextOf("HolePar_20"), " 72");

    for (int hole = 1; hole <= 18; ++hole) {
        EXPECT_EQ(TextOf("HoleNum"), QString::fromStdString(NumberText(hole)));
        EXPECT_EQ(TextOf("Distance"), QString::fromStdString(NumberText(300 + hole)));
        EXPECT_EQ(TextOf("Hacker"), "Ann");
        if (hole == 3) ParOnTheSecondRoll();
        else if (hole == 4) BogeyOnTheThirdRoll();
        else PlainTurn(hole, 1);
        EXPECT_EQ(TextOf("Hacker"), "Bob");
        // Seat 2 still has the category seat 1 has just used.
        EXPECT_TRUE(Find(QStringLiteral("Command%1").arg(hole))->isVisible());
        PlainTurn(hole, 2);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !catcher.others.empty() && catcher.others.back() == "Form5"; }, 5000));
    EXPECT_EQ(std::count(catcher.others.begin(), catcher.others.end(), "Form5"), 1) << "End of Game, once";
    EXPECT_TRUE(random.draws.empty());

    // Every miss of seat 2 was told in an information box without a title.
    std::vector<SeenBox> misses;
    for (int hole = 1; hole <= 17; hole += 2)
        misses.push_back(Box(std::string(MissMessage(hole)), QMessageBox::Information, ""));
    EXPECT_EQ(catcher.boxes, misses);

    const char* sums[2][3] = {{" 30", " 27", " 57"}, {" 42", " 39", " 81"}};
    for (int seat = 1; seat <= 2; ++seat) {
        for (int hole = 1; hole <= 18; ++hole) {
            QLabel* cell = Find<QLabel>(QStringLiteral("Golfer%1_%2").arg(seat).arg(hole - 1));
            EXPECT_EQ(cell->text(), QString::fromStdString(NumberText(kTestPars[hole - 1] + OverPar(seat, hole))))
                << "seat " << seat << " hole " << hole;
            // Skins: seat 2 took hole 4 outright; seat 1 every other hole but the tied 18th.
            const bool won = seat == 1 ? hole != 4 && hole != 18 : hole == 4;
            EXPECT_EQ(cell->palette().color(QPalette::Window), won ? QColor(255, 0, 0) : QColor(192, 192, 192))
                << "seat " << seat << " hole " << hole;
            EXPECT_EQ(cell->palette().color(QPalette::WindowText), won ? QColor(255, 255, 255) : QColor(0, 0, 0))
                << "seat " << seat << " hole " << hole;
        }
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(TextOf(QStringLiteral("Golfer%1_%2").arg(seat).arg(18 + k)), sums[seat - 1][k]);
    }
    for (int seat = 3; seat <= 4; ++seat)
        for (int k = 0; k < 21; ++k) EXPECT_TRUE(TextOf(QStringLiteral("Golfer%1_%2").arg(seat).arg(k)).isEmpty());

    // The end of the game: seat 1 to play, nothing left to claim, hole 18 still shown.
    EXPECT_EQ(TextOf("Hacker"), "Ann");
    EXPECT_EQ(TextOf("RollNum"), "Roll's Left = 3");
    EXPECT_EQ(TextOf("HoleNum"), " 18");
    for (int k = 1; k <= 18; ++k) EXPECT_FALSE(Find(QStringLiteral("Command%1").arg(k))->isVisible()) << k;
}

}  // namespace
}  // namespace teeroll::testing
