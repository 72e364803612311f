/*
 * Builds and tears down the application's main window. The constructor registers this window with
 * process-wide hooks (g_pMainWindow, the GUI link, the series host, the JPEG preview writer and
 * the post-processing run hooks). buildTimedSteps then creates actions, menus, toolbars, docks,
 * sub-windows and the central preview in a fixed order, logging each step's duration, and
 * finishConstruction restores the layout, interprets the command line and starts downloads. Worker
 * threads get pixmaps through CreatePixmapThreadSafe, which hands the request to the GUI thread
 * through a queued signal and waits on request state guarded by m_mutexPixmap. The destructor
 * marks the window as destroyed, cuts its signals and resets the shared hooks only where they
 * still point at this window.
 */
#include "HDRMainWindow.h"

#include "MainWindowLeastSize.h"
#include "engine/core/MP_HandOver.h"
#include "tools/AddonPackages.h"

#include "app/HDRAboutWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/HDRShortcutWindow.h"
#include "app/HDRStatistic.h"
#include "app/HDRStatisticWindow.h"
#include "app/HDRWelcomeWindow.h"
#include "mainwindow/HDRStartStatistics.h"
#include "mainwindow/HDRTimelineDockWidget.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_ChildSignals.h"
#include "model/CThreadSafePixmap.h"
#include "model/series/CAlignmentThread.h"
#include "model/series/CExposureSeries.h"
#include "model/postprocessing/CPostProcessing.h"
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
#include "toolkit/GUI_Cursors.h"
#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/GUI_UsageEvents.h"

#include "engine/core/MP_State.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QShortcut>
#include <QThread>
#include <QToolBar>

#include <iostream>

// Set by the constructor and cleared by the destructor only if it still points at that window;
// ConvertThroughMainWindow dereferences it without a check.
HDRMainWindow* g_pMainWindow = nullptr;

namespace {
// Runs one construction step and logs its whole milliseconds and its text.
template <typename Work>
void RunTimedMainWindowStep(const char* logText, Work&& work)
{
    // Prints the elapsed whole milliseconds followed by logText, which starts with " ms - ",
    // giving for example 12 ms - createShortCuts.
    const double stamp = MP_GetTimeStamp();
    work();
    std::cout << int(MP_GetElapsedMs(stamp)) << logText << std::endl;
}

// Hands every worker's pixmap request to the main window.
void ConvertThroughMainWindow(CThreadSafePixmap* request)
{
    // Installed as the converter in buildTimedSteps and removed again in the destructor before
    // g_pMainWindow is cleared.
    g_pMainWindow->CreatePixmapThreadSafe(request);
}
} // namespace

HDRMainWindow::HDRMainWindow(int gpuUnavailable, QString commandLine, QString systemName)
    : QMainWindow(nullptr)
{
    // A window made where an earlier one was destroyed is a new one.
    if (s_pDestroyedWindow == this)
        s_pDestroyedWindow = nullptr;
    // Preparation.
    setDockOptions(QMainWindow::DockOptions());
    setMinimumSize(kMainWindowLeastSize);
    m_strSystemName = systemName;
    m_strOpenCLVersionText = OpenCLDeviceVersionText();
    m_uStartTime = std::uint32_t(QDateTime::currentSecsSinceEpoch());
    // Taken before any step, so the final MainWindow Init log covers the whole construction and
    // not only finishConstruction.
    const double constructionStamp = MP_GetTimeStamp();
    // Registered before the steps run, because the pixmap converter installed there reaches the
    // window through this pointer.
    g_pMainWindow = this;
    GUI::SetMainWindowLink(this);
    SetSeriesHost(this);
    CAlignmentThread::SetJpegPreviewWriter(&HDRMainWindow::writeJpgImageFile);
    installPostProcessingRunHooks();
    m_strHomePath = QDir::homePath();
    // Built before buildTimedSteps, which uses it for the addon files and the post-processing
    // dock's settings path.
    m_strUserFolder = m_strHomePath + "/" + "ZavaveRudiz" + " 1" + "/";
    // A line of 61 underscores separates this construction's timing log from earlier output.
    std::cout << std::string(61, '_') << std::endl;
    m_bVideoIsLoaded = false;
    m_strVideoFilePath = QString();

    // buildTimedSteps must run first: finishConstruction uses the info docks, the post-processing
    // dock and the statistic that the steps set up.
    buildTimedSteps();
    finishConstruction(gpuUnavailable, commandLine, constructionStamp);
}

