// Files dropped onto the main window: one project, add-on package, exchange
// file or video at a time. Dropped images and folders do not open; the user
// is asked for a video instead.
#include "HDRMainWindow.h"

#include "app/HDRStatistic.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/HDRMessageBox.h"

#include "engine/core/MP_State.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <iostream>

namespace {
// Counts one drop of the given kind. Without a statistic object the drop is still handled, only
// not counted.
void RaiseDropCounter(HDRStatistic* statistic, const char* key)
{
    if (statistic)
        statistic->Update(QString::fromLatin1(key), 1);
}
} // namespace

// Any drag that carries URLs is accepted here. What kind of file it is gets judged only on the
// drop.
void HDRMainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void HDRMainWindow::dropEvent(QDropEvent* event)
{
    // In filter plug-in mode no drop is handled: the information is shown and the event is left
    // unaccepted.
    if (isFilterPlugin()) {
        showFilterPluginModeInfo(1);
        return;
    }
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasUrls())
        return;
    event->acceptProposedAction();
    activateWindow();
    raise();
    const QList<QUrl> urls = data->urls();
    if (urls.isEmpty())
        return;
    // With two or more URLs nothing is opened, not even the first.
    if (urls.size() > 1) {
        showDropWarning(tr("Bitte nur eine Video-Datei einladen."));
        return;
    }
    const QString path = urls.first().toLocalFile();
    std::cout << path.toStdString() << std::endl;
    // endsWith compares case-sensitively by default, so "clip.PRADDON" is not taken as an add-on
    // and goes on to the video test.
    if (path.endsWith(".zavaveRudizProject")) {
        RaiseDropCounter(m_pHDRStatistic, "m_iDragDropLoadProject");
        trackEvent("0115_DragDropLoadProject");
        openProject(path);
    } else if (path.endsWith(".praddon")) {
        importAddon(path);
    } else if (path.endsWith(".lif")) {
        InterpretReceivedMessage(path, false);
    } else if (!videoFormatEventId(path).isEmpty()) {
        RaiseDropCounter(m_pHDRStatistic, "m_iDragDropLoadVideo");
        trackEvent("0120_DragDropLoadVideo");
        loadVideo(path, true);
    } else if (QFileInfo(path).isDir()) {
        RaiseDropCounter(m_pHDRStatistic, "m_iDragDropLoadFolder");
        trackEvent("0114_DragDropLoadFolder");
        showDropWarning(tr("Bitte laden Sie nur Videodateien ein."));
    } else {
        RaiseDropCounter(m_pHDRStatistic, "m_iDragDropLoadImage");
        trackEvent("0112_DragDropLoadImage");
        showDropWarning(tr("Bitte laden Sie nur Videodateien ein."));
    }
}

void HDRMainWindow::showDropWarning(const QString& text)
{
    HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), text, QString(), tr("Ok"));
    // The button sizes switch at a screen width of 3840: below it the minimum is 50x20, from it on
    // 80x30.
    box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? "QPushButton{min-width:50px; min-height: 20px}"
                                                    : "QPushButton{min-width:80px; min-height: 30px}");
    GUI::ExecMessageBox(box);
}
