// The colour module's image view over the main window's result: zoom,
// picking, the destination wheel, the overlays, the radar and the histogram.
#include "colormodule/CColorControls.h"
#include "colormodule/CColorLayer.h"
#include "colormodule/CColorModule.h"
#include "colormodule/CDisplayControls.h"
#include "colormodule/CHistogrammControls.h"
#include "colormodule/CImage.h"
#include "colormodule/CMagnifier.h"
#include "colormodule/CRadarControls.h"

#include "engine/core/MP_Maths.h"
#include "toolkit/GUI_CSlider.h"
#include "toolkit/GUI_PushButton.h"
#include "toolkit/GUI_ColorElement.h"

#include "tests/common/WidgetInput.h"
#include "tests/mainwindow/MainRoadFixture.h"

#include <QPushButton>
#include <QSignalSpy>

using ColorModule::CImage;

// Opens a 1200×900 photo in the main window and reads its result buffer and size. It then builds
// the colour module on that window, shows it at 1000×800, and sends an update with all eight bits
// set. This way every test starts with a displayed image.
class ColorImageView : public MainRoadFixture
{
protected:
    void SetUp() override
    {
        MainRoadFixture::SetUp();
        Open({Photo("Ansicht.png", 1200, 900)});
        // Fills m_w and m_h with the result image's width and height.
        m_source = m_window->getResultImage(m_w, m_h);
        ASSERT_NE(m_source, nullptr);
        m_dialog = std::make_unique<CColorModule>(m_window.get());
        m_dialog->resize(1000, 800);
        {
            CoutCapture quiet;
            m_dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
            m_dialog->OnUpdate(0xFF);
        }
        view = m_dialog->ImageView();
        ASSERT_FALSE(view->DisplayedImage().isNull());
    }
    void TearDown() override
    {
        // QApplication keeps a stack of override cursors. A test that ends mid-pick would leave
        // one for the next test, so every level is popped.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        // The dialog is built on the fixture's main window, so it is destroyed before the base
        // TearDown.
        m_dialog.reset();
        MainRoadFixture::TearDown();
    }
    // The view point over a relative image position.
    QPoint ViewPoint(const QPointF& relative) const
    {
        // Maps a relative image position into widget coordinates inside the displayed rectangle.
        // For example, a rectangle with left 100 and width 800 turns x = 0.3 into 100 + 240 = 340.
        const QRectF r = view->DisplayedRect();
        return QPointF(r.left() + relative.x() * r.width(), r.top() + relative.y() * r.height()).toPoint();
    }
    // A result pixel whose saturation and value are (or are not) both at least 0.1.
    QPointF FindPixel(bool pickable)
    {
        // The buffer holds three 16-bit channels per pixel, interleaved, as the indexing by 3
        // shows. The scan starts a twentieth in from the top-left and steps 7 pixels each way.
        const uint16_t* r = m_dialog->ResultBuffer().HandleClearPolicy();
        for (int y = m_h / 20; y < m_h; y += 7)
            for (int x = m_w / 20; x < m_w; x += 7) {
                const uint16_t* p = r + (size_t(y) * m_w + x) * 3;
                const float v = std::max({p[0], p[1], p[2]}) / 65535.0f;
                const float mn = std::min({p[0], p[1], p[2]}) / 65535.0f;
                // v is the largest channel and s is (v − min) / v, with the difference kept at
                // least 0.001. For example, (65535, 32768, 0) gives v = 1 and s = 1. Grey (30000,
                // 30000, 30000) gives v ≈ 0.458 and s ≈ 0.0022.
                const float s = v > 0 ? std::max(v - mn, 0.001f) / v : 0.0f;
                // A pickable pixel needs both s and v at 0.15 or more. A non-pickable one needs s
                // or v below 0.05. Pixels between the two bounds are passed over either way, so no
                // borderline pixel is chosen.
                if ((s >= 0.15f && v >= 0.15f) == pickable && (pickable || s < 0.05f || v < 0.05f))
                    return QPointF((x + 0.5) / m_w, (y + 0.5) / m_h);
            }
        // A non-fatal failure; the image centre is returned so the calling test can still run.
        ADD_FAILURE() << "no such pixel";
        return QPointF(0.5, 0.5);
    }
    // Adds a layer through the list and takes the last one. It is switched active directly in its
    // settings, without any update being sent.
    ColorModule::CColorLayer* AddOpenLayer()
    {
        m_dialog->LayerList()->OnAddLayer();
        ColorModule::CColorLayer* layer = m_dialog->LayerList()->Layers().last();
        layer->Settings().m_bActive = true;
        return layer;
    }

