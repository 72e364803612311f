/*
 * Tests the image preview through the PreviewTest fixture, which gives a preview alone (Bare, with
 * a scroll area of the given size and a screen width) or inside the main window m_window
 * (InWindow), plus helpers that type a zoom, press keys, send wheel steps and reach the scroll
 * bars. The tests cover zoom steps by key and wheel, fitting to the area, drag scrolling, saving
 * and restoring the view, the show-limits, fit, 1:1 and preview-mode buttons, the marking of
 * project changes, the right-button swap of source and result, and the cursor position passed to
 * the post-processing dock's radar. FillFlat and CentreColour build flat pictures for a series and
 * read a shown colour back.
 */
#include "PreviewFixture.h"

#include "app/HDRStatistic.h"
#include "engine/core/MP_State.h"
#include "mainwindow/HDRTimelineDockWidget.h"
#include "views/HDRExposureLabel.h"
#include "model/exposure/CExposure.h"
#include "model/series/CExposureSeries.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "toolkit/CProgramState.h"

#include "tests/common/UsageEventRecorder.h"

#include <QAction>
#include <QIcon>
#include <QSignalSpy>

#include <cmath>

TEST_F(PreviewTest, ZoomKeysStepByQuartersAndUncheckFit)
{
    // Each row gives a screen width, the zoom typed first, the key and the zoom expected after it.
    // F5 goes up and F6 down to the next multiple of 25, so 110 gives 125 or 100; steps stop at 5
    // at the bottom and at the slider maximum at the top, which is 1000 at 1920, while at 3840 F5
    // takes 1000 on to 1025.
    const struct
    {
        int screen;
        int from;
        Qt::Key key;
        int expected;
    } cases[] = {
        {1920, 100, Qt::Key_F5, 125}, {1920, 100, Qt::Key_F6, 75},   {1920, 110, Qt::Key_F5, 125},
        {1920, 110, Qt::Key_F6, 100}, {1920, 25, Qt::Key_F6, 5},     {1920, 5, Qt::Key_F6, 5},
        {1920, 1000, Qt::Key_F5, 1000}, {3840, 1000, Qt::Key_F5, 1025},
    };
    for (const auto& c : cases)
    {
        HDRImagePreview* preview = InWindow(c.screen);
        preview->showPixmap(PreviewTestFlat(300, 200, Qt::darkCyan));
        TypeZoom(preview, c.from);
        ASSERT_EQ(preview->zoom(), c.from);
        // Fit is switched on and the zoom typed again, so each key press follows a fit, and fit
        // must be unchecked once the key has acted.
        QTest::mouseClick(preview->fitButton(), Qt::LeftButton);
        ASSERT_TRUE(preview->fitButton()->isChecked());
        TypeZoom(preview, c.from);
        Key(c.key);
        EXPECT_EQ(preview->zoom(), c.expected) << c.screen << " " << c.from << " " << c.key;
        EXPECT_FALSE(preview->fitButton()->isChecked());
        // The label is the 300 pixel wide picture scaled in float: 125 percent gives 375 and 75
        // percent gives 225.
        EXPECT_EQ(preview->label()->width(), int(300.0f * (float(c.expected) / 100.0f)));
    }
}

