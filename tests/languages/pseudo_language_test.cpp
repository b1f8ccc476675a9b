// SPDX-License-Identifier: GPL-3.0-or-later
// Every window, menu, message box and spoken name in the pseudo-language en_XA, whose every
// translated text stands between [ and ]: a letter left outside the marks is a text that
// did not pass through translation, unless it is a name the player or a file gave. That the
// layouts take its texts, a third longer than the English, the text-fit test shows.

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "courses/editor/course_editor.h"
#include "engine/hands.h"
#include "kit/announce.h"
#include "kit/ball_words.h"
#include "kit/picture_store.h"
#include "kit/languages.h"
#include "results/windows/best_scores_window.h"
#include "results/windows/end_of_game_window.h"
#include "results/windows/review_window.h"
#include "setup/new_game_dialog.h"
#include "tests/ui/window_test_support.h"

namespace teeroll::testing {
namespace {

// What the player or a file supplies, and the program's own name: never translated.
const QStringList kNames = {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Lakeside"),
                            QStringLiteral("Lakes.gpf"), QStringLiteral("LAKES"), QStringLiteral("Teeroll 1.0"),
                            QStringLiteral("Teeroll"), QStringLiteral("Brevane"),
                            QStringLiteral("https://teeroll.example.org/")};

// Empty when every letter of `text` stands inside marks or in a name.
QString Untranslated(QString text) {
    static const QRegularExpression innermost(QStringLiteral("\\[[^\\[\\]]*\\]"));
    for (QString before; before != text;) {
        before = text;
        text.remove(innermost);
    }
    for (const QString& name : kNames) text.remove(name);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    text.remove(tag);  // the About box's rich text
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return letter.match(text).hasMatch() ? text : QString();
}

std::vector<QString>& Heard() {
    static std::vector<QString> heard;
    return heard;
}
void Hear(QWidget&, const QString& text) { Heard().push_back(text); }

class PseudoLanguage : public WindowTest {
protected:
    void SetUp() override {
        ASSERT_EQ(InstallTranslations(*qApp, QStringLiteral(TEEROLL_TRANSLATIONS_BUILT), QStringLiteral("en_XA")),
                  QStringLiteral("en_XA"));
        Heard().clear();
        ListenToAnnouncements(&Hear);
        catcher.onOther = [this](QWidget* dialog) {
            Check(*dialog);
            dialog->close();
        };
        catcher.onBox = [this](QMessageBox* box) { Check(*box); };
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        ListenToAnnouncements(nullptr);
        InstallTranslations(*qApp, QString(), QString());
    }

    void Expect(const QString& text, const QString& where) {
        ++checked;
        const QString left = Untranslated(text);
        EXPECT_TRUE(left.isEmpty()) << where.toStdString() << ": \"" << text.toStdString() << "\" leaves \""
                                    << left.toStdString() << "\"";
    }

    static bool StandardButton(const QAbstractButton* button) {
        const auto* box = qobject_cast<const QDialogButtonBox*>(button->parentWidget());
        return box && box->standardButton(const_cast<QAbstractButton*>(button)) != QDialogButtonBox::NoButton;
    }

    void CheckMenu(const QList<QAction*>& actions, const QString& where) {
        for (const QAction* action : actions) {
            if (action->isSeparator()) continue;
            Expect(action->text(), where + QStringLiteral(" menu item"));
            Expect(action->toolTip(), where + QStringLiteral(" tooltip"));
            if (action->menu()) CheckMenu(action->menu()->actions(), where + QLatin1Char('/') + action->text());
        }
    }

    // Every text of a window a player reads or a screen reader says.
    void Check(QWidget& window) {
        const QString name = window.objectName();
        Expect(window.windowTitle(), name + QStringLiteral(" title"));
        QList<QWidget*> widgets = window.findChildren<QWidget*>();
        widgets << &window;
        for (QWidget* w : widgets) {
            const QString where = name + QLatin1Char('.') + w->objectName();
            // Qt's own standard buttons and key names speak Qt's translations, not ours.
            if (auto* button = qobject_cast<QAbstractButton*>(w); button && StandardButton(button)) continue;
            if (qobject_cast<QTabBar*>(w->parentWidget())) continue;  // its scroll arrows
            if (auto* label = qobject_cast<QLabel*>(w)) Expect(label->text(), where);
            if (auto* button = qobject_cast<QAbstractButton*>(w)) Expect(button->text(), where);
            if (auto* box = qobject_cast<QGroupBox*>(w)) Expect(box->title(), where);
            if (auto* combo = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < combo->count(); ++i) Expect(combo->itemText(i), where);
            if (auto* tabs = qobject_cast<QTabWidget*>(w))
                for (int i = 0; i < tabs->count(); ++i) Expect(tabs->tabText(i).remove(QLatin1Char('&')), where);
            if (auto* text = qobject_cast<QPlainTextEdit*>(w)) Expect(text->toPlainText(), where);
            if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
                for (int c = 0; c < tree->columnCount(); ++c) Expect(tree->headerItem()->text(c), where);
                for (QTreeWidgetItemIterator it(tree); *it; ++it) Expect((*it)->text(1), where);
            }
            Expect(w->toolTip(), where + QStringLiteral(" tooltip"));
            if (QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(w)) {
                Expect(spoken->text(QAccessible::Name), where + QStringLiteral(" spoken name"));
                Expect(spoken->text(QAccessible::Description), where + QStringLiteral(" spoken description"));
            }
        }
        if (auto* main = qobject_cast<QMainWindow*>(&window)) CheckMenu(main->menuBar()->actions(), name);
    }