    DialogRecorder m_dialogs;
    std::unique_ptr<CColorModule> m_dialog;
    CImage* view = nullptr;
    uint16_t* m_source = nullptr;
    int m_w = 0, m_h = 0;
};

TEST_F(ColorImageView, ZoomClampsAndFitsAtOne)
{
    // At zoom 1 the zoom area is the whole unit square.
    EXPECT_EQ(view->Zoom(), 1.0f);
    EXPECT_EQ(view->ZoomArea(), QRectF(0, 0, 1, 1));
    const QRectF r = view->ImageRect(), d = view->DisplayedRect();
    // The fitted image fills the view along one axis and is centred along the other. Half a pixel
    // of tolerance allows for rounding.
    const bool fillsWidth = std::abs(d.width() - r.width()) < 0.5;
    const bool fillsHeight = std::abs(d.height() - r.height()) < 0.5;
    EXPECT_TRUE(fillsWidth || fillsHeight);
    if (fillsWidth)
        EXPECT_NEAR(d.center().y(), r.center().y(), 0.5);
    else
        EXPECT_NEAR(d.center().x(), r.center().x(), 0.5);

    // Zoom is clamped at 1 from below, both for a wheel step outward and for a direct
    // SetZoom(0.25).
    SendWheel(view, ViewPoint(QPointF(0.5, 0.5)), -1);
    EXPECT_EQ(view->Zoom(), 1.0f);
    view->SetZoom(view->ZoomCenter(), 0.25f);
    EXPECT_EQ(view->Zoom(), 1.0f);
    // A very large zoom is clamped to MaxZoom, which must exceed 10.
    view->SetZoom(view->ZoomCenter(), 1e6f);
    EXPECT_EQ(view->Zoom(), view->MaxZoom());
    EXPECT_GT(view->MaxZoom(), 10.0f);
    SendWheel(view, ViewPoint(QPointF(0.5, 0.5)), -1);
    // One wheel step out from the maximum divides the zoom by 1.1. A MaxZoom of 20, for example,
    // becomes about 18.18.
    EXPECT_NEAR(view->Zoom(), view->MaxZoom() * 0.9090909f, 1e-3f);
}

TEST_F(ColorImageView, DoubleClickGoesToOneToOneAndBack)
{
    // The 1200×900 photo is shown smaller than its size here, so the 1:1 zoom lies above 1.
    ASSERT_GT(view->OneToOneZoom(), 1.0f);
    const QPoint click = ViewPoint(QPointF(0.3, 0.4));
    QTest::mouseDClick(view, Qt::LeftButton, {}, click);
    EXPECT_NEAR(view->Zoom(), view->OneToOneZoom(), 1e-5f);
    // The clicked pixel comes to the middle, as far as the image edges allow.
    EXPECT_NEAR(view->ZoomCenter().x(), 0.3, 0.02);
    // Only x is compared to the clicked point. Vertically the edge may stop the centring, so y is
    // only checked to lie inside the zoom area.
    EXPECT_TRUE(view->ZoomArea().contains(QPointF(0.3, 0.4)));
    // The radar: the 1:1 button is disabled at 1:1, the slider follows the zoom.
    m_dialog->OnUpdate(0);
    ColorModule::CRadarControls* radar = m_dialog->RadarControls();
    EXPECT_FALSE(radar->OneToOneButton()->isEnabled());
    EXPECT_NEAR(radar->ZoomSlider()->ValueFraction(), view->GetZoomFraction(), 0.01f);
    EXPECT_FALSE(radar->Radar()->ZoomArea().contains(QRectF(0, 0, 1, 1)));

    // A second double-click, anywhere, returns to zoom 1. The radar's 1:1 button is enabled again
    // and its slider goes back to 0.
    QTest::mouseDClick(view, Qt::LeftButton, {}, ViewPoint(QPointF(0.5, 0.5)));
    EXPECT_EQ(view->Zoom(), 1.0f);
    m_dialog->OnUpdate(0);
    EXPECT_TRUE(radar->OneToOneButton()->isEnabled());
    EXPECT_EQ(radar->ZoomSlider()->ValueFraction(), 0.0f);
}