TEST_F(PreviewTest, ToolBarControlsFollowTheScreenClass)
{
    for (const int screen : {1920, 3840})
    {
        HDRImagePreview* preview = Bare(400, 300, screen);
        // Buttons are 48 pixels square on screens 3840 wide or more and 40 otherwise; on the wider
        // class the slider also grows from 220 to 300 pixels and its maximum from 1000 to 2000.
        const int side = screen >= 3840 ? 48 : 40;
        for (QPushButton* button : {preview->previewModeButton(), preview->showLimitsButton(),
                                    preview->actualSizeButton(), preview->fitButton()})
        {
            EXPECT_EQ(button->size(), QSize(side, side));
            EXPECT_FALSE(button->icon().isNull());
            // Only the HTML frame of each tooltip is fixed here, not the text inside it.
            EXPECT_TRUE(button->toolTip().startsWith("<H4><p>"));
            EXPECT_TRUE(button->toolTip().endsWith("</p></H4><p></p>"));
        }
        EXPECT_EQ(preview->zoomSlider()->width(), screen >= 3840 ? 300 : 220);
        EXPECT_EQ(preview->zoomSlider()->maximum(), screen >= 3840 ? 2000 : 1000);
        EXPECT_EQ(preview->zoomSlider()->minimum(), 5);
        EXPECT_EQ(preview->zoom(), 100);
        // Start: show limits hidden, fit unchecked, preview mode as the program state says.
        EXPECT_FALSE(preview->showLimitsButton()->isVisible());
        EXPECT_TRUE(preview->previewModeButton()->isVisible());
        EXPECT_FALSE(preview->fitButton()->isChecked());
        EXPECT_EQ(preview->previewModeButton()->isChecked(), CProgramState::Instance()->m_bPreviewMode);
        // The tool bar holds the controls in their order between two spacers.
        const QList<QAction*> actions = m_toolBar->actions();
        // Of the nine actions, 1 to 7 hold the preview mode button, a separator, the show-limits
        // button, a separator, the 1:1 button, the slider and the fit button, in that order.
        ASSERT_EQ(actions.size(), 9);
        EXPECT_TRUE(actions[2]->isSeparator());
        EXPECT_TRUE(actions[4]->isSeparator());
        EXPECT_EQ(m_toolBar->widgetForAction(actions[1]), preview->previewModeButton());
        EXPECT_EQ(m_toolBar->widgetForAction(actions[3]), preview->showLimitsButton());
        EXPECT_EQ(m_toolBar->widgetForAction(actions[5]), preview->actualSizeButton());
        EXPECT_EQ(m_toolBar->widgetForAction(actions[6]), preview->zoomSlider());
        EXPECT_EQ(m_toolBar->widgetForAction(actions[7]), preview->fitButton());
    }
}

TEST_F(PreviewTest, WheelStepsInSinglePrecisionAndDoesNotScroll)
{
    // Each row gives the zoom typed, the notches in one wheel event and the zoom expected. One
    // notch scales by a tenth, so 100 gives 110 up and 90 down, and 110 gives 100 down; from 5 one
    // notch up gives 6 and one down stays at the minimum 5. Three notches in one event still give
    // 110, so an event makes one step whatever its size.
    const struct
    {
        int from;
        int notches;
        int expected;
    } cases[] = {{100, 1, 110}, {110, -1, 100}, {100, -1, 90}, {5, 1, 6}, {5, -1, 5}, {100, 3, 110}};
    HDRImagePreview* preview = Bare(400, 300);
    preview->showPixmap(PreviewTestFlat(1000, 1000, Qt::darkGreen));
    for (const auto& c : cases)
    {
        TypeZoom(preview, c.from);
        // Fit is clicked between the two typed zooms so that each wheel step follows a fit and
        // must leave it unchecked.
        QTest::mouseClick(preview->fitButton(), Qt::LeftButton);
        TypeZoom(preview, c.from);
        EXPECT_TRUE(SendWheel(preview->label(), QPoint(1, 1), c.notches));
        EXPECT_EQ(preview->zoom(), c.expected) << c.from << " " << c.notches;
        EXPECT_FALSE(preview->fitButton()->isChecked());
    }

    // Three notches, three events: 110, 121, 133.
    TypeZoom(preview, 100);
    // Each step scales the current zoom: 110 x 1.1 is 121, and 121 x 1.1 is 133.1, kept as 133.
    for (const int expected : {110, 121, 133})
    {
        SendWheel(preview->label(), QPoint(2, 2), 1);
        EXPECT_EQ(preview->zoom(), expected);
    }

    // The scroll position keeps its fraction; the area itself never scrolls.
    TypeZoom(preview, 100);
    QScrollBar* bar = VBar(preview);
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(200);
    // The vertical position as a fraction of its range before the step; after the step the value
    // must be the new maximum times that fraction, truncated.
    const float fraction = float(bar->value()) / float(bar->maximum());
    SendWheel(preview->label(), QPoint(5, 5), 1);
    EXPECT_EQ(bar->value(), int(float(bar->maximum()) * fraction));
}

