// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/display_guard.h"

#include <QByteArray>
#include <QList>
#include <QMessageLogContext>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace teeroll {
namespace {

// A Qt message from while the guard is held, kept with its level so that the destructor can replay
// it at that level.
struct Held {
    QtMsgType type;
    QString text;
};

// Non-null only between the guard's construction and destruction; once it is null, Hold passes
// messages to the previous handler.
QList<Held>* g_held = nullptr;
QtMessageHandler g_previous = nullptr;

// Which display the platform would have used, in the words of the variables a person sets.
QByteArray TriedDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY"), x11 = qgetenv("DISPLAY");
    // A "wayland" platform is judged by WAYLAND_DISPLAY; any other named platform except xcb names
    // itself; an empty platform or xcb falls to DISPLAY.
    if (platform.startsWith("wayland")) {
        return wayland.isEmpty() ? "WAYLAND_DISPLAY is not set" : "WAYLAND_DISPLAY=" + wayland + " could not be opened";
    }
    if (!platform.isEmpty() && !platform.startsWith("xcb")) {
        return "QT_QPA_PLATFORM=" + platform + " could not be started";
    }
    return x11.isEmpty() ? "DISPLAY is not set" : "DISPLAY=" + x11 + " could not be opened";
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // A fatal message is taken as the failure to open a display; every other message is held or
    // passed on unchanged.
    if (type != QtFatalMsg) {
        if (g_held) g_held->append({type, text});
        else if (g_previous) g_previous(type, context, text);
        return;
    }
    std::fprintf(stderr, "Teeroll needs a graphical desktop: %s.\n", TriedDisplay().constData());
    std::fflush(stderr);
    // _Exit ends at once with code 1, without atexit handlers, static destructors or Qt's abort.
    std::_Exit(1);
}

}  // namespace

DisplayGuard::DisplayGuard() {
    g_held = new QList<Held>;
    g_previous = qInstallMessageHandler(Hold);
}

DisplayGuard::~DisplayGuard() {
    // The previous handler is restored and g_held cleared before the replay, so that the replayed
    // messages reach the usual output and are not held again.
    qInstallMessageHandler(g_previous);
    QList<Held>* held = g_held;
    g_held = nullptr;
    for (const Held& message : *held) {
        const QByteArray text = message.text.toLocal8Bit();
        switch (message.type) {
        case QtDebugMsg: qDebug("%s", text.constData()); break;
        case QtInfoMsg: qInfo("%s", text.constData()); break;
        // Critical messages, among others, are replayed as warnings.
        default: qWarning("%s", text.constData()); break;
        }
    }
    delete held;
}

}  // namespace teeroll
