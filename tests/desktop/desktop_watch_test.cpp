// SPDX-License-Identifier: GPL-3.0-or-later
// Following the desktop's style: a private session bus started by the test with a stand-in
// portal (light, dark, high contrast, a change while running, garbage, no answer at all),
// no portal with GNOME's and KDE's settings as fallbacks, and no bus.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "kit/desktop_watch.h"

namespace teeroll::testing {
namespace {

// One environment variable set for a test and put back after it.
class EnvSet {
public:
    EnvSet(const char* name, const QByteArray& value) : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~EnvSet() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

class DesktopWatchTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (QProcess* p : {portal_.get(), bus_.get()})
            if (p && p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(2000);
            }
    }

    // A bus of the test's own, and its address.
    QString StartBus() {
        bus_ = std::make_unique<QProcess>();
        bus_->start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        EXPECT_TRUE(bus_->waitForReadyRead(5000)) << "dbus-daemon did not start";
        return QString::fromUtf8(bus_->readLine()).trimmed();
    }
    void StartPortal(const QString& address, const char* mode) {
        portal_ = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        portal_->setProcessEnvironment(env);
        portal_->start(QStringLiteral(TEEROLL_FAKE_PORTAL), {QString::fromLatin1(mode)});
        ASSERT_TRUE(portal_->waitForReadyRead(10000)) << "the stand-in portal did not start";
        ASSERT_EQ(portal_->readLine().trimmed(), "ready");
    }
    // The desktop's style changed, as the stand-in portal then tells its listeners.
    static void ChangeDesktop(QDBusConnection& control, uint scheme, uint contrast) {
        QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                                                           "org.example.TestControl", "Set");
        call << scheme << contrast;
        control.call(call);
    }
    // The look once the watch has settled: its first change, or none within the wait.
    Look Settle(DesktopWatch& watch, int waitMs) {
        QSignalSpy changed(&watch, &DesktopWatch::lookChanged);
        changed.wait(waitMs);
        return watch.Current();
    }
    // Start must come back at once and leave the light look until an answer comes.
    void StartQuickly(DesktopWatch& watch) {
        QElapsedTimer clock;
        clock.start();
        watch.Start();
        const qint64 ms = clock.elapsed();
        std::printf("Start() returned in %lld ms\n", static_cast<long long>(ms));
        EXPECT_LT(ms, 100);
        EXPECT_EQ(watch.Current(), Look::Light);
    }

    std::unique_ptr<QProcess> bus_, portal_;
};

TEST_F(DesktopWatchTest, ThePortalsAnswerSetsTheLook) {
    const struct {
        const char* mode;
        Look look;
    } cases[] = {
        {"light", Look::Light},
        {"dark", Look::Dark},
        {"contrast", Look::HighContrast},
        {"dark-contrast", Look::HighContrastDark},
        {"garbage", Look::Light},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const QString address = StartBus();
        StartPortal(address, c.mode);
        DesktopWatch watch(nullptr, address);
        StartQuickly(watch);
        EXPECT_EQ(Settle(watch, 3000), c.look);
        TearDown();
    }
}

TEST_F(DesktopWatchTest, AChangeOnTheDesktopIsFollowedLive) {
    const QString address = StartBus();
    StartPortal(address, "light");
    DesktopWatch watch(nullptr, address);
    watch.Start();
    Settle(watch, 500);
    QDBusConnection control = QDBusConnection::connectToBus(address, QStringLiteral("test-control"));
    ASSERT_TRUE(control.isConnected());
    QSignalSpy changed(&watch, &DesktopWatch::lookChanged);
    const struct {
        uint scheme, contrast;
        Look look;
    } steps[] = {{1, 0, Look::Dark}, {1, 1, Look::HighContrastDark}, {0, 1, Look::HighContrast}, {2, 0, Look::Light}};
    for (const auto& step : steps) {
        ChangeDesktop(control, step.scheme, step.contrast);
        ASSERT_TRUE(QTest::qWaitFor([&] { return watch.Current() == step.look; }, 3000)) << int(step.look);
    }
    EXPECT_GE(changed.count(), 4);
    QDBusConnection::disconnectFromBus(QStringLiteral("test-control"));
}