TEST_F(PreviewTest, FitUsesNinetyNinePercentOfTheLimitingSide)
{
    // Each row gives a picture size and the zoom fit yields in the 800 x 600 area: the smaller of
    // the two area-to-picture ratios times 99, truncated. 4000 x 2000 gives 0.2 against 0.3, so
    // 19.8 becomes 19; 1000 x 1000 gives 0.6 and 59; 400 x 300 gives 2.0 both ways and 198.
    const struct
    {
        int w;
        int h;
        int expected;
    } cases[] = {{4000, 2000, 19}, {1000, 1000, 59}, {400, 300, 198}};
    HDRImagePreview* preview = Bare(800, 600);
    ASSERT_EQ(preview->scrollArea()->size(), QSize(800, 600));
    for (const auto& c : cases)
    {
        preview->showPixmap(PreviewTestFlat(c.w, c.h, Qt::gray));
        // Clicking fit toggles it, so a fit that is still checked is first cleared with 1:1,
        // making the next click switch it on.
        if (preview->fitButton()->isChecked())
            QTest::mouseClick(preview->actualSizeButton(), Qt::LeftButton);
        QTest::mouseClick(preview->fitButton(), Qt::LeftButton);
        EXPECT_TRUE(preview->fitButton()->isChecked());
        EXPECT_EQ(preview->zoom(), c.expected) << c.w << " x " << c.h;
    }

    // While fit is checked a resize fits again; after 1:1 it does not.
    preview->showPixmap(PreviewTestFlat(1000, 1000, Qt::gray));
    QTest::mouseClick(preview->fitButton(), Qt::LeftButton);
    if (!preview->fitButton()->isChecked())
        QTest::mouseClick(preview->fitButton(), Qt::LeftButton);
    preview->resize(1000, 400);
    // The resize takes effect through events, so the zoom is polled; the height limits now, and
    // 400 / 1000 x 99 = 39.6 gives 39.
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview->zoom() == 39; }));
    QTest::mouseClick(preview->actualSizeButton(), Qt::LeftButton);
    EXPECT_EQ(preview->zoom(), 100);
    EXPECT_FALSE(preview->fitButton()->isChecked());
    preview->resize(800, 600);
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview->scrollArea()->size() == QSize(800, 600); }));
    // With fit off, resizing back to 800 x 600 leaves the zoom at 100.
    EXPECT_EQ(preview->zoom(), 100);

    // A double click switches between fit and 100 %.
    QTest::mouseDClick(preview->label(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_TRUE(preview->fitButton()->isChecked());
    // The double click fits the 1000 x 1000 picture in the 800 x 600 area again, giving 59.
    EXPECT_EQ(preview->zoom(), 59);
    QTest::mouseDClick(preview->label(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_FALSE(preview->fitButton()->isChecked());
    EXPECT_EQ(preview->zoom(), 100);
}

TEST_F(PreviewTest, FitWithoutAnImageKeepsTheZoom)
{
    HDRImagePreview* preview = Bare(800, 600);
    QTest::mouseClick(preview->fitButton(), Qt::LeftButton);
    // With no picture, fit leaves the zoom at 100; after an empty pixmap it keeps a typed 250 and
    // the label has no size.
    EXPECT_EQ(preview->zoom(), 100);
    preview->showPixmap(QPixmap());
    TypeZoom(preview, 250);
    QTest::mouseClick(preview->fitButton(), Qt::LeftButton);
    EXPECT_EQ(preview->zoom(), 250);
    EXPECT_EQ(preview->label()->size(), QSize(0, 0));
}

TEST_F(PreviewTest, ShowPixmapKeepsTheViewOnlyForTheSameSize)
{
    HDRImagePreview* preview = Bare(400, 300);
    preview->showPixmap(PreviewTestFlat(1000, 800, Qt::red));
    // A left drag moves the scroll values by the cursor delta.
    const int x0 = HBar(preview)->value();
    const int y0 = VBar(preview)->value();
    QTest::mousePress(preview->label(), Qt::LeftButton, Qt::NoModifier, QPoint(x0 + 200, y0 + 150));
    QTest::mouseMove(preview->label(), QPoint(x0 + 150, y0 + 130));
    QTest::mouseRelease(preview->label(), Qt::LeftButton, Qt::NoModifier, QPoint(x0 + 150, y0 + 130));
    // The cursor moved 50 left and 20 up, and the two scroll values grew by 50 and 20.
    EXPECT_EQ(HBar(preview)->value(), x0 + 50);
    EXPECT_EQ(VBar(preview)->value(), y0 + 20);

    const int x = HBar(preview)->value();
    const int y = VBar(preview)->value();
    // After setFitToScreen(true) histogramShown is true; the following picture of the same size
    // keeps the scroll values set by hand and clears histogramShown.
    preview->setFitToScreen(true);
    EXPECT_TRUE(preview->histogramShown());
    TypeZoom(preview, 100);
    HBar(preview)->setValue(x);
    VBar(preview)->setValue(y);
    preview->showPixmap(PreviewTestFlat(1000, 800, Qt::blue));
    EXPECT_EQ(HBar(preview)->value(), x);
    EXPECT_EQ(VBar(preview)->value(), y);
    EXPECT_FALSE(preview->histogramShown());

    // A picture of another size centres both scroll bars at half their range and takes over the
    // new width.
    preview->showPixmap(PreviewTestFlat(1200, 900, Qt::blue));
    EXPECT_EQ(HBar(preview)->value(), HBar(preview)->maximum() / 2);
    EXPECT_EQ(VBar(preview)->value(), VBar(preview)->maximum() / 2);
    EXPECT_EQ(preview->imageWidth(), 1200);
}

TEST_F(PreviewTest, NoDragWhileAPickerOwnsTheCursor)
{
    HDRImagePreview* preview = Bare(400, 300);
    preview->showPixmap(PreviewTestFlat(1000, 800, Qt::red));
    const int x0 = HBar(preview)->value();
    // While this override cursor is set, the left drag leaves the horizontal scroll value where it
    // was.
    QApplication::setOverrideCursor(Qt::CrossCursor);
    QTest::mousePress(preview->label(), Qt::LeftButton, Qt::NoModifier, QPoint(x0 + 200, 200));
    QTest::mouseMove(preview->label(), QPoint(x0 + 100, 200));
    QTest::mouseRelease(preview->label(), Qt::LeftButton, Qt::NoModifier, QPoint(x0 + 100, 200));
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(HBar(preview)->value(), x0);
}

TEST_F(PreviewTest, ViewStateRoundTripsEveryZoom)
{
    HDRImagePreview* preview = Bare(400, 300);
    preview->showPixmap(PreviewTestFlat(800, 600, Qt::red));
    // The smallest zoom, 100, an odd value and 1000 each bring back the zoom and the scroll values
    // at a third and a quarter of their ranges, after the view was set to 77 percent and scrolled
    // to 0.
    for (const int z : {5, 100, 333, 1000})
    {
        TypeZoom(preview, z);
        HBar(preview)->setValue(HBar(preview)->maximum() / 3);
        VBar(preview)->setValue(VBar(preview)->maximum() / 4);
        const int x = HBar(preview)->value();
        const int y = VBar(preview)->value();
        preview->saveViewState();
        TypeZoom(preview, 77);
        HBar(preview)->setValue(0);
        VBar(preview)->setValue(0);
        preview->restoreViewState();
        EXPECT_EQ(preview->zoom(), z);
        EXPECT_EQ(HBar(preview)->value(), x) << z;
        EXPECT_EQ(VBar(preview)->value(), y) << z;
        EXPECT_FALSE(preview->fitButton()->isChecked());
    }
}

TEST_F(PreviewTest, ShowLimitsReportsOnceAndHidingEmitsNothing)
{
    HDRImagePreview* preview = InWindow();
    UsageEventRecorder events;
    ASSERT_NE(m_window->m_pHDRStatistic, nullptr);
    QSignalSpy clicked(preview, &HDRImagePreview::showLimitsClicked);
    preview->showShowLimitsButton();
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->showLimitsButton()->isVisible(); }));
    QTest::mouseClick(preview->showLimitsButton(), Qt::LeftButton);
    // Checking the button turns the engine's show-limits flag on, emits showLimitsClicked once,
    // records one usage event and raises the statistic by one.
    EXPECT_EQ(MP_UI_GetShowLimits(), 1);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(events.events.count("0303_BorderPixel"), 1);
    EXPECT_EQ(m_window->m_pHDRStatistic->Value("m_iBorderPixelViewed"), 1);

    // Hiding unchecks the button and turns the flag off without emitting showLimitsClicked.
    preview->hideShowLimitsButton();
    EXPECT_EQ(MP_UI_GetShowLimits(), 0);
    EXPECT_FALSE(preview->showLimitsButton()->isChecked());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !preview->showLimitsButton()->isVisible(); }));
    EXPECT_EQ(clicked.count(), 1);

    // Unchecking reports the click but counts nothing; without a statistics
    // object the event is still tracked.
    preview->showShowLimitsButton();
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->showLimitsButton()->isVisible(); }));
    QTest::mouseClick(preview->showLimitsButton(), Qt::LeftButton);
    QTest::mouseClick(preview->showLimitsButton(), Qt::LeftButton);
    // Checked, then unchecked: two more signals make 3, but only the check raises the statistic,
    // to 2.
    EXPECT_EQ(clicked.count(), 3);
    EXPECT_EQ(m_window->m_pHDRStatistic->Value("m_iBorderPixelViewed"), 2);
    // The pointer is nulled as well, so the next click, which checks the button again, runs with
    // no statistics object; of the four clicks three checked the button, which matches the three
    // events.
    delete m_window->m_pHDRStatistic;
    m_window->m_pHDRStatistic = nullptr;
    QTest::mouseClick(preview->showLimitsButton(), Qt::LeftButton);
    EXPECT_EQ(events.events.count("0303_BorderPixel"), 3);
}

