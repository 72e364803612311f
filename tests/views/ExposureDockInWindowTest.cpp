// The exposure, histogram and EXIF docks as the main window builds them.
#include "app/HDRStatistic.h"
#include "views/HDRExifDockwidget.h"
#include "views/HDRExposureDockWidget.h"
#include "views/HDRHistogramDockWidget.h"
#include "views/HDRInfoDockWidget.h"

#include "PreviewFixture.h"
#include "tests/common/CoutCapture.h"
#include "tests/common/UsageEventRecorder.h"
#include "toolkit/GUI_ComboBox.h"

using ExposureDockInWindowTest = PreviewTest;

// InWindow builds the main window first. The counter is read before the call, so the check expects
// exactly one more, whatever earlier tests counted. The recorder is created just before
// analyseExposureSeries and so sees only that one usage event.
TEST_F(ExposureDockInWindowTest, TheAnalysisIsCountedAndTracked)
{
    InWindow();
    HDRExposureDockWidget* dock = m_window->m_pExposureSeriesDock;
    ASSERT_NE(dock, nullptr);
    ASSERT_NE(m_window->m_pHDRStatistic, nullptr);
    const int before = m_window->m_pHDRStatistic->Value("m_iAnalyseExposureSeries");
    UsageEventRecorder events;
    dock->analyseExposureSeries();
    EXPECT_EQ(m_window->m_pHDRStatistic->Value("m_iAnalyseExposureSeries"), before + 1);
    EXPECT_EQ(events.events, QStringList({"0325_SmartExposureAnalyse"}));
    // The other forwarding slots reach the window without a series.
    dock->removeUnused();
    dock->resetAnalyseExposureSeries();
    dock->invertOrder();
}

TEST_F(ExposureDockInWindowTest, TheDocksHaveTheirTitlesAndHelp)
{
    InWindow();
    EXPECT_EQ(m_window->m_pExposureSeriesDock->windowTitle(), "Belichtungsreihe");
    // Index 1 is the preset that the dock selects at construction; ExposureDockTest checks the
    // same default.
    EXPECT_EQ(m_window->m_pExposureSeriesDock->weightPresetComboBox()->currentIndex(), 1);
    EXPECT_EQ(m_window->m_pHistogramDock->m_pImageLabel->size(), QSize(298, 187));
    EXPECT_TRUE(m_window->m_pInfoDockWidgetStart->startPageMode());
    // Highlighting the exposure dock puts its help text into the info dock. The expected string is
    // what the dock's infoText gives in ExposureDockTest.
    m_window->m_pExposureSeriesDock->setHighlighted(true);
    EXPECT_EQ(m_window->m_pInfoDockWidget->m_strCurrentText, "HDRExposureDockWidget lumvexvideo");
}
