#include "ui/kit/announce.h"

#include <QAccessible>
#include <QWidget>

namespace teeroll {

void Announce(QWidget& where, const QString& text) {
    where.setAccessibleName(text);
    QAccessibleEvent alert(&where, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace teeroll
