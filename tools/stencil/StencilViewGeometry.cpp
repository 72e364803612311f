/*
 * Update places the zoomed, fitted image in the large view so that the image point at view.centre
 * lands in the view's middle, and clamps centre so the image keeps covering the view. It records
 * the target and source rects, panScale and centreRange. The other functions read those rects to
 * convert between contents-relative and image-relative points, to map zoom onto a slider fraction
 * on a logarithmic scale, and to turn stencil radii into fractions linearly. The Overview
 * functions do the same for the small whole-image view, where the image is fitted and centred.
 */
#include "StencilViewGeometry.h"

#include "toolkit/Helper_Geometry.h"
#include "toolkit/Helper_Numbers.h"

#include <algorithm>
#include <cmath>

namespace {
// Shorter image side of the fitted size, in view pixels, that makes the
// smallest stencil kMinEditablePixels large.
constexpr double kStencilViewEditableSide = StencilView::kMinEditablePixels / StencilView::kSmallestRadius;

QSizeF StencilViewFitted(const SStencilViewState& view)
{
    return Helper::FitSizeFToAspect(view.imageRect.size(), view.imageSize, 0);
}

// FractionFromZoom divides the zoom's logarithm to base kZoomStep by this value, so fraction 1
// stands for kZoomStep raised to steps.
double StencilViewZoomSteps(const SStencilViewState& view)
{
    return Helper::LogBase(float(StencilView::kZoomStep), StencilView::MaxZoom(view));
}

// One axis of the placement: the centre's allowed range and the offset of T.
void StencilViewPlaceAxis(double viewStart, double viewLength, double drawnLength, double& centre,
                          double& rangeMin, double& rangeExtent, double& drawnStart)
{
    // a is the space left over. lo and hi bound the drawn start relative to the view's middle, and
    // hi - lo equals drawnLength.
    const double a = viewLength - drawnLength;
    const double lo = a - viewLength / 2.0;
    const double hi = viewLength / 2.0;
    // The image is longer than the view. centre may range only over fractions that keep the view
    // covered: a 400 view on a 1000 image gives 0.2 to 0.8.
    if (a < 0.0) {
        const double first = std::clamp(viewLength / (2.0 * drawnLength), 0.0, 1.0);
        const double last = std::clamp(1.0 - viewLength / (2.0 * drawnLength), 0.0, 1.0);
        rangeMin = first;
        rangeExtent = last - first;
    } else {
        // The image fits, so centre is pinned at 0.5 and the image is centred.
        rangeMin = 0.5;
        rangeExtent = 0.0;
    }
    centre = std::clamp(centre, rangeMin, rangeMin + rangeExtent);
    // This reduces to viewStart + viewLength/2 - drawnLength*centre. With view 400, image 1000 and
    // centre 0.5 the start is viewStart - 300; with centre 0.2 it is viewStart, the image's edge
    // at the view's edge.
    drawnStart = std::clamp(viewStart + lo + (hi - lo) * (1.0 - centre), viewStart + lo, viewStart + hi);
}
} // namespace

