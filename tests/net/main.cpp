// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest main for the network tests: one QCoreApplication for the sockets' events.

#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
