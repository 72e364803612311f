/*
 * Checks what constructing HDRMainWindow leaves behind: the timing log printed to standard output,
 * the docks and sub-windows it makes as named children, the signal connections it makes, which
 * widgets show after show(), the initial member values, and the globals and IProject participants
 * it registers and its destructor clears. The fixture first ensures a Qt application and a user
 * folder under a temporary home, then builds a fresh window per test. The window is held in a
 * unique_ptr, so it is destroyed at the end of its scope. Capturing and recording objects are
 * created before Construct, so they see what the constructor does.
 */
#include "mainwindow/HDRMainWindow.h"
#include "presets/HDRPresetCombineWindow.h"

#include <QDialog>
#include <QTimer>

#include "app/HDRAboutWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/HDRShortcutWindow.h"
#include "app/HDRStatisticWindow.h"
#include "app/HDRWelcomeWindow.h"
#include "mainwindow/HDRTimelineDockWidget.h"
#include "model/IProject.h"
#include "model/series/CExposureSeries.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/CTextureSelector.h"
#include "presets/HDRGradientWindow.h"
#include "presets/HDRGrainDefaultWindow.h"
#include "presets/HDRPresetCombineWindow.h"
#include "presets/HDRPresetsDockWidget.h"
#include "presets/HDRStyleSelectWindow.h"
#include "presets/HDRTMStyleWindow.h"
#include "raw/CRawModule.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "tools/crop/CCropWindow.h"
#include "tools/geometry/CGeometryPainter.h"
#include "tools/srcompare/CSRCompareWindow.h"
#include "tools/sequence/CSequencePlayer.h"
#include "tools/stencil/CStencilPainter.h"
#include "tools/HDRBatchWindow.h"
#include "tools/HDRBenchmarkWindow.h"
#include "video/CMovieHandling.h"
#include "video/CVideoDockWidget.h"
#include "views/CCompareDockWidget.h"
#include "views/HDRAlgorithmBrowser.h"
#include "views/HDRExifDockwidget.h"
#include "views/HDRExposureDockWidget.h"
#include "views/HDRHistogramDockWidget.h"
#include "views/HDRImagePreview.h"
#include "views/HDRInfoDockWidget.h"
#include "views/HDROperatorDockWidget.h"
#include "views/HDRPanoramaView.h"
#include "toolkit/GUI_AppLinks.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtPrinters.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/UsageEventRecorder.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {
// The suffixes the constructor logs for its timed steps, in the order they must appear. Each entry
// starts with a space because TimedLines keeps each line from the first non-digit on. The test
// appends the total's suffix itself.
const std::vector<std::string> kTimedSteps = {
    " ms - Create MovieHandling",
    " ms - LoadAllProductSeriesIniInformation",
    " ms - LoadAllLinkIniInformation",
    " ms - AddonLoadAllInformation",
    " ms - Create m_pHDRStatistic",
    " ms - setStyleSheetFromCSS",
    " ms - createOptionsWindow",
    " ms - createToolBars",
    " ms - createExposureDock",
    " ms - createHDROperatorDock",
    " ms - createExifDock",
    " ms - createHistogramDock",
    " ms - createPostProcessingDock",
    " ms - createPresetDock",
    " ms - createStartScreen",
    " ms - createInfoDock",
    " ms - createInfoDockStart",
    " ms - createRAWDevelopmentWindow",
    " ms - createAboutWindow",
    " ms - createShortcutWindow",
    " ms - createTMStyleWindow",
    " ms - createGrainDefaulWindow",
    " ms - createGradientWindow",
    " ms - createStyleSelectWindow",
    " ms - createPanoramaWindow",
    " ms - createAlgorithmBrowserWindow",
    " ms - createGeometyPainterWindow",
    " ms - createStencilPainterWindow",
    " ms - createSequencePlayerWindow",
    " ms - createCompareDock",
    " ms - createTimelineDock",
    " ms - createRAWModule",
    " ms - createTextureSelector",
    " ms - createStatisticWindow",
    " ms - createBenchmarkWindow",
    " ms - createCropWindow",
    " ms - createBatchWindow",
    " ms - createPresetCombineWindow",
    " ms - createVideoDock",
    " ms - createImagePreview",
    " ms - createShortCuts",
};

