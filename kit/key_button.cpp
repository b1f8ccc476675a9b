// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/key_button.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QShortcut>

namespace teeroll {
namespace {

constexpr char kKeyProperty[] = "teeroll_key";

class KeyButton : public QAccessibleWidget {
public:
    // Qt 6.4's AT-SPI bridge has no toggle button; a check box is what Orca reads checked.
    explicit KeyButton(QAbstractButton* button)
        : QAccessibleWidget(button, button->isCheckable() ? QAccessible::CheckBox : QAccessible::Button) {}

    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = Button()->isCheckable();
        s.checked = Button()->isChecked();
        s.pressed = Button()->isDown();
        return s;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: {
            const QString name = Button()->accessibleName();
            return name.isEmpty() ? Button()->text().remove(QLatin1Char('&')) : name;
        }
        case QAccessible::Accelerator: return Key();
        default: return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && Button()->isEnabled()) Button()->click();
    }
    // Orca reads a binding as "mnemonic;path;accelerator" and says the accelerator.
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action != pressAction()) return {};
        return {QString(), QString(), Key()};
    }

private:
    QString Key() const { return Button()->property(kKeyProperty).toString(); }
};

QAccessibleInterface* KeyButtonFactory(const QString&, QObject* object) {
    if (auto* button = qobject_cast<QAbstractButton*>(object); button && button->property(kKeyProperty).isValid())
        return new KeyButton(button);
    return nullptr;
}

}  // namespace

void GiveKey(QAbstractButton& button, const QKeySequence& key, const QString& does) {
    static const bool factoryInstalled = (QAccessible::installFactory(KeyButtonFactory), true);
    (void)factoryInstalled;
    button.setProperty(kKeyProperty, key.toString(QKeySequence::NativeText));
    // A screen reader listening from the start may have met the button already.
    if (QAccessible::isActive())
        if (QAccessibleInterface* met = QAccessible::queryAccessibleInterface(&button); met && !dynamic_cast<KeyButton*>(met))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(met));
    // Not the button's own shortcut: that one shows the press for a moment before it acts,
    // and what the press does should be heard at once.
    auto* shortcut = new QShortcut(key, button.window());
    shortcut->setAutoRepeat(false);
    shortcut->setWhatsThis(does);
    QObject::connect(shortcut, &QShortcut::activated, &button, [&button] {
        if (button.isVisible() && button.isEnabled()) button.click();
    });
}

}  // namespace teeroll
