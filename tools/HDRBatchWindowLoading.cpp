// The batch window's scan of the source folder and the loading of its images
// in groups: every image is decoded on a load thread and sorted into a series
// on the GUI thread. Ending the loading waits for every running load thread
// before its bitmap and the thread go. The threads of a loading that already
// ended are deleted as well, so none outlives the list.
#include "HDRBatchWindow.h"

#include "HDRBatchExposureWidget.h"
#include "HDRBatchGrouping.h"
#include "HDRBatchLoadThread.h"

#include "mainwindow/HDRMainWindow.h"
#include "model/series/CExposureBatch.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_LineEdit.h"

#include "engine/core/MP_HandOver.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Statistics.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMutexLocker>
#include <QProgressBar>

#include <cmath>
#include <iostream>

namespace {
// The exposure options of the RAW development window, read on the GUI thread.
SExposureOptions BatchExposureOptions()
{
    if (g_pMainWindow && g_pMainWindow->m_pRawDevelopmentWindow)
        return g_pMainWindow->m_pRawDevelopmentWindow->currentOptions().exposure;
    return SExposureOptions();
}

// The automatic mode's search for a series an image fits: the newest one
// scoring at least 0.99, else the best one above the brightness-dependent
// threshold. A series is a candidate only while it is empty, which no series
// of the list ever is, so every image that passes the brightness gate starts
// its own series.
HDRBatchExposureWidget* BatchAutomaticMatch(const QVarLengthArray<HDRBatchExposureWidget*, 256>& widgets,
                                            CExposure* image, float luminance)
{
    float base = MP_UI_GetAlignMTBSize() == 6 ? 0.4f : 0.5f;
    if (luminance >= 0.8f)
        base -= std::fabs(luminance - 0.8f);
    float bestScore = luminance <= 0.2f ? base - std::fabs(luminance - 0.2f) : base;
    HDRBatchExposureWidget* best = nullptr;
    for (int i = int(widgets.size()) - 1; i >= 0; --i) {
        HDRBatchExposureWidget* widget = widgets[i];
        if (!widget || !widget->series() || widget->imageCount() >= 1)
            continue;
        const float score = widget->matchScore(image);
        if (score >= 0.99f)
            return widget;
        if (score > bestScore) {
            best = widget;
            bestScore = score;
        }
    }
    return best;
}
} // namespace

void HDRBatchWindow::stopLoading()
{
    QMutexLocker lock(&m_Mutex);
    for (HDRBatchLoadThread* thread : std::as_const(m_vLoadThreads)) {
        // A finished thread whose finished() is still queued holds its bitmap
        // too; blocking its signals keeps that call from arriving.
        thread->blockSignals(true);
        if (thread->isRunning())
            thread->wait();
        thread->releaseBitmap();
        thread->blockSignals(false);
        MP_HandOverTo(thread);
        delete thread;
    }
    m_vLoadThreads.clear();
    m_iLoadsDone = 0;
    m_iLoadsRunning = 0;
    m_bLoading = false;
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
}

void HDRBatchWindow::pathChanged(const QString&)
{
    // Both fields call this; only the source field decides. A field that names
    // no folder (or a relative one) ends everything the last folder started.
    const QString text = m_pSourcePathEdit->text();
    const QFileInfo source(text);
    if (source.isRelative() || !source.isDir()) {
        stopLoading();
        stopPreviews();
        m_sScannedSourcePath.clear();
        clearSeries();
        m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
        return;
    }
    // A second folder typed over the first adds its images to the list shown.
    if (text == m_sScannedSourcePath)
        return;
    m_sScannedSourcePath = text;
    ScanSourceFolder();
}

void HDRBatchWindow::rescanSourceFolder()
{
    stopLoading();
    stopPreviews();
    clearSeries();
    ScanSourceFolder();
}

void HDRBatchWindow::matchModeSelected(int)
{
    g_iBatchMatchMode = currentMatchMode();
    rescanSourceFolder();
}

void HDRBatchWindow::recursiveClicked()
{
    rescanSourceFolder();
}

void HDRBatchWindow::extensionSelected(int)
{
    rescanSourceFolder();
}

void HDRBatchWindow::reloadClicked()
{
    rescanSourceFolder();
}

int HDRBatchWindow::currentMatchMode() const
{
    return m_pMatchModeCombo->currentData().toInt();
}

void HDRBatchWindow::ScanSourceFolder()
{
    // The event processing of the scan may deliver the end of earlier
    // previews, and with it a pending run start: that start is checked only
    // once the scan has ended, so it never runs between the stop and the
    // new loads.
    m_bScanning = true;
    scanSourceFiles();
    m_bScanning = false;
    bool start = false;
    {
        QMutexLocker lock(&m_Mutex);
        start = m_bStartPending && !m_bLoading && m_bPreviewsDone;
    }
    if (start)
        StartBatch();
}

