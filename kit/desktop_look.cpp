// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/desktop_look.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cmath>
#include <optional>

#include "kit/classic_widgets.h"

namespace teeroll {
namespace {

Look current = Look::Light;
std::optional<QPalette> classicPalette;

double Channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Channel(c.red()) + 0.7152 * Channel(c.green()) + 0.0722 * Channel(c.blue());
}

bool IsDark(Look look) { return look == Look::Dark || look == Look::HighContrastDark; }

// The grounds a look puts in place of the design's light grey and white.
struct Ground {
    QColor window, text, field, skins;
};

Ground GroundOf(Look look) {
    switch (look) {
    case Look::Dark: return {QColor(53, 53, 53), QColor(237, 237, 237), QColor(35, 35, 35), QColor(176, 0, 0)};
    case Look::HighContrast: return {Qt::white, Qt::black, Qt::white, QColor(160, 0, 0)};
    case Look::HighContrastDark: return {Qt::black, Qt::white, Qt::black, QColor(160, 0, 0)};
    case Look::Light: break;
    }
    return {kFormGrey, Qt::black, Qt::white, QColor(255, 0, 0)};
}

const char* const kDesignFore = "teerollDesignFore";
const char* const kDesignBack = "teerollDesignBack";

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double RequiredContrast(Look look) { return look == Look::Light || look == Look::Dark ? 4.5 : 7.0; }

std::pair<QColor, QColor> LookColours(Look look, const QColor& fore, const QColor& back) {
    if (look == Look::Light) return {fore, back};
    const Ground ground = GroundOf(look);
    QColor f = fore, b = back;
    // The design's greys and whites are the window's ground: they follow the look. Its
    // strong colours stay, the skins red darkened until white on it reads well.
    if (back == kFormGrey) b = ground.window;
    else if (back == QColor(Qt::white)) b = ground.field;
    else if (back == QColor(255, 0, 0)) b = ground.skins;
    if ((back == kFormGrey || back == QColor(Qt::white)) && fore == QColor(Qt::black)) f = ground.text;
    // Anything else that falls short: black or white text, whichever stands out more.
    if (ContrastRatio(f, b) < RequiredContrast(look))
        f = ContrastRatio(Qt::black, b) > ContrastRatio(Qt::white, b) ? QColor(Qt::black) : QColor(Qt::white);
    return {f, b};
}

QPalette LookPalette(Look look, const QPalette& classic) {
    if (look == Look::Light) return classic;
    const Ground g = GroundOf(look);
    const bool dark = IsDark(look);
    QPalette p = classic;
    auto both = [&p](QPalette::ColorRole role, const QColor& c) {
        p.setColor(QPalette::Active, role, c);
        p.setColor(QPalette::Inactive, role, c);
    };
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) p.setColor(role, g.window);
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::ToolTipBase}) p.setColor(role, g.field);
    p.setColor(QPalette::AlternateBase, dark ? g.window.lighter(115) : g.window.darker(105));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::ToolTipText})
        both(role, g.text);
    p.setColor(QPalette::BrightText, dark ? Qt::white : Qt::black);
    p.setColor(QPalette::Light, dark ? g.window.lighter(160) : Qt::white);
    p.setColor(QPalette::Midlight, dark ? g.window.lighter(130) : QColor(223, 223, 223));
    p.setColor(QPalette::Mid, dark ? g.window.lighter(110) : QColor(160, 160, 160));
    p.setColor(QPalette::Dark, dark ? QColor(25, 25, 25) : QColor(96, 96, 96));
    p.setColor(QPalette::Shadow, dark ? QColor(0, 0, 0) : QColor(64, 64, 64));
    // High contrast: a box's edges in the text's colour, all four of them. Shaded for depth,
    // the light two vanish into a white window and the dark two into a black one.
    if (look == Look::HighContrast || look == Look::HighContrastDark)
        for (QPalette::ColorRole role : {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
            p.setColor(role, g.text);
    if (look == Look::Dark) {
        p.setColor(QPalette::Highlight, QColor(31, 95, 168));
        p.setColor(QPalette::HighlightedText, Qt::white);
        p.setColor(QPalette::Link, QColor(110, 180, 255));
        p.setColor(QPalette::PlaceholderText, QColor(170, 170, 170));
    } else {
        // High contrast: one strong colour marks what is chosen and what is a link.
        const QColor mark = dark ? QColor(255, 255, 0) : QColor(0, 0, 128);
        p.setColor(QPalette::Highlight, mark);
        p.setColor(QPalette::HighlightedText, dark ? Qt::black : Qt::white);
        p.setColor(QPalette::Link, dark ? QColor(255, 255, 0) : QColor(0, 0, 192));
        p.setColor(QPalette::PlaceholderText, dark ? QColor(190, 190, 190) : QColor(80, 80, 80));
    }
    const QColor disabled = look == Look::Dark ? QColor(128, 128, 128) : dark ? QColor(160, 160, 160) : QColor(89, 89, 89);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    p.setColor(QPalette::Disabled, QPalette::Light, p.color(QPalette::Active, QPalette::Window));
    return p;
}

Look CurrentLook() { return current; }

void ApplyLook(QApplication& app, Look look) {
    if (!classicPalette) classicPalette = app.palette();
    current = look;
    app.setPalette(LookPalette(look, *classicPalette));
    // Labels that carry a designed pair show it again in the new look.
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* label = qobject_cast<QLabel*>(widget);
        if (!label) continue;
        const QVariant fore = label->property(kDesignFore), back = label->property(kDesignBack);
        if (fore.isValid() && back.isValid()) SetLabelColours(*label, fore.value<QColor>(), back.value<QColor>());
    }
}

}  // namespace teeroll