TEST_F(PreviewTest, ButtonsResetAndHide)
{
    HDRImagePreview* preview = InWindow();
    preview->showShowLimitsButton();
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->showLimitsButton()->isVisible(); }));
    QTest::mouseClick(preview->showLimitsButton(), Qt::LeftButton);
    QTest::mouseClick(preview->fitButton(), Qt::LeftButton);
    preview->hidePreviewModeButton();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !preview->previewModeButton()->isVisible(); }));
    EXPECT_FALSE(preview->previewModeButtonVisible());
    // resetButtons undoes the earlier steps: the preview mode button is visible again, fit and
    // show limits are unchecked, show limits is hidden and its engine flag reads 0.
    preview->resetButtons();
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview->previewModeButton()->isVisible(); }));
    EXPECT_FALSE(preview->fitButton()->isChecked());
    EXPECT_FALSE(preview->showLimitsButton()->isChecked());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !preview->showLimitsButton()->isVisible(); }));
    EXPECT_EQ(MP_UI_GetShowLimits(), 0);

    // The mode button's icon follows its state.
    const bool was = preview->previewModeButton()->isChecked();
    QTest::mouseClick(preview->previewModeButton(), Qt::LeftButton);
    EXPECT_EQ(preview->previewModeButton()->isChecked(), !was);
    // Checked shows the PreviewMode icon and unchecked shows PreviewMode_off, whichever state the
    // program started in.
    EXPECT_EQ(preview->previewModeButton()->icon().name(), was ? "PreviewMode_off" : "PreviewMode");
    QTest::mouseClick(preview->previewModeButton(), Qt::LeftButton);
    EXPECT_EQ(preview->previewModeButton()->icon().name(), was ? "PreviewMode" : "PreviewMode_off");
}

