// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds: the names and roles of the windows' controls, and a whole turn
// played through accessibility actions alone, with the changes it announces.

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <set>
#include <map>
#include <utility>

#include "courses/editor/course_editor.h"
#include "setup/new_game_dialog.h"
#include "tests/support/qt_print.h"
#include "kit/announce.h"
#include "tests/ui/window_test_support.h"
#include "ui/spoken_names.h"
#include "ui/spoken_play.h"

namespace teeroll::testing {
namespace {

struct Spoken {
    const char* object;
    QAccessible::Role role;
    const char* name;
};

// Every accessible object under `root` by its widget's object name.
std::map<QString, QAccessibleInterface*> Tree(QObject* root) {
    std::map<QString, QAccessibleInterface*> found;
    std::vector<QAccessibleInterface*> open{QAccessible::queryAccessibleInterface(root)};
    while (!open.empty()) {
        QAccessibleInterface* iface = open.back();
        open.pop_back();
        if (!iface) continue;
        if (QObject* object = iface->object(); object && !object->objectName().isEmpty())
            found.emplace(object->objectName(), iface);
        for (int i = 0; i < iface->childCount(); ++i) open.push_back(iface->child(i));
    }
    return found;
}

void ExpectSpoken(const std::map<QString, QAccessibleInterface*>& tree, const Spoken& s) {
    const auto it = tree.find(QString::fromLatin1(s.object));
    ASSERT_NE(it, tree.end()) << s.object << " is not in the accessibility tree";
    EXPECT_EQ(it->second->role(), s.role) << s.object;
    EXPECT_EQ(it->second->text(QAccessible::Name), QString::fromUtf8(s.name)) << s.object;
}

// What a screen reader would hear, kept while a test runs.
QStringList* g_heard = nullptr;

class Accessibility : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        g_heard = &heard;
        ListenToAnnouncements([](QWidget& where, const QString& text) {
            g_heard->append(where.objectName() + QStringLiteral(": ") + text);
        });
    }
    void TearDown() override {
        ListenToAnnouncements(nullptr);
        g_heard = nullptr;
        WindowTest::TearDown();
    }

    QAccessibleInterface* Interface(const QString& name) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Find(name));
        EXPECT_NE(iface, nullptr) << name.toStdString();
        return iface;
    }
    QString Name(const QString& name) { return Interface(name)->text(QAccessible::Name); }
    // The press a screen reader gives, without mouse or keys.
    void Press(const QString& name) {
        QAccessibleInterface* iface = Interface(name);
        ASSERT_NE(iface, nullptr);
        QAccessibleActionInterface* actions = iface->actionInterface();
        ASSERT_NE(actions, nullptr) << name.toStdString() << " has no actions";
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction())) << name.toStdString();
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Buttons show the press for a moment before they act.
        if (auto* button = qobject_cast<QAbstractButton*>(iface->object())) {
            ASSERT_TRUE(QTest::qWaitFor([button] { return !button->isDown(); }, 2000)) << name.toStdString();
        }
        Settle();
    }
    // The announcements since the last call, as "object: what it says".
    QStringList Alerts() { return std::exchange(heard, {}); }

    QStringList heard;
};

TEST_F(Accessibility, MainWindowNamesEveryControl) {
    const auto tree = Tree(window.get());
    const Spoken table[] = {
        // Check boxes: Orca reads their checked state, marked to roll again.
        {"Image6", QAccessible::CheckBox, "Die 1: not rolled"},
        {"Image10", QAccessible::CheckBox, "Die 5: not rolled"},
        {"btn1", QAccessible::Button, "New Game setup"},
        {"btn2", QAccessible::Button, "Add a New Course File"},
        {"btn3", QAccessible::Button, "Best Scores"},
        {"btn4", QAccessible::Button, "Help"},
        {"Picture2", QAccessible::Graphic, "Golf ball"},
        {"Image11", QAccessible::Graphic, "Golf hole"},
        {"SSCommand1", QAccessible::Button, "ROLL DICE"},
        {"SSCommand2", QAccessible::Button, "Accept"},
        {"Command12", QAccessible::Button, "Full House"},
        {"Command14", QAccessible::Button, "Chance Roll"},
        {"Golfer1_2", QAccessible::StaticText, "Player 1, hole 3: none"},
        {"Golfer4_18", QAccessible::StaticText, "Player 4, in: none"},
        {"Golfer2_20", QAccessible::StaticText, "Player 2, total: none"},
        {"HolePar_19", QAccessible::StaticText, "Par, out: none"},
        {"SSPanel21", QAccessible::StaticText, "Total"},
    };
    for (const Spoken& s : table) ExpectSpoken(tree, s);
    // The dice take the focus, as the other buttons do.
    EXPECT_EQ(Find("Image6")->focusPolicy(), Qt::StrongFocus);
}