TEST_F(ColorImageView, SourcePickingMarksGreyAndDarkPixelsAsForbidden)
{
    ColorModule::CColorLayer* layer = AddOpenLayer();
    m_dialog->OnUpdate(0x7F);
    QTest::mouseClick(layer->PickSrcButton(), Qt::LeftButton);
    ASSERT_TRUE(layer->IsPickingSrc());
    // Both positions are pixel centres, in relative coordinates of the result image.
    const QPointF dark = FindPixel(false), coloured = FindPixel(true);
    EXPECT_FALSE(view->IsPickable(dark));
    EXPECT_TRUE(view->IsPickable(coloured));

    // Over a pixel that cannot be picked, the view sets a forbidden override cursor. Over a
    // coloured one it changes the shape.
    SendMouseMove(view, ViewPoint(dark));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    SendMouseMove(view, ViewPoint(coloured));
    EXPECT_NE(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    // The magnifier shows the pixel under the pointer in its middle cell.
    ColorModule::CMagnifier* magnifier = view->Magnifier();
    ASSERT_TRUE(magnifier->isVisible());
    QRgb under = 0;
    {
        const QImage& shown = view->DisplayedImage();
        const QPointF rel = view->MapToImage(QPointF(ViewPoint(coloured)));
        // Clamping keeps a relative position of exactly 1.0 on the last pixel instead of one past
        // the edge.
        under = shown.pixel(std::clamp(int(rel.x() * shown.width()), 0, shown.width() - 1),
                            std::clamp(int(rel.y() * shown.height()), 0, shown.height() - 1));
    }
    // Only RGB is compared; the alpha byte is masked off.
    EXPECT_EQ(magnifier->Picture().pixel(3, 3) & 0xFFFFFFu, under & 0xFFFFFFu);
    m_dialog->DisplayControls()->OnPMColorChanged(true); // white marks what cannot be picked
    SendMouseMove(view, ViewPoint(dark));
    EXPECT_EQ(magnifier->Picture().pixelColor(3, 3), QColor(255, 255, 255));

    // A click on the coloured pixel hands its colour to the layer.
    QTest::mouseClick(view, Qt::LeftButton, {}, ViewPoint(coloured));
    EXPECT_FALSE(layer->IsPickingSrc());
    EXPECT_FALSE(layer->Settings().m_bSrcFirstSet);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(magnifier->isVisible());
}

TEST_F(ColorImageView, DestinationPickShowsTheWheelAtZoomOne)
{
    ColorModule::CColorLayer* layer = AddOpenLayer();
    // Zoom 3 is set first, so the test can check that the destination pick leaves it and then
    // returns to it.
    view->SetZoom(QPointF(0.5, 0.5), 3.0f);
    m_dialog->OnUpdate(0);
    QTest::mouseClick(layer->PickDstButton(), Qt::LeftButton);
    ASSERT_TRUE(view->IsWheelShown());
    // The wheel is shown at zoom 1 with a square image. A near-corner point falls outside the
    // wheel and cannot be picked, while (0.5, 0.2) can.
    EXPECT_EQ(view->Zoom(), 1.0f);
    EXPECT_EQ(view->DisplayedImage().width(), view->DisplayedImage().height());
    EXPECT_FALSE(view->IsPickable(QPointF(0.01, 0.01)));
    EXPECT_TRUE(view->IsPickable(QPointF(0.5, 0.2)));
    QTest::mouseClick(view, Qt::LeftButton, {}, ViewPoint(QPointF(0.5, 0.2)));
    EXPECT_FALSE(view->IsWheelShown());
    EXPECT_FALSE(layer->IsPickingDst());
    EXPECT_FALSE(layer->Settings().m_bDstFirstSet);
    // After the pick the earlier zoom of 3 comes back, and so does the photo-sized image.
    EXPECT_NEAR(view->Zoom(), 3.0f, 1e-5f);
    EXPECT_EQ(view->DisplayedImage().size(), QSize(m_w, m_h));
}

TEST_F(ColorImageView, MouseColourOutsideTheViewIsBlackAndHidden)
{
    ColorModule::CHistogrammControls* histogram = m_dialog->HistogrammControls();
    // The colour field is enabled first, so the later disabled state must come from the update.
    histogram->OnSetMouseColor(true, QColor(10, 20, 30));
    EXPECT_TRUE(histogram->ColorField(0)->isEnabled());
    QSignalSpy spy(view, &CImage::SigMouseColor);
    // Puts the pointer 50 pixels above and left of the dialog, outside the view.
    QCursor::setPos(m_dialog->mapToGlobal(QPoint(-50, -50)));
    m_dialog->OnUpdate(0);
    ASSERT_GE(spy.count(), 1);
    EXPECT_FALSE(spy.last().at(0).toBool());
    // The last SigMouseColor says "not inside" and carries black. All three histogram colour
    // fields follow: disabled and black.
    EXPECT_EQ(spy.last().at(1).value<QColor>(), QColor(0, 0, 0));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(histogram->ColorField(i)->isEnabled());
        EXPECT_EQ(histogram->ColorField(i)->Color(), QColor(0, 0, 0));
    }
}

