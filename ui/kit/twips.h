#pragma once
// The layout is drawn in twips; on screen a twip is a fifteenth of a logical pixel, and
// Qt's device-pixel ratio takes it from there to physical pixels.

#include <QRect>
#include <cmath>

namespace teeroll {

constexpr int kTwipsPerPixel = 15;

inline int Px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

// left, top, width, height in twips.
inline QRect TwipRect(double left, double top, double width, double height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace teeroll