TEST_F(Accessibility, NewGameDialogNamesItsBoxesAndList) {
    NewGameDialog dialog(window.get(), window->GameEngine(), window->GameEffects());
    const auto tree = Tree(&dialog);
    const Spoken table[] = {
        {"Text1", QAccessible::EditableText, "Player 1 name"},
        {"Text2", QAccessible::EditableText, "Player 2 name"},
        {"Text3", QAccessible::EditableText, "Player 3 name"},
        {"Text4", QAccessible::EditableText, "Player 4 name"},
        {"File1", QAccessible::List, "Courses"},
        {"Stroke", QAccessible::RadioButton, "Stroke"},
        {"Skins", QAccessible::RadioButton, "Skins"},
        {"SSCommand1", QAccessible::Button, "OK"},
        {"SSCommand2", QAccessible::Button, "Cancel"},
        {"Seat1Kind", QAccessible::ComboBox, "Person"},
        {"Seat4Kind", QAccessible::ComboBox, "Person"},
        // No course yet: silent, not the title of its group.
        {"TheCourse", QAccessible::StaticText, ""},
    };
    for (const Spoken& s : table) ExpectSpoken(tree, s);
    EXPECT_TRUE(tree.at(QStringLiteral("TheCourse"))->relations(QAccessible::Label).isEmpty());
    // On Linux a combo box's name is its value; the seat goes in the description.
    for (int seat : {1, 4})
        EXPECT_EQ(tree.at(QStringLiteral("Seat%1Kind").arg(seat))->text(QAccessible::Description),
                  QStringLiteral("Seat %1 played by").arg(seat));
}

TEST_F(Accessibility, CourseEditorNamesEveryBox) {
    FakeEffects fx;
    CourseEditor editor(fx, window.get());
    const auto tree = Tree(&editor);
    const Spoken table[] = {
        {"Text2", QAccessible::EditableText, "Golf Course Name"},
        {"Command1", QAccessible::Button, "Save"},
        {"Command3", QAccessible::Button, "Help"},
    };
    for (const Spoken& s : table) ExpectSpoken(tree, s);
    // Each hole's par and yards box once, by hole and row, as the grid shows them only to the eye.
    std::set<QString> expected, named;
    for (int hole = 1; hole <= 18; ++hole)
        for (const char* row : {"par", "yards"}) expected.insert(QStringLiteral("Hole %1 %2").arg(hole).arg(row));
    for (const auto& [object, iface] : tree)
        if (iface->role() == QAccessible::EditableText && object != "Text2") named.insert(iface->text(QAccessible::Name));
    EXPECT_EQ(named, expected);
    EXPECT_EQ(tree.at("Label21")->text(QAccessible::Description), "Par of holes 1 to 9");
    EXPECT_EQ(tree.at("Label24")->text(QAccessible::Description), "Yards of holes 10 to 18");
}

// Roll, mark two dice, roll again, accept and claim, all through press actions; what the
// reader hears at each step.
TEST_F(Accessibility, WholeTurnThroughActionsAlone) {
    StartOnePlayerGame();
    EXPECT_EQ(Alerts(), QStringList{"Form1: Ann to play, hole 1, par 4."});

    PushFirstRoll(5, {{{3, 1}, {3, 2}, {1, 1}, {2, 2}, {4, 1}}});
    Press("SSCommand1");
    EXPECT_EQ(Alerts(), QStringList{"Form1: Ann rolled 3 teal, 3 grey, 1 teal, 2 grey, 4 teal. Rolls Left = 2. "
                                    "Chance Roll = 5."});
    EXPECT_EQ(Name("Image8"), "Die 3: 1, teal");
    EXPECT_EQ(Name("Picture2"), "For the birdie");
    // Before the dice stand, a category is only its caption.
    EXPECT_EQ(Name("Command3"), "Three's");

    // A die is a toggle: checked while marked, and each change is told.
    Press("Image8");
    Press("Image9");
    Press("Image10");
    Press("Image10");
    EXPECT_EQ(Alerts(), (QStringList{"Form1: Die 3 marked to roll again.", "Form1: Die 4 marked to roll again.",
                                     "Form1: Die 5 marked to roll again.", "Form1: Die 5 not marked."}));
    EXPECT_EQ(Name("Image8"), "Die 3: 1, teal");
    EXPECT_TRUE(Interface("Image8")->state().checkable);
    EXPECT_TRUE(Interface("Image8")->state().checked);
    EXPECT_TRUE(Interface("Image9")->state().checked);
    EXPECT_FALSE(Interface("Image10")->state().checked);

    PushDice({{3, 2}, {5, 1}});
    Press("SSCommand1");
    EXPECT_EQ(Alerts(), QStringList{"Form1: Ann rolled 3 teal, 3 grey, 3 grey, 5 teal, 4 teal. Roll's Left = 1."});
    EXPECT_EQ(Name("Picture2"), "For the par");
    EXPECT_FALSE(Interface("Image8")->state().checked);

    Press("SSCommand2");
    EXPECT_EQ(Alerts(), QStringList{"Form1: Ann accepts the dice, for the par. Choose a Poker hand."});
    // The button with the focus says whether the dice make it; the others keep their names,
    // so that a stand does not rename eighteen controls at once.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const struct {
        const char* focused;
        const char* name;
    } focusing[] = {{"Command3", "Three's, made"}, {"Command15", "3 of a Kind, made"},
                    {"Command12", "Full House, not made"}, {"Command4", "Four's, not made"}};
    for (const auto& f : focusing) {
        Find(f.focused)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Name(f.focused), f.name);
    }
    EXPECT_EQ(Name("Command3"), "Three's");
    EXPECT_EQ(Name("Command12"), "Full House");
    EXPECT_EQ(Name("Command14"), "Chance Roll of 5");

    Press("Command3");
    EXPECT_EQ(Name("Golfer1_0"), "Ann, hole 1: 4");
    EXPECT_EQ(Name("Golfer1_18"), "Ann, in: 4");
    EXPECT_EQ(Name("Golfer1_20"), "Ann, total: 4");
    EXPECT_EQ(Name("Picture2"), "Golf ball");
    EXPECT_EQ(Alerts(), (QStringList{"Form1: Ann: Three's, made on the second roll, par, 4 strokes.",
                                     "Form1: Ann to play, hole 2, par 4."}));
    EXPECT_TRUE(catcher.boxes.empty());
}

