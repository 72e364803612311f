// The comparison dock in the main window with a photograph opened: which
// images it compares, which side takes the view gamma, the split line under
// the mouse, and the picture kept while the two sides do not match.
#include "MainRoadFixture.h"

#include "engine/pixels/MP_CompareView.h"
#include "model/ModelState.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "views/CCompareDockWidget.h"
#include "views/CCompareLabel.h"
#include "views/CLuminanceLabel.h"
#include "views/HDRExposureDockWidget.h"

#include <QMouseEvent>
#include <QTest>

#include <vector>

namespace {
// The view gamma is set through a static call, so TearDown turns it off again before the base
// TearDown runs. Otherwise it would carry into later tests.
class CompareDockInWindow : public MainRoadFixture
{
protected:
    void TearDown() override
    {
        ModelState::SetViewGamma(false);
        MainRoadFixture::TearDown();
    }
    // Floats the dock, shows it at 400x400 and waits until it is on screen. Then it expects
    // Refresh to succeed before returning the dock.
    CCompareDockWidget* ShownDock()
    {
        CCompareDockWidget* dock = m_window->m_pCompareDock;
        CoutCapture quiet;
        dock->setFloating(true);
        dock->show();
        dock->resize(400, 400);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dock));
        EXPECT_TRUE(dock->Refresh());
        return dock;
    }
    // Post-processing mode with a result, as a chosen preset makes it.
    void EnterPostProcessing()
    {
        // Uses the dock's selected preset; the ASSERT ends the helper when there is none.
        HDRPresetGroupBox* box = m_window->m_pPresetsDockWidget->selectedPresetGroupBox();
        ASSERT_NE(box, nullptr);
        CoutCapture quiet;
        CProgramState::Instance()->m_bRealTimeMode = false;
        m_window->updatePostProcessing(box->m_pPostProcessing, box);
        ASSERT_TRUE(m_window->postProcessingAct->isChecked());
    }
    // What the label must show for the given sides and gamma flags.
    static QImage Expected(const CCompareLabel* label, const uint16_t* before, const uint16_t* after, int w, int h,
                           int gammaBefore, int gammaAfter)
    {
        // Renders the expected picture into a buffer the size of the label's contents. It uses the
        // label's own split line, so only the sides and gamma flags differ between calls.
        const QSize size = label->contentsRect().size();
        std::vector<uint32_t> pixels(size_t(size.width()) * size_t(size.height()));
        const auto [p1, p2] = label->Split().LineFractions();
        MP_RenderCompareView(size.width(), size.height(), pixels.data(), w, h, before, after, gammaBefore,
                             gammaAfter, p1.x, p1.y, p2.x, p2.y, 0, 1.0f / 22.0f, 21.0f / 22.0f, 0, 1);
        // A QImage built over the vector does not own the pixels. convertToFormat returns a new
        // image with its own data, which stays valid after the vector is freed.
        return QImage(reinterpret_cast<const uchar*>(pixels.data()), size.width(), size.height(),
                      size.width() * 4, QImage::Format_ARGB32)
            .convertToFormat(QImage::Format_RGB32);
    }
    static void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        // Builds the event with the widget position and the matching global position, then
        // delivers it directly to the widget.
        QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }
    static QImage Shown(const CCompareLabel* label) { return PixmapImage(label->pixmap()); }
};
} // namespace

