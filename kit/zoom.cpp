// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/zoom.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <utility>

#include "kit/classic_widgets.h"
#include "kit/fit_text.h"
#include "kit/picture_store.h"

namespace teeroll {
namespace {

// What a widget does again once it and its children have the new zoom.
class ZoomHook : public QObject {
public:
    // A child of the widget, so it goes when the widget does; Relayout finds it among the widget's
    // children.
    ZoomHook(QObject* parent, std::function<void()> then) : QObject(parent), again(std::move(then)) {}
    std::function<void()> again;
};

// Properties stored on widgets and read back by Relayout at each new zoom.
constexpr char kBoxProperty[] = "teeroll_twips";
constexpr char kSizeProperty[] = "teeroll_twip_size";
constexpr char kFixedProperty[] = "teeroll_fixed_size";
constexpr char kPointsProperty[] = "teeroll_points";  // of a font set on the widget, at 100 %

void ApplySize(QWidget& widget, QSizeF twips, bool fixed) {
    const QSize size(Px(twips.width()), Px(twips.height()));
    if (fixed)
        widget.setFixedSize(size);
    else
        widget.resize(size);
}

// Depth first: a widget gets its font and geometry before its children, and its hooks run only
// after all its children are laid out.
void Relayout(QWidget& widget, double oldZoom) {
    // The menus keep the system size.
    if (qobject_cast<QMenuBar*>(&widget) || qobject_cast<QMenu*>(&widget)) return;
    if (!widget.testAttribute(Qt::WA_SetFont)) {
        // Qt tells widgets of a new application font only once its event loop runs.
        QEvent changed(QEvent::ApplicationFontChange);
        QCoreApplication::sendEvent(&widget, &changed);
    } else {
        QVariant points = widget.property(kPointsProperty);
        // The 100 % size is worked out once, from the old zoom, and kept; e.g. 12 points set at
        // 1.5 is stored as 8, then shown at 16 at zoom 2.
        if (!points.isValid()) {
            points = widget.font().pointSizeF() / oldZoom;
            widget.setProperty(kPointsProperty, points);
        }
        QFont font = widget.font();
        font.setPointSizeF(points.toDouble() * Zoom());
        widget.setFont(font);
    }
    const QVariant box = widget.property(kBoxProperty);
    if (box.isValid()) {
        const QRectF r = box.toRectF();
        widget.setGeometry(TwipRect(r.x(), r.y(), r.width(), r.height()));
    }
    const QVariant size = widget.property(kSizeProperty);
    if (size.isValid()) ApplySize(widget, size.toSizeF(), widget.property(kFixedProperty).toBool());
    FitAgain(widget);
    for (QObject* child : widget.children())
        if (child->isWidgetType()) Relayout(*static_cast<QWidget*>(child), oldZoom);
    // Hooks run last, so what they fit sees the children's new geometry.
    for (QObject* child : widget.children())
        if (auto* hook = dynamic_cast<ZoomHook*>(child)) hook->again();
}

// Walks up the parents, so a check box anywhere inside a menu counts.
bool InMenu(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (qobject_cast<const QMenu*>(widget) || qobject_cast<const QMenuBar*>(widget)) return true;
    return false;
}

class ZoomedStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        // E.g. a 13-pixel mark at zoom 1.5 becomes lround(19.5) = 20.
        case PM_ExclusiveIndicatorHeight: return InMenu(widget) ? size : Zoomed(size);
        default: return size;
        }
    }
};

}  // namespace

QStyle* MakeZoomedStyle(QStyle* base) { return new ZoomedStyle(base); }

void Place(QWidget& widget, const TwipBox& box) {
    widget.setProperty(kBoxProperty, QRectF(box.left, box.top, box.width, box.height));
    widget.setGeometry(TwipRect(box));
}

void SetTwipSize(QWidget& widget, double width, double height, bool fixed) {
    widget.setProperty(kSizeProperty, QSizeF(width, height));
    widget.setProperty(kFixedProperty, fixed);
    ApplySize(widget, {width, height}, fixed);
}

void WhenZoomed(QWidget& widget, std::function<void()> again) { new ZoomHook(&widget, std::move(again)); }

void SetZoom(double zoom) {
    const double old = Zoom();
    // A zoom of zero or less, or the current one, changes nothing.
    if (zoom <= 0 || zoom == old) return;
    detail::g_zoom = zoom;
    // Without an application only the factor is stored; later Px calls use it.
    if (!qApp) return;
    // Pictures of the old size, ours and the style's drawn frames, are not shown again.
    PictureStore::Forget();
    QPixmapCache::clear();
    QApplication::setFont(SansFont());
    for (QWidget* window : QApplication::topLevelWidgets()) Relayout(*window, old);
}

// Tries the steps from largest down; e.g. design 600 by 400, chrome 0 by 40, available 1000 by
// 800: 2.0 and 1.5 are too wide for 850, so 1.25 is returned.
double LargestFittingZoom(QSize design, QSize chrome, QSize available, double share) {
    for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step) {
        const double width = std::lround(design.width() * *step) + chrome.width();
        const double height = std::lround(design.height() * *step) + chrome.height();
        if (width <= share * available.width() && height <= share * available.height()) return *step;
    }
    return kZoomSteps.front();
}

double SmallerZoom() {
    // Between steps, e.g. at 1.1, this gives 1.0 and LargerZoom gives 1.25.
    auto below = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(), [](double s) { return s < Zoom(); });
    return below == kZoomSteps.rend() ? kZoomSteps.front() : *below;
}

double LargerZoom() {
    auto above = std::find_if(kZoomSteps.begin(), kZoomSteps.end(), [](double s) { return s > Zoom(); });
    return above == kZoomSteps.end() ? kZoomSteps.back() : *above;
}

}  // namespace teeroll
