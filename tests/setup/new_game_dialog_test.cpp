// SPDX-License-Identifier: GPL-3.0-or-later
// The New Game dialog: its controls, the course list, the skins check, Cancel and OK.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>
#include <filesystem>

#include "setup/new_game_dialog.h"
#include "tests/setup/course_folder.h"
#include "tests/support/fakes.h"
#include "tests/support/zoom_steps.h"
#include "kit/twips.h"

namespace teeroll::testing {
namespace {

// Fixture for the dialog tests. SetUp writes course files into the fixture's CourseFolder, which
// the folder's constructor made the working folder, and Open builds the dialog over the fixture's
// own game and fake effects. Each test can then read both what the dialog left in the game state
// and which messages it raised.
class NewGameDialogTest : public ::testing::Test {
protected:
    // The files give the course list something to filter. There are two readable courses, one with
    // an upper-case extension, and one course that ends after its first hole. There is also a text
    // file, a name with ".gpf" before another extension, and a directory named like a course; only
    // the three .gpf files are expected in the list.
    void SetUp() override {
        CourseFolder::Write("Lakes.gpf", "Lakeside", kPar72);
        CourseFolder::Write("PINES.GPF", "Pine Valley", kPar35And37);
        // Broken.gpf holds a single hole line, so it is listed but refused when OK loads it.
        CourseFolder::WriteRaw("Broken.gpf", "\"Broken\"\r\n4,300\r\n");
        CourseFolder::WriteRaw("notes.txt", "not a course");
        CourseFolder::WriteRaw("Lakes.gpf.bak", "not a course either");
        // A directory with a course extension: the expected list leaves it out, so the listing
        // must check more than the name.
        std::filesystem::create_directory("Folder.gpf");
    }
    // The dialog as it opens; made after the files so that it lists them.
    NewGameDialog& Open() {
        // OK's start and any message box go through the fixture's game and effects. Assigning here
        // destroys any dialog opened earlier.
        dialog = std::make_unique<NewGameDialog>(nullptr, game, effects);
        dialog->show();
        return *dialog;
    }
    template <class W = QWidget>
    W* Find(const QString& name) {
        // A missing control is recorded as a failure with its name, but the test goes on and the
        // caller gets null.
        W* w = dialog->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Name boxes are Text1 to Text4. keyClicks sends one key press per character, so the box's
    // input checks apply just as they do to typing.
    void Type(int box, const QString& text) { QTest::keyClicks(Find<QLineEdit>(QStringLiteral("Text%1").arg(box)), text); }
    void Click(const QString& name) { QTest::mouseClick(Find(name), Qt::LeftButton); }
    void ChooseCourse(const QString& file) {
        // Exactly one item must carry the file name. It is scrolled into view so that the click at
        // its rectangle's centre lands inside the viewport and selects it the way a user's click
        // would.
        auto* list = Find<QListWidget>("File1");
        const auto items = list->findItems(file, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        list->scrollToItem(items[0]);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
    }
    void StartSkinsGameOnLakes() {
        // The game is started directly, not through a dialog, as a skins game for Ann and Bob on
        // Lakes. The events are cleared so that later message checks see only what the dialog
        // raised.
        ASSERT_TRUE(StartNewGame({{"Ann", "Bob", "", ""}, true, "Lakes.gpf"}, game, effects));
        effects.events.clear();
    }
    // Only each message's text, so a test can compare against a plain vector of strings.
    std::vector<std::string> MessageTexts() {
        std::vector<std::string> texts;
        for (const auto& m : effects.Messages()) texts.push_back(m.text);
        return texts;
    }

    // Declared first so the working folder exists before the other members and is destroyed after
    // them.
    CourseFolder folder;
    FakeEffects effects;
    ScriptedRandom random;
    Game game{effects, random};
    // Null until Open. Members are destroyed in reverse order, so the dialog goes before the game
    // and effects it was given.
    std::unique_ptr<NewGameDialog> dialog;
};

// Runs the layout tests once for each zoom factor the instantiation supplies. The zoom member is
// built after the base fixture's members and before SetUp or Open run.
class NewGameDialogAtZoom : public NewGameDialogTest, public ::testing::WithParamInterface<double> {
protected:
    ScopedZoom zoom{GetParam()};
};

TEST_P(NewGameDialogAtZoom, ControlsSitWhereDrawn) {
    Open();
    EXPECT_EQ(dialog->objectName(), "Form2");
    EXPECT_EQ(dialog->windowTitle(), "New Game");
    EXPECT_EQ(dialog->size(), QSize(Px(5250), Px(4875)));  // one column for who plays
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_TRUE(dialog->isModal());

    struct Placed {
        QString name, caption;
        int left, top, width, height;
    };
    // Coordinates as designed, relative to each control's parent. The name boxes sit inside
    // SSFrame1, Stroke and Skins inside SSFrame2, and TheCourse and File1 inside SSFrame3. The
    // seat choices sit at x 3975, right of the buttons, which end at 2760 + 1095 = 3855.
    const Placed placed[] = {
        {"SSFrame1", "Player's Names", 120, 240, 2295, 1935},
        {"Text1", "", 120, 360, 1935, 285},
        {"Text2", "", 120, 720, 1935, 285},
        {"Text3", "", 120, 1080, 1935, 285},
        {"Text4", "", 120, 1440, 1935, 285},
        {"SSFrame2", "Type of Game to Play", 120, 2280, 2295, 735},
        {"Stroke", "Stroke", 120, 360, 1095, 255},
        {"Skins", "Skins", 1080, 360, 735, 255},
        {"SSFrame3", "Select a Golf Course to Play", 120, 3120, 2295, 1575},
        {"TheCourse", "", 120, 360, 1935, 255},
        {"File1", "", 120, 720, 1935, 645},
        {"SSCommand1", "OK", 2760, 360, 1095, 375},
        {"SSCommand2", "Cancel", 2760, 840, 1095, 375},
        {"PlayedBy", "&Played by", 3975, 330, 1095, 255},
        {"Seat1Kind", "Person", 3975, 600, 1095, 285},
        {"Seat2Kind", "Person", 3975, 960, 1095, 285},
        {"Seat3Kind", "Person", 3975, 1320, 1095, 285},
        {"Seat4Kind", "Person", 3975, 1680, 1095, 285},
    };
    for (const Placed& p : placed) {
        QWidget* w = Find(p.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), QRect(Px(p.left), Px(p.top), Px(p.width), Px(p.height))) << p.name.toStdString();
        QString caption;
        // The caption is read by control kind: a group box's title, a button's text, a label's
        // text, a line edit's text or a combo's current entry. Any other control keeps an empty
        // caption.
        if (auto* box = qobject_cast<QGroupBox*>(w)) caption = box->title();
        else if (auto* button = qobject_cast<QAbstractButton*>(w)) caption = button->text();
        else if (auto* label = qobject_cast<QLabel*>(w)) caption = label->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(w)) caption = edit->text();
        else if (auto* combo = qobject_cast<QComboBox*>(w)) caption = combo->currentText();
        EXPECT_EQ(caption, p.caption) << p.name.toStdString();
    }
    // Each seat's choice sits on its name box's row, right of every designed control.
    for (int i = 1; i <= 4; ++i) {
        QWidget* box = Find(QStringLiteral("Text%1").arg(i));
        auto* kind = Find<QComboBox>(QStringLiteral("Seat%1Kind").arg(i));
        // Tops are compared in dialog coordinates because the two controls have different parents.
        // For example, Text1's 360 inside SSFrame1 at 240 gives 600, which is Seat1Kind's top;
        // Text2 gives 720 + 240 = 960.
        EXPECT_EQ(kind->mapTo(dialog.get(), QPoint(0, 0)).y(), box->mapTo(dialog.get(), QPoint(0, 0)).y());
        EXPECT_EQ(kind->accessibleName(), QStringLiteral("Seat %1 played by").arg(i));
        QStringList items;
        for (int k = 0; k < kind->count(); ++k) items << kind->itemText(k);
        // Index 0 is a person and indexes 1 to 4 are computer strengths. The seat test sets index
        // 4 for Pro and 1 for Beginner, and the game's SeatComputer reports those same indexes.
        EXPECT_EQ(items, (QStringList{"Person", "Beginner", "Casual", "Club", "Pro"}));
        // The longest shows whole in the box's designed width.
        EXPECT_LE(kind->sizeHint().width(), kind->width()) << i;
    }
    // As the label's buddy, the &P mnemonic of "Played by" moves focus to seat 1's choice.
    EXPECT_EQ(Find<QLabel>("PlayedBy")->buddy(), Find("Seat1Kind"));
    EXPECT_TRUE(Find<QRadioButton>("Stroke")->isChecked());
    // The name box's designed 8.25 points are scaled by the zoom factor under test.
    EXPECT_DOUBLE_EQ(Find("Text1")->font().pointSizeF(), 8.25 * GetParam());
}

// The radio marks grow with their captions; a checkable menu item keeps the system size.
TEST_P(NewGameDialogAtZoom, MarksGrowWithTheZoom) {
    // A menu outside the dialog supplies the check mark whose size must not follow the zoom.
    QMenu menu;
    QAction* item = menu.addAction(QStringLiteral("Sounds"));
    item->setCheckable(true);
    // The widget is passed to pixelMetric so that a style which answers per widget is asked about
    // that very widget.
    const auto markWidth = [](const QWidget* w, QStyle::PixelMetric metric) {
        return w->style()->pixelMetric(metric, nullptr, w);
    };
    // Baselines are measured at zoom 1.0 within the nested scope. The dialog opened there is then
    // measured again after SetZoom applies the parameter; for example, a 13-pixel radio mark at
    // zoom 1.5 must become lround(19.5) = 20.
    int radio100 = 0, check100 = 0;
    {
        ScopedZoom actual(1.0);
        Open();
        radio100 = markWidth(Find("Stroke"), QStyle::PM_ExclusiveIndicatorWidth);
        check100 = markWidth(&menu, QStyle::PM_IndicatorWidth);
    }
    SetZoom(GetParam());
    EXPECT_EQ(markWidth(Find("Stroke"), QStyle::PM_ExclusiveIndicatorWidth), std::lround(radio100 * GetParam()));
    QStyleOptionButton option;
    option.initFrom(Find("Stroke"));
    // Checks the indicator rectangle the style lays out for this button, not just the metric. It
    // must have the scaled width and fit within the button's height.
    const QRect mark = Find("Stroke")->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, Find("Stroke"));
    EXPECT_EQ(mark.width(), std::lround(radio100 * GetParam()));
    EXPECT_LE(mark.height(), Find("Stroke")->height());
    EXPECT_EQ(markWidth(&menu, QStyle::PM_IndicatorWidth), check100);
}

// Instantiates the zoom fixture over the factors the macro supplies.
TEEROLL_AT_EVERY_ZOOM(NewGameDialogAtZoom);

// Starts from Text1 and follows the focus chain, skipping widgets without Tab focus such as labels
// and group boxes. Each remaining stop must be the next name: OK and Cancel come right after the
// name boxes, and the seat choices come last.
TEST_F(NewGameDialogTest, KeyboardOrderStartsInTheFirstNameBox) {
    Open();
    EXPECT_EQ(dialog->focusWidget(), Find("Text1"));
    const char* order[] = {"Text1",  "Text2", "Text3", "Text4",     "SSCommand1", "SSCommand2", "Stroke",
                           "Skins",  "File1", "Seat1Kind", "Seat2Kind", "Seat3Kind", "Seat4Kind"};
    QWidget* w = Find(order[0]);
    for (std::size_t i = 1; i < std::size(order); ++i) {
        do w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        EXPECT_EQ(w->objectName(), order[i]);
    }
}

// Only the .gpf files are listed, matched regardless of case (PINES.GPF), in the order shown.
// Nothing is chosen at first; clicking an item puts its name in TheCourse and in the dialog's
// entries.
TEST_F(NewGameDialogTest, ListsTheCourseFilesOfTheWorkingFolder) {
    Open();
    auto* list = Find<QListWidget>("File1");
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    EXPECT_EQ(names, (QStringList{"Broken.gpf", "Lakes.gpf", "PINES.GPF"}));
    EXPECT_TRUE(Find<QLabel>("TheCourse")->text().isEmpty());
    ChooseCourse("PINES.GPF");
    EXPECT_EQ(Find<QLabel>("TheCourse")->text(), "PINES.GPF");
    EXPECT_EQ(dialog->Entries().courseFile, "PINES.GPF");
}

// The skins check runs on the click itself. With one name it shows the message and Stroke stays
// checked; after a blank is typed in box 3, the same click is accepted and the message count stays
// at 1.
TEST_F(NewGameDialogTest, SkinsNeedTwoNamesAtTheClick) {
    Open();
    Type(1, "Ann");
    Click("Skins");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"You need two or more players to play Skins."});
    EXPECT_TRUE(Find<QRadioButton>("Stroke")->isChecked());
    EXPECT_FALSE(dialog->Entries().skins);

    Type(3, " ");  // blanks count as a name
    Click("Skins");
    EXPECT_EQ(effects.Messages().size(), 1u);
    EXPECT_TRUE(Find<QRadioButton>("Skins")->isChecked());
    EXPECT_TRUE(dialog->Entries().skins);
    Click("Stroke");
    EXPECT_FALSE(dialog->Entries().skins);
}

