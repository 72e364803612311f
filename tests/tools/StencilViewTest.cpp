// The large stencil view's zoom and mapping arithmetic, without a screen:
// zoom limits, the slider fraction, editability, the placement of the image,
// the clamped centre and the round trip between widget and image points.
#include "tools/stencil/StencilViewGeometry.h"

#include <gtest/gtest.h>

namespace {

constexpr int kViewBorder = 3;

SStencilViewState MakeView(double viewW, double viewH, double imageW, double imageH, float zoom = 1.0f)
{
    SStencilViewState view;
    view.imageRect = QRectF(kViewBorder, kViewBorder, viewW, viewH);
    view.imageSize = QSizeF(imageW, imageH);
    view.zoom = zoom;
    StencilView::Update(view);
    return view;
}

// Widget pixel to the contents-relative position the mouse handler gets.
QPointF StencilTestRelative(const SStencilViewState& view, const QPointF& widget)
{
    return QPointF(widget.x() / (view.imageRect.width() + 2 * kViewBorder),
                   widget.y() / (view.imageRect.height() + 2 * kViewBorder));
}

struct ZoomCase
{
    double viewW, viewH, imageW, imageH;
    float fit, initial, max;
};

TEST(StencilViewZoom, LimitsFollowViewAndImageSize)
{
    const ZoomCase cases[] = {
        {900, 600, 3000, 2000, 1.1111f, 1.2222f, 33.333f},
        // A small image: the fitted short side already exceeds 666.7 pixels.
        {1200, 800, 1200, 800, 1.0f, 1.0f, 10.0f},
        // Tall image in a wide view: the fitted height is the view's.
        {900, 300, 1000, 4000, 666.6667f / 75.0f, 666.6667f / 75.0f * 1.1f, 133.333f},
        // A tiny image cannot be zoomed beyond MaxZoom, even for editing.
        {900, 600, 30, 20, 1.1111f, 1.0f, 1.0f},
        // No image: every limit is 1.
        {900, 600, 0, 0, 1.0f, 1.0f, 1.0f},
    };
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.viewW << "x" << c.viewH << " / " << c.imageW << "x" << c.imageH);
        const SStencilViewState view = MakeView(c.viewW, c.viewH, c.imageW, c.imageH);
        EXPECT_NEAR(StencilView::FitZoom(view), c.fit, 1e-3 * c.fit);
        EXPECT_NEAR(StencilView::InitialZoom(view), c.initial, 1e-3 * c.initial);
        EXPECT_NEAR(StencilView::MaxZoom(view), c.max, 1e-3 * c.max);
    }
}

TEST(StencilViewZoom, EditableOnlyWhenTheSmallestStencilHasSixPixels)
{
    SStencilViewState view = MakeView(900, 600, 3000, 2000);
    // 600 pixels x 0.009 = 5.4 pixels.
    EXPECT_FALSE(StencilView::IsEditable(view));
    view.zoom = StencilView::InitialZoom(view);
    StencilView::Update(view);
    EXPECT_TRUE(StencilView::IsEditable(view));
    view.zoom = StencilView::FitZoom(view);
    StencilView::Update(view);
    EXPECT_TRUE(StencilView::IsEditable(view));
    EXPECT_FALSE(StencilView::IsEditable(MakeView(900, 600, 0, 0)));
}

TEST(StencilViewZoom, SliderFractionRoundTripsAndClamps)
{
    const SStencilViewState view = MakeView(900, 600, 3000, 2000);
    for (double f : {0.0, 0.25, 0.5, 0.8, 1.0}) {
        SCOPED_TRACE(f);
        const float zoom = StencilView::ZoomFromFraction(view, f);
        EXPECT_NEAR(StencilView::FractionFromZoom(view, zoom), f, 1e-4);
    }
    EXPECT_FLOAT_EQ(StencilView::ZoomFromFraction(view, 0.0), 1.0f);
    EXPECT_NEAR(StencilView::ZoomFromFraction(view, 1.0), StencilView::MaxZoom(view), 1e-3);
    EXPECT_FLOAT_EQ(StencilView::ZoomFromFraction(view, 7.0), StencilView::ZoomFromFraction(view, 1.0));
    EXPECT_FLOAT_EQ(StencilView::ZoomFromFraction(view, -1.0), 1.0f);
    // Without room to zoom the fraction is 0 whatever the zoom.
    EXPECT_EQ(StencilView::FractionFromZoom(MakeView(900, 600, 30, 20), 1.0f), 0.0);
}

