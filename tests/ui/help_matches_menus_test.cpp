// The help file speaks of every menu item and menu key the main window has, so that it does
// not fall behind when an item is added.

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include "tests/ui/window_test_support.h"

namespace teeroll::testing {
namespace {

// The help's words as a reader sees them: tags out, every run of blanks and line ends one blank.
QString HelpWords() {
    QFile file(QStringLiteral(TEEROLL_HELP_SOURCE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return text.simplified();
}

void CollectActions(const QList<QAction*>& actions, QList<QAction*>& out) {
    for (QAction* action : actions) {
        if (action->isSeparator()) continue;
        out.append(action);
        if (action->menu()) CollectActions(action->menu()->actions(), out);
    }
}

using HelpFile = WindowTest;

TEST_F(HelpFile, NamesEveryMenuItemAndItsKeys) {
    const QString help = HelpWords();
    QList<QAction*> actions;
    CollectActions(window->menuBar()->actions(), actions);
    ASSERT_FALSE(actions.isEmpty());
    for (QAction* action : actions) {
        const QString text = QString(action->text()).remove(QLatin1Char('&'));
        EXPECT_TRUE(help.contains(text)) << "the help never names the menu item \"" << text.toStdString() << '"';
        for (const QKeySequence& key : action->shortcuts()) {
            const QString keyText = key.toString(QKeySequence::PortableText);
            EXPECT_TRUE(help.contains(keyText))
                << "the help never names " << keyText.toStdString() << ", the key of " << text.toStdString();
        }
    }
}

}  // namespace
}  // namespace teeroll::testing
