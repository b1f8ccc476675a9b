// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout is drawn in twips; on screen a twip is a fifteenth of a logical pixel times the
// zoom of the View menu, and Qt's device-pixel ratio takes it from there to physical pixels.

#include <QRect>
#include <cmath>

namespace teeroll {

constexpr int kTwipsPerPixel = 15;

// left, top, width, height in twips.
struct TwipBox {
    double left = 0, top = 0, width = 0, height = 0;
};

inline TwipBox Twips(double left, double top, double width, double height) {
    return {left, top, width, height};
}

namespace detail {
inline double g_zoom = 1.0;  // changed only through SetZoom (kit/zoom.h)
}

// 1.0 at 100 %.
inline double Zoom() { return detail::g_zoom; }

inline int Px(double twips) {
    return static_cast<int>(std::lround(twips * detail::g_zoom / kTwipsPerPixel));
}

// A size or position drawn in pixels at 100 %, at the zoom.
inline int Zoomed(int pixels) { return static_cast<int>(std::lround(pixels * detail::g_zoom)); }
inline QSize Zoomed(QSize pixels) { return {Zoomed(pixels.width()), Zoomed(pixels.height())}; }

inline QRect TwipRect(double left, double top, double width, double height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}
inline QRect TwipRect(const TwipBox& b) { return TwipRect(b.left, b.top, b.width, b.height); }

}  // namespace teeroll