namespace StencilView {

bool HasImage(const SStencilViewState& view)
{
    return view.imageRect.width() > 0 && view.imageRect.height() > 0 && view.imageSize.width() > 0 &&
           view.imageSize.height() > 0;
}

float MaxZoom(const SStencilViewState& view)
{
    if (!HasImage(view))
        return 1.0f;
    // Zoom may reach ten times the image-to-view pixel ratio, and at least 1. An image 4000 wide
    // in an 800 wide view allows 50.
    const double zx = 10.0 * view.imageSize.width() / view.imageRect.width();
    const double zy = 10.0 * view.imageSize.height() / view.imageRect.height();
    return float(std::max({1.0, zx, zy}));
}

float FitZoom(const SStencilViewState& view)
{
    if (!HasImage(view))
        return 1.0f;
    const QSizeF fitted = StencilViewFitted(view);
    const double m = std::min(fitted.width(), fitted.height());
    // This is the zoom at which the fitted shorter side reaches kStencilViewEditableSide, which is
    // what IsEditable requires. A fitted side of half that length gives zoom 2.
    if (m > 0.0 && kStencilViewEditableSide / m > 1.0)
        return float(kStencilViewEditableSide / m);
    return 1.0f;
}

float ClampZoom(const SStencilViewState& view, float zoom)
{
    return std::clamp(zoom, 1.0f, MaxZoom(view));
}

float InitialZoom(const SStencilViewState& view)
{
    const float fit = FitZoom(view);
    // When editing needs zoom, the view starts one kZoomStep beyond the fit zoom; otherwise it
    // starts at 1.
    return ClampZoom(view, fit > 1.0f ? fit * float(kZoomStep) : 1.0f);
}

float ZoomFromFraction(const SStencilViewState& view, double fraction)
{
    const double steps = StencilViewZoomSteps(view);
    // Fraction 0 gives zoom 1. A negative step count is clamped to 0 so that the exponent stays at
    // 0.
    const double e = std::clamp(fraction * steps, 0.0, std::max(steps, 0.0));
    return ClampZoom(view, float(std::pow(kZoomStep, e)));
}

double FractionFromZoom(const SStencilViewState& view, float zoom)
{
    const double steps = StencilViewZoomSteps(view);
    // With MaxZoom 1 there is no zoom range, so every zoom maps to 0.
    if (steps <= 0.0 || zoom <= 0.0f)
        return 0.0;
    return std::clamp(std::log(double(zoom)) / std::log(kZoomStep) / steps, 0.0, 1.0);
}

void Update(SStencilViewState& view)
{
    // Failure paths leave empty rects, so IsEditable is false, ToImage returns (-1,-1), ToWidget
    // returns (0,0) and VisibleRect is empty.
    view.sourceRect = QRectF();
    view.targetRect = QRectF();
    if (!HasImage(view) || view.zoom <= 0.0f)
        return;
    const QRectF& l = view.imageRect;
    const QSizeF fitted = StencilViewFitted(view);
    if (fitted.width() <= 0 || fitted.height() <= 0)
        return;
    view.sourceRect = QRectF(QPointF(0, 0), view.imageSize);
    // panScale is the view size per fitted size, per axis.
    view.panScale = QPointF(l.width() / fitted.width(), l.height() / fitted.height());
    const double tw = fitted.width() * view.zoom;
    const double th = fitted.height() * view.zoom;
    double cx = view.centre.x();
    double cy = view.centre.y();
    double tx = 0.0, ty = 0.0;
    StencilViewPlaceAxis(l.x(), l.width(), tw, cx, view.centreRange.xMin, view.centreRange.xExtent, tx);
    StencilViewPlaceAxis(l.y(), l.height(), th, cy, view.centreRange.yMin, view.centreRange.yExtent, ty);
    // The clamped centre is written back, so a centre requested outside centreRange snaps to its
    // nearest allowed value.
    view.centre = QPointF(cx, cy);
    view.targetRect = QRectF(tx, ty, tw, th);
}

bool IsEditable(const SStencilViewState& view)
{
    const QRectF& t = view.targetRect;
    if (t.width() <= 0 || t.height() <= 0)
        return false;
    // The smallest stencil, drawn relative to the shorter drawn side, must reach
    // kMinEditablePixels view pixels.
    return double(float(std::min(t.width(), t.height()) * kSmallestRadius)) >= kMinEditablePixels;
}

QPointF ToImage(const SStencilViewState& view, const QPointF& contentsRelative, int border)
{
    const QRectF& l = view.imageRect;
    const QRectF& t = view.targetRect;
    if (l.width() <= 0 || l.height() <= 0 || t.width() <= 0 || t.height() <= 0)
        return QPointF(-1, -1);
    const double u = std::clamp(contentsRelative.x(), 0.0, 1.0);
    const double v = std::clamp(contentsRelative.y(), 0.0, 1.0);
    // u times (view size + 2*border) gives a widget pixel. Subtracting the drawn start and
    // dividing by the drawn size gives the image fraction, which falls outside 0 to 1 beside the
    // image.
    return QPointF((u * (l.width() + 2 * border) - t.x()) / t.width(),
                   (v * (l.height() + 2 * border) - t.y()) / t.height());
}

QPointF ToWidget(const SStencilViewState& view, const QPointF& imageRelative)
{
    const QRectF& t = view.targetRect;
    if (t.width() <= 0 || t.height() <= 0)
        return QPointF(0, 0);
    return QPointF(float(t.x() + t.width() * imageRelative.x()), float(t.y() + t.height() * imageRelative.y()));
}

QRectF VisibleRect(const SStencilViewState& view)
{
    const QRectF& l = view.imageRect;
    const QRectF& t = view.targetRect;
    if (l.width() <= 0 || l.height() <= 0 || t.width() <= 0 || t.height() <= 0)
        return QRectF();
    // When d >= 0 the image starts inside the view, where Update centred it, so all of it is
    // visible: view 400 and image 300 at +50 give length (400-100)/300 = 1. Otherwise an image of
    // 1000 at -300 in a view of 400 gives start 0.3 and length 0.4.
    const auto axis = [](double viewStart, double viewLength, double drawnStart, double drawnLength,
                         double& start, double& length) {
        const double d = drawnStart - viewStart;
        if (d >= 0) {
            start = 0.0;
            length = (viewLength - 2 * d) / drawnLength;
        } else {
            start = -d / drawnLength;
            length = viewLength / drawnLength;
        }
    };
    double x = 0, w = 0, y = 0, h = 0;
    axis(l.x(), l.width(), t.x(), t.width(), x, w);
    axis(l.y(), l.height(), t.y(), t.height(), y, h);
    return QRectF(x, y, w, h);
}

QRectF OverviewTarget(const QRectF& contents, const QSizeF& imageSize)
{
    if (contents.width() <= 0 || contents.height() <= 0 || imageSize.width() <= 0 || imageSize.height() <= 0)
        return QRectF();
    // The image is fitted into the contents less 6 in each dimension and then centred, so on each
    // side at least half of the remaining space is left.
    const QSizeF size = Helper::FitSizeFToAspect(QSizeF(contents.width() - 6, contents.height() - 6), imageSize, 0);
    return QRectF(contents.x() + std::max(contents.width() - size.width(), 0.0) / 2,
                  contents.y() + std::max(contents.height() - size.height(), 0.0) / 2, size.width(), size.height());
}

QPointF OverviewToImage(const QRectF& target, const QPointF& contentsRelative)
{
    if (target.width() <= 0 || target.height() <= 0)
        return QPointF(-1, -1);
    const double u = std::clamp(contentsRelative.x(), 0.0, 1.0);
    const double v = std::clamp(contentsRelative.y(), 0.0, 1.0);
    // Same as ToImage with border target.x, which gives the full label width when OverviewTarget
    // centred the target in contents starting at 0.
    return QPointF((u * (target.width() + 2 * target.x()) - target.x()) / target.width(),
                   (v * (target.height() + 2 * target.y()) - target.y()) / target.height());
}

QRectF OverviewMapRect(const QRectF& target, const QRectF& relative)
{
    if (target.width() <= 0 || target.height() <= 0)
        return QRectF();
    return QRectF(target.x() + relative.x() * target.width(), target.y() + relative.y() * target.height(),
                  relative.width() * target.width(), relative.height() * target.height());
}

bool OverviewDrawsFrame(const QRectF& mappedVisible)
{
    // One pixel is subtracted because paintEvent shrinks the frame by one pixel. Below the minimum
    // in either dimension, a cross is drawn instead.
    return mappedVisible.width() - 1 >= kOverviewMinFrame && mappedVisible.height() - 1 >= kOverviewMinFrame;
}

} // namespace StencilView

float StencilView::RadiusFromFraction(float fraction)
{
    const double f = std::clamp(double(fraction), 0.0, 1.0);
    // The mapping is linear: 0 gives kSmallestRadius, 1 gives kLargestRadius and 0.5 the midpoint.
    return float(std::clamp(kSmallestRadius + (kLargestRadius - kSmallestRadius) * f, kSmallestRadius, kLargestRadius));
}

float StencilView::FractionFromRadius(float radius)
{
    // Radii outside the allowed range are clamped first, so anything below kSmallestRadius maps to
    // 0.
    const double r = std::clamp(double(radius), kSmallestRadius, kLargestRadius);
    return float(std::clamp((r - kSmallestRadius) / (kLargestRadius - kSmallestRadius), 0.0, 1.0));
}
