#pragma once
// Zoom and coordinate arithmetic of the stencil painter's large view, as plain
// functions of the view's image rectangle L, the image size W x H, the zoom and
// the centre, so the view's behaviour can be checked without a screen.
// F is W x H fitted into L with its aspect kept; T is where the image is drawn.
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Allowed range of the centre, per axis: minimum and extent.
struct SStencilCentreRange
{
    double xMin = 0.5, yMin = 0.5, xExtent = 0.0, yExtent = 0.0;
};

struct SStencilViewState
{
    QRectF imageRect;           // L: the contents rectangle shrunk by the border
    QSizeF imageSize;           // W x H of the painter's image
    float zoom = 1.0f;          // 1 = the whole image fits L
    QPointF centre{0.5, 0.5};   // image-relative point at the middle of L
    // Computed by StencilViewUpdate:
    QRectF sourceRect;          // S: (0, 0, W, H)
    QRectF targetRect;          // T: where the image is drawn, widget pixels
    QPointF panScale{1.0, 1.0}; // L.w / F.w, L.h / F.h
    SStencilCentreRange centreRange;
};

namespace StencilView {
// A stencil of the smallest radius must cover at least this many view pixels.
inline constexpr double kMinEditablePixels = 6.0;
inline constexpr double kSmallestRadius = 0.009;
inline constexpr double kZoomStep = 1.1;

// The stencil size sliders: a fraction f stands for the radius
// 0.009 + 0.041 f (fraction clamped to 0..1), a radius is shown as the
// fraction of its value clamped to 0.009..0.05.
inline constexpr double kLargestRadius = 0.05;
float RadiusFromFraction(float fraction);
float FractionFromRadius(float radius);

// True when L has a size and the image is not empty.
bool HasImage(const SStencilViewState& view);
// max(1, 10 W / L.w, 10 H / L.h): at most ten screen pixels per image pixel.
float MaxZoom(const SStencilViewState& view);
// Smallest zoom at which the smallest stencil is editable, at least 1.
float FitZoom(const SStencilViewState& view);
// FitZoom times 1.1 when above 1, clamped to 1..MaxZoom.
float InitialZoom(const SStencilViewState& view);
float ClampZoom(const SStencilViewState& view, float zoom);
// The slider moves the zoom in equal factor steps of 1.1.
float ZoomFromFraction(const SStencilViewState& view, double fraction);
double FractionFromZoom(const SStencilViewState& view, float zoom);
// Recomputes S, T, the pan scale and the centre range and clamps the centre.
void Update(SStencilViewState& view);
bool IsEditable(const SStencilViewState& view);
// A point relative to the contents rectangle (0..1, contents = L grown by
// the border on each side) to image-relative coordinates; (-1, -1) without a
// view. Values outside [0, 1) lie beside the image.
QPointF ToImage(const SStencilViewState& view, const QPointF& contentsRelative, int border);
// Image-relative point to widget pixels; (0, 0) without a target rectangle.
QPointF ToWidget(const SStencilViewState& view, const QPointF& imageRelative);
// The shown part of the image, image-relative; empty without a view.
QRectF VisibleRect(const SStencilViewState& view);

// The overview: the whole image fitted into the contents rectangle K shrunk
// by 6 pixels, centred; empty without an image or contents.
QRectF OverviewTarget(const QRectF& contents, const QSizeF& imageSize);
// A point relative to the contents (0..1) to image-relative coordinates;
// (-1, -1) without a target. Margin points lie below 0 or above 1.
QPointF OverviewToImage(const QRectF& target, const QPointF& contentsRelative);
// An image-relative rectangle into the overview's pixels; empty without a target.
QRectF OverviewMapRect(const QRectF& target, const QRectF& relative);
// The overview frames the visible area when it is at least this large in
// both directions (after shrinking by 1) and marks it with a cross otherwise.
inline constexpr double kOverviewMinFrame = 5.0;
bool OverviewDrawsFrame(const QRectF& mappedVisible);
} // namespace StencilView