// Ann, the unnamed Pro seat and the named Beginner seat make three players. The empty Pro box is
// filled with "CPU Pro", while the typed "Cy" stays. SeatComputer keeps each seat's combo index: 0
// for the person, 4 and 1 for the computers, and 0 for the empty fourth seat.
TEST_F(NewGameDialogTest, ComputerSeatsPlayUnderTheirOwnNameWhenTheBoxIsEmpty) {
    Open();
    Type(1, "Ann");
    Find<QComboBox>("Seat2Kind")->setCurrentIndex(4);  // Pro, no name typed
    Find<QComboBox>("Seat3Kind")->setCurrentIndex(1);  // Beginner, named
    Type(3, "Cy");
    Click("Skins");  // the computer seat makes two
    EXPECT_TRUE(effects.Messages().empty());
    EXPECT_TRUE(dialog->Entries().skins);
    ChooseCourse("Lakes.gpf");
    Click("SSCommand1");
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    const GameState& s = game.State();
    EXPECT_EQ(s.PlayerCount, 3);
    EXPECT_EQ(s.SkinsMode, 1);
    EXPECT_EQ(s.PlayerNames[2], "CPU Pro");
    EXPECT_EQ(s.PlayerNames[3], "Cy");
    EXPECT_EQ(s.SeatComputer[1], 0);
    EXPECT_EQ(s.SeatComputer[2], 4);
    EXPECT_EQ(s.SeatComputer[3], 1);
    EXPECT_EQ(s.SeatComputer[4], 0);
}

