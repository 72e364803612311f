// The default arrangement of docks and tool bars and the start state of the
// work docks.
#include "HDRMainWindow.h"
#include "MainWindowLeastSize.h"

#include "app/HDRStatistic.h"
#include "mainwindow/HDRTimelineDockWidget.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetsDockWidget.h"
#include "toolkit/GUI_WindowFit.h"
#include "video/CVideoDockWidget.h"
#include "views/CCompareDockWidget.h"
#include "views/HDRExifDockwidget.h"
#include "views/HDRExposureDockWidget.h"
#include "views/HDRHistogramDockWidget.h"
#include "views/HDRImagePreview.h"
#include "views/HDRInfoDockWidget.h"
#include "views/HDROperatorDockWidget.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolBar>

namespace {
// Docks the widget into the area of the main window, or lets it float beside it.
void PlaceDock(QMainWindow* window, Qt::DockWidgetArea area, QDockWidget* dock, bool floating)
{
    window->addDockWidget(area, dock);
    dock->setFloating(floating);
}
} // namespace

// Counts the reset in the statistic when one exists, then docks every panel in a fixed order; the
// window is sized and centred before placeFloatingDocks runs, because that method reads the new
// position and width.
void HDRMainWindow::restoreDefaultWindowState()
{
    if (m_pHDRStatistic)
        m_pHDRStatistic->Update("m_iWindowsResetted", 1);
    // Only the main tool bar is shown here; the image tool bar is added to the top area but keeps
    // its current visibility.
    toolBar->show();
    addToolBar(Qt::TopToolBarArea, toolBar);
    addToolBar(Qt::TopToolBarArea, toolBarImage);

    PlaceDock(this, Qt::LeftDockWidgetArea, m_pHDROperatorDock, false);
    PlaceDock(this, Qt::LeftDockWidgetArea, m_pExposureSeriesDock, false);
    PlaceDock(this, Qt::LeftDockWidgetArea, m_pPresetsDockWidget, false);
    PlaceDock(this, Qt::RightDockWidgetArea, m_pPostProcessingDockWidget, false);

    // The Exif and histogram docks float, and each shows only while its menu action is checked.
    PlaceDock(this, Qt::LeftDockWidgetArea, m_pExifDock, true);
    m_pExifDock->setVisible(showExifAct->isChecked());
    // It takes its least size.
    m_pExifDock->resize(0, 0);
    PlaceDock(this, Qt::LeftDockWidgetArea, m_pHistogramDock, true);
    m_pHistogramDock->setVisible(showHistogramAct->isChecked());

    PlaceDock(this, Qt::BottomDockWidgetArea, m_pInfoDockWidget, false);
    // The info dock always starts hidden: its action is unchecked first, so the next line passes
    // false.
    showInfoAct->setChecked(false);
    m_pInfoDockWidget->setVisible(showInfoAct->isChecked());
    // The info dock's size stays locked while an exposure series exists and is free without one.
    m_pInfoDockWidget->setSizeLocked(m_pExposureSeries != nullptr);
    PlaceDock(this, Qt::TopDockWidgetArea, m_pInfoDockWidgetStart, false);
    // The start info dock is shown exactly while the info action is disabled.
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame, title bar included, lies on the screen: where the least
        // size leaves no room for it, the least size gives way.
        const QRect available = screen->availableGeometry();
        // Room is what the available screen area leaves once the frame is taken off; the least
        // size is cut to it, and the 80% size is raised to the least size and then cut to the
        // room, e.g. a 1920x1080 screen gives 1536x864 before the limits.
        const QSize room = GUI::InsideRoom(this, available);
        setMinimumSize(kMainWindowLeastSize.boundedTo(room));
        const QSize size(int(float(screen->size().width()) * 0.8f), int(float(screen->size().height()) * 0.8f));
        resize(size.expandedTo(minimumSize()).boundedTo(room));
        move(GUI::CentredFramePosition(this->size(), GUI::FrameMarginsOf(this), available));
    }
    // Must come after the resize and move, since the floating docks are placed from the window's
    // new position and width.
    placeFloatingDocks();

    PlaceDock(this, Qt::BottomDockWidgetArea, m_pTimelineDock, false);
    m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
    m_pTimelineDock->move(pos() + QPoint(40, 120));
    m_pTimelineDock->adjustSizeIfFloating(true);
    // The timeline and info docks share the bottom area as tabs.
    tabifyDockWidget(m_pTimelineDock, m_pInfoDockWidget);

    PlaceDock(this, Qt::BottomDockWidgetArea, m_pVideoDock, false);
}

void HDRMainWindow::placeFloatingDocks()
{
    // Near the window's right side, one below the other.
    const QPoint at = pos();
    const int width = this->width();
    // With the window at x=100 and width 1600 and a dock 300 wide, the dock's x is
    // 100+1600-300-40=1360; the histogram goes 50 pixels below the Exif dock's bottom edge.
    m_pExifDock->move(at.x() + width - m_pExifDock->width() - 40, at.y() + 120);
    m_pHistogramDock->move(at.x() + width - m_pHistogramDock->width() - 40, at.y() + m_pExifDock->height() + 170);

    PlaceDock(this, Qt::LeftDockWidgetArea, m_pCompareDock, true);
    m_pCompareDock->setVisible(compareWindowAct->isChecked());
    m_pCompareDock->move(at + QPoint(40, 120));
    m_pCompareDock->ApplySizeRules(true);
}

void HDRMainWindow::hideAllSubWindows()
{
    m_pExposureSeriesDock->raise();
    m_pExposureSeriesDock->hide();
    m_pHDROperatorDock->hide();
    {
        // The default selection is no choice of the user.
        const QSignalBlocker quiet(m_pHDROperatorDock);
        m_pHDROperatorDock->resetAll();
    }
    m_pPresetsDockWidget->raise();
    m_pPresetsDockWidget->hide();
    m_pPostProcessingDockWidget->hide();
    // Only the pointer is cleared here; nothing is deleted.
    m_pPostProcessing = nullptr;
    for (QWidget* widget : {static_cast<QWidget*>(m_pExifDock), static_cast<QWidget*>(m_pHistogramDock),
                            static_cast<QWidget*>(m_pImagePreview), static_cast<QWidget*>(toolBarImage),
                            static_cast<QWidget*>(m_pCompareDock), static_cast<QWidget*>(m_pTimelineDock),
                            static_cast<QWidget*>(m_pVideoDock)})
        widget->hide();
}

void HDRMainWindow::tooltipImageSize(int& width, int& height)
{
    // A third of the primary screen's width, with height three quarters of that: 1920 gives
    // 640x480, and with no screen both are 0.
    const QScreen* screen = QGuiApplication::primaryScreen();
    width = screen ? screen->size().width() / 3 : 0;
    height = width * 3 / 4;
}
