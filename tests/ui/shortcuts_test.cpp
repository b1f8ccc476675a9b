// SPDX-License-Identifier: GPL-3.0-or-later
// F1 and the Keyboard Shortcuts window: the list is read from the windows, so a key added
// anywhere shows up in it, and the help file names the main window's keys too.

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QShortcut>
#include <QHeaderView>
#include <QMessageBox>
#include <QStyle>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include "tests/ui/window_test_support.h"
#include "kit/languages.h"
#include "ui/help/help_key.h"
#include "ui/help/help_window.h"
#include "ui/help/shortcuts_window.h"

namespace teeroll::testing {
namespace {

// Fixture for the shortcuts and help tests; OpenShortcuts hands its catcher a handler that runs
// while each modal is up, so anything it records is ready once the key press returns.
class ShortcutsTest : public WindowTest {
protected:
    // The rows of the Keyboard Shortcuts window opened by Ctrl+?, "group|key|does".
    QStringList OpenShortcuts() {
        // Filled by reference from inside the handler while the key press at the end is still
        // being handled.
        QStringList rows;
        catcher.onOther = [&](QWidget* modal) {
            // A window without the list still has its name recorded and is closed, so the rows
            // simply stay empty.
            auto* list = modal->findChild<QTreeWidget*>("ShortcutsList");
            if (list)
                for (int g = 0; g < list->topLevelItemCount(); ++g) {
                    const QTreeWidgetItem* group = list->topLevelItem(g);
                    // Only the children are read: each top-level item is a group heading, and its
                    // children are the keys, column 0 the key and column 1 what it does.
                    for (int k = 0; k < group->childCount(); ++k)
                        rows << group->text(0) + '|' + group->child(k)->text(0) + '|' + group->child(k)->text(1);
                }
            others << modal->objectName();
            // Rejecting ends the modal's loop, which lets the key press and then this helper
            // return.
            static_cast<QDialog*>(modal)->reject();
        };
        window->activateWindow();
        // EXPECT and not ASSERT, because an ASSERT may only be used in a function returning void,
        // and this one returns the rows.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_Question, Qt::ControlModifier);
        return rows;
    }
    // Object names of the modals OpenShortcuts saw, in the order they opened.
    QStringList others;
};

TEST_F(ShortcutsTest, F1OpensTheHelp) {
    catcher.onOther = [&](QWidget* modal) {
        others << modal->objectName();
        static_cast<QDialog*>(modal)->reject();
    };
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(others, QStringList{"HelpWindow"});
}

// Each case opens a window through a main-window action, presses F1 inside it, and expects exactly
// one help window at that window's section.
TEST_F(ShortcutsTest, F1InEveryWindowOpensTheHelpAtThatWindowsSection) {
    const struct {
        const char* opens;   // the main window's action
        const char* window;  // what it opens
        const char* section;
    } cases[] = {
        {"NewGame_cmd", "Form2", "start"},
        {"btn2", "setup2", "editor"},
        {"Shortcuts_cmd", "ShortcutsWindow", "shortcuts"},
    };
    for (const auto& c : cases) {
        QStringList seen, sections;
        // The same handler is called twice per case: first for the window the action opens, then
        // for the help that F1 opens from it.
        catcher.onOther = [&](QWidget* modal) {
            seen << modal->objectName();
            auto* dialog = static_cast<QDialog*>(modal);
            if (modal->objectName() == "HelpWindow") {
                sections << static_cast<HelpWindow*>(modal)->Browser()->source().fragment();
                dialog->reject();
                return;
            }
            // Pressed once the catcher has let go, so that it sees the help window open.
            QTimer::singleShot(0, dialog, [dialog] {
                // The key goes to the focused child, as a real key press would, or to the dialog
                // itself when nothing has focus; it returns once the help has been recorded and
                // rejected.
                QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_F1);
                dialog->reject();
            });
        };
        QAction* action = window->findChild<QAction*>(QString::fromLatin1(c.opens));
        ASSERT_NE(action, nullptr) << c.opens;
        // Returns only after the dialog has been rejected, so seen and sections are complete here.
        action->trigger();
        // Cleared because the handler holds references to this iteration's seen and sections,
        // which are gone after this iteration.
        catcher.onOther = nullptr;
        EXPECT_EQ(seen, (QStringList{c.window, "HelpWindow"})) << c.opens;
        EXPECT_EQ(sections, QStringList{c.section}) << c.opens;
    }
}

// A box with no title of its own takes the section of the dialog it belongs to; the "Hint" title
// wins over the owner; with no owner it falls back to "contents"; the help window gives an empty
// section.
TEST(HelpSection, AMessageBoxTakesItsOwnersSectionAndTheHintItsOwn) {
    QDialog newGame;
    newGame.setObjectName(QStringLiteral("Form2"));
    QMessageBox overNewGame(QMessageBox::Information, QString(), QStringLiteral("You need two or more players to play Skins."),
                            QMessageBox::Ok, &newGame);
    EXPECT_EQ(HelpSectionOf(overNewGame), "start");
    QMessageBox hint(QMessageBox::Information, QStringLiteral("Hint"), QStringLiteral("Best: roll again."), QMessageBox::Ok,
                     &newGame);
    EXPECT_EQ(HelpSectionOf(hint), "hint");
    QMessageBox alone(QMessageBox::Information, QString(), QStringLiteral("?"), QMessageBox::Ok);
    EXPECT_EQ(HelpSectionOf(alone), "contents");
    QDialog help;
    help.setObjectName(QStringLiteral("HelpWindow"));
    EXPECT_EQ(HelpSectionOf(help), "") << "F1 in the help itself opens nothing more";
}

TEST_F(ShortcutsTest, NoLineOfTheListIsCutInAnyLanguage) {
    for (const QString language : {"", "de", "es", "nl", "fr", "ja"}) {
        // The call returns the language it installed, so a language without a finished translation
        // fails here instead of being tested as English.
        ASSERT_EQ(InstallTranslations(*qApp, QStringLiteral(TEEROLL_TRANSLATIONS_BUILT), language), language);
        catcher.onOther = [&](QWidget* modal) {
            auto* list = modal->findChild<QTreeWidget*>("ShortcutsList");
            ASSERT_NE(list, nullptr);
            // The style's focus-frame margin plus one pixel is kept free on each side of a cell's
            // text.
            const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
            for (QTreeWidgetItemIterator it(list); *it; ++it)
                for (int column = 0; column < 2; ++column) {
                    const QString text = (*it)->text(column);
                    // Group headings and empty cells are skipped; only key rows are measured.
                    if (text.isEmpty() || (*it)->childCount() > 0) continue;
                    // The row's rectangle cut to this column's horizontal span; the tall height
                    // leaves the row as the only vertical limit.
                    const QRect cell = list->visualItemRect(*it).intersected(
                        QRect(list->header()->sectionViewportPosition(column), 0, list->header()->sectionSize(column), 1 << 20));
                    const QFontMetrics metrics((*it)->font(column));
                    const QRect room = cell.adjusted(margin, 0, -margin, 0);
                    // Wrapped at the room's width, text that needs more lines than the row holds
                    // fails the height check, and a single word wider than the room fails the
                    // width check.
                    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text);
                    EXPECT_LE(needed.width(), room.width()) << language.toStdString() << ": " << text.toStdString();
                    EXPECT_LE(needed.height(), cell.height()) << language.toStdString() << ": " << text.toStdString();
                }
            static_cast<QDialog*>(modal)->reject();
        };
        Find<QAction>("Shortcuts_cmd")->trigger();
        catcher.onOther = nullptr;
    }
    // Puts English back for the tests that follow.
    InstallTranslations(*qApp, QString(), QString());
}