void HDRMainWindow::buildTimedSteps()
{
    // Created first, because the video dock in createLateDocks takes m_pMovieHandling.
    RunTimedMainWindowStep(" ms - Create MovieHandling", [this] { m_pMovieHandling = new CMovieHandling(this); });
    RunTimedMainWindowStep(" ms - LoadAllProductSeriesIniInformation",
                           [this] { LoadAllProductSeriesIniInformation(); });
    RunTimedMainWindowStep(" ms - LoadAllLinkIniInformation", [this] { LoadAllLinkIniInformation(); });
    RunTimedMainWindowStep(" ms - AddonLoadAllInformation", [this] {
        // The addon lists are emptied before stale addon files are removed and the information is
        // reloaded, so the reloaded lists hold no earlier entries.
        m_listAddonFiles.clear();
        m_listAddonRemove.clear();
        removeUnusedAddonFiles();
        AddonLoadAllInformation();
    });
    GUI::LoadCursors();
    // The connection exists before the converter is installed, so the first worker request already
    // reaches CreatePixmapThreadSafeSlot; emitted from a worker thread, Qt's automatic connection
    // queues it to this window's thread.
    connect(this, &HDRMainWindow::CreatePixmapThreadSafeSignal, this, &HDRMainWindow::CreatePixmapThreadSafeSlot);
    CThreadSafePixmap::SetConverter(&ConvertThroughMainWindow);

    RunTimedMainWindowStep(" ms - Create m_pHDRStatistic", [this] { countProgramStart(); });
    countScreenWidth();
    RunTimedMainWindowStep(" ms - setStyleSheetFromCSS", [this] { initialiseLook(); });
    RunTimedMainWindowStep(" ms - createOptionsWindow", [this] {
        m_pOptionsWindow = new HDROptionsWindow(this);
        m_pOptionsWindow->setObjectName("options_window");
    });
    // createToolBars makes toolBarImage, which createImagePreview later passes to the preview.
    RunTimedMainWindowStep(" ms - createToolBars", [this] {
        createActions();
        createMenus();
        updateFontMenuTitle();
        createToolBars();
    });
    setContextMenuPolicy(Qt::NoContextMenu);

    // The docks come before createLateDocks, which hands the operator and preset docks to the
    // batch and preset-combine windows.
    createDocks();
    RunTimedMainWindowStep(" ms - createStartScreen", [this] { createStartScreen(); });
    createInfoDocks();
    createSubWindows();
    createLateDocks();
    createImagePreview();
    RunTimedMainWindowStep(" ms - createShortCuts", [this] { createShortCuts(); });
}

namespace {
// Constructs a dock with the window, names it and hides it.
template <typename Dock>
Dock* MakeHiddenMainWindowDock(Dock* dock, const char* objectName)
{
    // Takes a dock already made with this window as parent and only names and hides it;
    // QMainWindow's state saving identifies docks by objectName.
    dock->setObjectName(objectName);
    dock->hide();
    return dock;
}

// Leaves the object name unchanged when objectName is null.
template <typename Window>
Window* MakeNamedSubWindow(Window* window, const char* objectName)
{
    if (objectName)
        window->setObjectName(objectName);
    return window;
}
} // namespace

