// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/help_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWidget>

namespace teeroll {

// Exact object names come first, then the Hint box by its title, then the owner's window; a window
// without an owner and without a listed name gets the contents.
QString HelpSectionOf(const QWidget& window) {
    struct Place {
        const char* window;
        const char* section;
    };
    static const Place kPlaces[] = {
        {"Form1", "contents"}, {"Form2", "start"},      {"setup2", "editor"},         {"Form5", "end"},
        {"Form3", "best"},     {"GameReview", "review"}, {"JoinDialog", "network"},    {"ShortcutsWindow", "shortcuts"},
        {"AboutBox", "contents"},
    };
    const QString name = window.objectName();
    // Empty, so that F1 in the help window is not filtered and reaches the window itself.
    if (name == QLatin1String("HelpWindow")) return {};
    for (const Place& place : kPlaces)
        if (name == QLatin1String(place.window)) return QString::fromLatin1(place.section);
    // The title is compared with its translation in MainWindow's context, so the match holds in
    // any language.
    if (const auto* box = qobject_cast<const QMessageBox*>(&window);
        box && box->windowTitle() == QCoreApplication::translate("teeroll::MainWindow", "Hint"))
        return QStringLiteral("hint");
    // A message box or other window over one of those: its owner's section.
    if (const QWidget* owner = window.parentWidget()) return HelpSectionOf(*owner->window());
    return QStringLiteral("contents");
}

// Parented to `skip`, so it is deleted along with that window; the filter on the application sees
// key presses for every object.
HelpKey::HelpKey(QWidget& skip, OpenHelp open) : QObject(&skip), skip_(skip), open_(std::move(open)) {
    qApp->installEventFilter(this);
}

HelpKey::~HelpKey() { qApp->removeEventFilter(this); }

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
    // Only F1 without modifiers; opening_ lets an F1 that arrives while open_ is still running
    // pass instead of opening the help a second time.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1 ||
        static_cast<QKeyEvent*>(event)->modifiers() != Qt::NoModifier || opening_)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    QWidget* window = widget->window();
    // The main window's own F1 is its Help menu item.
    if (window == &skip_) return false;
    const QString section = HelpSectionOf(*window);
    if (section.isEmpty()) return false;
    opening_ = true;
    open_(*window, section);
    opening_ = false;
    // True consumes the key, so the focused widget does not also act on it.
    return true;
}

}  // namespace teeroll
