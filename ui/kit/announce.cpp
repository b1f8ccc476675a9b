/*
 * Announce gives a widget the text as its accessible description and raises an accessibility
 * alert. It then hands the text to the one registered listener, if any.
 */
#include "ui/kit/announce.h"

#include <QAccessible>
#include <QWidget>

namespace teeroll {

namespace {
AnnouncementListener g_listener = nullptr;
}

// A new listener replaces the previous one. Null removes it.
void ListenToAnnouncements(AnnouncementListener listener) { g_listener = listener; }

void Announce(QWidget& where, const QString& text) {
    where.setAccessibleDescription(text);
    QAccessibleEvent alert(&where, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    if (g_listener) g_listener(where, text);
}

}  // namespace teeroll