TEST_F(PreviewTest, MarkProjectChangedCountsAndClearsTheTimeline)
{
    HDRImagePreview* preview = InWindow();
    m_window->saveProjectAct->setEnabled(false);
    m_window->m_iChangesSinceUndo = 0;
    // An undo point whose entry is selected, as a new point leaves it.
    m_window->m_pTimelineDock->addEntry(nullptr, 0, "Punkt", true);
    HDRExposureLabel* thumbnail = m_window->m_pTimelineDock->entryLabel(0);
    ASSERT_TRUE(thumbnail->m_bSelected);
    preview->setRunAbortedFlag(true);
    // markProjectChanged(false) records no change: the save action stays disabled and the counter
    // stays at 0, but the run-aborted flag is still cleared.
    preview->markProjectChanged(false);
    EXPECT_FALSE(m_window->saveProjectAct->isEnabled());
    EXPECT_EQ(m_window->m_iChangesSinceUndo, 0);
    EXPECT_FALSE(preview->runAborted());
    // After changes 1 and 2 the entry stays selected; after the third, with the counter at 3, it
    // is deselected.
    for (const bool stillSelected : {true, true, false})
    {
        preview->markProjectChanged(true);
        EXPECT_TRUE(m_window->saveProjectAct->isEnabled());
        EXPECT_EQ(thumbnail->m_bSelected, stillSelected) << m_window->m_iChangesSinceUndo;
    }
    EXPECT_EQ(m_window->m_iChangesSinceUndo, 3);
    m_window->m_pTimelineDock->clear();
}

