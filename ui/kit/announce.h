#pragma once
// Tells a screen reader of a change a sighted player sees at a glance: `where` keeps its
// name and takes `text` as its accessible description (a description change), then raises
// an alert, which screen readers speak.

class QString;
class QWidget;

namespace teeroll {

void Announce(QWidget& where, const QString& text);

// Hears every announcement as well; for tests, as the alert reaches only a listening screen
// reader. Null to stop.
using AnnouncementListener = void (*)(QWidget& where, const QString& text);
void ListenToAnnouncements(AnnouncementListener listener);

}  // namespace teeroll
