// How the main window ends, and the filter through which it watches every
// event of the application.
#include "HDRMainWindow.h"

#include "app/HDROptionsWindow.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetsDockWidget.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/HDRProgress.h"

#include "engine/core/MP_State.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>

#include <iostream>

namespace {
// The usage event of a session that lasted the given seconds.
const char* DurationEvent(std::uint32_t seconds)
{
    if (seconds < 60)
        return "0030_Duration001Min";
    if (seconds < 120)
        return "0031_Duration002Min";
    if (seconds < 300)
        return "0032_Duration005Min";
    if (seconds < 600)
        return "0033_Duration010Min";
    if (seconds < 1800)
        return "0034_Duration030Min";
    if (seconds < 3600)
        return "0035_Duration060Min";
    return "0036_DurationMoreMin";
}
} // namespace

void HDRMainWindow::closeEvent(QCloseEvent* event)
{
    // Nothing may be torn down under a running calculation or slider preview;
    // the user closes again once it has ended.
    if (MP_UI_GetRealtimePreview() == 1 || MP_UI_GetProcessingActive() == 1) {
        event->ignore();
        return;
    }
    countSessionDuration();
    if (postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->stopPreviewCalculation();
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->saveRadarState();
    // The layout kept in window.ini is the normal one.
    if (showFullscreenAct->isChecked())
        showFullscreenAct->trigger();
    if (!isFilterPlugin() && MP_UI_GetAskSaveProject() != 0 && saveProjectAct->isEnabled() &&
        askToSaveProject() == -1) {
        event->ignore();
        return;
    }
    // An operation that waits for its continue click (also one started from
    // the command line before the event loop runs) still owns the progress
    // window and the undo points it may be writing: it goes on without the
    // click, and the program ends once it has returned to the event loop.
    const bool operationRunning = ProgressObjectExists();
    if (!operationRunning) {
        clearUndo();
        ProgressFinishCurrent();
    }
    event->accept();
    saveWindowSettings(true);
    QMainWindow::closeEvent(event);
    if (operationRunning)
        quitWhenOperationEnded();
}

void HDRMainWindow::countSessionDuration()
{
    m_uCloseTime = std::uint32_t(QDateTime::currentSecsSinceEpoch());
    // A clock set back below the start counts as no time.
    const std::uint32_t duration = m_uStartTime < m_uCloseTime ? m_uCloseTime - m_uStartTime : 0u;
    std::cout << "Starting Time: " << m_uStartTime << std::endl;
    std::cout << "Closing  Time: " << m_uCloseTime << std::endl;
    std::cout << "Difference   : " << duration << " sec" << std::endl;
    trackEvent(DurationEvent(duration));
}

void HDRMainWindow::quitWhenOperationEnded()
{
    ProgressEndErrorWait();
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [poll] {
        if (ProgressObjectExists()) {
            ProgressEndErrorWait();
            return;
        }
        if (QThread::currentThread()->loopLevel() == 0)
            return;
        poll->stop();
        QCoreApplication::quit();
    });
    poll->start(50);
}

void HDRMainWindow::exit()
{
    std::cout << "HDRMainWindow::exit()" << std::endl;
    close();
}

bool HDRMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        if (!m_pOptionsWindow || !m_pOptionsWindow->m_pToolTipsCheckBox ||
            !m_pOptionsWindow->m_pToolTipsCheckBox->isChecked())
            return true;
        break;
    case QEvent::Wheel:
        // The wheel never changes a plain combo box; the toolkit's own keep it.
        if (qobject_cast<QComboBox*>(watched) && !qobject_cast<GUI::CComboBox*>(watched)) {
            std::cout << "HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught." << std::endl;
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (showFullscreenAct && showFullscreenAct->isChecked() &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            showFullscreenAct->setChecked(false);
            showFullscreenClicked();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
