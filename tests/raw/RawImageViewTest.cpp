// The large preview's zoom, mapping and display brightness, driven by real
// wheel and double-click events in an offscreen window.
#include "RawControlsFixture.h"

#include "raw/CRawModuleImage.h"

#include <QPainter>
#include <QSignalSpy>

#include <cmath>

namespace {

class RawImageView : public RawControlsFixture
{
protected:
    // A view of contents w x h (the border of 3 on every side inside it)
    // showing a pixmap of pw x ph.
    CRawModuleImage* MakeView(int w, int h, int pw, int ph)
    {
        OpenPanel(false);
        m_view = new CRawModuleImage(m_window.get());
        m_view->setParent(nullptr);
        m_owned.reset(m_view);
        m_view->resize(w, h);
        m_view->show();
        if (pw > 0) {
            QPixmap pixmap(pw, ph);
            pixmap.fill(QColor(10, 20, 30));
            m_view->setPixmap(pixmap);
        }
        m_view->UpdateImageRect();
        return m_view;
    }
    void TearDown() override
    {
        m_owned.reset();
        RawControlsFixture::TearDown();
    }
    CRawModuleImage* m_view = nullptr;
    std::unique_ptr<CRawModuleImage> m_owned;
};

TEST_F(RawImageView, ZoomOneFitsAndCentresAndDoubleClicksToggleOneToOne)
{
    CRawModuleImage* view = MakeView(606, 406, 1200, 600);
    // Area 600 x 400; the 2:1 image fits as 600 x 300, centred vertically.
    EXPECT_EQ(view->m_ImageRect, QRectF(3, 53, 600, 300));
    EXPECT_FLOAT_EQ(view->MaxZoom(), 20.0f);
    EXPECT_TRUE(view->CanZoom());

    QSignalSpy updates(view, &CRawModuleLabel::SigUpdate);
    // The pixel at a quarter of the width and half the height.
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(153, 203));
    EXPECT_FLOAT_EQ(view->m_fZoom, 2.0f);
    view->UpdateImageRect();
    EXPECT_NEAR(view->m_Center.x(), 0.25, 1e-3);
    // One pixmap pixel per screen pixel: 1200 wide.
    EXPECT_DOUBLE_EQ(view->m_ImageRect.width(), 1200.0);
    // The point stays under the pointer horizontally (not clamped there).
    EXPECT_NEAR(view->m_ImageRect.x() + 0.25 * 1200.0, 303.0, 1.0);
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(153, 203));
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.0f);
    EXPECT_GE(updates.count(), 2);
}

TEST_F(RawImageView, PanningStopsAtTheEdgesAndASmallerAxisStaysCentred)
{
    CRawModuleImage* view = MakeView(606, 406, 1200, 600);
    view->SetZoom(2.0f);
    struct Case
    {
        QPointF centre;
        QPointF expected;
    };
    for (const Case& c : {Case{{0.0, 0.5}, {0.25, 0.5}}, Case{{1.0, 0.0}, {0.75, 0.5}}, Case{{0.4, 0.9}, {0.4, 0.5}}}) {
        view->m_Center = c.centre;
        view->UpdateImageRect();
        // 1200 x 600 in 600 x 400: x clamps into [0.25, 0.75], y covers the area.
        EXPECT_NEAR(view->m_Center.x(), c.expected.x(), 1e-9);
        EXPECT_GE(view->m_ImageRect.left(), 3.0 - 600.0 - 1e-9);
        EXPECT_LE(view->m_ImageRect.left(), 3.0 + 1e-9);
        EXPECT_LE(view->m_ImageRect.top(), 3.0 + 1e-9);
        EXPECT_GE(view->m_ImageRect.bottom(), 403.0 - 1e-9);
    }
    view->SetZoom(1.2f);
    view->m_Center = QPointF(0.3, 0.1);
    view->UpdateImageRect();
    // 720 x 360 in 600 x 400: the short axis stays centred.
    EXPECT_DOUBLE_EQ(view->m_Center.y(), 0.5);
    EXPECT_NEAR(view->m_ImageRect.top(), 3.0 + 20.0, 1e-4);
}

