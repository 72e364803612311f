// The dock actions of the "Ansicht" menu, the work modes that follow a dock
// brought to the front, and hiding the interface around the preview.
#include "HDRMainWindow.h"

#include "app/HDRStatistic.h"
#include "mainwindow/HDRTimelineDockWidget.h"
#include "model/IProject.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetsDockWidget.h"
#include "views/CCompareDockWidget.h"
#include "views/HDRExifDockwidget.h"
#include "views/HDRExposureDockWidget.h"
#include "views/HDRHistogramDockWidget.h"
#include "views/HDRImagePreview.h"
#include "views/HDRInfoDockWidget.h"
#include "views/HDROperatorDockWidget.h"

#include <QAction>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolBar>

#include <vector>

// Reacts only when a dock becomes visible. The sender picks the work mode; any other sender, or
// none, is ignored.
void HDRMainWindow::dockVisibilityChanged(bool visible)
{
    countSlotEntry();
    if (!visible)
        return;
    const QObject* dock = sender();
    if (dock && dock == m_pExposureSeriesDock)
        updateDockWidgets(eEXPOSURESERIES);
    else if (dock && dock == m_pHDROperatorDock)
        updateDockWidgets(eHDRMETHOD);
    else if (dock && dock == m_pPresetsDockWidget)
        updateDockWidgets(ePRESETS);
    else if (dock && dock == m_pPostProcessingDockWidget)
        updateDockWidgets(ePOSTPROCESSING);
}

// Skipped while a project is loading and while the post-processing action is unchecked.
void HDRMainWindow::highlightPresetsDockWidget()
{
    if (IProject::s_bLoading || !postProcessingAct->isChecked())
        return;
    updateDockWidgets(ePRESETS);
}

void HDRMainWindow::highlightPostProcessingDockWidget()
{
    // Likewise skipped unless the post-processing dock is visible.
    if (IProject::s_bLoading || !m_pPostProcessingDockWidget || !m_pPostProcessingDockWidget->isVisible())
        return;
    updateDockWidgets(ePOSTPROCESSING);
}

void HDRMainWindow::infoDockClosed()
{
    countSlotEntry();
    // A dock closed by its own button only clears the action's mark.
    showInfoAct->setChecked(false);
}

void HDRMainWindow::exifDockClosed()
{
    countSlotEntry();
    showExifAct->setChecked(false);
}

void HDRMainWindow::histogramDockClosed()
{
    countSlotEntry();
    showHistogramAct->setChecked(false);
    showHistogramMenuAct->setChecked(false);
}