TEST(StencilViewSizeSlider, FractionAndRadiusMapBothWaysWithinTheirLimits)
{
    struct Case
    {
        float fraction;
        float radius;
    };
    // 0.009 + 0.041 f; values beyond the limits are clamped on both sides.
    const Case cases[] = {{0.0f, 0.009f}, {0.5f, 0.0295f}, {1.0f, 0.05f}, {16.0f / 41.0f, 0.025f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(StencilView::RadiusFromFraction(c.fraction), c.radius, 1e-6) << c.fraction;
        EXPECT_NEAR(StencilView::FractionFromRadius(c.radius), c.fraction, 1e-6) << c.radius;
    }
    EXPECT_FLOAT_EQ(StencilView::RadiusFromFraction(-0.5f), 0.009f);
    EXPECT_FLOAT_EQ(StencilView::RadiusFromFraction(1.5f), 0.05f);
    EXPECT_FLOAT_EQ(StencilView::FractionFromRadius(0.001f), 0.0f);
    EXPECT_FLOAT_EQ(StencilView::FractionFromRadius(0.2f), 1.0f);
}

TEST(StencilViewPlacement, ImageIsCentredWhenSmallerAndFollowsTheCentreWhenLarger)
{
    SStencilViewState view = MakeView(900, 600, 3000, 2000);
    EXPECT_EQ(view.targetRect, QRectF(kViewBorder, kViewBorder, 900, 600));
    EXPECT_EQ(view.sourceRect, QRectF(0, 0, 3000, 2000));
    EXPECT_EQ(view.centre, QPointF(0.5, 0.5));

    // Wider than the view in x, narrower in y: a 3:1 image.
    view = MakeView(900, 600, 3000, 1000, 1.5f);
    EXPECT_DOUBLE_EQ(view.targetRect.width(), 1350);
    EXPECT_DOUBLE_EQ(view.targetRect.height(), 450);
    EXPECT_DOUBLE_EQ(view.targetRect.x(), kViewBorder + 450 - 675);
    EXPECT_DOUBLE_EQ(view.targetRect.y(), kViewBorder + 75);
    EXPECT_EQ(view.centre, QPointF(0.5, 0.5));
    EXPECT_DOUBLE_EQ(view.panScale.x(), 1.0);
    EXPECT_DOUBLE_EQ(view.panScale.y(), 2.0);
}

TEST(StencilViewPlacement, CentreIsClampedIntoItsRange)
{
    struct Case
    {
        QPointF asked, expected;
    };
    // Zoom 2 on a 900 x 600 view: the centre runs from 0.25 to 0.75 per axis.
    const Case cases[] = {
        {{0.5, 0.5}, {0.5, 0.5}},     {{-3.0, 0.1}, {0.25, 0.25}}, {{1.4, 0.9}, {0.75, 0.75}},
        {{0.3, 0.7}, {0.3, 0.7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.asked.x() << "," << c.asked.y());
        SStencilViewState view = MakeView(900, 600, 3000, 2000, 2.0f);
        view.centre = c.asked;
        StencilView::Update(view);
        EXPECT_NEAR(view.centre.x(), c.expected.x(), 1e-9);
        EXPECT_NEAR(view.centre.y(), c.expected.y(), 1e-9);
        EXPECT_NEAR(view.centreRange.xMin, 0.25, 1e-9);
        EXPECT_NEAR(view.centreRange.xExtent, 0.5, 1e-9);
        // The image point at the centre sits in the middle of the view.
        const QPointF middle = StencilView::ToWidget(view, view.centre);
        EXPECT_NEAR(middle.x(), kViewBorder + 450, 0.01);
        EXPECT_NEAR(middle.y(), kViewBorder + 300, 0.01);
    }
    // At zoom 1 the centre is fixed in the middle.
    SStencilViewState view = MakeView(900, 600, 3000, 2000);
    view.centre = QPointF(0.1, 0.9);
    StencilView::Update(view);
    EXPECT_EQ(view.centre, QPointF(0.5, 0.5));
}

TEST(StencilViewMapping, WidgetAndImagePointsRoundTrip)
{
    for (float zoom : {1.0f, 1.2222f, 5.0f, 33.0f}) {
        SStencilViewState view = MakeView(900, 600, 3000, 2000, zoom);
        view.centre = QPointF(0.3, 0.6);
        StencilView::Update(view);
        for (const QPointF widget : {QPointF(10, 10), QPointF(453, 303), QPointF(900, 590), QPointF(120.5, 444.25)}) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << " at " << widget.x() << "," << widget.y());
            const QPointF image = StencilView::ToImage(view, StencilTestRelative(view, widget), kViewBorder);
            const QPointF back = StencilView::ToWidget(view, image);
            EXPECT_NEAR(back.x(), widget.x(), 1.0);
            EXPECT_NEAR(back.y(), widget.y(), 1.0);
        }
    }
    // Without an image there is nothing to map.
    const SStencilViewState empty = MakeView(900, 600, 0, 0);
    EXPECT_EQ(StencilView::ToImage(empty, QPointF(0.5, 0.5), kViewBorder), QPointF(-1, -1));
    EXPECT_EQ(StencilView::ToWidget(empty, QPointF(0.5, 0.5)), QPointF(0, 0));
}

