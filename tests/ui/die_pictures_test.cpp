// SPDX-License-Identifier: GPL-3.0-or-later
// Every die on the screen shows its value and colour after every roll, whatever came before:
// claims by key and by mouse, marks and re-rolls, and zoom steps between games.

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <random>

#include "engine/hands.h"
#include "tests/ui/window_test_support.h"
#include "kit/picture_button.h"
#include "kit/picture_store.h"
#include "kit/zoom.h"

namespace teeroll::testing {
namespace {

class DiePictures : public WindowTest {
protected:
    bool DiceMatch(const QImage& screen, const QImage& fresh) {
        for (int d = 1; d <= 5; ++d) {
            QWidget* die = Find(QStringLiteral("Image%1").arg(5 + d));
            const QRect box(die->mapTo(window.get(), QPoint(0, 0)), die->size());
            if (screen.copy(box) != fresh.copy(box)) return false;
        }
        return true;
    }
    void TearDown() override {
        WindowTest::TearDown();
        SetZoom(1.0);
    }

    // What the window shows on the screen now, once everything pending has been painted.
    QImage OnScreen() {
        QApplication::processEvents();
        QApplication::processEvents();
        return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The die's picture must be the one its value and colour call for, drawn, and on the
    // screen as a fresh paint of the window would show it. On a real display a message box
    // just closed may still be leaving the screen: what matters is what the screen settles to.
    void ExpectDiceShown(const std::string& when) {
        const QImage fresh = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage screen = OnScreen();
        for (int wait = 0; wait < 20 && !DiceMatch(screen, fresh); ++wait) {
            QTest::qWait(50);
            screen = OnScreen();
        }
        const Dice& dice = window->GameEngine().State().Dice;
        for (int d = 1; d <= 5; ++d) {
            auto* die = Find<PictureButton>(QStringLiteral("Image%1").arg(5 + d));
            const int image = dice.DieColour[d] == 2 ? 10 + dice.DieValue[d] : 16 + dice.DieValue[d];
            const QString name = PictureStore::DieName(image);
            ASSERT_EQ(die->Picture(), name) << when << ", die " << d;
            const QRect box(die->mapTo(window.get(), QPoint(0, 0)), die->size());
            const QImage shown = screen.copy(box);
            ASSERT_EQ(shown, fresh.copy(box)) << when << ", die " << d << " (" << name.toStdString()
                                              << ") is not on the screen as painted";
            // The face itself: the die's grey or teal fill in the middle, not the background.
            const QImage picture = PictureStore::Pixmap(name, die->size(), die->devicePixelRatioF())
                                       .toImage()
                                       .convertToFormat(QImage::Format_ARGB32);
            const QPoint middle(picture.width() * 3 / 8, picture.height() / 2);
            ASSERT_EQ(qAlpha(picture.pixel(middle)), 255) << when << ", die " << d;
            EXPECT_EQ(QColor(shown.pixel(middle)).rgb() & 0xFFFFFF, QColor(picture.pixel(middle)).rgb() & 0xFFFFFF)
                << when << ", die " << d << " (" << name.toStdString() << ")";
        }
    }
};

TEST_F(DiePictures, EveryDieShowsItsValueAndColourAfterEveryRoll) {
    std::mt19937_64 dice(2024);
    std::uniform_real_distribution<double> uniform(0, 1);
    std::mt19937 choices(7);
    const double steps[] = {1.0, 1.25, 1.0, 2.0, 1.5, 1.0};
    // The End of Game window of each game goes with its New Game button.
    catcher.onOther = [](QWidget* modal) {
        if (auto* next = modal->findChild<QPushButton*>(QStringLiteral("Command1"))) next->click();
    };
    for (int game = 0; game < 6; ++game) {
        window->SetWindowZoom(steps[game]);
        StartOnePlayerGame();
        GameState& s = window->GameEngine().State();
        for (int turn = 1; turn <= 18; ++turn) {
            random.draws.clear();
            for (int i = 0; i < 64; ++i) random.draws.push_back(uniform(dice));
            const std::string at = "game " + std::to_string(game + 1) + ", turn " + std::to_string(turn);
            (turn % 2 ? Key(Qt::Key_R) : Click("SSCommand1"));
            ExpectDiceShown(at + ", first roll");
            for (int roll = 2; roll <= 3 && choices() % 4 != 0; ++roll) {
                for (int d = 1; d <= 5; ++d)
                    if (choices() % 2) (turn % 2 ? Key(Qt::Key(Qt::Key_0 + d)) : Click(QStringLiteral("Image%1").arg(5 + d)));
                (turn % 2 ? Key(Qt::Key_R) : Click("SSCommand1"));
                ExpectDiceShown(at + ", roll " + std::to_string(roll));
            }
            if (s.RollStage < 4) Click("SSCommand2");
            std::vector<int> open;
            for (int k = 1; k <= 18; ++k)
                if (s.HandAvailable[1][k]) open.push_back(k);
            const int category = open[choices() % open.size()];
            Click(QStringLiteral("Command%1").arg(category));
            // The last claim ends the game, and its End of Game window starts the next.
            if (turn < 18) {
                ASSERT_EQ(s.HandAvailable[1][category], 0) << at;
            }
        }
        catcher.boxes.clear();
    }
}

}  // namespace
}  // namespace teeroll::testing
