// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/windows/best_scores_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "tests/courses/temp_folder.h"
#include "tests/results_windows/when_modal.h"
#include "tests/support/fakes.h"
#include "kit/fit_text.h"

namespace teeroll::testing {
namespace {

// A missing label yields "<no name>" instead of a null dereference, so the failure message shows
// which label was absent.
QString LabelText(const QWidget& window, const QString& name) {
    auto* label = window.findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

// The window is built straight from a view that has two filled rows, without any file.
TEST(BestScoresWindow, ShowsHeadingRowsAndPictureInTheirPlaces) {
    BestScoresView view;
    view.ShowWindow = true;
    view.Heading = "LAKES";
    view.Rows[0] = {"Ann", " 71"};
    view.Rows[1] = {"", " 0"};
    BestScoresWindow window(view, nullptr);

    EXPECT_EQ(window.objectName(), "Form3");
    EXPECT_EQ(window.windowTitle(), "Best Scores");
    // At 15 twips per pixel, 3945 / 15 = 263 and 3795 / 15 = 253.
    EXPECT_EQ(window.size(), QSize(263, 253));  // 3945 x 3795 twips
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(LabelText(window, "SSPanel1"), " Player");
    EXPECT_EQ(LabelText(window, "SSPanel2"), "Score");
    EXPECT_EQ(LabelText(window, "SSPanel3"), "LAKES");
    EXPECT_EQ(LabelText(window, "Label3"), "Ann");
    EXPECT_EQ(LabelText(window, "Label13"), " 71");
    EXPECT_EQ(LabelText(window, "Label4"), "");
    EXPECT_EQ(LabelText(window, "Label14"), " 0");
    // Labels 3 to 12 hold the names of rows 1 to 10, and Labels 13 to 22 hold their scores. Every
    // row after the second must be blank.
    for (int n = 5; n <= 12; ++n) EXPECT_EQ(LabelText(window, QStringLiteral("Label%1").arg(n)), "") << n;
    for (int n = 15; n <= 22; ++n) EXPECT_EQ(LabelText(window, QStringLiteral("Label%1").arg(n)), "") << n;
    // Row 6 moves right, the score cells of rows 7 and 10 stand apart from their names.
    EXPECT_EQ(window.findChild<QLabel*>("Label8")->geometry(), QRect(7, 138, 73, 17));
    EXPECT_EQ(window.findChild<QLabel*>("Label19")->geometry(), QRect(86, 161, 25, 17));
    EXPECT_EQ(window.findChild<QLabel*>("Label22")->geometry(), QRect(86, 226, 25, 17));
    // Label12, the name cell of row 10, has a green background.
    EXPECT_EQ(window.findChild<QLabel*>("Label12")->palette().color(QPalette::Window), QColor(0, 255, 0));

    // grab renders the window into an image, so the picture is checked by the colours at fixed
    // pixels.
    const QImage shown = window.grab().toImage();
    EXPECT_EQ(shown.pixelColor(140, 20), QColor(0, 255, 0)) << "grass";  // beside the row cells
    EXPECT_EQ(shown.pixelColor(141, 158), QColor(Qt::white)) << "die";
    EXPECT_EQ(shown.pixelColor(141, 167), QColor(Qt::black)) << "pip";
    EXPECT_EQ(shown.pixelColor(231, 146), QColor(Qt::white)) << "ball";
    EXPECT_EQ(shown.pixelColor(228, 182), QColor(Qt::red)) << "tee";
}

// FakeEffects records each message shown, so a test can read its text, icon and title.
class OpenBestScoresTest : public ::testing::Test {
protected:
    TempFolder folder;
    GameState state;
    FakeEffects fx;
};

// An empty expected message marks the malformed case, which is checked only for the "could not be
// read" phrase.
TEST_F(OpenBestScoresTest, MessagesInsteadOfAWindow) {
    struct Case {
        const char* label;
        std::string courseFile;
        std::string fileText;  // written as the best-scores file unless empty
        std::string message;
        MessageIcon icon;
    };
    const std::vector<Case> cases = {
        {"no course", "", "", "You must first start a game.", MessageIcon::Information},
        {"no file", folder.File("Lakes.gpf"), "",
         "File was not found. You have not played a complete game. No best scores have been recorded.",
         MessageIcon::Information},
        {"malformed", folder.File("Bad.gpf"), "\"Ann\",71\r\nrubbish\r\n", "", MessageIcon::Exclamation},
    };
    for (const Case& c : cases) {
        fx.events.clear();
        // The text goes to Bad.dat, the scores file of the Bad.gpf course.
        if (!c.fileText.empty()) folder.Write("Bad.dat", c.fileText);
        state.CourseFile = c.courseFile;
        bool windowOpened = false;
        // If a window does open, the watcher closes it so the test cannot hang on a modal loop.
        QPointer<QTimer> watch = WhenModalShows([&](QWidget* window) {
            windowOpened = true;
            window->close();
        });
        OpenBestScores(state, fx, nullptr);
        // Pending events are processed so the watcher gets its chance to fire before the check.
        QCoreApplication::processEvents();
        EXPECT_FALSE(windowOpened) << c.label;
        ASSERT_EQ(fx.Messages().size(), 1u) << c.label;
        const RecordedEvent shown = fx.Messages().front();
        if (!c.message.empty()) EXPECT_EQ(shown.text, c.message) << c.label;
        else EXPECT_NE(shown.text.find("could not be read"), std::string::npos) << shown.text;
        EXPECT_EQ(shown.icon, c.icon) << c.label;
        // Messages are shown with an empty title.
        EXPECT_EQ(shown.title, "") << c.label;
        // QPointer turns null if the timer was already deleted, so this delete is then a no-op.
        // Otherwise it stops the watcher from firing during a later case.
        delete watch;  // nothing showed, so it still waits
    }
}

// The window runs modally. The callback reads its labels and clicks Command1, which ends the modal
// loop and lets OpenBestScores return.
TEST_F(OpenBestScoresTest, OpensTheWindowModallyUntilOk) {
    folder.Write("Lakes.dat", "\"Ann\",71\r\n\"Bob\",74\r\n");
    state.CourseFile = folder.File("Lakes.gpf");
    QString heading, secondName;
    WhenModalShows([&](QWidget* window) {
        // A long path is cut to its box; the whole heading is kept for its tooltip.
        heading = FullText(*window->findChild<QLabel*>("SSPanel3"));
        secondName = LabelText(*window, "Label4");
        QTest::mouseClick(window->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
    OpenBestScores(state, fx, nullptr);
    // The heading is the course path with its extension cut off.
    EXPECT_EQ(heading, QString::fromStdString(folder.File("Lakes")));
    EXPECT_EQ(secondName, "Bob");
    EXPECT_TRUE(fx.Messages().empty());
    // Opening also records the derived scores file path in state.
    EXPECT_EQ(state.BestScoresFile, folder.File("Lakes.dat"));
}

}  // namespace
}  // namespace teeroll::testing