// The lines of the text that end in one of the timed texts or in the
// construction's total, with the leading milliseconds taken off.
std::vector<std::string> TimedLines(const std::string& text)
{
    // Lines are collected in the order they appear, so comparing the result with a vector checks
    // both the set and the order.
    std::vector<std::string> found;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // For "17 ms - createToolBars", start is 2, and the kept tail is " ms - createToolBars".
        const std::size_t start = line.find_first_not_of("0123456789");
        // start 0 means the line has no leading number, and npos means the line is empty or all
        // digits. Both are skipped, as is a number not followed by exactly the five characters "
        // ms -". compare returns nonzero when fewer than five characters remain.
        if (start == 0 || start == std::string::npos || line.compare(start, 5, " ms -") != 0)
            continue;
        found.push_back(line.substr(start));
    }
    return found;
}

// A series whose destruction records whether the docks still exist.
class ProbeSeries : public CExposureSeries
{
public:
    // The QPointer turns null once the dock is deleted. The flag is owned by the caller and must
    // outlive the series.
    explicit ProbeSeries(QObject* dock, bool* dockAlive) : m_dock(dock), m_pDockAlive(dockAlive) {}
    // The flag is written at the moment of deletion, so it captures whether the dock was still
    // alive then, not afterwards.
    ~ProbeSeries() override { *m_pDockAlive = !m_dock.isNull(); }

private:
    QPointer<QObject> m_dock;
    bool* m_pDockAlive;
};

class MainWindowConstruction : public ::testing::Test
{
protected:
    // A QApplication must exist before any widget is built. A missing user folder aborts the test,
    // because the window takes its paths from it.
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_TRUE(m_home.MakeUserFolder());
    }
    // The first argument is the GPU state: the default 0 leads to the available event, and -1
    // leads to the not-available event. The third argument becomes m_strSystemName.
    std::unique_ptr<HDRMainWindow> Construct(int gpuUnavailable = 0)
    {
        return std::make_unique<HDRMainWindow>(gpuUnavailable, QString(), "Linux Test");
    }
    TempHome m_home;
    EngineScreen m_screen;
};
} // namespace

// Standard output is captured only while out exists, so everything the constructor prints lands in
// text.
TEST_F(MainWindowConstruction, LogsTheUnderscoreLineTheTimedStepsInOrderAndTheTotal)
{
    CoutCapture out;
    auto window = Construct();
    const std::string text = out.Text();
    // The log block starts with a line of exactly 61 underscores.
    const std::size_t underscores = text.find(std::string(61, '_') + "\n");
    ASSERT_NE(underscores, std::string::npos);
    // No run of 62 underscores may exist anywhere, so the underscore line is not longer than 61.
    EXPECT_EQ(text.find(std::string(62, '_')), std::string::npos);

    // Only the text from the underscore line on is parsed. Timed-looking lines printed before it
    // are ignored.
    std::vector<std::string> expected = kTimedSteps;
    expected.push_back(" ms - MainWindow Init");
    EXPECT_EQ(TimedLines(text.substr(underscores)), expected);
    // The add-on clean-up and loading run inside their step, before any dock.
    const std::size_t cleanUp = text.find("Removing unused Addon files...");
    const std::size_t loading = text.find("Loading Addons...");
    const std::size_t addonStep = text.find(" ms - AddonLoadAllInformation");
    EXPECT_LT(underscores, cleanUp);
    EXPECT_LT(cleanUp, loading);
    EXPECT_LT(loading, addonStep);
    EXPECT_LT(addonStep, text.find(" ms - createExposureDock"));
    // The system name given to the constructor is stored unchanged.
    EXPECT_EQ(window->m_strSystemName, "Linux Test");
    EXPECT_GT(window->m_fInitDoneTime, 0.0);
}

TEST_F(MainWindowConstruction, DocksSeeTheWindowWhileTheyAreBuilt)
{
    // Both docks are read while the window that styled them is still alive.
    auto window = Construct();
    // The docks style their buttons through the window during construction.
    for (QPushButton* button : window->m_pHDROperatorDock->greenButtons())
        EXPECT_FALSE(button->styleSheet().isEmpty());
    for (QPushButton* button : window->m_pPostProcessingDockWidget->categoryButtons())
        EXPECT_FALSE(button->styleSheet().isEmpty());
    // Destroying the window first means the lone dock below is built with no main window around;
    // the destruction test shows that g_pMainWindow is null by then.
    window.reset();
    // Without a window there is nothing to style them with.
    HDROperatorDockWidget alone("HDR Algorithmen", nullptr);
    // Every button of a dock built without a window keeps an empty style sheet.
    for (QPushButton* button : alone.greenButtons())
        EXPECT_TRUE(button->styleSheet().isEmpty());
}