TEST_F(ColorImageView, ModifiedMaskOverlayAndSave)
{
    ColorModule::CColorLayer* layer = AddOpenLayer();
    layer->Settings().SetSrcSelection(0.6f, 0.5f, 0.5f, -0.2f, 0.2f, -0.4f, 0.4f);
    // Selects modified-mask colour 1, which the check below expects as red with green near 32.
    m_dialog->DisplayControls()->OnMMColorChanged(1);
    QTest::mouseClick(layer->ShowMaskButton(), Qt::LeftButton);
    ASSERT_TRUE(layer->Settings().m_bShowModifiedMask);
    const QImage overlay = view->OverlayImage();
    ASSERT_EQ(overlay.size(), QSize(m_w, m_h));
    ASSERT_EQ(view->MaskSize(), QSize(m_w, m_h));
    // The mask has one 16-bit value per pixel, at the result image's size.
    const uint16_t* mask = view->MaskData();
    int checked = 0;
    for (int y = 0; y < m_h; y += 37)
        for (int x = 0; x < m_w; x += 41) {
            const QColor o = overlay.pixelColor(x, y);
            const int m = mask[size_t(y) * m_w + x];
            // Overlay alpha follows the mask's high byte. For example, a mask value of 40000 >> 8
            // gives alpha 156, within 1.
            EXPECT_NEAR(o.alpha(), m >> 8, 1) << x << "," << y;
            if (o.alpha() > 128) { // the modified-mask colour 1, red
                EXPECT_NEAR(o.red(), 255, 3);
                EXPECT_NEAR(o.green(), 32, 3);
                ++checked;
            }
        }
    // At least one sampled pixel must be clearly covered, otherwise the colour checks above tested
    // nothing.
    EXPECT_GT(checked, 0);

    // The recorder answers the save dialog with this path. Clearing its log first makes
    // requests[0] the save dialog.
    m_dialogs.QueuePath(m_work + "/maske.tiff");
    m_dialogs.requests.clear();
    {
        CoutCapture quiet;
        QTest::mouseClick(layer->SaveMaskButton(), Qt::LeftButton);
    }
    ASSERT_FALSE(m_dialogs.requests.empty());
    EXPECT_EQ(m_dialogs.requests[0].title, "Maske speichern");
    // The mask file must exist at the queued path after the save click.
    EXPECT_TRUE(QFile::exists(m_work + "/maske.tiff"));
}

