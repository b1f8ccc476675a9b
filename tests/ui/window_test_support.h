// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window on a scripted random source, in a folder of its own with a test course,
// and the clicks and keys a player would use.

#include <gtest/gtest.h>

#include <QDir>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <memory>

#include "tests/support/fakes.h"
#include "tests/ui/modal_catcher.h"
#include "ui/main_window.h"

namespace teeroll::testing {

struct DieFace {
    int value;
    int colour;
};
using Roll = std::array<DieFace, 5>;

// Pars 36 out and 36 back; yards 300 + hole.
inline constexpr int kTestPars[18] = {4, 5, 3, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4};

inline void WriteTestCourse(const std::string& path, const std::string& name = "Lakeside") {
    std::ofstream out(path, std::ios::binary);
    out << '"' << name << "\"\r\n";
    for (int h = 1; h <= 18; ++h) out << kTestPars[h - 1] << ',' << 300 + h << "\r\n";
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        WriteTestCourse("Lakes.gpf");
        window = std::make_unique<MainWindow>(random);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override {
        window.reset();
        QDir::setCurrent(previous_);
    }

    template <class W = QWidget>
    W* Find(const QString& name) {
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QString TextOf(const QString& name) { return Find<QLabel>(name)->text(); }

    // A click where a player can click: the widget must be on screen. It returns once the
    // step it made has played its boxes and sounds, as a player waits to see it.
    void Click(const QString& name) {
        QWidget* w = Find(name);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << name.toStdString() << " is hidden";
        QTest::mouseClick(w, Qt::LeftButton);
        Settle();
    }
    // A key pressed while the main window is the active one, as after any dialog closes.
    void Key(Qt::Key key) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), key);
        Settle();
    }
    // Until the step in play has played to its end, or waits in a window that is no box
    // (End of Game).
    void Settle() { ASSERT_TRUE(QTest::qWaitFor([this] { return Settled(*window); }, 10000)); }
    static bool Settled(MainWindow& w) {
        QWidget* modal = QApplication::activeModalWidget();
        return !w.Controller().Busy() || (modal && !qobject_cast<QMessageBox*>(modal));
    }

    // A game of one player on all par-4 holes, started as the New Game dialog's OK would.
    void StartOnePlayerGame() {
        GameState& s = window->GameEngine().State();
        s.PlayerNames[1] = "Ann";
        s.PlayerCount = 1;
        for (int h = 1; h <= 18; ++h) s.CoursePar[h] = 4;
        window->GameEngine().StartGame();
        window->Render();
    }

    void PushFirstRoll(int target, const Roll& roll) {
        random.PushTarget(target);
        for (const DieFace& d : roll) random.PushDie(d.value, d.colour);
    }
    void PushDice(std::initializer_list<DieFace> dice) {
        for (const DieFace& d : dice) random.PushDie(d.value, d.colour);
    }

    ScriptedRandom random;
    ModalCatcher catcher;
    std::unique_ptr<MainWindow> window;

private:
    QTemporaryDir dir_;
    QString previous_;
};

}  // namespace teeroll::testing
