// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's dark and high-contrast looks on the windows: every text on its ground reads
// at 4.5:1 (7:1 in high contrast), the scorecard's colours keep their meaning, and the
// light look is the design's to the last colour.

#include <QMenu>
#include <QMenuBar>
#include <QHash>
#include <QImage>

#include "tests/ui/window_test_support.h"
#include "kit/classic_widgets.h"
#include "kit/desktop_look.h"
#include "results/windows/best_scores_window.h"

namespace teeroll::testing {
namespace {

constexpr Look kLooks[] = {Look::Light, Look::Dark, Look::HighContrast, Look::HighContrastDark};

class DesktopLookTest : public WindowTest {
protected:
    void TearDown() override {
        ApplyLook(*qApp, Look::Light);
        WindowTest::TearDown();
    }
};

TEST_F(DesktopLookTest, ThePalettesTextsReadOnTheirGrounds) {
    const QPalette classic = qApp->palette();
    EXPECT_EQ(LookPalette(Look::Light, classic), classic);
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::WindowText, QPalette::Window},   {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},   {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::ToolTipText, QPalette::ToolTipBase}, {QPalette::Text, QPalette::AlternateBase},
        {QPalette::Link, QPalette::Base},
    };
    for (Look look : {Look::Dark, Look::HighContrast, Look::HighContrastDark}) {
        const QPalette p = LookPalette(look, classic);
        for (auto [text, ground] : pairs) {
            const double ratio = ContrastRatio(p.color(text), p.color(ground));
            std::printf("look %d, roles %d on %d: %.2f:1\n", int(look), int(text), int(ground), ratio);
            EXPECT_GE(ratio, RequiredContrast(look)) << int(look) << " " << int(text) << " on " << int(ground);
        }
    }
    EXPECT_LT(LookPalette(Look::Dark, classic).color(QPalette::Window).lightnessF(), 0.3);
}

TEST_F(DesktopLookTest, DesignedColoursKeepTheirMeaningAndReadInEveryLook) {
    StartOnePlayerGame();
    // A won skin's cell, as the skins evaluation colours it.
    QLabel* skins = Find<QLabel>("Golfer1_0");
    SetLabelColours(*skins, Qt::white, QColor(255, 0, 0));
    QList<QLabel*> designed;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->property("teerollDesignBack").isValid()) designed << label;
    ASSERT_GE(designed.size(), 21 * 4 + 21 + 3);

    for (Look look : kLooks) {
        ApplyLook(*qApp, look);
        for (QLabel* label : designed) {
            const QColor designFore = label->property("teerollDesignFore").value<QColor>();
            const QColor designBack = label->property("teerollDesignBack").value<QColor>();
            const QColor fore = label->palette().color(QPalette::WindowText);
            const QColor back = label->palette().color(QPalette::Window);
            const std::string name = label->objectName().toStdString();
            if (look == Look::Light) {
                EXPECT_EQ(fore, designFore) << name;
                EXPECT_EQ(back, designBack) << name;
                continue;
            }
            EXPECT_GE(ContrastRatio(fore, back), RequiredContrast(look)) << name << " look " << int(look);
        }
        const QColor red = skins->palette().color(QPalette::Window);
        const QColor blue = Find<QLabel>("HolePar_0")->palette().color(QPalette::Window);
        std::printf("look %d: skins cell %.2f:1 (%s), par row %.2f:1, score cell %.2f:1\n", int(look),
                    ContrastRatio(skins->palette().color(QPalette::WindowText), red), qPrintable(red.name()),
                    ContrastRatio(Find<QLabel>("HolePar_0")->palette().color(QPalette::WindowText), blue),
                    ContrastRatio(Find<QLabel>("Golfer1_1")->palette().color(QPalette::WindowText),
                                  Find<QLabel>("Golfer1_1")->palette().color(QPalette::Window)));
        // Still a red skin and a blue par row, whatever the look.
        EXPECT_EQ(red.hue(), 0);
        EXPECT_GT(red.saturation(), 200);
        EXPECT_EQ(blue.hue(), 240);
        if (look == Look::Dark || look == Look::HighContrastDark) {
            EXPECT_LT(Find<QLabel>("Golfer1_1")->palette().color(QPalette::Window).lightnessF(), 0.3);
        }
    }
    // And back to the design's exact colours when the desktop turns light again.
    ApplyLook(*qApp, Look::Light);
    EXPECT_EQ(skins->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(Find<QLabel>("Golfer1_1")->palette().color(QPalette::Window), kFormGrey);
}