TEST_F(ColorImageView, HistogramIsRebuiltOnlyOnItsBit)
{
    ColorModule::CHistogrammControls* histogram = m_dialog->HistogrammControls();
    const int before = histogram->Rebuilds();
    // Each single bit of 0xFF except 0x20 is sent alone, and none may rebuild the histogram.
    for (uint flags : {0x01u, 0x02u, 0x04u, 0x08u, 0x10u, 0x40u, 0x80u})
        m_dialog->OnUpdate(flags);
    EXPECT_EQ(histogram->Rebuilds(), before);
    m_dialog->OnUpdate(0x20);
    // The 0x20 bit rebuilds it exactly once.
    EXPECT_EQ(histogram->Rebuilds(), before + 1);
    EXPECT_FALSE(histogram->Image()->Histogram().isNull());
}

TEST_F(ColorImageView, WidgetsWithoutAreaKeepTheirPictures)
{
    ColorModule::CRadarImage* radar = m_dialog->RadarControls()->Radar();
    ColorModule::CHistogrammImage* histogram = m_dialog->HistogrammControls()->Image();
    // QImage shares its data. copy() makes deep snapshots that later changes in the widgets cannot
    // alter.
    const QImage thumbnail = radar->Thumbnail().copy();
    const QImage curves = histogram->Histogram().copy();
    ASSERT_FALSE(thumbnail.isNull());
    const QImage shown = view->DisplayedImage().copy();
    // An empty size and a one-pixel-wide strip are both tried. Updates and repaints at these sizes
    // must not lose the pictures or change the view's image.
    for (const QSize size : {QSize(0, 0), QSize(1, 10000)}) {
        view->setFixedSize(size);
        radar->setFixedSize(size);
        histogram->setFixedSize(size);
        CoutCapture quiet;
        m_dialog->OnUpdate(0xFF);
        view->repaint();
        radar->repaint();
        histogram->repaint();
        // Without area every picture stays; a one-pixel-wide strip may get a one-pixel thumbnail.
        if (size.isEmpty()) {
            EXPECT_EQ(radar->Thumbnail().copy(), thumbnail);
            EXPECT_EQ(histogram->Histogram().copy(), curves);
        }
        EXPECT_FALSE(radar->Thumbnail().isNull());
        EXPECT_FALSE(histogram->Histogram().isNull());
        EXPECT_EQ(view->DisplayedImage().copy(), shown);
    }
    // The degenerate sizes must not close the dialog.
    EXPECT_TRUE(m_dialog->isVisible());
}

TEST_F(ColorImageView, ResizedViewAndRadarAskForTheirPicturesAnew)
{
    const QSize wheelBefore = view->WheelImage().size();
    ASSERT_FALSE(wheelBefore.isEmpty());
    view->setFixedSize(320, 260);
    ColorModule::CRadarImage* radar = m_dialog->RadarControls()->Radar();
    radar->setFixedSize(160, 90);
    {
        CoutCapture quiet;
        // Lets the resize events and any queued repaints run before the pictures are read.
        QTest::qWait(50);
    }
    const QRectF r = view->ImageRect();
    // The wheel is as wide as the image rectangle's shorter side. For example, a 300×240 rectangle
    // gives a 240-pixel wheel.
    EXPECT_EQ(view->WheelImage().width(), int(std::min(r.width(), r.height())));
    EXPECT_NE(view->WheelImage().size(), wheelBefore);
    // The radar's thumbnail must fit inside its new 160×90 area.
    EXPECT_LE(radar->Thumbnail().width(), 160);
    EXPECT_LE(radar->Thumbnail().height(), 90);
}