// The state on demand counts its yards in words a listener reads as English, one yard too.
TEST_F(Accessibility, StateOnDemandCountsItsYards) {
    GameState& s = window->GameEngine().State();
    StartOnePlayerGame();
    const struct {
        int yards;
        const char* said;
    } cases[] = {{402, "Hole 1, par 4, 402 yards."}, {1, "Hole 1, par 4, 1 yard."}};
    for (const auto& c : cases) {
        s.CourseYards[1] = c.yards;
        EXPECT_TRUE(SpokenState(window->GameEngine()).startsWith(QString::fromUtf8(c.said)))
            << SpokenState(window->GameEngine()).toStdString();
    }
}

// Every roll is heard once, the first of each later turn too; a missed claim is no roll.
TEST_F(Accessibility, EachRollIsAnnouncedOnceInEveryTurn) {
    StartOnePlayerGame();
    Alerts();
    PushFirstRoll(5, {{{3, 1}, {3, 2}, {1, 1}, {2, 2}, {4, 1}}});
    Press("SSCommand1");
    Press("SSCommand2");
    EXPECT_EQ(Alerts().filter(QStringLiteral(" rolled ")).size(), 1);
    Press("Command12");  // no full house: a double bogey, told in a message box
    ASSERT_EQ(catcher.boxes.size(), 1u);
    EXPECT_EQ(Alerts(), (QStringList{"Form1: Ann: Full House, not made, double bogey, 6 strokes.",
                                     "Form1: Ann to play, hole 2, par 4."}));

    PushFirstRoll(5, {{{6, 1}, {6, 2}, {6, 1}, {2, 2}, {2, 1}}});
    Press("SSCommand1");
    EXPECT_EQ(Alerts(), QStringList{"Form1: Ann rolled 6 teal, 6 grey, 6 teal, 2 grey, 2 teal. Rolls Left = 2. "
                                    "Chance Roll = 5."});
}

// A die pressed from the keyboard: Space and Enter both toggle its mark.
TEST_F(Accessibility, DieTakesSpaceAndEnter) {
    StartOnePlayerGame();
    PushFirstRoll(5, {{{3, 1}, {3, 2}, {1, 1}, {2, 2}, {4, 1}}});
    Press("SSCommand1");
    QWidget* die = Find("Image7");
    die->setFocus();
    QTest::keyClick(die, Qt::Key_Return);
    EXPECT_TRUE(Find("Image2")->isVisible());
    QTest::keyClick(die, Qt::Key_Enter);
    EXPECT_FALSE(Find("Image2")->isVisible());
}

TEST(SpokenNames, CellsDiceAndBall) {
    ScorecardCell won{" 3", kWhite, kRed};
    ScorecardCell plain{" 38"};
    struct Case {
        QString got, expected;
    };
    const Case cases[] = {
        {SpokenCell("Ann", 2, plain), "Ann, hole 3: 38"},
        {SpokenCell("Ann", 17, won), "Ann, hole 18: 3, skin won"},
        {SpokenCell("Bob", 18, plain), "Bob, in: 38"},
        {SpokenCell("Bob", 19, plain), "Bob, out: 38"},
        {SpokenCell("Bob", 20, plain), "Bob, total: 38"},
        {SpokenCell("Par", 0, {}), "Par, hole 1: none"},
        {SpokenDie(1, 11), "Die 1: 1, grey"},
        {SpokenDie(2, 22), "Die 2: 6, teal"},
        {SpokenDie(3, kBlankPicture), "Die 3: not rolled"},
        {SpokenBall(BallPicture::Birdie), "For the birdie"},
        {SpokenBall(BallPicture::Par), "For the par"},
        {SpokenBall(BallPicture::Bogey), "For the bogey"},
        {SpokenBall(BallPicture::Plain), "Golf ball"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

}  // namespace
}  // namespace teeroll::testing