// The program's own case: the bus named in the environment, which Qt's accessibility bridge
// has already connected to. The watch asks over that connection instead of making a second
// one, follows a change over it, and leaves it connected when it goes.
TEST_F(DesktopWatchTest, OnTheEnvironmentsSessionBusTheWatchSharesTheConnection) {
    const QString address = StartBus();
    StartPortal(address, "dark");
    EnvSet env("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
    QDBusConnection control = QDBusConnection::connectToBus(address, QStringLiteral("test-control"));
    ASSERT_TRUE(control.isConnected());
    auto connections = [&] {
        const QDBusMessage reply = control.call(QDBusMessage::createMethodCall(
            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ListNames"));
        int unique = 0;
        for (const QString& name : reply.arguments().value(0).toStringList()) unique += name.startsWith(QLatin1Char(':'));
        return unique;
    };
    const int before = connections();
    {
        DesktopWatch watch;
        StartQuickly(watch);
        EXPECT_EQ(Settle(watch, 3000), Look::Dark);
        EXPECT_EQ(connections(), before);
        ChangeDesktop(control, 0, 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return watch.Current() == Look::HighContrast; }, 3000)) << int(watch.Current());
    }
    EXPECT_TRUE(QDBusConnection::sessionBus().isConnected());
    QDBusConnection::disconnectFromBus(QStringLiteral("test-control"));
}

TEST_F(DesktopWatchTest, APortalThatNeverAnswersLeavesTheProgramLightAndResponsive) {
    const QString address = StartBus();
    StartPortal(address, "silent");
    DesktopWatch watch(nullptr, address);
    StartQuickly(watch);
    // The event loop keeps turning while the portal is silent: a 10 ms timer is never late
    // by more than a frame.
    QElapsedTimer clock;
    clock.start();
    qint64 worst = 0, last = 0;
    while (clock.elapsed() < DesktopWatch::kPortalTimeoutMs + 500) {
        QTest::qWait(10);
        worst = std::max(worst, clock.elapsed() - last);
        last = clock.elapsed();
    }
    std::printf("longest turn of the event loop while the portal was silent: %lld ms\n", static_cast<long long>(worst));
    EXPECT_LT(worst, 100);
    EXPECT_EQ(watch.Current(), Look::Light);
}

TEST_F(DesktopWatchTest, WithoutAPortalTheDesktopsOwnSettingsAreRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // KDE: the colours of a dark scheme in kdeglobals.
    QFile kde(dir.filePath("kdeglobals"));
    ASSERT_TRUE(kde.open(QIODevice::WriteOnly));
    kde.write("[General]\nColorScheme=MyNight\n\n[Colors:Window]\nBackgroundNormal=32,35,38\n");
    kde.close();
    // GNOME: gsettings as a script on the path, answering as the real one does.
    QFile gsettings(dir.filePath("gsettings"));
    ASSERT_TRUE(gsettings.open(QIODevice::WriteOnly));
    gsettings.write("#!/bin/sh\ncase \"$3\" in\n  color-scheme) echo \"'default'\" ;;\n"
                    "  gtk-theme) echo \"'Adwaita'\" ;;\n  high-contrast) echo true ;;\nesac\n");
    gsettings.close();
    gsettings.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = dir.path().toUtf8() + ':' + qgetenv("PATH");

    const struct {
        const char* what;
        const char* desktop;
        bool withBus;
        Look look;
    } cases[] = {
        {"KDE, a bus without a portal", "KDE", true, Look::Dark},
        {"GNOME, no bus at all", "ubuntu:GNOME", false, Look::HighContrast},
        {"another desktop, no bus", "XFCE", false, Look::Light},
    };
    EnvSet config("XDG_CONFIG_HOME", dir.path().toUtf8());
    EnvSet onPath("PATH", path);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EnvSet desktop("XDG_CURRENT_DESKTOP", c.desktop);
        const QString address = c.withBus ? StartBus() : QString();
        DesktopWatch watch(nullptr, address);
        StartQuickly(watch);
        EXPECT_EQ(Settle(watch, 3000), c.look);
        TearDown();
    }
}

}  // namespace
}  // namespace teeroll::testing