// The contrast of a text as drawn in its window: its ground is the box's commonest colour,
// its text the pixel that differs from it most.
double DrawnContrast(QWidget& box) {
    // Grabbed from the window, which paints the ground of a box that does not fill its own.
    const QImage image = box.window()->grab(QRect(box.mapTo(box.window(), QPoint(0, 0)), box.size())).toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    QRgb ground = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > counts.value(ground)) ground = it.key();
    double most = 1;
    // Inside the frame only: its light and dark edges are no text.
    const int edge = 3;
    for (int y = edge; y < image.height() - edge; ++y)
        for (int x = edge; x < image.width() - edge; ++x)
            most = std::max(most, ContrastRatio(QColor(image.pixel(x, y)), QColor(ground)));
    return most;
}

TEST_F(DesktopLookTest, BestScoresHeadingsReadOnTheirGreenAsDrawn) {
    BestScoresView view;
    view.ShowWindow = true;
    view.Heading = "Lakes";
    for (Look look : kLooks) {
        ApplyLook(*qApp, look);
        BestScoresWindow scores(view, window.get());
        scores.show();
        QCoreApplication::processEvents();
        for (const char* name : {"SSPanel1", "SSPanel2", "SSPanel3"}) {
            QLabel* head = scores.findChild<QLabel*>(QString::fromLatin1(name));
            ASSERT_NE(head, nullptr) << name;
            const double drawn = DrawnContrast(*head);
            std::printf("look %d, %s: %.2f:1 as drawn\n", int(look), name, drawn);
            EXPECT_GE(drawn, look == Look::Light ? 4.5 : RequiredContrast(look)) << name << " look " << int(look);
        }
    }
}

TEST_F(DesktopLookTest, HighContrastDrawsEveryEdgeOfABox) {
    QLabel* cell = Find<QLabel>("Golfer1_0");  // a sunken box of the scorecard
    for (Look look : {Look::HighContrast, Look::HighContrastDark}) {
        ApplyLook(*qApp, look);
        QCoreApplication::processEvents();
        // The box and a pixel of the window around it.
        const QRect around(cell->mapTo(window.get(), QPoint(-1, -1)), cell->size() + QSize(2, 2));
        const QImage image = window->grab(around).toImage();
        ASSERT_EQ(image.size(), around.size());
        const QColor ground = window->palette().color(QPalette::Window);
        const int w = image.width(), h = image.height();
        const struct {
            const char* edge;
            QPoint at;
        } edges[] = {{"top", {w / 2, 1}}, {"bottom", {w / 2, h - 2}}, {"left", {1, h / 2}}, {"right", {w - 2, h / 2}}};
        for (const auto& e : edges) {
            const double ratio = ContrastRatio(QColor(image.pixel(e.at)), ground);
            EXPECT_GE(ratio, RequiredContrast(look)) << e.edge << " edge, look " << int(look);
        }
    }
}

TEST_F(DesktopLookTest, MenusAndTheWindowFollowTheLook) {
    ApplyLook(*qApp, Look::Dark);
    QCoreApplication::processEvents();  // the palette reaches the widgets by posted events
    for (const QWidget* w : {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(window->menuBar()),
                             static_cast<QWidget*>(window->menuBar()->findChild<QMenu*>("game_cmd"))}) {
        const QPalette p = w->palette();
        EXPECT_LT(p.color(QPalette::Window).lightnessF(), 0.3) << w->objectName().toStdString();
        EXPECT_GE(ContrastRatio(p.color(QPalette::WindowText), p.color(QPalette::Window)), 4.5);
    }
}

}  // namespace
}  // namespace teeroll::testing
