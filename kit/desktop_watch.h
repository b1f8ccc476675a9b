// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the desktop's colour scheme and contrast where desktops publish them, and follows
// their changes: the XDG desktop portal's org.freedesktop.appearance settings over the
// session bus, else GNOME's settings (through gsettings) or KDE's kdeglobals. Nothing waits:
// the program shows the light look until an answer comes, and keeps it when none does.

#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariant>

#include "kit/desktop_look.h"

namespace teeroll {

// What the portal's two values mean for the look: color-scheme 1 prefers dark; contrast 1
// asks for high contrast. Anything else, a wrong type included, is no preference.
Look LookFromPortal(const QVariant& colorScheme, const QVariant& contrast);

class DesktopWatch : public QObject {
    Q_OBJECT
public:
    // busAddress: the session bus, or another for tests; empty for none.
    explicit DesktopWatch(QObject* parent = nullptr, QString busAddress = SessionBusAddress());
    ~DesktopWatch() override;

    // Asks once; answers arrive as lookChanged. Returns at once.
    void Start();
    Look Current() const { return look_; }

    static QString SessionBusAddress();
    // How long the portal may take before the fallbacks are read instead.
    static constexpr int kPortalTimeoutMs = 1500;

signals:
    void lookChanged(teeroll::Look look);

private slots:
    void SettingChanged(const QDBusMessage& signal);

private:
    void AskPortal();
    void ReadFallbacks();
    void ReadGnome();
    void ReadKde();
    void Set(Look look);

    QString address_, connectionName_;
    QVariant scheme_, contrast_;
    int pendingReads_ = 0;
    bool portalAnswered_ = false, fallbackRead_ = false, ownConnection_ = false;
    Look look_ = Look::Light;
};

}  // namespace teeroll