TEST(StencilViewMapping, PointsBesideTheImageLieOutsideTheUnitRange)
{
    // A square image in a wide view leaves margins left and right.
    const SStencilViewState view = MakeView(900, 600, 1000, 1000);
    const QPointF left = StencilView::ToImage(view, StencilTestRelative(view, QPointF(50, 300)), kViewBorder);
    const QPointF right = StencilView::ToImage(view, StencilTestRelative(view, QPointF(850, 300)), kViewBorder);
    const QPointF inside = StencilView::ToImage(view, StencilTestRelative(view, QPointF(453, 303)), kViewBorder);
    EXPECT_LT(left.x(), 0.0);
    EXPECT_GE(right.x(), 1.0);
    EXPECT_NEAR(inside.x(), 0.5, 1e-9);
    EXPECT_NEAR(inside.y(), 0.5, 1e-9);
}

TEST(StencilViewMapping, VisibleRectCoversTheShownPart)
{
    struct Case
    {
        float zoom;
        QPointF centre;
        QRectF expected;
    };
    const Case cases[] = {
        {1.0f, {0.5, 0.5}, {0, 0, 1, 1}},
        {2.0f, {0.5, 0.5}, {0.25, 0.25, 0.5, 0.5}},
        {4.0f, {0.2, 0.8}, {0.075, 0.675, 0.25, 0.25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        SStencilViewState view = MakeView(900, 600, 3000, 2000, c.zoom);
        view.centre = c.centre;
        StencilView::Update(view);
        const QRectF visible = StencilView::VisibleRect(view);
        EXPECT_NEAR(visible.x(), c.expected.x(), 1e-9);
        EXPECT_NEAR(visible.y(), c.expected.y(), 1e-9);
        EXPECT_NEAR(visible.width(), c.expected.width(), 1e-9);
        EXPECT_NEAR(visible.height(), c.expected.height(), 1e-9);
    }
    // A narrow image at zoom 1 is shown whole, with margins beside it.
    const QRectF whole = StencilView::VisibleRect(MakeView(900, 600, 1000, 1000));
    EXPECT_NEAR(whole.width(), 1.0, 1e-9);
    EXPECT_NEAR(whole.height(), 1.0, 1e-9);
    EXPECT_TRUE(StencilView::VisibleRect(MakeView(900, 600, 0, 0)).isEmpty());
}

TEST(StencilOverview, ImageIsCentredWithAMarginAndMarginClicksLeaveTheUnitRange)
{
    // 200 x 200 contents, a 3:2 image: 194 x 129.33 centred.
    const QRectF target = StencilView::OverviewTarget(QRectF(0, 0, 200, 200), QSizeF(3000, 2000));
    EXPECT_NEAR(target.x(), 3.0, 1e-9);
    EXPECT_NEAR(target.width(), 194.0, 1e-9);
    EXPECT_NEAR(target.height(), 194.0 * 2 / 3, 1e-4);
    EXPECT_NEAR(target.y(), (200 - 194.0 * 2 / 3) / 2, 1e-4);
    EXPECT_TRUE(StencilView::OverviewTarget(QRectF(0, 0, 200, 200), QSizeF(0, 0)).isEmpty());

    struct Case
    {
        QPointF relative;
        bool xInside, yInside;
    };
    const Case cases[] = {
        {{0.5, 0.5}, true, true},
        {{0.5, 0.05}, true, false}, // the band above the image
        {{0.0, 0.5}, false, true},  // the left border
        {{1.0, 1.0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.relative.x() << "," << c.relative.y());
        const QPointF p = StencilView::OverviewToImage(target, c.relative);
        EXPECT_EQ(p.x() >= 0 && p.x() <= 1, c.xInside) << p.x();
        EXPECT_EQ(p.y() >= 0 && p.y() <= 1, c.yInside) << p.y();
    }
    EXPECT_EQ(StencilView::OverviewToImage(QRectF(), QPointF(0.5, 0.5)), QPointF(-1, -1));

    // A margin click is a centre beyond 0..1 that the large view clamps.
    SStencilViewState view = MakeView(900, 600, 3000, 2000, 2.0f);
    view.centre = StencilView::OverviewToImage(target, QPointF(0.5, 0.05));
    ASSERT_LT(view.centre.y(), 0.0);
    StencilView::Update(view);
    EXPECT_NEAR(view.centre.y(), 0.25, 1e-9);
}

TEST(StencilOverview, VisibleAreaIsFramedOrCrossed)
{
    const QRectF target = StencilView::OverviewTarget(QRectF(0, 0, 200, 200), QSizeF(3000, 2000));
    struct Case
    {
        float zoom;
        bool frame;
    };
    // The visible part is 194 / zoom pixels wide and 129.3 / zoom high.
    const Case cases[] = {{1.0f, true}, {4.0f, true}, {21.0f, true}, {24.0f, false}, {33.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        const SStencilViewState view = MakeView(900, 600, 3000, 2000, c.zoom);
        const QRectF mapped = StencilView::OverviewMapRect(target, StencilView::VisibleRect(view));
        EXPECT_NEAR(mapped.width(), 194.0 / c.zoom, 1e-3);
        EXPECT_EQ(StencilView::OverviewDrawsFrame(mapped), c.frame);
    }
    EXPECT_TRUE(StencilView::OverviewMapRect(QRectF(), QRectF(0, 0, 1, 1)).isEmpty());
}

} // namespace