TEST_F(ShortcutsTest, EveryKeyOfEveryWindowIsListedAndANewOneJoins) {
    // A key someone adds later, with nothing else done for the list.
    auto* added = new QShortcut(QKeySequence(Qt::Key_K), window.get());
    added->setWhatsThis(QStringLiteral("Knock on the clubhouse door"));

    const QStringList rows = OpenShortcuts();
    EXPECT_EQ(others, QStringList{"ShortcutsWindow"});
    // A row may give several keys for one thing: "Ctrl++, Ctrl+=".
    auto has = [&](const QString& group, const QKeySequence& key, const QString& does = {}) {
        return std::any_of(rows.begin(), rows.end(), [&](const QString& row) {
            const QStringList fields = row.split('|');
            return fields.size() == 3 && fields[0] == group &&
                   fields[1].split(QStringLiteral(", ")).contains(key.toString(QKeySequence::NativeText)) &&
                   fields[2].startsWith(does);
        });
    };
    // Every key of every action found under the main window must be listed under "Main window",
    // whatever its text.
    for (const QAction* action : window->findChildren<QAction*>())
        for (const QKeySequence& key : action->shortcuts())
            EXPECT_TRUE(has("Main window", key)) << action->objectName().toStdString();
    // A loose shortcut carries its description only in whatsThis, which must start the row's third
    // field.
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>())
        for (const QKeySequence& key : shortcut->keys())
            EXPECT_TRUE(has("Main window", key, shortcut->whatsThis())) << shortcut->whatsThis().toStdString();
    const struct {
        const char* group;
        QKeySequence key;
        const char* does;
    } expected[] = {
        {"Main window", QKeySequence(Qt::Key_F1), "Help > Teeroll Help"},
        {"Main window", QKeySequence(Qt::CTRL | Qt::Key_N), "Game > New Game"},
        {"Main window", QKeySequence(Qt::Key_1), "Mark die 1"},
        {"Main window", QKeySequence(Qt::Key_K), "Knock on the clubhouse door"},
        {"Main window", QKeySequence(Qt::ALT | Qt::Key_G), "Open the Game menu"},
        {"Main window", QKeySequence(Qt::ALT | Qt::Key_A), "About"},
        {"New Game", QKeySequence(Qt::Key_Return), "OK"},
        {"New Game", QKeySequence(Qt::ALT | Qt::Key_P), "Go to Played by"},
        {"Every window", QKeySequence(Qt::Key_F1), "Open the help about this window"},
        {"Claim a Hand", QKeySequence(Qt::Key_Return), "Stand the dice and claim the hand"},
        {"Claim a Hand", QKeySequence(Qt::Key_Up), "Go to the next or the previous hand"},
    };
    // A dialog's keys stand under the dialog only, though the main window is its parent.
    EXPECT_FALSE(has("Main window", QKeySequence(Qt::ALT | Qt::Key_P)));
    for (const auto& e : expected)
        EXPECT_TRUE(has(e.group, e.key, e.does)) << e.group << " " << e.does << "\n" << rows.join('\n').toStdString();
    // Each group must have at least one row.
    for (const char* group : {"Main window", "New Game", "New Course Information", "Every window", "Claim a Hand"})
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const QString& row) { return row.startsWith(group); }))
            << group;
}