// Every dock starts hidden. The series, operator, preset and post-processing docks report
// visibility changes to dockVisibilityChanged, while the Exif and histogram docks report their
// close button instead.
void HDRMainWindow::createDocks()
{
    RunTimedMainWindowStep(" ms - createExposureDock", [this] {
        m_pExposureSeriesDock = MakeHiddenMainWindowDock(new HDRExposureDockWidget(tr("Belichtungsreihe"), this),
                                                         "m_pExposureSeriesDock");
        connect(m_pExposureSeriesDock, &QDockWidget::visibilityChanged, this,
                &HDRMainWindow::dockVisibilityChanged);
    });
    RunTimedMainWindowStep(" ms - createHDROperatorDock", [this] {
        m_pHDROperatorDock =
            MakeHiddenMainWindowDock(new HDROperatorDockWidget(tr("HDR Algorithmen"), this), "m_pHDROperatorDock");
        connect(m_pHDROperatorDock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    });
    RunTimedMainWindowStep(" ms - createExifDock", [this] {
        m_pExifDock = MakeHiddenMainWindowDock(new HDRExifDockwidget(tr("Exif-Informationen"), this), "m_pExifDock");
        connect(m_pExifDock, &HDRExifDockwidget::closeClicked, this, &HDRMainWindow::exifDockClosed);
    });
    RunTimedMainWindowStep(" ms - createHistogramDock", [this] {
        m_pHistogramDock =
            MakeHiddenMainWindowDock(new HDRHistogramDockWidget(tr("HDR-Histogramm"), this), "m_pHistogramDock");
        connect(m_pHistogramDock, &HDRHistogramDockWidget::updateHistogram, this, &HDRMainWindow::updateHistogram);
        connect(m_pHistogramDock, &HDRHistogramDockWidget::showHistogram, this, &HDRMainWindow::showHistogram);
        connect(m_pHistogramDock, &HDRHistogramDockWidget::closeClicked, this, &HDRMainWindow::histogramDockClosed);
    });
    RunTimedMainWindowStep(" ms - createPostProcessingDock", [this] {
        m_pPostProcessingDockWidget = MakeHiddenMainWindowDock(
            new HDRPostProcessingDockWidget(tr("Expertenmodus"), this), "m_pPostProcessingDockWidget");
        // The settings path is set first, so the radar state is restored with the user folder
        // already known.
        m_pPostProcessingDockWidget->setSettingsPath(m_strUserFolder);
        m_pPostProcessingDockWidget->restoreRadarState();
    });
    RunTimedMainWindowStep(" ms - createPresetDock", [this] {
        m_pPresetsDockWidget =
            MakeHiddenMainWindowDock(new HDRPresetsDockWidget(tr("Voreinstellungen"), this), "m_pPresetsDockWidget");
        connect(m_pPresetsDockWidget, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
        connect(m_pPresetsDockWidget, &HDRPresetsDockWidget::combineClicked, this,
                &HDRMainWindow::presetCombineClicked);
    });
    connect(m_pPostProcessingDockWidget, &QDockWidget::visibilityChanged, this,
            &HDRMainWindow::dockVisibilityChanged);
    // The stack runs at once, before the dock goes on.
    connect(m_pPostProcessingDockWidget, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, this,
            &HDRMainWindow::updateCurrentPostProcessing, Qt::DirectConnection);
}

// The regular info dock starts hidden and is registered process-wide; the start-page dock is shown
// at once, and an empty widget replaces its title bar so it shows neither title nor buttons.
void HDRMainWindow::createInfoDocks()
{
    RunTimedMainWindowStep(" ms - createInfoDock", [this] {
        m_pInfoDockWidget =
            MakeHiddenMainWindowDock(new HDRInfoDockWidget(tr("Informationen"), this), "m_pInfoDockWidget");
        connect(m_pInfoDockWidget, &HDRInfoDockWidget::closeClicked, this, &HDRMainWindow::infoDockClosed);
        // Only this dock is the process-wide one; the start dock never takes over.
        g_pInfoDock = m_pInfoDockWidget;
        GUI::SetInfoDock(m_pInfoDockWidget);
    });
    RunTimedMainWindowStep(" ms - createInfoDockStart", [this] {
        m_pInfoDockWidgetStart = new HDRInfoDockWidget(QString(), this);
        m_pInfoDockWidgetStart->setObjectName("m_pInfoDockWidgetStart");
        m_pInfoDockWidgetStart->show();
        m_pInfoDockWidgetStart->setStartPageMode(true);
        m_pInfoDockWidgetStart->setTitleBarWidget(new QWidget(m_pInfoDockWidgetStart));
        m_pInfoDockWidgetStart->setSizeLocked(false);
    });
}

void HDRMainWindow::createSubWindows()
{
    // Each sub-window is parented to this window, so Qt deletes it along with the window.
    RunTimedMainWindowStep(" ms - createRAWDevelopmentWindow",
                           [this] { m_pRawDevelopmentWindow = new HDRRAWDevelopmentWindow(this); });
    RunTimedMainWindowStep(" ms - createAboutWindow", [this] {
        m_pAboutWindow = MakeNamedSubWindow(new HDRAboutWindow(this), "about_window");
    });
    RunTimedMainWindowStep(" ms - createShortcutWindow", [this] {
        m_pShortcutWindow = MakeNamedSubWindow(new HDRShortcutWindow(this), "shortcut_window");
    });
    RunTimedMainWindowStep(" ms - createTMStyleWindow", [this] {
        m_pTMStyleWindow = MakeNamedSubWindow(new HDRTMStyleWindow(this), "tmstyle_window");
    });
    RunTimedMainWindowStep(" ms - createGrainDefaulWindow", [this] {
        m_pGrainDefaultWindow = MakeNamedSubWindow(new HDRGrainDefaultWindow(this), "graindefault_window");
    });
    RunTimedMainWindowStep(" ms - createGradientWindow", [this] {
        m_pGradientWindow = MakeNamedSubWindow(new HDRGradientWindow(this), "gradient_window");
    });
    RunTimedMainWindowStep(" ms - createStyleSelectWindow", [this] {
        m_pStyleSelectWindow = MakeNamedSubWindow(new HDRStyleSelectWindow(this), "styleseelect_window");
    });
    RunTimedMainWindowStep(" ms - createPanoramaWindow", [this] {
        m_pPanoramaWindow = MakeNamedSubWindow(new HDRPanoramaView(this), "panorama_window");
    });
    RunTimedMainWindowStep(" ms - createAlgorithmBrowserWindow", [this] {
        m_pAlgorithmBrowser = MakeNamedSubWindow(new HDRAlgorithmBrowser(this), "HDRalgorithmbrowser");
    });
    RunTimedMainWindowStep(" ms - createGeometyPainterWindow", [this] {
        m_pGeometryPainter = MakeNamedSubWindow(new CGeometryPainter(this), "geometry_painter_window");
    });
    RunTimedMainWindowStep(" ms - createStencilPainterWindow", [this] {
        m_pStencilPainter = MakeNamedSubWindow(new CStencilPainter(this), "stencil_painter_window");
    });
    RunTimedMainWindowStep(" ms - createSequencePlayerWindow", [this] {
        m_pSequencePlayer = MakeNamedSubWindow(new CSequencePlayer(this), "sequence_player_window");
    });
}

void HDRMainWindow::createLateDocks()
{
    RunTimedMainWindowStep(" ms - createCompareDock", [this] {
        m_pCompareDock = MakeHiddenMainWindowDock(new CCompareDockWidget(this), "compare_window");
        connect(m_pCompareDock, &CCompareDockWidget::SigClosed, this, &HDRMainWindow::OnCompareWindowClosed);
    });
    RunTimedMainWindowStep(" ms - createTimelineDock", [this] {
        m_pTimelineDock =
            MakeHiddenMainWindowDock(new HDRTimelineDockWidget(this, tr("Timeline Window")), "timeline_window");
        connect(m_pTimelineDock, &HDRTimelineDockWidget::SigClosed, this, &HDRMainWindow::OnTimelineWindowClosed);
    });
    RunTimedMainWindowStep(" ms - createRAWModule", [this] {
        m_pRawModule = MakeNamedSubWindow(new CRawModule(this), "raw_adjust_window");
    });
    // The super-resolution compare window is the one creation here outside a timed step, so it has
    // no log line.
    m_pSRCompareWindow = MakeNamedSubWindow(new CSRCompareWindow(this), "super_resolution_compare_window");
    RunTimedMainWindowStep(" ms - createTextureSelector", [this] {
        m_pTextureSelector = MakeNamedSubWindow(new CTextureSelector(this), "texture_selector_window");
    });
    RunTimedMainWindowStep(" ms - createStatisticWindow", [this] {
        m_pStatisticWindow = MakeNamedSubWindow(new HDRStatisticWindow(this), "statistic_window");
    });
    RunTimedMainWindowStep(" ms - createBenchmarkWindow", [this] {
        m_pBenchmarkWindow = MakeNamedSubWindow(new HDRBenchmarkWindow(this), "benchmark_window");
    });
    RunTimedMainWindowStep(" ms - createCropWindow", [this] {
        m_pCropWindow = MakeNamedSubWindow(new CCropWindow(this), "crop_window");
    });
    RunTimedMainWindowStep(" ms - createBatchWindow", [this] {
        m_pBatchWindow = MakeNamedSubWindow(new HDRBatchWindow(this, m_pHDROperatorDock, m_pPresetsDockWidget),
                                            "batch_window");
    });
    RunTimedMainWindowStep(" ms - createPresetCombineWindow", [this] {
        m_pPresetCombineWindow =
            MakeNamedSubWindow(new HDRPresetCombineWindow(this, m_pPresetsDockWidget), "preset_combine_window");
    });
    RunTimedMainWindowStep(" ms - createVideoDock", [this] {
        // Unlike the other docks, the video dock is placed in the bottom dock area before it is
        // hidden; qOverload<> picks the parameterless saveVideo, which saves with an empty path.
        m_pVideoDock = new CVideoDockWidget(tr("Videoeinstellungen"), this, m_pMovieHandling);
        m_pVideoDock->setObjectName("video_window");
        connect(m_pVideoDock, &CVideoDockWidget::SigSave, this, qOverload<>(&HDRMainWindow::saveVideo));
        m_pVideoDock->setFloating(false);
        addDockWidget(Qt::BottomDockWidgetArea, m_pVideoDock);
        m_pVideoDock->hide();
    });
}

void HDRMainWindow::createImagePreview()
{
    RunTimedMainWindowStep(" ms - createImagePreview", [this] {
        // Needs toolBarImage from createToolBars; the preview becomes the central widget and, like
        // its toolbar, starts hidden.
        m_pImagePreview = new HDRImagePreview(this, toolBarImage);
        setCentralWidget(m_pImagePreview);
        m_pImagePreview->hide();
        toolBarImage->hide();
        connect(m_pImagePreview, &HDRImagePreview::showLimitsClicked, this, &HDRMainWindow::showLimitsClicked);
        connect(m_pImagePreview, &HDRImagePreview::showHeatmapClicked, this, &HDRMainWindow::showHeatmapClicked);
        connect(m_pImagePreview, &HDRImagePreview::geometryClicked, this, &HDRMainWindow::geometryClicked);
        connect(m_pImagePreview, &HDRImagePreview::alignScrollClicked, this, &HDRMainWindow::alignScrollClicked);
        connect(m_pImagePreview, &HDRImagePreview::alignRotateClicked, this, &HDRMainWindow::alignRotateClicked);
        connect(m_pImagePreview, &HDRImagePreview::alignZoomClicked, this, &HDRMainWindow::alignZoomClicked);
        connect(m_pImagePreview, &HDRImagePreview::alignDetailClicked, this, &HDRMainWindow::alignDetailClicked);
        connect(m_pImagePreview, &HDRImagePreview::alignMikroClicked, this, &HDRMainWindow::alignMikroClicked);
    });
}

void HDRMainWindow::finishConstruction(int gpuUnavailable, const QString& commandLine, double constructionStamp)
{
    // Both pointers are checked; the tooltip shows the magnifier-lock key sequence in portable
    // text form.
    if (m_pPostProcessingDockWidget && m_pMagnifierLockShortcut)
        m_pPostProcessingDockWidget->setRadarToolTip(
            m_pMagnifierLockShortcut->key().toString(QKeySequence::PortableText));
    createFileDialogFilters();
    updateWindowTitle();
    setAcceptDrops(true);
    // The default layout is restored before the settings are saved and every sub-window is hidden.
    restoreDefaultWindowState();
    // Building the layout is no reset by the user.
    m_pHDRStatistic->Update("m_iWindowsResetted", -1);
    saveWindowSettings(false);
    hideAllSubWindows();
    // The picker handle radius follows the screen width.
    MP_UI_SetPickerHandleRadius(PickerHandleRadiusForScreenWidth(MP_UI_GetScreenWidth()));
    m_pInfoDockWidget->setInfoText(m_strStartPageHtml);
    // The hidden info dock and the start dock show the same start page.
    m_pInfoDockWidgetStart->setInfoText(m_strStartPageHtml);
    std::cout << int(MP_GetElapsedMs(constructionStamp)) << " ms - MainWindow Init" << std::endl;
    // Marks the end of construction, before the command line is opened.
    m_fInitDoneTime = MP_GetTimeStamp();
    // commandLine is copied, and the copy is what offerRecoveryProject receives and
    // InterpretReceivedMessage then opens; true marks this startup call, where receiveMessage
    // passes false.
    QString openNow = commandLine;
    const ERecoveryAnswer recovery = offerRecoveryProject(openNow);
    InterpretReceivedMessage(openNow, true);
    updateWindowTitle();
    // The recovery answer is kept until after the command line is handled, and only then does
    // cleanUpRecoveryProject act on it.
    cleanUpRecoveryProject(recovery);
    m_strVersionStatus = QString();
    startDownloads();
    // Any nonzero gpuUnavailable records the not-available event.
    trackEvent(gpuUnavailable != 0 ? "0013_GPU_NotAvailable" : "0012_GPU_Available");
    // The application-wide event filter is installed last, so it starts only after every member it
    // may use exists.
    qApp->installEventFilter(this);
}

// Only compared by address and never dereferenced; it lets countSlotEntry tell that a slot ran on
// a window whose destructor has started.
const HDRMainWindow* HDRMainWindow::s_pDestroyedWindow = nullptr;
int HDRMainWindow::s_iSlotEntriesAfterDestruction = 0;

// A new window made at the same address clears the mark in its constructor, so its slots are not
// counted.
void HDRMainWindow::countSlotEntry() const
{
    if (this == s_pDestroyedWindow)
        ++s_iSlotEntriesAfterDestruction;
}

HDRMainWindow::~HDRMainWindow()
{
    // From here on no signal of a dock or sub-window reaches this window:
    // they still emit while Qt hides and destroys them below.
    s_pDestroyedWindow = this;
    // Child signals are cut before anything is deleted, so docks and sub-windows emitting while
    // they are destroyed find no connection back here.
    GUI::DisconnectChildSignals(this);
    if (qApp)
        QObject::disconnect(qApp, nullptr, this, nullptr);
    // The sibling chooser is never shown and has no parent to take it along.
    delete selectedPelionComboBox;
    selectedPelionComboBox = nullptr;
    // The series first, while every dock and sub-window it may reach exists.
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    delete m_pHDRStatistic;
    m_pHDRStatistic = nullptr;
    if (qApp)
        qApp->removeEventFilter(this);
    // ConvertThroughMainWindow is unregistered while g_pMainWindow still points here.
    CThreadSafePixmap::ClearConverter(&ConvertThroughMainWindow);
    GUI::ClearMainWindowLink(this);
    // The shared hooks are reset only if this window is still the series host, so a newer window's
    // hooks stay in place.
    if (SeriesHost() == this) {
        SetSeriesHost(nullptr);
        CAlignmentThread::SetJpegPreviewWriter(nullptr);
        CPostProcessing::setRunHooks(SPPRunHooks());
    }
    // Nothing may reach a window that is going.
    if (g_pMainWindow == this)
        g_pMainWindow = nullptr;
    // Cleared only if it still names this window's own info dock.
    if (g_pInfoDock && g_pInfoDock == m_pInfoDockWidget)
        g_pInfoDock = nullptr;
    // Every widget posts a polish request when it is made, and Qt searches
    // the whole event queue for each widget destroyed with one pending. A
    // window closed before the event loop delivered them (a quick exit, a
    // window made and dropped without being shown) would search its thousands
    // of requests once per widget; dropped at once, the search is a single
    // pass. A widget shown later still polishes itself when it is shown.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
}

void HDRMainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
}

// Both addon calls forward to the free functions with the user folder built in the constructor.
void HDRMainWindow::removeUnusedAddonFiles()
{
    ::removeUnusedAddonFiles(m_strUserFolder);
}

void HDRMainWindow::AddonLoadAllInformation()
{
    ::AddonLoadAllInformation(m_strUserFolder, m_aAddonInfo);
}

void HDRMainWindow::readAddonDescriptor(const QString& path, SAddonInfo& info) const
{
    ::readAddonDescriptor(path, info);
}

// Prints the message to standard output, then interprets it with false, where the startup command
// line in finishConstruction passes true.
void HDRMainWindow::receiveMessage(const QString& message)
{
    std::cout << "Message received: " << message.toStdString() << std::endl;
    InterpretReceivedMessage(message, false);
}

// Runs only on the GUI thread, since Qt creates a QPixmap only there; a request without an image
// gets a null pixmap.
void HDRMainWindow::convertPixmapRequest(CThreadSafePixmap* pRequest)
{
    const QImage* image = pRequest->m_pImage;
    pRequest->m_Pixmap = image ? QPixmap::fromImage(*image) : QPixmap();
}

// Callable from any thread. On a worker it publishes the request, emits the signal queued to the
// GUI thread and blocks until CreatePixmapThreadSafeSlot marks it done, so pRequest must stay
// valid until this returns.
void HDRMainWindow::CreatePixmapThreadSafe(CThreadSafePixmap* pRequest)
{
    if (QThread::currentThread() == qApp->thread()) {
        // Converted at once; the request slot stays with a worker that may be
        // waiting for it.
        convertPixmapRequest(pRequest);
        return;
    }
    // m_mutexPixmapRequest serializes workers, so m_pPixmapRequest holds one request at a time; it
    // is always taken before m_mutexPixmap.
    const QMutexLocker whole(&m_mutexPixmapRequest);
    QMutexLocker lock(&m_mutexPixmap);
    m_pPixmapRequest = pRequest;
    m_bPixmapDone = false;
    emit CreatePixmapThreadSafeSignal();
    // The flag is rechecked after every return of MP_WaitOn, so an early return just waits again.
    while (!m_bPixmapDone)
        MP_WaitOn(m_waitPixmap, m_mutexPixmap, 5);
    // Cleared while m_mutexPixmap is still held, so a slot call that arrives late finds no
    // request.
    m_pPixmapRequest = nullptr;
}

void HDRMainWindow::CreatePixmapThreadSafeSlot()
{
    const QMutexLocker lock(&m_mutexPixmap);
    // A late queued call after its request was served finds nothing to do.
    if (!m_pPixmapRequest || m_bPixmapDone)
        return;
    convertPixmapRequest(m_pPixmapRequest);
    m_bPixmapDone = true;
    // The flag is set before the wake-up, so the woken worker finds m_bPixmapDone true when it
    // rechecks.
    m_waitPixmap.wakeAll();
}

void HDRMainWindow::saveVideo()
{
    saveVideo(QString());
}
void HDRMainWindow::alignScrollClicked() {}
void HDRMainWindow::alignRotateClicked() {}
void HDRMainWindow::alignZoomClicked() {}
void HDRMainWindow::alignDetailClicked() {}
void HDRMainWindow::alignMikroClicked() {}
void HDRMainWindow::weightDrawQuit() {}

QString HDRMainWindow::applyStylePlaceholders(QString text, int groups) const
{
    // text is moved into the theme's call, which does the substitution for the given groups.
    return GUI::StyleTheme().applyStylePlaceholders(std::move(text), groups);
}

QRect HDRMainWindow::mainWindowGeometry() const
{
    return geometry();
}

bool HDRMainWindow::infoActionChecked() const
{
    return showInfoAct->isChecked();
}
