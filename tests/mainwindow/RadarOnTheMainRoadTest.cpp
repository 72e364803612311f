// The post-processing dock's radar loupe in the real main window: the
// thumbnail drawn from the series image and the result, the lock shortcut,
// the comparison window and the stored open state of the section.
#include "MainRoadFixture.h"

#include "engine/pixels/MP_SequenceViews.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/_QRadarLabel.h"
#include "toolkit/GUI_CollapsibleStates.h"
#include "toolkit/HDRCollapsible.h"
#include "tools/srcompare/CSRCompareWindow.h"
#include "tools/srcompare/CSuRe_PageControls.h"
#include "views/HDRPreviewLabel.h"

#include <QEnterEvent>
#include <QShortcut>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <vector>

namespace {
class PPRadar : public MainRoadFixture
{
protected:
    HDRPostProcessingDockWidget* Dock() const { return m_window->m_pPostProcessingDockWidget; }
    _QRadarLabel* Thumbnail() const { return Dock()->findChild<_QRadarLabel*>("m_pRadarLabel"); }
    // The mouse enters or leaves the preview.
    static void Hover(bool inside)
    {
        ASSERT_NE(g_pPreviewLabel, nullptr);
        if (inside)
        {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(g_pPreviewLabel, &enter);
        }
        else
        {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(g_pPreviewLabel, &leave);
        }
        ASSERT_EQ(g_pPreviewLabel->cursorInside(), inside);
    }
    // The shortcut's key, as the main window read it, on the active window.
    void LockKey()
    {
        m_window->activateWindow();
        QApplication::setActiveWindow(m_window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        const QKeySequence key = m_window->m_pMagnifierLockShortcut->key();
        ASSERT_FALSE(key.isEmpty());
        QTest::keySequence(m_window.get(), key);
    }
};
} // namespace

// The centre is first set to 0.3/0.3 while unlocked, so the later checks can tell a frozen centre
// from a moved one. The lock is refused once with the mouse outside the preview and once with the
// dock hidden, and is taken only on the third press. After a mode switch the second press releases
// it, and the centre jumps to the last position given.
TEST_F(PPRadar, TheLockKeyFreezesTheCentreOnlyOverThePreview)
{
    Dock()->show();
    // Unlocked, this moves the centre itself, which gives the locked state a known starting value.
    Dock()->updateRadarThumbnail(0.3f, 0.3f);
    Hover(false);
    LockKey();
    EXPECT_FALSE(Dock()->radarLocked()) << "mouse outside the preview";
    Hover(true);
    // The mouse stays inside, so this press fails only because the dock is hidden.
    Dock()->hide();
    LockKey();
    EXPECT_FALSE(Dock()->radarLocked()) << "dock hidden";
    Dock()->show();
    LockKey();
    ASSERT_TRUE(Dock()->radarLocked());
    Dock()->updateRadarThumbnail(0.8f, 0.9f);
    EXPECT_FLOAT_EQ(Dock()->radarCentreX(), 0.3f) << "locked: only the last position moves";
    EXPECT_FLOAT_EQ(Dock()->lastRadarX(), 0.8f);
    // QTest clicks at the widget's centre by default; one click is enough to move the mode to 1.
    QTest::mouseClick(Thumbnail(), Qt::LeftButton);
    EXPECT_EQ(Dock()->radarMode(), 1) << "the view switches also while locked";
    // The last position is given again after the mode switch, so it is 0.8/0.9 when the next press
    // releases the lock.
    Dock()->updateRadarThumbnail(0.8f, 0.9f);
    LockKey();
    EXPECT_FALSE(Dock()->radarLocked());
    EXPECT_FLOAT_EQ(Dock()->radarCentreX(), 0.8f) << "unlocking moves to the last position";
    EXPECT_FLOAT_EQ(Dock()->radarCentreY(), 0.9f);
}

// For both modes, the shown pixmap must match, pixel for pixel, a reference drawn by the same
// engine call with the same centre and images.
TEST_F(PPRadar, TheThumbnailShowsTheSeriesImageBesideTheResult)
{
    Open({Photo("pair.jpg", 600, 400)});
    int sw = 0, sh = 0, rw = 0, rh = 0;
    const uint16_t* source = m_window->getSeriesImage(sw, sh);
    const uint16_t* result = m_window->getResultImage(rw, rh);
    ASSERT_TRUE(source && result) << "an opened photograph has both images";
    // Both images have the same size, so the single pair sw/sh passed to the reference draw
    // describes both of them.
    ASSERT_EQ(QSize(sw, sh), QSize(rw, rh));
    const QSize size = HDRPostProcessingDockWidget::radarThumbnailSize();
    // A click only when the mode differs makes the loop independent of the dock's starting mode.
    for (int mode : {0, 1})
    {
        if (Dock()->radarMode() != mode)
            QTest::mouseClick(Thumbnail(), Qt::LeftButton);
        Dock()->updateRadarThumbnail(0.4f, 0.6f);
        // One ARGB value per pixel; the row stride passed below is the width in pixels.
        std::vector<uint32_t> expected(size_t(size.width() * size.height()));
        MP_DrawRadarThumbnail(expected.data(), size.width(), size.height(), size.width(), 0.4f, 0.6f, sw, sh, source,
                              result, mode, 0);
        // Converting to ARGB32 makes pixel() return the same 32-bit layout that the reference
        // buffer holds.
        const QImage shown = Thumbnail()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(shown.size(), size);
        // Differing pixels are counted rather than stopping at the first, so the failure message
        // reports the mode along with the count.
        int differing = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                differing += shown.pixel(x, y) != expected[size_t(y * size.width() + x)] ? 1 : 0;
        EXPECT_EQ(differing, 0) << "mode " << mode;
    }
}

// With no image opened, an update must leave the pixmap's content unchanged. The comparison is by
// image content.
TEST_F(PPRadar, WithoutAnImageTheThumbnailIsNotRedrawn)
{
    const QImage before = Thumbnail()->pixmap().toImage();
    Dock()->updateRadarThumbnail(0.4f, 0.6f);
    EXPECT_EQ(Thumbnail()->pixmap().toImage(), before);
}

TEST_F(PPRadar, TheCompareButtonOpensTheComparisonWindow)
{
    Open({Photo("pair.jpg", 600, 400)});
    Dock()->show();
    UsageEventRecorder usage;
    auto* button = Dock()->findChild<QPushButton*>("m_pRadarWindowButton");
    ASSERT_NE(button, nullptr);
    CSRCompareWindow* window = m_window->m_pSRCompareWindow;
    // The window runs modally: look at what it shows, then accept it.
    bool seen = false;
    SSRCompareData shown;
    QString title;
    // The timer is queued before the click. The click enters the window's modal loop, which runs
    // the timer; the callback reads what is shown and presses accept, so the click can return.
    // Because the window is the context object, the callback is dropped if the window goes away
    // first.
    QTimer::singleShot(0, window, [&] {
        seen = window->isVisible();
        shown = window->data();
        title = window->windowTitle();
        // findChild without a name takes the first page-controls child the window has.
        QTest::mouseClick(window->findChild<CSuRe_PageControls*>()->acceptButton(), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(usage.events.contains("0210_RadarCompareWindow"));
    ASSERT_TRUE(seen);
    EXPECT_EQ(title, "Vergleichsansicht");
    int sw = 0, sh = 0, rw = 0, rh = 0;
    EXPECT_EQ(shown.original, m_window->getSeriesImage(sw, sh));
    EXPECT_EQ(shown.processed, m_window->getResultImage(rw, rh));
    EXPECT_EQ(QSize(shown.originalWidth, shown.originalHeight), QSize(sw, sh));
    EXPECT_EQ(QSize(shown.processedWidth, shown.processedHeight), QSize(rw, rh));
    // No position was given to the dock in this test, and the window is expected to open centred
    // at 0.5/0.5.
    EXPECT_FLOAT_EQ(shown.centreX, 0.5f);
    EXPECT_FLOAT_EQ(shown.centreY, 0.5f);
    // After accepting, the window is hidden and its data no longer points at the series image.
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->data().original, nullptr);
}

TEST_F(PPRadar, TheOpenStateIsStoredAndRestored)
{
    auto* section = Dock()->findChild<HDRCollapsible*>("m_pRadarCollapsible");
    ASSERT_NE(section, nullptr);
    // The section is collapsed before saving, so the stored value, false, differs from the
    // expanded state set next.
    section->setExpanded(false);
    Dock()->saveRadarState();
    EXPECT_TRUE(GUI::HasCollapsibleState("PostProcessingDock/Radar"));
    EXPECT_FALSE(GUI::LoadCollapsibleState("PostProcessingDock/Radar"));
    // Expanding after the save shows that restoring reads the stored value rather than keeping the
    // current one.
    section->setExpanded(true);
    Dock()->restoreRadarState();
    EXPECT_FALSE(section->IsOpened());
}

TEST_F(PPRadar, ClosingTheWindowStoresTheOpenState)
{
    auto* section = Dock()->findChild<HDRCollapsible*>("m_pRadarCollapsible");
    ASSERT_NE(section, nullptr);
    section->setExpanded(false);
    {
        // CoutCapture keeps what the window prints while closing out of the test output.
        CoutCapture quiet;
        m_window->close();
    }
    EXPECT_TRUE(GUI::HasCollapsibleState("PostProcessingDock/Radar"));
    EXPECT_FALSE(GUI::LoadCollapsibleState("PostProcessingDock/Radar"));
}