QString HelpSource() {
    QFile file(QStringLiteral(TEEROLL_HELP_SOURCE));
    // A help file that cannot be opened fails the test but still yields a string, so the callers
    // go on.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

// Depth first: each non-separator action, a submenu's own action included, then the actions of its
// submenu.
void CollectActions(const QList<QAction*>& actions, QList<QAction*>& out) {
    for (QAction* action : actions) {
        if (action->isSeparator()) continue;
        out.append(action);
        if (action->menu()) CollectActions(action->menu()->actions(), out);
    }
}

TEST_F(ShortcutsTest, TheHelpFileNamesEveryMenuItem) {
    // The help's words as a reader sees them: tags out, every run of blanks one blank.
    const QString help = HelpSource().remove(QRegularExpression(QStringLiteral("<[^>]*>"))).simplified();
    QList<QAction*> actions;
    CollectActions(window->menuBar()->actions(), actions);
    ASSERT_FALSE(actions.isEmpty());
    for (QAction* action : actions) {
        // The '&' marks a mnemonic and is not shown, so it is dropped before searching the help.
        const QString text = QString(action->text()).remove(QLatin1Char('&'));
        EXPECT_TRUE(help.contains(text)) << "the help never names the menu item \"" << text.toStdString() << '"';
    }
}

TEST_F(ShortcutsTest, TheHelpFileNamesEveryMenuKey) {
    const QString help = HelpSource();
    // Keys count only where they appear from the shortcuts anchor on, so a key mentioned earlier
    // in the help does not satisfy the test.
    const qsizetype section = help.indexOf(QStringLiteral("<a name=\"shortcuts\">"));
    ASSERT_GE(section, 0);
    const QString keys = help.mid(section);
    for (const QAction* action : window->findChildren<QAction*>()) {
        // Only each action's primary key is checked, in portable form such as "Ctrl+N", which does
        // not depend on the platform.
        if (action->shortcut().isEmpty()) continue;
        EXPECT_TRUE(keys.contains(action->shortcut().toString(QKeySequence::PortableText)))
            << action->objectName().toStdString();
    }
}

}  // namespace
}  // namespace teeroll::testing
