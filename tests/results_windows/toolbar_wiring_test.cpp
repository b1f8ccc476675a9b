// SPDX-License-Identifier: GPL-3.0-or-later
// The main window reaches these windows: toolbar buttons 2 and 3, and the last turn of a game.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "courses/course_file.h"
#include "tests/courses/temp_folder.h"
#include "tests/engine/game_fixture.h"
#include "kit/picture_button.h"
#include "tests/results_windows/main_window_in_folder.h"
#include "tests/results_windows/when_modal.h"
#include "kit/classic_widgets.h"
#include "ui/main_window.h"
#include "kit/picture_store.h"

namespace teeroll::testing {
namespace {

using ToolbarWiringTest = MainWindowInFolder;

TEST_F(ToolbarWiringTest, BestScoresButtonBeforeAnyGameTellsToStartOne) {
    QString text;
    WhenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << modal->objectName().toStdString();
        text = box->text();
        box->accept();
    });
    window->ToolbarClicked(3);
    EXPECT_EQ(text, "You must first start a game.");
}

TEST_F(ToolbarWiringTest, CourseSavedFromTheEditorLeavesTheGamesCourseAlone) {
    State().CourseFile = "Lakes.gpf";
    State().BestScoresFile = "Lakes.dat";
    State().CourseName = "Lakeside";
    QString opened;
    WhenModalShows([&](QWidget* editor) {
        opened = editor->objectName();
        // Boxes store what they hold as the focus leaves them, which needs an active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
        for (QLineEdit* box : editor->findChildren<QLineEdit*>()) {
            if (box->objectName() == "Text2") continue;
            box->setFocus();
            box->setText("4");
        }
        WhenModalShows([&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            if (!files) {
                ADD_FAILURE() << "instead of the save dialog: " << dialog->objectName().toStdString();
                dialog->close();
                return;
            }
            files->selectFile("New");
            static_cast<QDialog*>(files)->accept();  // as its Save button does
        });
        QTest::mouseClick(editor->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QTest::mouseClick(editor->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    });
    window->ToolbarClicked(2);

    EXPECT_EQ(opened, "setup2");
    const CourseReadResult saved = ReadCourseFile(folder.File("New.gpf"));
    ASSERT_TRUE(saved.course) << saved.error;
    EXPECT_EQ(saved.course->CourseName, "");  // the name box was left empty
    EXPECT_EQ(saved.course->CourseYards[18], 4);
    EXPECT_EQ(State().CourseFile, "Lakes.gpf");
    EXPECT_EQ(State().BestScoresFile, "Lakes.dat");
    EXPECT_EQ(State().CourseName, "Lakeside");
}

TEST_F(ToolbarWiringTest, LastTurnOpensEndOfGameOverBlankDiceAndNewGameStartsAgain) {
    GameState& s = State();
    s.PlayerNames[1] = "Ann";
    s.PlayerCount = 1;
    for (int hole = 1; hole <= 18; ++hole) {
        s.CoursePar[hole] = static_cast<Int16>(kPars[static_cast<std::size_t>(hole - 1)]);
        s.CourseYards[hole] = 300;
    }
    s.CourseFile = "Lakes.gpf";
    window->GameEngine().StartGame();
    window->Render();

    QStringList diceWhileOpen;
    QString opened;
    WhenModalShows([&](QWidget* modal) {
        opened = modal->objectName();
        for (int image = 6; image <= 10; ++image)
            diceWhileOpen << window->findChild<PictureButton*>(QStringLiteral("Image%1").arg(image))->Picture();
        QTest::mouseClick(modal->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
    // A birdie on every hole: made on the first roll, then accepted.
    for (HandCategory category = 1; category <= 18; ++category) {
        const Hand hand = MadeHand(category);
        random.PushTarget(HandSum(hand));
        for (const auto& die : hand) random.PushDie(die[0], die[1]);
        window->RollClicked();
        window->AcceptClicked();
        window->CategoryClicked(category);
    }
    // The last claim's step waits for End of Game's button without holding the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.TurnsLeft == 18; }, 5000));

    EXPECT_EQ(opened, "Form5");
    EXPECT_EQ(diceWhileOpen, QStringList(5, PictureStore::DieName(kBlankPicture)));
    EXPECT_EQ(folder.Read("Lakes.dat"), "\"Ann\",54\r\n");
    EXPECT_EQ(s.TurnsLeft, 18);  // New Game has started the next game
}

}  // namespace
}  // namespace teeroll::testing
