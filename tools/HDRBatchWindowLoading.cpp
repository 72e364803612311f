// The batch window's loading of the source files: ending it waits for every
// running load thread before its bitmap and the thread go. The threads of a
// loading that already ended are deleted as well, so none outlives the list.
#include "HDRBatchWindow.h"

#include "tools/HDRBatchLoadThread.h"

#include "toolkit/GUI_LineEdit.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMutexLocker>
#include <QProgressBar>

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
    const QFileInfo source(m_pSourcePathEdit->text());
    if (source.isRelative() || !source.isDir()) {
        stopLoading();
        stopPreviews();
        m_sScannedSourcePath.clear();
        m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
    }
}