TEST_F(MainWindowConstruction, InfoDockPointersAreTheWindowsInfoDockNotTheStartDock)
{
    auto window = Construct();
    // The constructor publishes itself through the global g_pMainWindow.
    EXPECT_EQ(g_pMainWindow, window.get());
    ASSERT_NE(window->m_pInfoDockWidget, nullptr);
    // The global and GUI::InfoDock() must both return the regular info dock.
    EXPECT_EQ(g_pInfoDock, window->m_pInfoDockWidget);
    EXPECT_EQ(GUI::InfoDock(), window->m_pInfoDockWidget);
    // The start-screen dock is a second HDRInfoDockWidget, and the globals must not point at it.
    EXPECT_NE(g_pInfoDock, window->m_pInfoDockWidgetStart);
    // Both info docks show the same start page HTML, but only the start dock is in start-page
    // mode.
    EXPECT_EQ(window->m_pInfoDockWidget->m_strCurrentText, window->m_strStartPageHtml);
    EXPECT_EQ(window->m_pInfoDockWidgetStart->m_strCurrentText, window->m_strStartPageHtml);
    EXPECT_TRUE(window->m_pInfoDockWidgetStart->startPageMode());
}

namespace {
// findChild searches all descendants recursively and matches both the class and the exact object
// name. The first check reports a missing child, and the second reports a child that exists but is
// not the stored member. Each failure is tagged with the name.
template <typename T>
void ExpectNamedChild(HDRMainWindow& window, const char* objectName, QObject* member)
{
    T* found = window.findChild<T*>(objectName);
    EXPECT_NE(found, nullptr) << objectName;
    EXPECT_EQ(found, member) << objectName;
}
} // namespace

