// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells a screen reader what a sighted player sees change at a glance, without moving the
// focus. The text is shown as a notification inside a status bar of `where`'s window: Orca
// speaks a notification that appears, and inside a status bar it says the text alone.
// Through Qt 6.4's AT-SPI bridge nothing else reaches it: alerts are dropped, and name and
// description changes arrive without their text. Announcements made while one event is
// handled are spoken as one, in order, so that none cuts off the one before.

class QString;
class QWidget;

namespace teeroll {

// `afterMs` for a change that also floods the screen reader with events (a new turn shows
// and hides the category buttons, renames the scorecard): Orca drops a notification that
// arrives while more than a hundred events wait, so it is shown once they have been read.
void Announce(QWidget& where, const QString& text, int afterMs = 0);

// How long, at a screen reader's usual pace, until what `where`'s window has announced has
// been spoken: 0 when all has been, and always without a screen reader. A window that opens
// cuts off what the reader still has to say; one that can wait for this, does.
int AnnouncementsSpokenInMs(QWidget& where);

// Hears every announcement as well; for tests, which run without a screen reader. Null to
// stop.
using AnnouncementListener = void (*)(QWidget& where, const QString& text);
void ListenToAnnouncements(AnnouncementListener listener);

}  // namespace teeroll
