// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest main for the window tests: one QApplication, offscreen unless told otherwise.

#include <gtest/gtest.h>

#include <QApplication>

#include "ui/startup.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    teeroll::ApplyClassicLook(app);
    return RUN_ALL_TESTS();
}
