// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/press_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QWidget>

namespace teeroll {
namespace {

QKeySequence SingleKey(const QKeyEvent& key) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return {};
    if (key.text().isEmpty() || !key.text().front().isPrint()) return {};
    return QKeySequence(key.key());
}

class SingleKeys : public QObject {
public:
    explicit SingleKeys(QWidget& window) : QObject(&window), window_(window) {
        qApp->installEventFilter(this);
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != &window_) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence single = SingleKey(*key);
        if (single.isEmpty()) return false;
        if (event->type() == QEvent::ShortcutOverride) {
            // Typing stays typing; a key the window binds goes on as a press.
            if (qobject_cast<QLineEdit*>(widget) || !Bound(single, false)) return false;
            event->accept();
            return true;
        }
        // A press that reached the window: no control took it.
        if (watched != &window_ || key->isAutoRepeat()) return false;
        return Bound(single, true);
    }

private:
    // True when `key` runs one of the window's shortcuts or items, run when `run`.
    bool Bound(const QKeySequence& key, bool run) {
        for (QShortcut* shortcut : window_.findChildren<QShortcut*>())
            if (shortcut->isEnabled() && shortcut->key() == key) {
                if (run) emit shortcut->activated();
                return true;
            }
        for (QAction* action : window_.findChildren<QAction*>())
            if (action->isEnabled() && action->shortcut() == key) {
                if (run) action->trigger();
                return true;
            }
        return false;
    }

    QWidget& window_;
};

}  // namespace

void TakeSingleKeysAsPresses(QWidget& window) { new SingleKeys(window); }

}  // namespace teeroll