TEST_F(RawImageView, TheWheelZoomsByATenthWithinItsRangeButNotWhilePicking)
{
    CRawModuleImage* view = MakeView(606, 406, 1200, 600);
    SendWheel(view, QPoint(300, 200), 1);
    EXPECT_NEAR(view->m_fZoom, 1.1f, 1e-5);
    SendWheel(view, QPoint(300, 200), -1);
    SendWheel(view, QPoint(300, 200), -1);
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.0f);
    for (int i = 0; i < 60; ++i)
        SendWheel(view, QPoint(300, 200), 1);
    EXPECT_FLOAT_EQ(view->m_fZoom, view->MaxZoom());
    EXPECT_NEAR(view->ZoomFraction(), 1.0f, 1e-5);
    view->SetZoomFraction(0.0f);
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.0f);

    view->m_eMode = CRawModuleImage::eMODE_PICK_COLOR;
    SendWheel(view, QPoint(300, 200), 1);
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.0f);
}

TEST_F(RawImageView, SmallOrMissingPixmapsLimitTheZoom)
{
    CRawModuleImage* view = MakeView(606, 406, 60, 40);
    EXPECT_FLOAT_EQ(view->MaxZoom(), 1.0f);
    EXPECT_FALSE(view->CanZoom());

    view->setPixmap(QPixmap());
    view->m_fZoom = 1.0f;
    view->SetZoom(3.0f);
    view->ZoomBy(2.0f);
    view->ZoomTo(QPointF(0.2, 0.2), 1.0f);
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.0f);
    EXPECT_FLOAT_EQ(view->MaxZoom(), 0.0f);
    view->UpdateImageRect();
    EXPECT_EQ(view->WidgetToImage(QPointF(100, 100)), QPointF(-1, -1));
    EXPECT_FALSE(view->IsInImage(QPointF(100, 100)));
    QColor colour;
    EXPECT_FALSE(view->ColorAt(QPointF(0.5, 0.5), colour));
}

TEST_F(RawImageView, BrightnessMapsToGammaAndTheTableIsBuiltOnlyWhenNeeded)
{
    CRawModuleImage* view = MakeView(606, 406, 120, 80);
    struct Case
    {
        float fraction;
        float gamma;
    };
    for (const Case& c : {Case{0.0f, 0.36f}, Case{0.5f, 1.0f}, Case{1.0f, 3.8416f}, Case{-2.0f, 0.36f}}) {
        view->SetBrightness(c.fraction);
        EXPECT_NEAR(view->m_fGamma, c.gamma, 1e-4) << c.fraction;
    }
    view->SetBrightness(1.0f);
    view->UpdateGammaLut();
    EXPECT_FLOAT_EQ(view->m_fLutGamma, view->m_fGamma);
    EXPECT_EQ(view->m_Lut[0], 0u);
    EXPECT_EQ(view->m_Lut[255], 255u);
    EXPECT_EQ(view->m_Lut[64], unsigned(255.0 * std::pow(64 / 255.0, 1.0 / double(view->m_fGamma))));
    EXPECT_GT(view->m_Lut[64], 64u);
}

TEST_F(RawImageView, ColourAndMappingReadThePixmap)
{
    CRawModuleImage* view = MakeView(606, 406, 300, 200);
    QPixmap pixmap(300, 200);
    pixmap.fill(Qt::black);
    {
        QPainter painter(&pixmap);
        painter.fillRect(150, 100, 150, 100, QColor(200, 100, 50));
    }
    view->setPixmap(pixmap);
    view->UpdateImageRect();
    EXPECT_EQ(view->m_ImageRect, QRectF(3, 3, 600, 400));
    const QPointF relative = view->WidgetToImage(QPointF(453, 303));
    EXPECT_NEAR(relative.x(), 0.75, 1e-9);
    EXPECT_NEAR(relative.y(), 0.75, 1e-9);
    EXPECT_TRUE(view->IsInImage(QPointF(453, 303)));
    EXPECT_FALSE(view->IsInImage(QPointF(0, 0)));
    QColor colour;
    ASSERT_TRUE(view->ColorAt(relative, colour));
    EXPECT_EQ(colour, QColor(200, 100, 50));
    ASSERT_TRUE(view->ColorAt(QPointF(0.1, 0.1), colour));
    EXPECT_EQ(colour, QColor(Qt::black));
}
} // namespace
