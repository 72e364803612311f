// The batch window's previews: a thread hands out the series indexes and each
// preview is computed here on the GUI thread, filling the progress bar from
// 80 % to 100 %. Calls that a stopped thread had already queued are ignored,
// so a rescan, an edit of the list or a started run never meets a preview
// computed for a list that changed meanwhile.
#include "HDRBatchWindow.h"

#include "HDRBatchExposureWidget.h"
#include "HDRBatchPreviewsThread.h"

#include "toolkit/GUI_ComboBox.h"
#include "views/HDROperatorDockWidget.h"

#include <QLabel>
#include <QMutexLocker>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

QString HDRBatchWindow::withSkippedNote(const QString& status) const
{
    // Images a full series could not take are counted apart, with their reason.
    int full = 0;
    for (const SBatchSkippedFile& skipped : m_vSkippedFiles)
        full += skipped.reason == EBatchSkipReason::SeriesFull ? 1 : 0;
    const int others = int(m_vSkippedFiles.size()) - full;
    QString note = status;
    if (others > 0)
        note += " " + tr("(%n Datei(en) übersprungen)", nullptr, others);
    if (full > 0)
        note += " " + tr("(%n Bild(er) übersprungen: eine Belichtungsreihe fasst höchstens drei Bilder)", nullptr, full);
    return note;
}

void HDRBatchWindow::startPreviews(int a, int b, bool recalcHDR)
{
    if (m_bLoading)
        return;
    m_bRecalcPreviewHDR = recalcHDR;
    if (!m_vSeriesWidgets.isEmpty())
        for (QPushButton* button : {m_pAllActiveButton, m_pAllInactiveButton, m_pOnePicSeriesButton})
            button->setEnabled(true);
    if (m_vSeriesWidgets.isEmpty()) {
        m_pStatusLabel->setText(withSkippedNote(tr("Der Quellordner enthält keine Bilddateien.")));
        m_pProgressBar->setValue(0);
        m_bPreviewsDone = true;
        m_pStartButton->setText(tr("Starten"));
        m_pStartButton->setEnabled(true);
        return;
    }
    stopPreviews();
    m_iPreviewRefreshA = a;
    m_iPreviewRefreshB = b;
    m_pStatusLabel->setText(tr("Previews der gefundenen Belichtungsreihen werden erzeugt..."));
    m_pPreviewsThread = new HDRBatchPreviewsThread(quint32(m_vSeriesWidgets.size()));
    connect(m_pPreviewsThread, &HDRBatchPreviewsThread::calculatePreview, this, &HDRBatchWindow::calculatePreview);
    connect(m_pPreviewsThread, &QThread::finished, this, &HDRBatchWindow::previewsThreadFinished);
    m_pPreviewsThread->start(QThread::IdlePriority);
}

void HDRBatchWindow::stopPreviews()
{
    m_bPreviewsDone = false;
    if (m_pPreviewsThread) {
        m_pPreviewsThread->abort();
        m_pPreviewsThread->wait();
        // Deleted once the calls it queued were delivered (and ignored), so a
        // later thread cannot take its address while they wait.
        m_pPreviewsThread->deleteLater();
        m_pPreviewsThread = nullptr;
    }
    m_iPreviewRefreshA = -1;
    m_iPreviewRefreshB = -1;
}

void HDRBatchWindow::calculatePreview(quint32 index)
{
    // Only the current thread's calls count: a stopped one may have queued more.
    if (!m_pPreviewsThread || sender() != m_pPreviewsThread || index >= quint32(m_vSeriesWidgets.size()))
        return;
    const int i = int(index);
    const bool all = m_iPreviewRefreshA == -1 && m_iPreviewRefreshB == -1;
    if ((all || i == m_iPreviewRefreshA || i == m_iPreviewRefreshB) && m_vSeriesWidgets[i])
        m_vSeriesWidgets[i]->updatePreview(m_bRecalcPreviewHDR);
    const float maximum = float(m_pProgressBar->maximum());
    m_pProgressBar->setValue(
        int(maximum * 0.8f + maximum * 0.2f * float(i + 1) / float(m_vSeriesWidgets.size())));
}

void HDRBatchWindow::previewsThreadFinished()
{
    // A second folder typed over the first loads while the first folder's
    // previews may still end: they are not done then, the end of the loading
    // starts them again.
    if (sender() != m_pPreviewsThread || m_bLoading)
        return;
    m_pProgressBar->setValue(m_pProgressBar->maximum());
    m_iPreviewRefreshA = -1;
    m_iPreviewRefreshB = -1;
    m_pStatusLabel->setText(withSkippedNote(m_bBrowserMode ? tr("Bildersuche abgeschlossen")
                                                           : tr("Belichtungsreihen anpassen oder Berechnung starten")));
    bool start = false;
    {
        QMutexLocker lock(&m_Mutex);
        m_bPreviewsDone = true;
        start = m_bStartPending && !m_bScanning;
    }
    if (start)
        StartBatch();
}

void HDRBatchWindow::operatorSelected(int)
{
    {
        QMutexLocker lock(&m_Mutex);
        GUI::CComboBox* dockCombo = m_pOperatorDock ? m_pOperatorDock->presetComboBox() : nullptr;
        const int found = dockCombo ? dockCombo->findText(m_pHDRPresetCombo->currentText(),
                                                          Qt::MatchExactly | Qt::MatchCaseSensitive)
                                    : -1;
        if (found >= 0) {
            const QSignalBlocker blocker(m_pOperatorDock);
            dockCombo->setCurrentIndex(found);
        }
    }
    startPreviews(-1, -1, true);
}

void HDRBatchWindow::presetSelected(int)
{
    {
        QMutexLocker lock(&m_Mutex);
        g_iBatchPresetIndex = m_pPPPresetCombo->currentData().toInt();
    }
    startPreviews(-1, -1, false);
}