// The object names are checked exactly as written, including their spelling.
TEST_F(MainWindowConstruction, EveryDockAndSubWindowIsFoundByItsObjectNameAndClass)
{
    auto window = Construct();
    HDRMainWindow& w = *window;
    ExpectNamedChild<HDRExposureDockWidget>(w, "m_pExposureSeriesDock", w.m_pExposureSeriesDock);
    ExpectNamedChild<HDROperatorDockWidget>(w, "m_pHDROperatorDock", w.m_pHDROperatorDock);
    ExpectNamedChild<HDRExifDockwidget>(w, "m_pExifDock", w.m_pExifDock);
    ExpectNamedChild<HDRHistogramDockWidget>(w, "m_pHistogramDock", w.m_pHistogramDock);
    ExpectNamedChild<HDRPostProcessingDockWidget>(w, "m_pPostProcessingDockWidget", w.m_pPostProcessingDockWidget);
    ExpectNamedChild<HDRPresetsDockWidget>(w, "m_pPresetsDockWidget", w.m_pPresetsDockWidget);
    ExpectNamedChild<HDRInfoDockWidget>(w, "m_pInfoDockWidget", w.m_pInfoDockWidget);
    ExpectNamedChild<HDRInfoDockWidget>(w, "m_pInfoDockWidgetStart", w.m_pInfoDockWidgetStart);
    ExpectNamedChild<CCompareDockWidget>(w, "compare_window", w.m_pCompareDock);
    ExpectNamedChild<HDRTimelineDockWidget>(w, "timeline_window", w.m_pTimelineDock);
    ExpectNamedChild<CVideoDockWidget>(w, "video_window", w.m_pVideoDock);

    ExpectNamedChild<HDROptionsWindow>(w, "options_window", w.m_pOptionsWindow);
    ExpectNamedChild<HDRWelcomeWindow>(w, "m_pWelcomeWindow", w.m_pWelcomeWindow);
    ExpectNamedChild<HDRAboutWindow>(w, "about_window", w.m_pAboutWindow);
    ExpectNamedChild<HDRShortcutWindow>(w, "shortcut_window", w.m_pShortcutWindow);
    ExpectNamedChild<HDRTMStyleWindow>(w, "tmstyle_window", w.m_pTMStyleWindow);
    ExpectNamedChild<HDRGrainDefaultWindow>(w, "graindefault_window", w.m_pGrainDefaultWindow);
    ExpectNamedChild<HDRGradientWindow>(w, "gradient_window", w.m_pGradientWindow);
    ExpectNamedChild<HDRStyleSelectWindow>(w, "styleseelect_window", w.m_pStyleSelectWindow);
    ExpectNamedChild<HDRPanoramaView>(w, "panorama_window", w.m_pPanoramaWindow);
    ExpectNamedChild<HDRAlgorithmBrowser>(w, "HDRalgorithmbrowser", w.m_pAlgorithmBrowser);
    ExpectNamedChild<CGeometryPainter>(w, "geometry_painter_window", w.m_pGeometryPainter);
    ExpectNamedChild<CStencilPainter>(w, "stencil_painter_window", w.m_pStencilPainter);
    ExpectNamedChild<CSequencePlayer>(w, "sequence_player_window", w.m_pSequencePlayer);
    ExpectNamedChild<CRawModule>(w, "raw_adjust_window", w.m_pRawModule);
    ExpectNamedChild<CSRCompareWindow>(w, "super_resolution_compare_window", w.m_pSRCompareWindow);
    ExpectNamedChild<CTextureSelector>(w, "texture_selector_window", w.m_pTextureSelector);
    ExpectNamedChild<HDRStatisticWindow>(w, "statistic_window", w.m_pStatisticWindow);
    ExpectNamedChild<HDRBenchmarkWindow>(w, "benchmark_window", w.m_pBenchmarkWindow);
    ExpectNamedChild<CCropWindow>(w, "crop_window", w.m_pCropWindow);
    ExpectNamedChild<HDRBatchWindow>(w, "batch_window", w.m_pBatchWindow);
    ExpectNamedChild<HDRPresetCombineWindow>(w, "preset_combine_window", w.m_pPresetCombineWindow);
    // The RAW development window has no object name.
    EXPECT_NE(w.findChild<HDRRAWDevelopmentWindow*>(), nullptr);
    EXPECT_EQ(w.findChild<HDRRAWDevelopmentWindow*>(), w.m_pRawDevelopmentWindow);
    EXPECT_TRUE(w.m_pRawDevelopmentWindow->objectName().isEmpty());
    // The movie handler is a QObject child of the window and is found by class alone.
    EXPECT_EQ(w.findChild<CMovieHandling*>(), w.m_pMovieHandling);

    // The windows that work with the docks got them.
    EXPECT_EQ(w.m_pBatchWindow->operatorDock(), w.m_pHDROperatorDock);
    EXPECT_EQ(w.m_pBatchWindow->presetsDock(), w.m_pPresetsDockWidget);
    EXPECT_EQ(w.m_pPresetCombineWindow->presetsDock(), w.m_pPresetsDockWidget);
    EXPECT_EQ(w.m_pVideoDock->movieHandling(), w.m_pMovieHandling);
    // The post-processing dock's settings path is the temporary home's user folder.
    EXPECT_EQ(w.m_pPostProcessingDockWidget->settingsPath(), m_home.UserFolder());
    // The image preview uses the window's image toolbar.
    EXPECT_EQ(w.m_pImagePreview->toolBar(), w.toolBarImage);
}

TEST_F(MainWindowConstruction, AfterShowOnlyTheStartInfoDockIsVisible)
{
    auto window = Construct();
    // Processing events after show() lets pending show and hide requests take effect before
    // visibility is read.
    window->show();
    QApplication::processEvents();
    QStringList visible;
    // Only top-level widgets and dock widgets are collected, and only their object names are kept.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isWindow() || qobject_cast<QDockWidget*>(widget))
            if (widget->isVisible())
                visible << widget->objectName();
    }
    // Exactly one such widget is visible, the start info dock; every other dock and sub-window
    // stays hidden.
    EXPECT_EQ(visible, QStringList{"m_pInfoDockWidgetStart"});
    EXPECT_FALSE(window->m_pImagePreview->isVisible());
    EXPECT_FALSE(window->toolBarImage->isVisible());
    // The preview is the central widget even though it is hidden.
    EXPECT_EQ(window->centralWidget(), window->m_pImagePreview);
    EXPECT_EQ(window->dockWidgetArea(window->m_pVideoDock), Qt::BottomDockWidgetArea);
    EXPECT_FALSE(window->m_pVideoDock->isFloating());
    // The least size of 1250 x 750 gives way only as far as the screen has
    // no room for it with the window's frame (the test screen is smaller).
    const QSize least = window->minimumSize();
    const QRect area = window->screen()->availableGeometry();
    EXPECT_LE(least.width(), std::min(1250, area.width()));
    EXPECT_LE(least.height(), std::min(750, area.height()));
    EXPECT_GE(least.width(), std::min(1250, area.width() - 40));
    EXPECT_GE(least.height(), std::min(750, area.height() - 60));
    // An empty DockOptions means no animated docks, no nesting and no tabbing.
    EXPECT_EQ(window->dockOptions(), QMainWindow::DockOptions());
    EXPECT_EQ(window->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_TRUE(window->acceptDrops());
}

