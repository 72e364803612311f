// The two tool bars, the start and working fillings of the main one, the
// switch of the window into its working state after a load, and the reset
// back to the start state.
#include "HDRMainWindow.h"

#include "mainwindow/HDRTimelineDockWidget.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetsDockWidget.h"
#include "views/CCompareDockWidget.h"
#include "views/HDRExifDockwidget.h"
#include "views/HDRExposureDockWidget.h"
#include "views/HDRHistogramDockWidget.h"
#include "views/HDRImagePreview.h"
#include "views/HDRInfoDockWidget.h"
#include "views/HDROperatorDockWidget.h"

#include "engine/core/MP_State.h"

#include <QAction>
#include <QPushButton>
#include <QToolBar>

#include <iostream>

namespace {
// Screen width in pixels from which tool bar icons are drawn at 46 instead of 38 pixels.
constexpr int kWideToolBarScreenWidth = 3840;
} // namespace

// Builds a horizontal, icon-only bar that may sit only at the top or bottom. The icon size is
// fixed once at creation from the screen width: a 2560-pixel screen gives 38x38 icons and a
// 3840-pixel one gives 46x46. Disabling the toggle view action means the bar's own show/hide entry
// cannot be used.
QToolBar* HDRMainWindow::makeToolBar(const char* objectName, const QString& title)
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QString::fromLatin1(objectName));
    bar->setOrientation(Qt::Horizontal);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const int icon = MP_UI_GetScreenWidth() >= kWideToolBarScreenWidth ? 46 : 38;
    bar->setIconSize(QSize(icon, icon));
    bar->toggleViewAction()->setEnabled(false);
    bar->setWindowTitle(title);
    bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    return bar;
}

// Both bars go to the top area in this order, so toolBarImage follows toolBar. The main bar then
// gets its start filling.
void HDRMainWindow::createToolBars()
{
    toolBar = makeToolBar("toolBar", tr("Werkzeugleiste"));
    addToolBar(Qt::TopToolBarArea, toolBar);
    toolBarImage = makeToolBar("toolBarImage", tr("Bildfunktionen"));
    addToolBar(Qt::TopToolBarArea, toolBarImage);
    updateToolBar(false);
}

// Empties the main bar on every call before filling it, so repeated calls never duplicate actions.
// The start filling holds only the opening actions and the logo button. The working filling holds
// the project, save, post-processing, undo, timeline, compare and histogram actions.
void HDRMainWindow::updateToolBar(bool bImageLoaded)
{
    toolBar->clear();
    if (!bImageLoaded) {
        toolBar->addAction(loadImageAct);
        logoButton->setVisible(true);
        toolBar->addWidget(logoButton);
        toolBar->addSeparator();
        toolBar->addAction(loadVideoAct);
        toolBar->addAction(openProjectAct);
    } else {
        toolBar->addAction(newProjectAct);
        toolBar->addSeparator();
        toolBar->addAction(saveResultImageAct);
        toolBar->addAction(saveProjectAct);
        toolBar->addSeparator();
        toolBar->addAction(postProcessingAct);
        toolBar->addSeparator();
        // Tested once: enabling it later does not add it.
        if (saveResultVideoAct->isEnabled())
            toolBar->addAction(saveResultVideoAct);
        toolBar->addSeparator();
        // The action is added while hidden, so a later setVisible(true) shows it in its place
        // without refilling the bar.
        sendResultImageToAct->setVisible(false);
        toolBar->addAction(sendResultImageToAct);
        toolBar->addSeparator();
        toolBar->addAction(setUndoAct);
        toolBar->addAction(timelineWindowAct);
        toolBar->addSeparator();
        toolBar->addAction(compareWindowAct);
        toolBar->addSeparator();
        toolBar->addAction(showHistogramAct);
    }
    setFocus(Qt::OtherFocusReason);
}

// Switches the window into its working state after a load. seriesView is true only for a project
// that is not opened in the post-processing view. In that case the exposure-series and operator
// docks show and the presets and post-processing docks hide; otherwise the reverse happens and
// postProcessing() runs at the end. For example, bFromProject=true with bPostProcessingView=true
// gives seriesView=false.
void HDRMainWindow::enterImageLoadedState(bool bFromProject, bool bPostProcessingView)
{
    const bool seriesView = bFromProject && !bPostProcessingView;
    // Edit mode 0 here; editExposureLatitude switches to mode 1.
    MP_UI_SetEditMode(0);
    updateSeriesDisplay(false, true, false);
    if (m_pExifDock && m_pExposureSeries)
        m_pExifDock->showExposureSeries(m_pExposureSeries->m_pMaster);
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->setVisible(seriesView);
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->setVisible(seriesView);
    if (m_pExifDock)
        m_pExifDock->setVisible(showExifAct->isChecked());
    if (m_pHistogramDock)
        m_pHistogramDock->setVisible(showHistogramAct->isChecked());
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->setVisible(!seriesView);
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->setVisible(!seriesView);
    m_pPostProcessing = nullptr;
    if (m_pImagePreview) {
        m_pImagePreview->show();
        m_pImagePreview->hidePreviewModeButton();
    }
    if (toolBarImage)
        toolBarImage->show();
    if (m_pExposureSeries && m_pExposureSeries->HasHDRStateChanged(true) && m_pImagePreview)
        m_pImagePreview->markProjectChanged(false);
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->scrollToTop();
    // The info dock's size is locked and its visibility follows showInfoAct, which is enabled from
    // here on. The start-state info widget is hidden, the opposite of what readWindowSettings
    // shows while showInfoAct is still disabled.
    if (m_pInfoDockWidget) {
        m_pInfoDockWidget->setSizeLocked(true);
        m_pInfoDockWidget->setVisible(showInfoAct->isChecked());
    }
    showInfoAct->setEnabled(true);
    if (m_pInfoDockWidgetStart)
        m_pInfoDockWidgetStart->hide();
    saveProjectAsAct->setEnabled(true);
    setUndoAct->setEnabled(true);
    timelineWindowAct->setEnabled(true);
    rawModuleAct->setEnabled(true);
    // The working filling tests saveResultVideoAct's enabled state at this moment, so that state
    // must be set before this call.
    updateToolBar(true);
    loadAllTexturesOnce();
    if (seriesView)
        updateDockWidgets(eEXPOSURESERIES);
    else
        postProcessing();
    // The compare and timeline docks are shown last, following their checked actions, which
    // readWindowSettings may have restored.
    if (m_pCompareDock)
        m_pCompareDock->setVisible(compareWindowAct->isChecked());
    if (m_pTimelineDock)
        m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
}

// Enters edit mode 1. The result image is shown only when the exposure-series dock is missing or
// hidden; then the docks switch to the exposure-series view and the compare dock is refreshed.
void HDRMainWindow::editExposureLatitude()
{
    MP_UI_SetEditMode(1);
    if (m_pImagePreview)
        m_pImagePreview->hideShowLimitsButton();
    updateSeriesDisplay(false, true, false);
    if (!m_pExposureSeriesDock || !m_pExposureSeriesDock->isVisible())
        showResultImage();
    m_pPostProcessing = nullptr;
    updateDockWidgets(eEXPOSURESERIES);
    refreshCompareDock();
}

// Stores the application and hands it, with the plugin type, to whichever of the operator and
// post-processing docks exist. The log line converts it to Latin-1.
void HDRMainWindow::setImportApplication(const QString& application, const QString& pluginType)
{
    m_strImportApplication = application;
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->setImportApplication(application, pluginType);
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->setImportApplication(application, pluginType);
    std::cout << "Set ImportApplication: " << application.toLatin1().constData() << std::endl;
}
