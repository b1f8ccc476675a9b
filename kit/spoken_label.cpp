// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/spoken_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

namespace teeroll {
namespace {

constexpr char kSpokenProperty[] = "teeroll_spoken";

class SpokenLabel : public QAccessibleWidget {
public:
    explicit SpokenLabel(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return widget()->property(kSpokenProperty).toString();
        return QAccessibleWidget::text(t);
    }
    // The name says all. Qt offers the title of a group box around a label as the label's
    // own, which a screen reader then reads in place of an empty or short name.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
        return {};
    }
};

QAccessibleInterface* SpokenLabelFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QLabel") && object && object->property(kSpokenProperty).isValid())
        return new SpokenLabel(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

void SetSpokenName(QLabel& label, const QString& name) {
    static const bool factoryInstalled = (QAccessible::installFactory(SpokenLabelFactory), true);
    (void)factoryInstalled;
    const QVariant old = label.property(kSpokenProperty);
    if (old.isValid() && old.toString() == name) return;
    label.setProperty(kSpokenProperty, name);
    // A screen reader listening from the start may have met the label already, as a plain
    // one that reads its text: it meets this one from now on.
    if (!old.isValid() && QAccessible::isActive())
        if (QAccessibleInterface* met = QAccessible::queryAccessibleInterface(&label); met && !dynamic_cast<SpokenLabel*>(met))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(met));
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(&label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

}  // namespace teeroll