// Changes to the names, the game type and the course are dropped on Cancel. The state left by
// StartSkinsGameOnLakes and the course shown on the display are unchanged.
TEST_F(NewGameDialogTest, CancelLeavesTheGameInProgressAsItWas) {
    StartSkinsGameOnLakes();
    Open();
    Type(1, "Zed");
    Click("Stroke");
    ChooseCourse("PINES.GPF");
    Click("SSCommand2");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    const GameState& s = game.State();
    EXPECT_EQ(s.PlayerNames[1], "Ann");
    EXPECT_EQ(s.PlayerCount, 2);
    EXPECT_EQ(s.SkinsMode, 1);
    EXPECT_EQ(s.CourseFile, "Lakes.gpf");
    EXPECT_EQ(game.Display().Course, "Lakeside");
}

// Three refused OK clicks: first no names, then a name but no course, then Broken.gpf failing to
// load with a critical message naming the file. The dialog stays open with what was typed, and the
// earlier game is left intact.
TEST_F(NewGameDialogTest, RefusedOkKeepsTheDialogOpenAndTheGameUntouched) {
    StartSkinsGameOnLakes();
    Open();
    Click("SSCommand1");
    Type(2, "Zed");
    Click("SSCommand1");
    ChooseCourse("Broken.gpf");
    Click("SSCommand1");
    const auto messages = effects.Messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].text, "You have entered NO players names");
    EXPECT_EQ(messages[1].text,
              "You have not selected a course to play. Click on the name of the course from the list below.");
    EXPECT_EQ(messages[2].icon, MessageIcon::Critical);
    EXPECT_NE(messages[2].text.find("Broken.gpf"), std::string::npos) << messages[2].text;
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Find<QLineEdit>("Text2")->text(), "Zed");  // what the user entered stays
    EXPECT_EQ(game.State().PlayerNames[1], "Ann");
    EXPECT_EQ(game.State().PlayerNames[2], "Bob");
    EXPECT_EQ(game.State().SkinsMode, 1);
    EXPECT_EQ(game.State().CourseFile, "Lakes.gpf");
}