    void Trigger(const char* action) {
        QAction* item = window->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(item, nullptr) << action;
        item->setEnabled(true);
        item->trigger();
    }

    int checked = 0;
};

TEST_F(PseudoLanguage, WordsDrawnIntoPicturesAreTranslated) {
    // A word written in a picture file could never be translated: the files hold none.
    const QDir pictures(QStringLiteral(":/pictures"));
    for (const QString& name : pictures.entryList(QDir::Files)) {
        QFile file(pictures.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_FALSE(file.readAll().contains("<text")) << name.toStdString() << " holds text of its own";
    }
    EXPECT_FALSE(WordsOfBall(PictureStore::BallName(BallPicture::Plain)));
    for (BallPicture ball : {BallPicture::Birdie, BallPicture::Par, BallPicture::Bogey}) {
        const QString name = PictureStore::BallName(ball);
        const std::optional<BallWords> words = WordsOfBall(name);
        ASSERT_TRUE(words) << name.toStdString();
        Expect(words->upper, name);
        Expect(words->lower, name);
    }
}

TEST_F(PseudoLanguage, EveryTextOfEveryWindowIsTranslated) {
    Check(*window);  // before a game
    Trigger("SayState_cmd");
    // A game of two: a roll, a mark, a missed claim, the messages on the way.
    GameState& s = window->GameEngine().State();
    s.PlayerNames[1] = "Ann";
    s.PlayerNames[2] = "Bob";
    s.PlayerCount = 2;
    s.SkinsMode = 1;
    s.CourseName = "Lakeside";
    for (int h = 1; h <= 18; ++h) s.CoursePar[h] = 4;
    window->GameEngine().ShowCourse();
    window->GameEngine().StartGame();
    window->Render();
    Click(QStringLiteral("Image6"));  // a die before the roll: "No Cheating!"
    PushFirstRoll(17, {{{1, 1}, {2, 2}, {3, 1}, {4, 2}, {6, 1}}});
    Click(QStringLiteral("SSCommand1"));
    Click(QStringLiteral("Image7"));
    Trigger("Hint_cmd");
    Trigger("SayState_cmd");
    Check(*window);
    Click(QStringLiteral("SSCommand2"));  // Accept
    Check(*window);
    Click(QStringLiteral("Command%1").arg(kFullHouse));  // missed: a message
    PushFirstRoll(20, {{{5, 1}, {5, 1}, {5, 1}, {2, 2}, {2, 2}}});
    Click(QStringLiteral("SSCommand1"));
    Click(QStringLiteral("SSCommand2"));
    Click(QStringLiteral("Command%1").arg(kFullHouse));
    Click(QStringLiteral("SSCommand2"));  // before a roll: a message
    Check(*window);
    // The windows the menus and toolbar open, each checked while it is open.
    for (const char* action : {"NewGame_cmd", "BestScores_cmd", "About_cmd", "HelpContents_cmd", "Shortcuts_cmd",
                               "ReviewGame_cmd", "btn2"})
        Trigger(action);
    EXPECT_GE(catcher.boxes.size(), 5u);
    EXPECT_GE(catcher.others.size(), 3u);

    GameEnding ending;
    ending.results = ConcludeGame(window->GameEngine().State(), window->GameEngine().Display());
    EndOfGameWindow endOfGame(ending, window.get());
    Check(endOfGame);
    BestScoresView view;
    view.Heading = "LAKES";
    view.Rows[0] = {"Ann", " 72"};
    BestScoresWindow bestScores(view, window.get());
    Check(bestScores);
    GameReview review;
    review.tableLoaded = true;
    review.players.push_back({1, "Ann", 3.5, 0, 18, 5, 1.25, {}});
    review.players.push_back({2, "", 3.5, 1.5, 9, 2, 0.5, {}});
    ReviewWindow reviewWindow(review, window.get());
    Check(reviewWindow);
    FakeEffects fx;
    CourseEditor editor(fx, window.get());
    Check(editor);

    for (const QString& said : Heard()) Expect(said, QStringLiteral("announced"));
    EXPECT_FALSE(Heard().empty());
    EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace teeroll::testing
