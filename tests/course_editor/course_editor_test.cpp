// SPDX-License-Identifier: GPL-3.0-or-later
#include "courses/editor/course_editor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "courses/course_file.h"
#include "courses/editor/hole_box.h"
#include "tests/course_editor/key_cases.h"
#include "tests/courses/temp_folder.h"
#include "tests/results_windows/when_modal.h"
#include "tests/support/fakes.h"
#include "tests/support/zoom_steps.h"

namespace teeroll::testing {
namespace {

// The par boxes' object names, holes 1 to 18 in order; the tab-order test expects focus to pass
// through them in exactly this order.
const char* kParBoxes[18] = {"Text5",  "Text6",  "Text7",  "Text8",  "Text9",  "Text10",
                             "Text11", "Text12", "Text13", "Text15", "Text16", "Text17",
                             "Text18", "Text19", "Text20", "Text21", "Text22", "Text23"};
// The yards boxes' object names, hole 1 to 18, visited after all the pars.
const char* kYardsBoxes[18] = {"Text3",  "Text24", "Text25", "Text26", "Text27", "Text28",
                               "Text29", "Text30", "Text31", "Text33", "Text34", "Text35",
                               "Text36", "Text37", "Text38", "Text39", "Text40", "Text41"};

// The pars typed by TypeCourse; each nine adds up to 36, so the course is 72.
constexpr int kPars[18] = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5};

// Builds the editor with a save-path asker that counts its calls in asked and returns pathToGive.
// A test leaves pathToGive empty when the file dialog should look cancelled.
class CourseEditorTest : public ::testing::Test {
protected:
    // The saves' target folder.
    TempFolder folder;
    FakeEffects fx;
    QString pathToGive;
    int asked = 0;
    CourseEditor editor{fx, nullptr, [this](QWidget*) {
                            ++asked;
                            return pathToGive;
                        }};

    // The window must be active before keys are sent, or focus-dependent typing lands nowhere; the
    // assertion stops the test otherwise.
    void SetUp() override {
        editor.show();
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    }

