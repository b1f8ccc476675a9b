// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/ball_words.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace teeroll {
namespace {

struct Band {
    double top, height, width, designedSize;
};
// As the ball was drawn: a narrow band above the middle, a wide one below it.
constexpr Band kUpperBand{27, 15, 59, kBallUpperSize};
constexpr Band kLowerBand{43, 21, 69, kBallLowerSize};
constexpr double kPadding = 3;  // each side, inside the band's white
// Laid out large and scaled down to the ball's units: the same at any screen's resolution.
constexpr int kLayoutPixels = 100;

QFont LayoutFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(kLayoutPixels);
    return font;
}

double FittedSize(const QString& text, const Band& band) {
    const double advance = QFontMetricsF(LayoutFont()).horizontalAdvance(text);
    if (advance <= 0) return band.designedSize;
    return std::min(band.designedSize, (band.width - 2 * kPadding) * kLayoutPixels / advance);
}

double PaintLine(QPainter& painter, const QString& text, const Band& band, const QColor& colour, bool outlined) {
    if (text.isEmpty()) return 0;
    const double size = FittedSize(text, band);
    const double scale = size / kLayoutPixels;
    const QFont font = LayoutFont();
    const QFontMetricsF metrics(font);
    const double textWidth = metrics.horizontalAdvance(text) * scale;
    const double width = std::min(band.width, textWidth + 2 * kPadding + band.height / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 191));
    painter.drawRoundedRect(QRectF((kBallUnits - width) / 2, band.top, width, band.height), band.height / 2,
                            band.height / 2);
    // The capitals stand in the middle of the band.
    const double baseline = band.top + (band.height + metrics.capHeight() * scale) / 2;
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    QTransform place;
    place.translate((kBallUnits - textWidth) / 2, baseline);
    place.scale(scale, scale);
    const QPainterPath placed = place.map(path);
    // The white edge under the letters, not over them: thin strokes keep their colour.
    if (outlined) painter.strokePath(placed, QPen(Qt::white, 1.2));
    painter.fillPath(placed, colour);
    return size;
}

}  // namespace

std::optional<BallWords> WordsOfBall(const QString& pictureName) {
    //: On the golf ball beside ROLL DICE, above the large word: "For The" BIRDIE. About nine characters fit.
    const QString upper = QCoreApplication::translate("GolfBall", "For The");
    //: The large word on the golf ball: what the dice score if kept now. About seven capitals fit.
    if (pictureName == QLatin1String("ball_birdie"))
        return BallWords{upper, QCoreApplication::translate("GolfBall", "BIRDIE"), QColor(0x0a, 0x35, 0xd8)};
    //: The large word on the golf ball: what the dice score if kept now
    if (pictureName == QLatin1String("ball_par"))
        return BallWords{upper, QCoreApplication::translate("GolfBall", "PAR"), QColor(0xf0, 0x78, 0x00)};
    //: The large word on the golf ball: what the dice score if kept now
    if (pictureName == QLatin1String("ball_bogey"))
        return BallWords{upper, QCoreApplication::translate("GolfBall", "BOGEY"), QColor(0x10, 0x8a, 0x10)};
    return std::nullopt;
}

std::pair<double, double> PaintBallWords(QPainter& painter, const BallWords& words) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double upper = PaintLine(painter, words.upper, kUpperBand, words.colour, false);
    const double lower = PaintLine(painter, words.lower, kLowerBand, words.colour, true);
    painter.restore();
    return {upper, lower};
}

}  // namespace teeroll