TEST_F(PreviewTest, ClearImageLeavesAnEmptyLabelAtHundredPercent)
{
    HDRImagePreview* preview = Bare(400, 300);
    preview->showPixmap(PreviewTestFlat(300, 300, Qt::red));
    QTest::mouseClick(preview->fitButton(), Qt::LeftButton);
    // The 300 x 300 picture fits the 400 x 300 area at 99, so the zoom is not 100 before the
    // clear.
    ASSERT_NE(preview->zoom(), 100);
    preview->clearImage();
    EXPECT_TRUE(preview->label()->pixmap().isNull());
    EXPECT_EQ(preview->zoom(), 100);
    EXPECT_FALSE(preview->fitButton()->isChecked());
}

namespace {
// A series of one flat colour whose master exposure is another: full size
// 64 x 48, preview 32 x 24 unless another preview width is given.
void FillFlat(IExposure& picture, uint16_t red, uint16_t green, uint16_t blue, int previewWidth = 32)
{
    // The sizes are set before AllocateBuffers, and the loop writes as many pixels as these fields
    // give: 64 x 48 for the full image and previewWidth x 24 for the preview, each as three uint16
    // values in red, green, blue order.
    picture.m_iWidth = 64;
    picture.m_iHeight = 48;
    picture.m_iPreviewWidth = previewWidth;
    picture.m_iPreviewHeight = 24;
    ASSERT_TRUE(picture.AllocateBuffers());
    for (uint16_t* image : {picture.m_pImage, picture.m_pPreviewImage})
    {
        const int pixels = image == picture.m_pImage ? 64 * 48 : previewWidth * 24;
        for (int i = 0; i < pixels; ++i)
        {
            image[3 * i] = red;
            image[3 * i + 1] = green;
            image[3 * i + 2] = blue;
        }
    }
}

QRgb CentreColour(const HDRImagePreview* preview)
{
    const QImage image = preview->label()->pixmap().toImage();
    // The pixel halfway across and halfway down, with the alpha byte masked off so only the RGB
    // value is compared.
    return image.pixel(image.width() / 2, image.height() / 2) & 0xFFFFFFu;
}
} // namespace