TEST_F(MainWindowConstruction, MembersHoldTheirInitialValues)
{
    // The recorder exists before construction, so it catches the GPU event sent by the
    // constructor.
    UsageEventRecorder events;
    auto window = Construct();
    const HDRMainWindow& w = *window;
    EXPECT_EQ(w.m_pPostProcessing, nullptr);
    EXPECT_EQ(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(w.m_iUndoLevel, -1);
    EXPECT_EQ(w.m_iSaveMode, 8);
    EXPECT_EQ(w.m_iChangesSinceUndo, 0);
    EXPECT_TRUE(w.m_bFitToScreenPending);
    EXPECT_FALSE(w.m_bVideoIsLoaded);
    // A default QRect runs from (0,0) to (-1,-1) and is null. Seeding the outputs with 1 proves
    // that getCoords wrote each one.
    EXPECT_TRUE(w.m_rectNormalGeometry.isNull());
    int left = 1, top = 1, right = 1, bottom = 1;
    w.m_rectNormalGeometry.getCoords(&left, &top, &right, &bottom);
    EXPECT_EQ(std::vector<int>({left, top, right, bottom}), std::vector<int>({0, 0, -1, -1}));
    // The user folder is a subfolder of the temporary home and ends in a slash.
    EXPECT_EQ(w.m_strUserFolder, m_home.Path() + "/ZavaveRudiz 1/");
    EXPECT_EQ(w.m_strHomePath, m_home.Path());
    EXPECT_TRUE(w.m_strProjectPath.isEmpty());
    EXPECT_TRUE(w.m_strVersionStatus.isNull());
    // There are 128 add-on slots. The last slot has no name and the first has package version -1.
    EXPECT_EQ(w.m_aAddonInfo.size(), 128u);
    EXPECT_TRUE(w.m_aAddonInfo[127].strName.isEmpty());
    EXPECT_EQ(w.m_aAddonInfo[0].iPackageVersion, -1);
    EXPECT_EQ(w.fontFamilyNameList().size(), 100u);
    EXPECT_TRUE(w.m_slPelionApplications.isEmpty());
    EXPECT_EQ(w.m_pShortcutRegistry, nullptr);
    EXPECT_TRUE(w.m_strStartPageHtml.startsWith("<html><body bgcolor="));
    // The default GPU argument 0 counts as an available GPU, so only the available event is sent.
    EXPECT_TRUE(events.events.contains("0012_GPU_Available"));
    EXPECT_FALSE(events.events.contains("0013_GPU_NotAvailable"));
}

TEST_F(MainWindowConstruction, AnUnavailableGpuIsReported)
{
    UsageEventRecorder events;
    // Passing -1 reports the GPU as unavailable.
    auto window = Construct(-1);
    EXPECT_TRUE(events.events.contains("0013_GPU_NotAvailable"));
    EXPECT_FALSE(events.events.contains("0012_GPU_Available"));
}

TEST_F(MainWindowConstruction, TheTablesConnectionsExist)
{
    auto window = Construct();
    HDRMainWindow* w = window.get();
    using M = HDRMainWindow;
    // Disconnecting succeeds only for a connection that was made.
    EXPECT_TRUE(QObject::disconnect(w, &M::CreatePixmapThreadSafeSignal, w, &M::CreatePixmapThreadSafeSlot));
    EXPECT_TRUE(QObject::disconnect(w->m_pExposureSeriesDock, &QDockWidget::visibilityChanged, w,
                                    &M::dockVisibilityChanged));
    EXPECT_TRUE(
        QObject::disconnect(w->m_pHDROperatorDock, &QDockWidget::visibilityChanged, w, &M::dockVisibilityChanged));
    EXPECT_TRUE(QObject::disconnect(w->m_pExifDock, &HDRExifDockwidget::closeClicked, w, &M::exifDockClosed));
    EXPECT_TRUE(
        QObject::disconnect(w->m_pHistogramDock, &HDRHistogramDockWidget::updateHistogram, w, &M::updateHistogram));
    EXPECT_TRUE(
        QObject::disconnect(w->m_pHistogramDock, &HDRHistogramDockWidget::showHistogram, w, &M::showHistogram));
    EXPECT_TRUE(
        QObject::disconnect(w->m_pHistogramDock, &HDRHistogramDockWidget::closeClicked, w, &M::histogramDockClosed));
    EXPECT_TRUE(
        QObject::disconnect(w->m_pPresetsDockWidget, &QDockWidget::visibilityChanged, w, &M::dockVisibilityChanged));
    EXPECT_TRUE(QObject::disconnect(w->m_pPresetsDockWidget, &HDRPresetsDockWidget::combineClicked, w,
                                    &M::presetCombineClicked));
    EXPECT_TRUE(QObject::disconnect(w->m_pPostProcessingDockWidget, &QDockWidget::visibilityChanged, w,
                                    &M::dockVisibilityChanged));
    EXPECT_TRUE(QObject::disconnect(w->m_pPostProcessingDockWidget,
                                    &HDRPostProcessingDockWidget::updateCurrentPostProcessing, w,
                                    &M::updateCurrentPostProcessing));
    EXPECT_TRUE(QObject::disconnect(w->m_pInfoDockWidget, &HDRInfoDockWidget::closeClicked, w, &M::infoDockClosed));
    EXPECT_TRUE(
        QObject::disconnect(w->m_pCompareDock, &CCompareDockWidget::SigClosed, w, &M::OnCompareWindowClosed));
    EXPECT_TRUE(
        QObject::disconnect(w->m_pTimelineDock, &HDRTimelineDockWidget::SigClosed, w, &M::OnTimelineWindowClosed));
    // qOverload<> picks the no-argument overload of saveVideo.
    EXPECT_TRUE(QObject::disconnect(w->m_pVideoDock, &CVideoDockWidget::SigSave, w, qOverload<>(&M::saveVideo)));
    HDRImagePreview* preview = w->m_pImagePreview;
    EXPECT_TRUE(QObject::disconnect(preview, &HDRImagePreview::showLimitsClicked, w, &M::showLimitsClicked));
    EXPECT_TRUE(QObject::disconnect(preview, &HDRImagePreview::showHeatmapClicked, w, &M::showHeatmapClicked));
    EXPECT_TRUE(QObject::disconnect(preview, &HDRImagePreview::geometryClicked, w, &M::geometryClicked));
    EXPECT_TRUE(QObject::disconnect(preview, &HDRImagePreview::alignScrollClicked, w, &M::alignScrollClicked));
    EXPECT_TRUE(QObject::disconnect(preview, &HDRImagePreview::alignRotateClicked, w, &M::alignRotateClicked));
    EXPECT_TRUE(QObject::disconnect(preview, &HDRImagePreview::alignZoomClicked, w, &M::alignZoomClicked));
    EXPECT_TRUE(QObject::disconnect(preview, &HDRImagePreview::alignDetailClicked, w, &M::alignDetailClicked));
    EXPECT_TRUE(QObject::disconnect(preview, &HDRImagePreview::alignMikroClicked, w, &M::alignMikroClicked));
    // Each was made once: a second disconnect finds nothing.
    EXPECT_FALSE(QObject::disconnect(preview, &HDRImagePreview::alignMikroClicked, w, &M::alignMikroClicked));
}

TEST_F(MainWindowConstruction, SignalsOfTheDocksReachTheWindowsSlots)
{
    auto window = Construct();
    // Emitting each sender's signal is delivered without harm; the post-processing
    // announcement runs at once, even from a thread without an event loop.
    emit window->m_pExifDock->closeClicked();
    emit window->m_pHistogramDock->updateHistogram();
    emit window->m_pHistogramDock->showHistogram();
    emit window->m_pHistogramDock->closeClicked();
    // The preset combiner runs modally: closed as soon as it is open.
    QTimer::singleShot(0, window->m_pPresetCombineWindow, &QDialog::reject);
    // Emitting opens the modal preset combiner through the window's slot.
    emit window->m_pPresetsDockWidget->combineClicked();
    emit window->m_pInfoDockWidget->closeClicked();
    emit window->m_pCompareDock->SigClosed();
    emit window->m_pTimelineDock->SigClosed();
    emit window->m_pVideoDock->SigSave();
    emit window->m_pImagePreview->alignMikroClicked();
    // Flushes anything the slots queued before the direct connection is added.
    QApplication::processEvents();
    int calls = 0;
    // DirectConnection runs the lambda inside emit, so calls is already 1 when the emit returns,
    // without any event processing.
    QObject::connect(window->m_pPostProcessingDockWidget, &HDRPostProcessingDockWidget::updateCurrentPostProcessing,
                     window.get(), [&calls] { ++calls; }, Qt::DirectConnection);
    emit window->m_pPostProcessingDockWidget->updateCurrentPostProcessing();
    EXPECT_EQ(calls, 1);
}

TEST_F(MainWindowConstruction, ProjectParticipantsAreTheSevenStandInsInOrder)
{
    // The participant list is static. An entry left over from another test would spoil the order
    // check, so the test stops at once.
    ASSERT_TRUE(IProject::s_vParticipants.empty());
    {
        auto window = Construct();
        // The expected participants, in the order the constructor registers them.
        const std::vector<IProject*> expected = {
            window->m_pExposureSeriesDock, window->m_pHDROperatorDock, window->m_pPostProcessingDockWidget,
            window->m_pPresetsDockWidget,  window->m_pRawModule,       window->m_pCropWindow,
            window->m_pVideoDock};
        EXPECT_EQ(IProject::s_vParticipants, expected);
    }
    // Leaving the scope runs the destructor, which removes every participant it added.
    EXPECT_TRUE(IProject::s_vParticipants.empty());
}

TEST_F(MainWindowConstruction, DestructionDeletesTheSeriesFirstAndClearsTheGlobals)
{
    // The flag starts false, so the later check fails both when the series is never deleted and
    // when the dock is deleted first.
    bool dockAliveWhenSeriesDied = false;
    {
        auto window = Construct();
        // The window takes the series as its own and deletes it in its destructor.
        window->m_pExposureSeries = new ProbeSeries(window->m_pExposureSeriesDock, &dockAliveWhenSeriesDied);
    }
    EXPECT_TRUE(dockAliveWhenSeriesDied);
    // Destruction resets both globals and GUI::InfoDock() to null.
    EXPECT_EQ(g_pMainWindow, nullptr);
    EXPECT_EQ(g_pInfoDock, nullptr);
    EXPECT_EQ(GUI::InfoDock(), nullptr);
    EXPECT_TRUE(IProject::s_vParticipants.empty());
}

TEST_F(MainWindowConstruction, TheTimelineDockStartsEmptyAtTheBottom)
{
    auto window = Construct();
    EXPECT_EQ(window->m_pTimelineDock->windowTitle(), "Timeline Window");
    // The timeline holds no entries after construction.
    EXPECT_EQ(window->m_pTimelineDock->count(), 0);
    EXPECT_EQ(window->dockWidgetArea(window->m_pTimelineDock), Qt::BottomDockWidgetArea);
    EXPECT_FALSE(window->m_pTimelineDock->isVisible());
}

TEST_F(MainWindowConstruction, AReceivedMessageIsLoggedAndOpensItsImage)
{
    auto window = Construct();
    // A real small image, written here: its check finishes before the
    // progress thread's delay, and the load neither waits nor hangs.
    const QString path = m_home.Path() + "/bild.png";
    // A 24 x 16 RGB image with one fill colour, saved as PNG under the temporary home.
    QImage image(24, 16, QImage::Format_RGB888);
    image.fill(QColor(200, 120, 40));
    ASSERT_TRUE(image.save(path));
    CoutCapture out;
    // receiveMessage gets the file path and logs it before loading.
    window->receiveMessage(path);
    EXPECT_NE(out.Text().find("Message received: " + path.toStdString()), std::string::npos);
    ASSERT_NE(window->m_pExposureSeries, nullptr);
    // The single image becomes a series with exactly one exposure.
    EXPECT_EQ(window->m_pExposureSeries->m_vExposures.size(), 1u);
}
