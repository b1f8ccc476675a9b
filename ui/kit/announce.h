#pragma once
// Tells a screen reader of a change a sighted player sees at a glance: `where` takes `text`
// as its accessible name (a name change) and raises an alert, which screen readers speak.

class QString;
class QWidget;

namespace teeroll {

void Announce(QWidget& where, const QString& text);

}  // namespace teeroll