// Names in boxes 1 and 3 count as two players and keep their seat positions. The best-scores file
// takes the course file's stem with ".dat", so PINES.GPF gives PINES.dat. HolePar[20] shows the
// course total, 35 + 37 = 72.
TEST_F(NewGameDialogTest, OkStartsTheGameAndCloses) {
    Open();
    Type(1, "Ann");
    Type(3, "Cy");
    ChooseCourse("PINES.GPF");
    Click("SSCommand1");
    EXPECT_TRUE(effects.Messages().empty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    const GameState& s = game.State();
    EXPECT_EQ(s.PlayerCount, 2);
    EXPECT_EQ(s.PlayerNames[3], "Cy");
    EXPECT_EQ(s.CourseFile, "PINES.GPF");
    EXPECT_EQ(s.BestScoresFile, "PINES.dat");
    EXPECT_EQ(s.RollStage, 1);
    EXPECT_EQ(game.Display().HolePar[20], " 72");
    EXPECT_EQ(game.Display().Course, "Pine Valley");
}

TEST_F(NewGameDialogTest, PastedLineBreaksBecomeBlanksInTheNameBox) {
    Open();
    auto* box = Find<QLineEdit>("Text1");
    // Each line break becomes one blank, whether it is LF, CR, CRLF (one blank, not two) or
    // U+2028. A trailing break leaves a trailing blank.
    const struct {
        const char* pasted;
        const char* shown;
    } cases[] = {{"Ann\nLee", "Ann Lee"}, {"Ann\r\nLee", "Ann Lee"}, {"Ann\rLee\n", "Ann Lee "},
                 {"Ann\u2028Lee", "Ann Lee"}};
    for (const auto& c : cases) {
        box->clear();
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        box->paste();
        EXPECT_EQ(box->text().toStdString(), c.shown);
    }
    // The last paste, "Ann Lee", is what OK hands to seat 1.
    ChooseCourse("Lakes.gpf");
    Click("SSCommand1");
    EXPECT_EQ(game.State().PlayerNames[1], "Ann Lee");
}

// A name goes to every joined player, whose Teeroll takes one line of at most 64 UTF-8
// bytes without invisible formatting characters: the box takes no more than that.
TEST_F(NewGameDialogTest, ANameBoxTakesNoFormattingCharactersAndNoMoreThan64Bytes) {
    Open();
    auto* box = Find<QLineEdit>("Text1");
    // U+30B4 takes 3 bytes in UTF-8, so 21 of them make 63 bytes, within 64, and 22 make 66.
    const QString kana21 = QString(21, QChar(0x30B4));  // 63 bytes
    const struct {
        const char* what;
        QString pasted;
        QString shown;
    } cases[] = {
        {"a right-to-left override", QStringLiteral("\u202EnoxiN Bob"), QString()},
        {"a zero-width space", QStringLiteral("Bo\u200Bb"), QString()},
        {"a byte order mark", QStringLiteral("\uFEFFBob"), QString()},
        {"a tag character beyond the first plane", QString::fromUcs4(U"Bob\U000E0041"), QString()},
        {"64 ASCII bytes", QString(64, u'a'), QString(64, u'a')},
        {"65 ASCII bytes", QString(65, u'a'), QString()},
        {"21 kana, 63 bytes", kana21, kana21},
        {"22 kana, 66 bytes", kana21 + QChar(0x30B4), QString()},
    };
    // A refused paste leaves the box empty rather than cut short or stripped: 65 ASCII letters
    // give nothing, not 64.
    for (const auto& c : cases) {
        box->clear();
        QApplication::clipboard()->setText(c.pasted);
        box->paste();
        EXPECT_EQ(box->text(), c.shown) << c.what;
    }
    // Typed one key at a time, as an input method hands them over, the 22nd kana is not taken.
    box->clear();
    // Sends 23 kana as key events carrying text only. The first 21 fit in 63 bytes, but the 22nd
    // would make 66, so it is refused, as is the 23rd.
    for (QChar c : kana21 + QChar(0x30B4) + QChar(0x30B4)) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &key);
    }
    EXPECT_EQ(box->text(), kana21);
}

// The file name holds a byte that is not valid UTF-8. The item is therefore found by its "Ch"
// prefix, and the game's CourseFile must equal the original bytes so the same file can be opened.
TEST_F(NewGameDialogTest, ACourseFileWhoseNameIsNotUtf8IsListedAndOpens) {
    const std::string file = "Ch\xe9teau.gpf";  // Latin-1, as an older system may have named it
    CourseFolder::Write(file, "Ch\xe9teau", kPar72);
    Open();
    auto* list = Find<QListWidget>("File1");
    QListWidgetItem* item = nullptr;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().startsWith(QStringLiteral("Ch"))) item = list->item(i);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    Type(1, "Ann");
    Click("SSCommand1");
    // The streamed text is evaluated only when the expectation fails, so front() is reached only
    // when a message exists.
    EXPECT_TRUE(effects.Messages().empty()) << effects.Messages().front().text;
    EXPECT_EQ(game.State().CourseFile, file);
    EXPECT_EQ(game.State().CourseName, "Ch\xe9teau");
}

}  // namespace
}  // namespace teeroll::testing
