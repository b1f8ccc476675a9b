// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QEvent>
#include <QLoggingCategory>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <array>

namespace teeroll {

// What reaches the screen reader, when it does: QT_LOGGING_RULES="teeroll.announce.info=true".
Q_LOGGING_CATEGORY(lcAnnounce, "teeroll.announce", QtWarningMsg)

namespace {

AnnouncementListener g_listener = nullptr;

constexpr char kAnnouncerRole[] = "teeroll_announcer";  // "bar" or "note"
constexpr char kNoteText[] = "teeroll_note";
constexpr int kPollMs = 20;
constexpr qint64 kWaitForWindowMs = 2000;
constexpr qint64 kSettleMs = 150;
// About fifteen characters a second: a screen reader's default voice, a little slow.
constexpr qint64 kSpeechMsPerChar = 65;
// Steps a moment apart are told as one: each notification costs the screen reader events
// to read, and a computer playing at once would otherwise send one per step.
constexpr qint64 kJoinMs = 250;

class AnnouncerPart : public QAccessibleWidget {
public:
    AnnouncerPart(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return widget()->property(kNoteText).toString();
        return {};
    }
};

QAccessibleInterface* AnnouncerFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    const QVariant role = object->property(kAnnouncerRole);
    if (!role.isValid()) return nullptr;
    return new AnnouncerPart(static_cast<QWidget*>(object), role.toString() == QLatin1String("bar")
                                                                 ? QAccessible::StatusBar
                                                                 : QAccessible::Notification);
}

// An empty, unpainted status bar in a corner of its window, with a few notifications that
// take the announcements in turn: a screen reader that reads one a moment late still finds
// its own text.
class Announcer : public QWidget {
public:
    explicit Announcer(QWidget& window) : QWidget(&window) {
        static const bool factoryInstalled = (QAccessible::installFactory(AnnouncerFactory), true);
        (void)factoryInstalled;
        setObjectName(QStringLiteral("Announcer"));
        setProperty(kAnnouncerRole, QStringLiteral("bar"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        for (std::size_t i = 0; i < notes_.size(); ++i) {
            auto* note = new QWidget(this);
            note->setObjectName(QStringLiteral("Announcement%1").arg(i + 1));
            note->setProperty(kAnnouncerRole, QStringLiteral("note"));
            note->setGeometry(0, 0, 0, 0);
            note->hide();
            notes_[i] = note;
        }
        flush_.setSingleShot(true);
        connect(&flush_, &QTimer::timeout, this, [this] { Flush(); });
        // Active now and all along: no settling.
        if (window.isActiveWindow()) activeSince_.start();
        window.installEventFilter(this);
        show();
    }

    int SpokenInMs() const {
        if (!pending_.isEmpty()) return kPollMs + int(pending_.join(QLatin1Char(' ')).size() * kSpeechMsPerChar);
        if (!lastShown_.isValid()) return 0;
        return int(std::max<qint64>(0, lastLength_ * kSpeechMsPerChar - lastShown_.elapsed()));
    }

    void Add(const QString& text, int afterMs) {
        if (pending_.isEmpty()) waiting_.start();
        pending_ << text;
        notBefore_ = std::max(notBefore_, afterMs);
        if (!flush_.isActive()) flush_.start(0);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window() && event->type() == QEvent::WindowActivate) activeSince_.start();
        if (watched == window() && event->type() == QEvent::WindowDeactivate) activeSince_.invalidate();
        return false;
    }

private:
    void Flush() {
        if (pending_.isEmpty()) return;
        // A window that opens or comes back after a message box is first told by the screen
        // reader itself, which would cut off an announcement made before.
        // Orca takes a moment over a window that has just become active.
        const bool settled = window()->isActiveWindow() && activeSince_.isValid() && activeSince_.hasExpired(kSettleMs);
        // elapsed() against the delay: hasExpired(0) is false in the millisecond of the request,
        // which held a prompt announcement back to be joined with the next one.
        const bool joining = lastShown_.isValid() && !lastShown_.hasExpired(kJoinMs);
        if (!window()->isVisible() || waiting_.elapsed() < notBefore_ || joining ||
            (!settled && !waiting_.hasExpired(kWaitForWindowMs))) {
            flush_.start(kPollMs);
            return;
        }
        QWidget* note = notes_[next_];
        next_ = (next_ + 1) % notes_.size();
        const QString text = pending_.join(QLatin1Char(' '));
        note->setProperty(kNoteText, text);
        qCInfo(lcAnnounce).noquote() << text;
        pending_.clear();
        // A notification a moment after the last is queued behind it, not over it.
        const qint64 unspoken =
            lastShown_.isValid() ? std::max<qint64>(0, lastLength_ * kSpeechMsPerChar - lastShown_.elapsed()) : 0;
        lastLength_ = text.size() + unspoken / kSpeechMsPerChar;
        lastShown_.start();
        notBefore_ = 0;
        note->hide();
        note->show();
    }

    std::array<QWidget*, 4> notes_{};
    std::size_t next_ = 0;
    QStringList pending_;
    QTimer flush_;
    QElapsedTimer waiting_;
    int notBefore_ = 0;
    QElapsedTimer activeSince_;  // invalid until seen active
    QElapsedTimer lastShown_;
    qint64 lastLength_ = 0;  // characters still to speak when the last was shown
};

Announcer* AnnouncerOf(QWidget& where) {
    // Only this file makes children of that name.
    return static_cast<Announcer*>(
        where.window()->findChild<QWidget*>(QStringLiteral("Announcer"), Qt::FindDirectChildrenOnly));
}

}  // namespace

int AnnouncementsSpokenInMs(QWidget& where) {
    const Announcer* announcer = QAccessible::isActive() ? AnnouncerOf(where) : nullptr;
    return announcer ? announcer->SpokenInMs() : 0;
}

void ListenToAnnouncements(AnnouncementListener listener) { g_listener = listener; }

void Announce(QWidget& where, const QString& text, int afterMs) {
    if (g_listener) g_listener(where, text);
    // Without a screen reader listening nothing is built.
    if (!QAccessible::isActive() || text.isEmpty()) return;
    Announcer* announcer = AnnouncerOf(where);
    if (!announcer) announcer = new Announcer(*where.window());
    announcer->Add(text, afterMs);
}

}  // namespace teeroll