TEST_F(PreviewTest, RightButtonSwapsSourceAndResult)
{
    HDRImagePreview* preview = InWindow();
    // Without a series both pictures are null.
    preview->showPixmap(PreviewTestFlat(100, 100, Qt::red));
    QWidget* viewport = preview->scrollArea()->viewport();
    QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(preview->label()->pixmap().isNull());
    QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(preview->label()->pixmap().isNull());

    // The preview reads the series from m_window; series and master get different colours, so the
    // shown picture tells which buffer it came from.
    auto* series = new CExposureSeries();
    m_window->m_pExposureSeries = series;
    FillFlat(*series, 0x1000, 0x2000, 0x3000);
    CExposure master;
    FillFlat(master, 0xA000, 0xB000, 0xC000);
    series->m_pMaster = &master;
    CProgramState::Instance()->m_bPreviewMode = false;
    m_window->postProcessingAct->setChecked(false);

    preview->showPixmap(PreviewTestFlat(64, 48, Qt::red));
    QTest::mousePress(preview->label(), Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    // The 16-bit channels 0xA000, 0xB000 and 0xC000 show as 0xA0B0C0 at the full 64 x 48 size
    // while the button is down; on release the series colour 0x102030 returns.
    EXPECT_EQ(CentreColour(preview), 0xA0B0C0u);
    EXPECT_EQ(preview->label()->pixmap().size(), QSize(64, 48));
    QTest::mouseRelease(preview->label(), Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(CentreColour(preview), 0x102030u);

    // In preview mode the preview-size buffers are shown.
    CProgramState::Instance()->m_bPreviewMode = true;
    QTest::mousePress(preview->label(), Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    // Preview mode switches the shown pictures to the 32 x 24 preview buffers.
    EXPECT_EQ(preview->label()->pixmap().size(), QSize(32, 24));
    QTest::mouseRelease(preview->label(), Qt::RightButton, Qt::NoModifier, QPoint(3, 3));

    // In post-processing mode the source is the series' own image; without a
    // stack there is no result.
    m_window->postProcessingAct->setChecked(true);
    QTest::mousePress(preview->label(), Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(CentreColour(preview), 0x102030u);
    QTest::mouseRelease(preview->label(), Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_TRUE(preview->label()->pixmap().isNull());
    m_window->postProcessingAct->setChecked(false);

    // A master of another size is not read with the series' size; the
    // series' own buffer has the width it claims.
    FillFlat(*series, 0x1000, 0x2000, 0x3000, 40);
    QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_TRUE(preview->label()->pixmap().isNull());
    QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(preview->label()->pixmap().size(), QSize(40, 24));
    // The master is a local of this test, so the series' pointer to it is cleared before it goes
    // out of scope.
    series->m_pMaster = nullptr;
}

TEST_F(PreviewTest, TheRadarGetsTheCursorsImageFractions)
{
    HDRImagePreview* preview = InWindow();
    auto* series = new CExposureSeries();
    m_window->m_pExposureSeries = series;
    FillFlat(*series, 0x1000, 0x2000, 0x3000);
    HDRPostProcessingDockWidget* dock = m_window->m_pPostProcessingDockWidget;
    ASSERT_NE(dock, nullptr);
    preview->showPixmap(PreviewTestFlat(64, 48, Qt::red));
    // At 200 percent each picture pixel covers two label pixels, so the label x is halved.
    TypeZoom(preview, 200);
    ASSERT_EQ(preview->zoom(), 200);
    for (const bool previewMode : {true, false})
    {
        CProgramState::Instance()->m_bPreviewMode = previewMode;
        // Qt drops a move to where the cursor already is.
        const int x = previewMode ? 21 : 25;
        QTest::mouseMove(preview->label(), QPoint(x, 9));
        const float wi = previewMode ? 32.0f : 64.0f;
        const float hi = previewMode ? 24.0f : 48.0f;
        // The radar gets the pixel's centre over the image size: in preview mode x 21 gives pixel
        // 10 and 10.5 / 32, and y 9 gives 4 and 4.5 / 24; at full size x 25 gives 12 and 12.5 /
        // 64, and y gives 4.5 / 48.
        EXPECT_FLOAT_EQ(dock->lastRadarX(), (float(x / 2) + 0.5f) / wi);
        EXPECT_FLOAT_EQ(dock->lastRadarY(), (4.0f + 0.5f) / hi);
        // A wheel step reports its position too.
        SendWheel(preview->label(), QPoint(41, 17), 1);
        // The wheel position is scaled by 64 / 128, the 64 pixel picture over its 128 pixel label
        // at 200 percent, so 41 gives 20 and 20.5 over the image width.
        EXPECT_FLOAT_EQ(dock->lastRadarX(), (float(int(41.0f * (64.0f / 128.0f))) + 0.5f) / wi);
        // The wheel step changed the zoom, so 200 is typed again for the next mode.
        TypeZoom(preview, 200);
        ASSERT_EQ(preview->zoom(), 200);
    }
}
