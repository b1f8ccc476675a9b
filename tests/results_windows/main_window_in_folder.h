// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window shown with a temporary folder as its working folder, as the player's
// course and best-scores files are read and written there.

#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "tests/courses/temp_folder.h"
#include "tests/engine/game_fixture.h"
#include "ui/main_window.h"

namespace teeroll::testing {

class MainWindowInFolder : public ::testing::Test {
protected:
    TempFolder folder;
    QString previous = QDir::currentPath();
    ScriptedRandom random;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        QDir::setCurrent(QString::fromStdString(folder.Path()));
        window = std::make_unique<MainWindow>(random);
        window->show();
    }
    void TearDown() override {
        window.reset();
        QDir::setCurrent(previous);
    }
    GameState& State() { return window->GameEngine().State(); }
};

}  // namespace teeroll::testing