// The blocker keeps the action's own reaction to the mark from running. The dock is then shown
// only if the action is both enabled and checked, so while the interface is hidden it stays
// hidden.
void HDRMainWindow::setInfoWindowChecked(bool checked)
{
    {
        const QSignalBlocker blocker(showInfoAct);
        showInfoAct->setChecked(checked);
    }
    if (GUI::IInfoDock* dock = GUI::InfoDock())
        dock->infoDockWidget()->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

void HDRMainWindow::showInfoClickedExternal(bool show)
{
    showInfoAct->setChecked(show);
    showInfoClicked();
}

void HDRMainWindow::showInfoClicked()
{
    // A disabled action hides the dock whatever its mark says.
    infoActClicked(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

void HDRMainWindow::infoActClicked(bool checked)
{
    if (GUI::IInfoDock* dock = GUI::InfoDock())
        dock->infoDockWidget()->setVisible(checked);
}

void HDRMainWindow::showExifClicked()
{
    if (showExifAct->isChecked()) {
        if (m_pHDRStatistic)
            m_pHDRStatistic->Update("m_iExifViewed", 1);
        trackEvent("0205_ExifWindow");
    }
    m_pExifDock->setVisible(showExifAct->isChecked());
}

void HDRMainWindow::showHistogramClicked()
{
    // Both histogram actions serve one dock: keep their marks equal.
    auto* source = qobject_cast<QAction*>(sender());
    // Called directly, with no action as sender, neither the marks nor the visibility change; only
    // the statistics are counted when the dock is visible.
    if (source == showHistogramAct || source == showHistogramMenuAct) {
        QAction* other = source == showHistogramAct ? showHistogramMenuAct : showHistogramAct;
        other->setChecked(source->isChecked());
        m_pHistogramDock->setVisible(source->isChecked());
    }
    if (m_pHistogramDock->isVisible()) {
        if (m_pHDRStatistic)
            m_pHDRStatistic->Update("m_iHistogramViewed", 1);
        trackEvent("0208_Histogram");
    }
}

// The order here is the index into m_abVisibleBeforeHiding; hideInterface and showInterface both
// rely on it.
std::array<QWidget*, 10> HDRMainWindow::interfaceWidgets() const
{
    return {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget, m_pPostProcessingDockWidget,
            m_pHistogramDock,      m_pExifDock,        m_pInfoDockWidget,    toolBar,
            m_pCompareDock,        m_pTimelineDock};
}

void HDRMainWindow::showFullscreenClicked()
{
    if (showFullscreenAct->isChecked())
        hideInterface();
    else
        showInterface();
}

namespace {
void EnableActions(const std::array<QAction*, 6>& actions, bool enable)
{
    for (QAction* action : actions)
        action->setEnabled(enable);
}

// The work docks' reaction to their visibility would switch the work mode
// while the remembered visibilities are being given back.
std::vector<QSignalBlocker> QuietDocks(const std::array<QWidget*, 10>& widgets)
{
    std::vector<QSignalBlocker> blockers;
    blockers.reserve(widgets.size());
    for (QWidget* widget : widgets)
        blockers.emplace_back(widget);
    return blockers;
}
} // namespace

void HDRMainWindow::hideInterface()
{
    // Geometry and maximized state are taken before going fullscreen, which would change them.
    m_rectNormalGeometry = geometry();
    m_bWasMaximized = isMaximized();
    // The zoom comes back as it was when the interface returns.
    m_pImagePreview->saveViewState();
    showFullScreen();
    if (!m_pImagePreview->fitButton()->isChecked())
        m_pImagePreview->fitButton()->click();
    const std::array<QWidget*, 10> widgets = interfaceWidgets();
    // Visibility is recorded before anything is hidden, one flag per widget index.
    for (size_t i = 0; i < widgets.size(); ++i)
        m_abVisibleBeforeHiding[i] = widgets[i]->isVisible();
    {
        // The blockers last only until the closing brace, so later changes of visibility are
        // reported again.
        const auto quiet = QuietDocks(widgets);
        for (QWidget* widget : widgets)
            widget->hide();
    }
    // The actions are disabled so that no dock can be brought back while the interface is hidden.
    EnableActions({postProcessingAct, showInfoAct, showExifAct, showHistogramAct, showHistogramMenuAct,
                   restoreDefaultWindowStateAct},
                  false);
}

void HDRMainWindow::showInterface()
{
    // The rectangle is set again after showNormal, so that the window ends up with its saved
    // geometry once it has left fullscreen.
    setGeometry(m_rectNormalGeometry);
    if (m_bWasMaximized) {
        showMaximized();
    } else {
        showNormal();
        setGeometry(m_rectNormalGeometry);
    }
    const std::array<QWidget*, 10> widgets = interfaceWidgets();
    {
        const auto quiet = QuietDocks(widgets);
        for (size_t i = 0; i < widgets.size(); ++i)
            widgets[i]->setVisible(m_abVisibleBeforeHiding[i]);
    }
    // A fitted picture is fitted to the smaller window again (the preview
    // refits when its area is resized); any other zoom is given back.
    m_pImagePreview->restoreViewState();
    EnableActions({postProcessingAct, showInfoAct, showExifAct, showHistogramAct, showHistogramMenuAct,
                   restoreDefaultWindowStateAct},
                  true);
}
