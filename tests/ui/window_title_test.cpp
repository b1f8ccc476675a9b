// SPDX-License-Identifier: GPL-3.0-or-later
// What the window manager is told a message box is called: run on a real X server, where an
// empty title would otherwise be replaced by the program's name.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include "ui/qt_effects.h"

namespace teeroll::testing {
namespace {

// The title the X server holds for the window, as xprop prints it.
QString XTitle(WId window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_NAME")});
    xprop.waitForFinished(5000);
    return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

TEST(WindowTitle, MessageBoxesShowTheirTitleAndAnEmptyOneEmpty) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    const struct {
        const char* title;
        const char* shown;  // as xprop prints _NET_WM_NAME
    } cases[] = {{"", "_NET_WM_NAME(UTF8_STRING) = \" \""}, {"Hint", "_NET_WM_NAME(UTF8_STRING) = \"Hint\""}};
    for (const auto& c : cases) {
        QString seen;
        QTimer::singleShot(200, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            seen = XTitle(box->winId());
            box->accept();
        });
        ShowMessageBox(nullptr, "text", MessageIcon::Information, c.title);
        EXPECT_EQ(seen.toStdString(), c.shown) << "title \"" << c.title << "\"";
    }
}

}  // namespace
}  // namespace teeroll::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