TEST_F(CompareDockInWindow, TheViewGammaReachesOnlyTheBeforeSideInPostProcessing)
{
    Open({Photo("vergleich.png", 320, 240)});
    // A gamma of 0.5 with view gamma on, so a side that takes the gamma looks different from one
    // that does not.
    MP_UI_SetGamma(0.5f);
    ModelState::SetViewGamma(true);
    {
        CoutCapture quiet;
        m_window->updateDockWidgets(HDRMainWindow::eEXPOSURESERIES);
    }
    ASSERT_FALSE(m_window->postProcessingAct->isChecked());
    CCompareDockWidget* dock = ShownDock();
    const CCompareLabel* label = dock->compareLabel();
    ASSERT_TRUE(label->Split().Usable());
    EXPECT_TRUE(dock->flipButton()->isEnabled());

    int w = 0, h = 0, sw = 0, sh = 0;
    const uint16_t* master = m_window->getMasterImage(w, h);
    const uint16_t* series = m_window->getSeriesImage(sw, sh);
    ASSERT_NE(master, nullptr);
    ASSERT_EQ(QSize(w, h), QSize(sw, sh));
    // Outside post-processing the master image and the series image are compared, and both take
    // the gamma.
    EXPECT_EQ(Shown(label), Expected(label, master, series, w, h, 1, 1)) << "outside post-processing both sides";

    EnterPostProcessing();
    m_window->m_pExposureSeriesDock->hide();
    ASSERT_TRUE(dock->Refresh());
    int rw = 0, rh = 0;
    series = m_window->getSeriesImage(sw, sh);
    const uint16_t* result = m_window->getResultImage(rw, rh);
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(QSize(rw, rh), QSize(sw, sh));
    const QImage shown = Shown(label);
    // In post-processing the sides are the series and the result, and only the before side takes
    // the gamma. The inequality shows the two flag pairs give different pictures.
    EXPECT_EQ(shown, Expected(label, series, result, sw, sh, 1, 0));
    EXPECT_NE(shown, Expected(label, series, result, sw, sh, 1, 1));

    // Sides of different sizes keep the last picture.
    const int savedWidth = m_window->m_pExposureSeries->m_iPreviewWidth;
    const int savedFullWidth = m_window->m_pExposureSeries->m_iWidth;
    m_window->m_pExposureSeries->m_iPreviewWidth = savedWidth - 10;
    m_window->m_pExposureSeries->m_iWidth = savedFullWidth - 10;
    // Calls the slot by name through Qt's meta-object system with orientation 1.
    QMetaObject::invokeMethod(dock, "OnOrientationChanged", Q_ARG(int, 1));
    m_window->m_pExposureSeries->m_iPreviewWidth = savedWidth;
    m_window->m_pExposureSeries->m_iWidth = savedFullWidth;
    EXPECT_EQ(Shown(label), shown);
}

TEST_F(CompareDockInWindow, DraggingTheLineMovesTheBoundaryBetweenTheSides)
{
    Open({Photo("ziehen.png", 320, 240)});
    CCompareDockWidget* dock = ShownDock();
    CCompareLabel* label = dock->compareLabel();
    const SCompareSplit& split = label->Split();
    ASSERT_TRUE(split.Usable());
    const auto [top, bottom] = split.Line();
    // Aims at the middle of the split line. The drag target is 40 pixels right of the image's left
    // edge.
    const int y = (top.y() + bottom.y()) / 2;
    const int target = split.imageRect.left + 40;
    {
        CoutCapture quiet;
        // A move 3 pixels beside the line sets hover, and the press there starts dragging.
        Send(label, QEvent::MouseMove, QPoint(top.x() + 3, y), Qt::NoButton, Qt::NoButton);
        EXPECT_TRUE(split.hover);
        Send(label, QEvent::MouseButtonPress, QPoint(top.x() + 3, y), Qt::LeftButton, Qt::LeftButton);
        EXPECT_TRUE(split.dragging);
        Send(label, QEvent::MouseMove, QPoint(target + 3, y), Qt::NoButton, Qt::LeftButton);
        Send(label, QEvent::MouseButtonRelease, QPoint(target + 3, y), Qt::LeftButton, Qt::NoButton);
    }
    EXPECT_FALSE(split.dragging);
    const int placed = split.Line().first.x();
    EXPECT_NEAR(placed, target, 1);
    // The picture follows: the renderer gets the line at its new place.
    const auto [f1, f2] = split.LineFractions();
    // The renderer's fraction is the line's offset over the image width. For example, 40 pixels
    // into an image 320 wide gives 0.125. With a vertical line both ends share the same x
    // fraction.
    EXPECT_FLOAT_EQ(float(f1.x), float(placed - split.imageRect.left) / float(split.imageRect.Width()));
    EXPECT_FLOAT_EQ(float(f2.x), float(f1.x));

    // A right click elsewhere leaves the line.
    Send(label, QEvent::MouseButtonPress, QPoint(target + 100, y), Qt::RightButton, Qt::RightButton);
    Send(label, QEvent::MouseButtonRelease, QPoint(target + 100, y), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(split.Line().first.x(), placed);
}
