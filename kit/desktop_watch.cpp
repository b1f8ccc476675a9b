// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/desktop_watch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <atomic>
#include <optional>

namespace teeroll {
namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");

// A value read through the portal comes wrapped once or twice in a variant.
QVariant Unwrapped(QVariant v) {
    for (int i = 0; i < 3 && v.canConvert<QDBusVariant>() && v.metaType() == QMetaType::fromType<QDBusVariant>(); ++i)
        v = qvariant_cast<QDBusVariant>(v).variant();
    return v;
}

// Only an unsigned number is a value; the portal never sends another type.
std::optional<uint> Number(const QVariant& v) {
    const QVariant u = Unwrapped(v);
    if (u.metaType() != QMetaType::fromType<uint>()) return {};
    return u.toUInt();
}

bool Contains(const QString& text, const char* what) { return text.contains(QLatin1String(what), Qt::CaseInsensitive); }

}  // namespace

Look LookFromPortal(const QVariant& colorScheme, const QVariant& contrast) {
    const bool dark = Number(colorScheme) == 1u;
    const bool high = Number(contrast) == 1u;
    return high ? (dark ? Look::HighContrastDark : Look::HighContrast) : dark ? Look::Dark : Look::Light;
}

QString DesktopWatch::SessionBusAddress() {
    QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (address.isEmpty()) {
        // Where systemd's user session puts the bus; never the X11 autolaunch, which can hang.
        const QString socket = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus");
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && QFileInfo(socket).exists())
            address = QStringLiteral("unix:path=") + socket;
    }
    return address;
}

DesktopWatch::DesktopWatch(QObject* parent, QString busAddress) : QObject(parent), address_(std::move(busAddress)) {
    static std::atomic<int> count{0};
    connectionName_ = QStringLiteral("teeroll-desktop-%1").arg(count++);
}

DesktopWatch::~DesktopWatch() {
    if (ownConnection_) QDBusConnection::disconnectFromBus(connectionName_);
}

void DesktopWatch::Start() {
    if (address_.isEmpty()) return ReadFallbacks();
    AskPortal();
}

void DesktopWatch::AskPortal() {
    // The session bus named in the environment is the one Qt's accessibility bridge has
    // already connected to before the first window: asked over that connection, the portal's
    // answer needs no connection of its own to be made first.
    const bool shared = address_ == qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    ownConnection_ = !shared;
    QDBusConnection bus = shared ? QDBusConnection::sessionBus() : QDBusConnection::connectToBus(address_, connectionName_);
    if (!bus.isConnected()) return ReadFallbacks();
    // The whole message, not its three arguments: Qt 6.4 refuses to connect a slot that takes
    // a QDBusVariant, and the change would never arrive.
    if (!bus.connect(kPortal, kPortalPath, kSettings, QStringLiteral("SettingChanged"), this,
                     SLOT(SettingChanged(QDBusMessage))))
        qWarning("The desktop's style changes will not be followed: no subscription to the portal");
    // Two reads; the look is set once both have come back, so that it changes only once. A
    // portal that never answers is given up at the timeout, and the fallbacks are read then.
    auto read = [&](const QString& key, QVariant& into) {
        QDBusMessage call = QDBusMessage::createMethodCall(kPortal, kPortalPath, kSettings, QStringLiteral("Read"));
        call << kAppearance << key;
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kPortalTimeoutMs), this);
        ++pendingReads_;
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, &into](QDBusPendingCallWatcher*) {
            watcher->deleteLater();
            const QDBusMessage reply = watcher->reply();
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                into = reply.arguments().constFirst();
                portalAnswered_ = true;
            } else if (reply.errorName() == QStringLiteral("org.freedesktop.portal.Error.NotFound")) {
                portalAnswered_ = true;  // an older portal without this key: no preference
            }
            if (--pendingReads_ > 0) return;
            if (portalAnswered_) Set(LookFromPortal(scheme_, contrast_));
            else ReadFallbacks();
        });
    };
    read(QStringLiteral("color-scheme"), scheme_);
    read(QStringLiteral("contrast"), contrast_);
}

void DesktopWatch::SettingChanged(const QDBusMessage& signal) {
    // (namespace, key, value): anything else is not the portal's.
    const QVariantList arguments = signal.arguments();
    if (arguments.size() != 3 || arguments[0].toString() != kAppearance) return;
    const QString key = arguments[1].toString();
    if (key == QStringLiteral("color-scheme")) scheme_ = arguments[2];
    else if (key == QStringLiteral("contrast")) contrast_ = arguments[2];
    else return;
    portalAnswered_ = true;
    Set(LookFromPortal(scheme_, contrast_));
}

void DesktopWatch::ReadFallbacks() {
    if (fallbackRead_) return;
    fallbackRead_ = true;
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    if (Contains(desktop, "KDE")) ReadKde();
    else if (Contains(desktop, "GNOME") || Contains(desktop, "Unity") || Contains(desktop, "Budgie") ||
             Contains(desktop, "Cinnamon") || Contains(desktop, "Pantheon"))
        ReadGnome();
}

void DesktopWatch::ReadGnome() {
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty()) return;
    // One run of the shell reads the three keys; the answer comes back as the process ends.
    auto* process = new QProcess(this);
    process->setProgram(QStringLiteral("/bin/sh"));
    process->setArguments({QStringLiteral("-c"),
                           QStringLiteral("\"$0\" get org.gnome.desktop.interface color-scheme; "
                                          "\"$0\" get org.gnome.desktop.interface gtk-theme; "
                                          "\"$0\" get org.gnome.desktop.a11y.interface high-contrast"),
                           gsettings});
    process->setStandardInputFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this, [this, process] {
        process->deleteLater();
        const QStringList lines = QString::fromUtf8(process->readAllStandardOutput()).split(QLatin1Char('\n'));
        const QString scheme = lines.value(0), theme = lines.value(1), high = lines.value(2);
        if (portalAnswered_) return;
        const bool dark = Contains(scheme, "prefer-dark") || Contains(theme, "-dark") || Contains(theme, "Inverse");
        const bool contrast = high.trimmed() == QStringLiteral("true") || Contains(theme, "HighContrast");
        Set(contrast ? (dark ? Look::HighContrastDark : Look::HighContrast) : dark ? Look::Dark : Look::Light);
    });
    QTimer::singleShot(kPortalTimeoutMs, process, [process] { process->kill(); });
    process->start();
}

void DesktopWatch::ReadKde() {
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty()) config = QDir::homePath() + QStringLiteral("/.config");
    const QSettings kde(config + QStringLiteral("/kdeglobals"), QSettings::IniFormat);
    const QString scheme = kde.value(QStringLiteral("General/ColorScheme")).toString();
    // The window colour says it best: a scheme's name need not say "Dark".
    const QStringList rgb = kde.value(QStringLiteral("Colors:Window/BackgroundNormal")).toStringList();
    bool dark = Contains(scheme, "Dark");
    if (rgb.size() == 3) dark = QColor(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt()).lightnessF() < 0.5;
    const bool contrast = Contains(scheme, "HighContrast");
    Set(contrast ? (dark ? Look::HighContrastDark : Look::HighContrast) : dark ? Look::Dark : Look::Light);
}

void DesktopWatch::Set(Look look) {
    if (look == look_) return;
    look_ = look;
    emit lookChanged(look);
}

}  // namespace teeroll