    // A missing child is recorded as a failure, with its name, and null is returned.
    template <class T = QLineEdit>
    T* Find(const QString& name) {
        T* widget = editor.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    // Labels 21 to 24 hold the sums: par out, par in, yards out, yards in, shown with a leading
    // space, as in " 4".
    QString Sum(int label) { return Find<QLabel>(QStringLiteral("Label%1").arg(label))->text(); }

    // Clicks into the box, types, and leaves it with Tab.
    void Enter(const QString& box, const QString& text) {
        // A mouse focus reason and selectAll make the typing replace what was there; the Tab then
        // takes focus out of the box, which is when the row's sum is worked out again.
        QLineEdit* edit = Find(box);
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    // Types the whole course the way the help text suggests: the par line, then the yards.
    void TypeCourse(const QString& name) {
        // Keys go to whichever box has focus, so this relies on the tab order: name, 18 pars, then
        // 18 yards. The yards typed are 100 + 20 × hole, from 120 up to 460 at hole 18.
        QLineEdit* nameBox = Find(QStringLiteral("Text2"));
        nameBox->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(nameBox, name);
        QTest::keyClick(nameBox, Qt::Key_Tab);
        for (int hole = 1; hole <= 18; ++hole) {
            QTest::keyClicks(QApplication::focusWidget(), QString::number(kPars[hole - 1]));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (int hole = 1; hole <= 18; ++hole) {
            QTest::keyClicks(QApplication::focusWidget(), QString::number(100 + 20 * hole));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }
    // Command1 is the Save button.
    void ClickSave() { QTest::mouseClick(Find<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton); }
};

TEST_F(CourseEditorTest, OpensEmptyWithItsControlsInPlace) {
    EXPECT_EQ(editor.objectName(), "setup2");
    EXPECT_EQ(editor.windowTitle(), "New Course Information");
    // At 15 twips a pixel: 8355 / 15 = 557 and 4365 / 15 = 291.
    EXPECT_EQ(editor.size(), QSize(557, 291));  // 8355 x 4365 twips
    EXPECT_TRUE(editor.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(editor.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Text2");
    for (int hole = 0; hole < 18; ++hole) {
        EXPECT_EQ(Find(kParBoxes[hole])->text(), "");
        EXPECT_EQ(Find(kYardsBoxes[hole])->text(), "");
    }
    for (int label : {21, 22, 23, 24}) EXPECT_EQ(Sum(label), "") << label;
    // Grid places are inside the Picture2 panel.
    EXPECT_EQ(Find("Text5")->geometry(), QRect(84, 48, 31, 19));
    EXPECT_EQ(Find("Text41")->geometry(), QRect(372, 168, 31, 19));
    EXPECT_EQ(Find<QLabel>("Label22")->geometry(), QRect(408, 144, 37, 19));
    EXPECT_EQ(Find<QLabel>("Label20")->text(), "Out");
    EXPECT_EQ(Find<QLabel>("Label31")->text(), "Enter Par and  Yardage for each Hole");
    EXPECT_EQ(Find<QPushButton>("Command3")->geometry(), QRect(480, 72, 65, 25));
}

// Run once for each zoom factor.
class CourseEditorAtZoom : public ::testing::TestWithParam<double> {};

// Every place is checked through Px, which turns twips into pixels at the current zoom.
TEST_P(CourseEditorAtZoom, ControlsSitWhereDrawn) {
    ScopedZoom zoom(GetParam());
    FakeEffects fx;
    CourseEditor editor(fx, nullptr, [](QWidget*) { return QString(); });
    EXPECT_EQ(editor.size(), QSize(Px(8355), Px(4365)));
    struct Placed {
        const char* name;
        int left, top, width, height;  // twips, inside the parent
    };
    const Placed table[] = {
        {"Picture1", 120, 90, 6975, 645},    {"Text2", 1200, 120, 3135, 330},
        {"Picture2", 120, 840, 6975, 3255},  {"Text5", 1260, 720, 465, 285},
        {"Text41", 5580, 2520, 465, 285},    {"Label22", 6120, 2160, 555, 285},
        {"Label20", 6120, 1800, 555, 225},   {"Label36", 240, 2520, 855, 285},
        {"Command1", 7200, 120, 1005, 375},  {"Command3", 7200, 1080, 975, 375},
    };
    for (const Placed& p : table) {
        auto* w = editor.findChild<QWidget*>(QString::fromLatin1(p.name));
        ASSERT_NE(w, nullptr) << p.name;
        EXPECT_EQ(w->geometry(), QRect(Px(p.left), Px(p.top), Px(p.width), Px(p.height))) << p.name;
    }
    // The grid's type grows with the zoom from 8.25 points.
    EXPECT_DOUBLE_EQ(editor.findChild<QWidget*>("Picture2")->font().pointSizeF(), 8.25 * GetParam());
}

// Instantiates the zoom test at each zoom step the test support defines.
TEEROLL_AT_EVERY_ZOOM(CourseEditorAtZoom);

// Starting from the name box, 40 Tabs visit 18 pars, 18 yards and the three buttons, then come
// back to the name box.
TEST_F(CourseEditorTest, TabRunsThroughAllParsBeforeTheYards) {
    QStringList expected;
    for (const char* name : kParBoxes) expected << name;
    for (const char* name : kYardsBoxes) expected << name;
    expected << "Command1" << "Command2" << "Command3" << "Text2";
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, expected);
}

// Backspace cases are skipped here. A key that passes must leave the text TextAfterKey gives for
// that key, cursor and selection; a refused key leaves the text as it was.
TEST_F(CourseEditorTest, TypedKeysFollowTheKeyFilter) {
    for (const KeyCase& c : kKeyCases) {
        if (c.key == '\b') continue;
        QLineEdit* box = Find(c.box == kPar ? "Text5" : "Text3");
        box->setFocus();
        box->setText(c.text);
        if (c.selectionLength > 0) box->setSelection(c.selectionStart, c.selectionLength);
        else box->setCursorPosition(c.selectionStart);
        QTest::keyClick(box, c.key);
        const QString expected = c.passes ? QString::fromStdString(TextAfterKey(c.text, c.selectionStart,
                                                                                c.selectionLength, c.key))
                                          : QString(c.text);
        EXPECT_EQ(box->text(), expected) << "\"" << c.text << "\" key '" << c.key << "'";
    }
}

// Backtab back into the par box selects its "4", so typing "5" replaces it rather than adding to
// it.
TEST_F(CourseEditorTest, GainingTheFocusSelectsSoThatTypingReplaces) {
    Enter("Text5", "4");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QLineEdit* box = Find("Text5");
    EXPECT_EQ(box->selectedText(), "4");
    QTest::keyClicks(box, "5");
    EXPECT_EQ(box->text(), "5");

    // A click into a box that has not the focus selects all of it too, wherever it lands.
    for (const QPoint where : {QPoint(2, 5), QPoint(box->width() - 4, 5)}) {
        Enter("Text6", "3");
        const QString before = box->text();
        QTest::mouseClick(box, Qt::LeftButton, {}, where);
        EXPECT_EQ(box->selectedText(), before);
        QTest::keyClicks(box, "7");
        EXPECT_EQ(box->text(), "7");
    }
}

// Paste and a direct insert must give the same result. In these cases "1000", "12a" and "-7" are
// refused in yards, and "45" is refused in par, which leaves the box empty.
TEST_F(CourseEditorTest, PastedTextIsHeldToTheSameRule) {
    struct Case {
        const char* box;
        const char* pasted;
        const char* result;
    };
    const Case cases[] = {
        {"Text3", "250", "250"}, {"Text3", "1000", ""}, {"Text3", "12a", ""},
        {"Text3", "-7", ""},     {"Text5", "45", ""},   {"Text5", "5", "5"},
    };
    for (const Case& c : cases) {
        QLineEdit* box = Find(c.box);
        box->setFocus();
        box->clear();
        QApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), c.result) << c.box << " pasted " << c.pasted;
        box->clear();
        box->insert(c.pasted);  // any other way in
        EXPECT_EQ(box->text(), c.result) << c.box << " inserted " << c.pasted;
    }
}

// The course's name goes to every player of a network game: one line of at most 64 UTF-8
// bytes, no invisible formatting characters.
TEST_F(CourseEditorTest, TheNameBoxTakesNoMoreThanAJoinedPlayerTakes) {
    // U+30EA is three bytes in UTF-8: 21 of them make 63 bytes, inside 64, while 22 make 66 and
    // are refused. The U+202A embedding is refused as a formatting character.
    QLineEdit* box = Find(QStringLiteral("Text2"));
    const QString kana21 = QString(21, QChar(0x30EA));
    const struct {
        const char* what;
        QString pasted;
        QString result;
    } cases[] = {
        {"21 kana, 63 bytes", kana21, kana21},
        {"22 kana, 66 bytes", kana21 + QChar(0x30EA), QString()},
        {"a left-to-right embedding", QStringLiteral("Pines\u202A"), QString()},
        {"a plain name", QStringLiteral("Pine Valley"), QStringLiteral("Pine Valley")},
    };
    for (const auto& c : cases) {
        box->setFocus();
        box->clear();
        QApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), c.result) << c.what;
    }
}

// Sums change only when focus leaves a box: 4 then 4 + 5 = 9 for par out, and 385 + 99 = 484 for
// yards out.
TEST_F(CourseEditorTest, SumsChangeWhenABoxOfTheirRowLosesTheFocus) {
    QLineEdit* box = Find("Text5");
    box->setFocus();
    QTest::keyClicks(box, "4");
    EXPECT_EQ(Sum(21), "") << "still being edited";
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(Sum(21), " 4");
    Enter("Text13", "5");
    EXPECT_EQ(Sum(21), " 9");
    Enter("Text3", "385");
    Enter("Text24", "99");
    EXPECT_EQ(Sum(23), " 484");
    Enter("Text41", "150");
    EXPECT_EQ(Sum(24), " 150");
    Enter("Text23", "3");
    EXPECT_EQ(Sum(22), " 3");
    EXPECT_EQ(Sum(21), " 9");  // the other rows are left as they were

    // Delete on the 1 of 100 leaves 00, which stores nothing.
    Enter("Text25", "100");
    EXPECT_EQ(Sum(23), " 584");
    QLineEdit* yards3 = Find("Text25");
    yards3->setFocus();
    yards3->setCursorPosition(0);
    QTest::keyClick(yards3, Qt::Key_Delete);
    EXPECT_EQ(yards3->text(), "00");
    QTest::keyClick(yards3, Qt::Key_Tab);
    EXPECT_EQ(Sum(23), " 484");
    EXPECT_EQ(editor.Entry().Yards[3], 0);

    // Backspace empties a box; leaving it takes the hole out of its sum.
    QLineEdit* par1 = Find("Text5");
    par1->setFocus();
    par1->end(false);
    QTest::keyClick(par1, Qt::Key_Backspace);
    QTest::keyClick(par1, Qt::Key_Tab);
    EXPECT_EQ(Sum(21), " 5");
    EXPECT_EQ(editor.Entry().Par[1], 0);
}

// Two saves with pars missing give two par messages. Once all 18 pars are in, the yards message
// comes. The path is never asked for while a check fails.
TEST_F(CourseEditorTest, SaveChecksParBeforeYards) {
    ClickSave();
    Enter("Text5", "4");
    ClickSave();
    ASSERT_EQ(fx.Messages().size(), 2u);
    for (const RecordedEvent& message : fx.Messages()) {
        EXPECT_EQ(message.text, ParMissingMessage().Text);
        EXPECT_EQ(message.title, "Holes Par Error!");
        EXPECT_EQ(message.icon, MessageIcon::Critical);
    }
    fx.events.clear();
    for (const char* box : kParBoxes) Enter(box, "4");
    ClickSave();
    ASSERT_EQ(fx.Messages().size(), 1u);
    EXPECT_EQ(fx.Messages().front().text, YardsMissingMessage().Text);
    EXPECT_EQ(fx.Messages().front().title, "Yardage Error!");
    EXPECT_EQ(fx.Messages().front().icon, MessageIcon::Critical);
    EXPECT_EQ(asked, 0);
}

// SaveClicked is called while Text41 still has focus and has not been left, and its 465 must still
// be saved in place of the 460 TypeCourse typed.
TEST_F(CourseEditorTest, SaveWritesACourseThatReadsBackAndStaysOpen) {
    TypeCourse("Smith, J's \"Links\" ");
    // The last yards typed count, though Save was pressed with the keyboard in the box.
    QLineEdit* last = Find("Text41");
    last->setFocus();
    last->selectAll();
    QTest::keyClicks(last, "465");
    pathToGive = QString::fromStdString(folder.File("Links.gpf"));
    editor.SaveClicked();

    EXPECT_TRUE(fx.Messages().empty());
    EXPECT_EQ(asked, 1);
    const CourseReadResult read = ReadCourseFile(folder.File("Links.gpf"));
    ASSERT_TRUE(read.course) << read.error;
    // The name typed has a comma, an apostrophe and quotes; on reading back it ends at the first
    // quote, trailing space kept.
    EXPECT_EQ(read.course->CourseName, "Smith, J's ");  // a quote inside ends the name on reading
    for (int hole = 1; hole <= 18; ++hole) {
        EXPECT_EQ(read.course->CoursePar[hole], kPars[hole - 1]) << hole;
        EXPECT_EQ(read.course->CourseYards[hole], hole == 18 ? 465 : 100 + 20 * hole) << hole;
    }
    EXPECT_EQ(editor.SavedPath(), folder.File("Links.gpf"));
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(Find("Text41")->text(), "465");
}

// The dot in "No. 2" is not taken for an extension: .gpf is still added.
TEST_F(CourseEditorTest, ANameWithADotIsSavedAsACourseFile) {
    TypeCourse("Pine Lake");
    pathToGive = QString::fromStdString(folder.File("Pine Lake No. 2"));
    ClickSave();
    EXPECT_TRUE(fx.Messages().empty());
    EXPECT_EQ(editor.SavedPath(), folder.File("Pine Lake No. 2.gpf"));
    EXPECT_TRUE(ReadCourseFile(folder.File("Pine Lake No. 2.gpf")).course);
}

// An empty name is still written, as a pair of quotes and CRLF.
TEST_F(CourseEditorTest, SaveWritesTheNameBoxAsItStandsEvenEmpty) {
    TypeCourse("");
    pathToGive = QString::fromStdString(folder.File("Nameless.gpf"));
    ClickSave();
    EXPECT_EQ(folder.Read("Nameless.gpf").substr(0, 4), "\"\"\r\n");
}

// An empty path from the asker means no file, no message and no saved path.
TEST_F(CourseEditorTest, CancellingTheDialogWritesAndSaysNothing) {
    TypeCourse("Lakes");
    pathToGive.clear();
    ClickSave();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(fx.Messages().empty());
    EXPECT_TRUE(QDir(QString::fromStdString(folder.Path())).isEmpty());
    EXPECT_EQ(editor.SavedPath(), "");
}

// A path into a missing folder gives one Critical message that starts with a fixed line and two
// CRLFs and names the path. The typing stays: hole 18 still holds 100 + 20 × 18 = 460.
TEST_F(CourseEditorTest, ASaveThatCannotWriteSaysWhyAndKeepsTheTyping) {
    TypeCourse("Lakes");
    pathToGive = QString::fromStdString(folder.File("no such folder/Lakes.gpf"));
    ClickSave();
    ASSERT_EQ(fx.Messages().size(), 1u);
    const RecordedEvent message = fx.Messages().front();
    EXPECT_EQ(message.icon, MessageIcon::Critical);
    EXPECT_EQ(message.text.rfind("Unable to create a New Course file.\r\n\r\n", 0), 0u) << message.text;
    EXPECT_NE(message.text.find(folder.File("no such folder/Lakes.gpf")), std::string::npos) << message.text;
    EXPECT_EQ(editor.SavedPath(), "");
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.Entry().Yards[18], 460);
}

// Command3 shows the help text with an exclamation icon.
TEST_F(CourseEditorTest, HelpAndEscape) {
    QTest::mouseClick(Find<QPushButton>("Command3"), Qt::LeftButton);
    ASSERT_EQ(fx.Messages().size(), 1u);
    EXPECT_EQ(fx.Messages().front().text,
              "Enter the par and yards as found on your scorecard. Press the TAB key between entries. The "
              "program will cycle through each category completely before moving on to the next.");
    EXPECT_EQ(fx.Messages().front().title, "How to Enter Scorecard Data");
    EXPECT_EQ(fx.Messages().front().icon, MessageIcon::Exclamation);

    // Escape leaves as Cancel does, as in every other dialog.
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.result(), QDialog::Rejected);
}

// WhenModalShows catches the file dialog, checks how it is set up, and rejects it, so
// AskCourseSavePath returns an empty path; seen proves the dialog was really shown.
TEST(CourseSaveDialog, AsksForACourseFileInTheWorkingDirectory) {
    bool seen = false;
    WhenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), "Create a NEW COURSE File");
        EXPECT_EQ(dialog->nameFilters(), QStringList{"Course Files (*.gpf)"});
        EXPECT_EQ(dialog->defaultSuffix(), "gpf");
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(dialog->directory().absolutePath(), QDir::current().absolutePath());
        dialog->reject();
    });
    EXPECT_EQ(AskCourseSavePath(nullptr), "");
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace teeroll::testing