void HDRBatchWindow::scanSourceFiles()
{
    stopLoading();
    m_pStatusLabel->setText(tr("Der Quellordner wird nach Dateien durchsucht."));
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    const SBatchFileList list = m_sScannedSourcePath.isEmpty()
                                    ? SBatchFileList()
                                    : listBatchSourceFiles(m_sScannedSourcePath, m_pRecursiveCheckBox->isChecked());
    if (MP_UI_GetVerbose()) {
        std::cout << "LoadPath: " << m_sScannedSourcePath.toStdString() << std::endl;
        std::cout << "Batchfiles before Extension Filter: " << list.listedCount << std::endl;
        std::cout << "Batchfiles after Extension Filter: " << list.files.size() << std::endl;
    }
    if (list.files.isEmpty()) {
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        return;
    }
    // The load threads get the orientation switch; none of them reads a widget.
    const bool orientation = BatchExposureOptions().bOrientation;
    QMutexLocker lock(&m_Mutex);
    for (const QString& path : list.files) {
        auto* thread = new HDRBatchLoadThread(path, orientation);
        connect(thread, &QThread::finished, this, &HDRBatchWindow::loadThreadFinished);
        MP_HandOverAtFinished(thread);
        m_vLoadThreads.append(thread);
    }
    m_pStatusLabel->setText(tr("Order wird nach Belichtungsreihen durchsucht..."));
    m_bLoading = startNextLoads();
    if (m_bLoading) {
        // Earlier previews may have ended meanwhile; the end of this loading computes them again.
        m_bPreviewsDone = false;
        m_pProgressBar->setValue(0);
        m_pProgressBar->setEnabled(true);
    }
}

bool HDRBatchWindow::startNextLoads()
{
    // Called with m_Mutex held.
    const int mode = currentMatchMode();
    const int groupSize = std::max(1, mode == 0 ? MP_UI_GetThreadCount() : mode);
    int started = 0;
    for (HDRBatchLoadThread* thread : std::as_const(m_vLoadThreads)) {
        if (started >= groupSize)
            break;
        if (thread->isRunning() || thread->isFinished())
            continue;
        thread->start(QThread::IdlePriority);
        ++started;
    }
    m_iLoadsRunning += started;
    return started > 0;
}

void HDRBatchWindow::loadThreadFinished()
{
    QMutexLocker lock(&m_Mutex);
    if (!m_bLoading)
        return;
    auto* thread = qobject_cast<HDRBatchLoadThread*>(sender());
    if (!thread || !m_vLoadThreads.contains(thread))
        return;
    FIBITMAP* bitmap = thread->takeBitmap();
    groupLoadedImage(thread->m_Exp.sPath, bitmap, thread->fullSize());
    if (bitmap)
        FreeImage_Unload(bitmap);
    for (HDRBatchExposureWidget* widget : std::as_const(m_vSeriesWidgets))
        if (widget && widget->series())
            widget->series()->ReleaseFullImageInPreview();
    ++m_iLoadsDone;
    const float share = float(m_iLoadsDone) / float(m_vLoadThreads.size());
    m_pProgressBar->setValue(int(float(m_pProgressBar->maximum()) * 0.8f * share));
    --m_iLoadsRunning;
    if (m_iLoadsRunning == 0 && !startNextLoads())
        finishLoading();
}

void HDRBatchWindow::groupLoadedImage(const QString& path, FIBITMAP* bitmap, const QSize& fullSize)
{
    const auto skip = [&](EBatchSkipReason reason) { m_vSkippedFiles.append({path, reason}); };
    if (!bitmap) {
        skip(EBatchSkipReason::Unreadable);
        return;
    }
    // A JPEG may come decoded at a reduced scale: sizes are the picture's own.
    const QSize size = fullSize.isValid() ? fullSize
                                          : QSize(int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap)));
    const int width = size.width();
    const int height = size.height();
    auto* image = new CExposureBatch(BatchExposureOptions());
    if (!image->LoadFile(path, bitmap, size) || !image->Prepare(bitmap, -1.0f)) {
        delete image;
        skip(FreeImage_HasPixels(bitmap) && (width < 120 || height < 120) ? EBatchSkipReason::TooSmall
                                                                            : EBatchSkipReason::Unreadable);
        return;
    }
    const int mode = currentMatchMode();
    HDRBatchExposureWidget* target = nullptr;
    if (mode == 0) {
        image->ReadExifDateTime(bitmap);
        const float luminance = MP_GetAverageLuminanceFull(float(image->m_iPreviewWidth),
                                                           float(image->m_iPreviewHeight), image->m_pPreviewImage);
        if (const std::optional<EBatchSkipReason> reason = batchLuminanceSkip(luminance)) {
            delete image;
            skip(*reason);
            return;
        }
        target = BatchAutomaticMatch(m_vSeriesWidgets, image, luminance);
    } else {
        std::vector<SBatchSeriesShape> shapes;
        for (const HDRBatchExposureWidget* widget : std::as_const(m_vSeriesWidgets)) {
            const CExposureSeries* series = widget ? widget->series() : nullptr;
            shapes.push_back(series ? SBatchSeriesShape{series->m_iWidth, series->m_iHeight, widget->imageCount(), true}
                                    : SBatchSeriesShape{0, 0, 0, false});
        }
        const int index = batchSeriesForImage(shapes, mode, width, height);
        if (index >= 0)
            target = m_vSeriesWidgets[index];
    }
    if (!target) {
        addSeriesWidget(image);
        return;
    }
    // A series holds at most three images; a further one is left out and listed.
    if (!target->addExposure(image)) {
        delete image;
        skip(EBatchSkipReason::SeriesFull);
    }
}

void HDRBatchWindow::finishLoading()
{
    if (currentMatchMode() == 0)
        for (HDRBatchExposureWidget* widget : std::as_const(m_vSeriesWidgets))
            if (widget)
                widget->refreshThumbnails(true);
    m_pProgressBar->setValue(int(float(m_pProgressBar->maximum()) * 0.8f));
    m_bLoading = false;
    for (HDRBatchExposureWidget* widget : std::as_const(m_vSeriesWidgets))
        if (widget)
            connectSeriesWidget(widget);
    startPreviews(-1, -1, true);
}

void HDRBatchWindow::stopClicked()
{
    stopLoading();
    for (HDRBatchExposureWidget* widget : std::as_const(m_vSeriesWidgets))
        if (widget)
            connectSeriesWidget(widget);
    startPreviews(-1, -1, true);
}
