// The batch window's start and end of a run: the checks of the start button,
// the pending start while loading or previews run, the snapshot the worker
// reads, the stop request, and the reset when the worker has ended. While the
// worker runs, nothing in the window starts other work or changes what it
// uses, and every close path stops the run instead of closing.
#include "HDRBatchWindow.h"
#include "HDRBatchExposureWidget.h"

#include "HDRBatchResort.h"

#include "mainwindow/HDRMainWindow.h"
#include "model/postprocessing/CPostProcessing.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/HDRProgress.h"
#include "toolkit/HDRProgressThread.h"
#include "toolkit/HDRProgressWindow.h"
#include "views/HDROperatorDockWidget.h"

#include "engine/core/MP_HandOver.h"
#include "engine/core/MP_Maths.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPushButton>
#include <QScrollArea>

namespace {
// Accepts only a non-empty, absolute path that names an existing directory; startClicked checks it
// before and after the folder dialog.
bool batchTargetFolderValid(const QString& text)
{
    return !text.isEmpty() && !QDir::isRelativePath(text) && QFileInfo(text).isDir();
}
} // namespace

// Zero while no folder is scanned. Before a run has taken its snapshot, it is the list's own
// visible count. Afterwards only snapshot boxes still shown count, since each handled series is
// hidden.
int HDRBatchWindow::visibleRunSeriesCount() const
{
    if (m_sScannedSourcePath.isEmpty())
        return 0;
    if (m_vRunSeries.isEmpty())
        return visibleSeriesCount();
    int visible = 0;
    for (const SBatchRunSeries& series : m_vRunSeries)
        visible += series.box && !series.box->isHidden() ? 1 : 0;
    return visible;
}

// Ignored while a run is active. With nothing visible to run, it first scans or asks for a source
// folder, then makes sure a valid target exists. Finally it either starts now or marks the start
// pending.
void HDRBatchWindow::startClicked()
{
    if (batchRunning())
        return;
    if (visibleRunSeriesCount() == 0) {
        // The folder of the last run is scanned again; without one, choosing a
        // folder starts its scan. The run follows when its previews are done.
        const QString source = m_pSourcePathEdit->text();
        if (!source.isEmpty() && !QDir::isRelativePath(source) && QFileInfo(source).isDir()) {
            m_sScannedSourcePath = source;
            rescanSourceFolder();
        } else {
            selectSource();
        }
        // Stops when no folder was chosen, or when the scan ended without loading and left no
        // series; a scan still loading goes on to the pending start below.
        if (m_sScannedSourcePath.isEmpty() || (!m_bLoading && visibleRunSeriesCount() == 0))
            return;
    }
    if (!batchTargetFolderValid(m_pTargetPathEdit->text())) {
        selectTarget();
        if (!batchTargetFolderValid(m_pTargetPathEdit->text()))
            return;
    }
    {
        QMutexLocker lock(&m_Mutex);
        m_bStartPending = true;
        // ScanSourceFolder and previewsThreadFinished check m_bStartPending and start the run once
        // loading and previews are done; meanwhile the button is disabled and shows a waiting
        // text.
        if (m_bLoading || !m_bPreviewsDone) {
            m_pStartButton->setEnabled(false);
            m_pStartButton->setText(tr("starte..."));
            return;
        }
    }
    StartBatch();
}

// It is reached from the button, the end of a scan and the end of the previews; whichever comes
// second finds m_pProgressThread set and returns.
void HDRBatchWindow::StartBatch()
{
    if (batchRunning() || m_pProgressThread)
        return;
    // Cleared first so a later end of previews or of a scan does not start the run a second time.
    m_bStartPending = false;
    m_pProgressThread = new HDRProgressThread(1, 0);
    m_bCancelRequested = false;
    m_bCloseAfterRun = false;
    ProgressRegisterStep(kBatchRunStep, 1);
    ProgressMessage(kBatchRunStep, tr("Progress Stapelverarbeitung starten"), 1);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Stapelverarbeitung"));
    reportSkippedFiles();
    // A non-empty m_vRunSeries is kept as it is; only an empty one is filled from the current
    // widgets.
    collectRunSeries();

    // The resort runs on this thread and ends in batchProcessFinished, so no process thread and no
    // cancel button are set up for it.
    if (m_pResortCheckBox->isChecked()) {
        runResort();
        return;
    }

    if (HDRProgressWindow* window = m_pProgressThread->progressWindow())
        connect(window->enableCancel(true), &QPushButton::clicked, this, &HDRBatchWindow::progressCancelRequested);

    SBatchRunSettings settings = takeRunSettings();
    // Every texture the preset's kernels read is loaded here, on the GUI
    // thread: the run's own texture hook does nothing on the worker.
    if (settings.preset && g_pMainWindow)
        g_pMainWindow->loadStackTextures(*settings.preset);
    CProgramState::Instance()->m_bPreviewMode = false;
    // The start button is disabled too, so the list and options stay fixed until
    // batchProcessFinished enables them again.
    setRunControlsEnabled(false);

    // The worker asks through this callback whether a series is still checked; an index outside
    // the snapshot, or one without a box, counts as unchecked.
    auto checked = [this](int index) {
        return index >= 0 && index < m_vRunSeries.size() && m_vRunSeries[index].box &&
               m_vRunSeries[index].box->isChecked();
    };
    // The thread gets the snapshot, the settings by move, and a pointer to m_bCancelRequested, the
    // flag that progressCancelRequested and endBatchRunNow set.
    m_pProcessThread = new HDRBatchProcessThread(m_vRunSeries, std::move(settings), checked, &m_bCancelRequested);
    connect(m_pProcessThread, &HDRBatchProcessThread::removeBatchExposure, this,
            &HDRBatchWindow::disableBatchExposure);
    connect(m_pProcessThread, &HDRBatchProcessThread::removeBatchExposure, this, [this](quint32 index) {
        // The series leaves the list as it is handled, processed or not.
        if (int(index) < m_vRunSeries.size() && m_vRunSeries[int(index)].box) {
            m_vRunSeries[int(index)].box->setChecked(false);
            m_vRunSeries[int(index)].box->hide();
        }
    });
    connect(m_pProcessThread, &QThread::finished, this, &HDRBatchWindow::batchProcessFinished);
    MP_HandOverAtFinished(m_pProcessThread);
    m_pProcessThread->start(QThread::InheritPriority);
}

// One entry per series widget, in list order, with its box and its files() at this moment, so the
// indexes the worker reports refer to these entries.
void HDRBatchWindow::collectRunSeries()
{
    if (!m_vRunSeries.isEmpty())
        return;
    for (HDRBatchExposureWidget* widget : m_vSeriesWidgets) {
        SBatchRunSeries series;
        series.box = widget;
        series.files = widget->files();
        m_vRunSeries << series;
    }
}

SBatchRunSettings HDRBatchWindow::takeRunSettings() const
{
    SBatchRunSettings settings;
    settings.targetFolder = m_pTargetPathEdit->text();
    settings.extension = m_pFormatCombo->currentData(Qt::UserRole).toString();
    settings.fusion = m_bFusionMode != 0;
    if (m_pOperatorDock) {
        settings.hdrKernel = m_pOperatorDock->currentOperatorKernel();
        // The buffer is 11 × 256 floats, zeroed before the dock fills it, so values the operator
        // does not write stay 0.
        settings.hdrParameters.assign(11 * 256, 0.0f);
        m_pOperatorDock->currentOperatorParameters(settings.hdrParameters.data());
    }
    // An invalid combo entry gives -1, which the range check turns into no preset; fusion mode
    // never takes one.
    const int presetIndex = m_pPPPresetCombo->currentData().isValid() ? m_pPPPresetCombo->currentData().toInt() : -1;
    if (!settings.fusion && m_pPresetsDock && presetIndex >= 0 &&
        presetIndex < int(m_pPresetsDock->m_PresetGroupBoxes.size())) {
        if (const CPostProcessing* stack = m_pPresetsDock->m_PresetGroupBoxes[size_t(presetIndex)]->m_pPostProcessing) {
            // The stack is copy-constructed into a shared object, so later edits in the presets
            // dock do not reach the copy the worker uses.
            settings.preset = std::make_shared<CPostProcessing>(*stack);
            // The film-type and underwater panels are read here, not by the worker.
            settings.preset->pinPanelValues();
        }
    }
    MP_UI_GetLuminanceWeights(&settings.luminanceWeights[0], &settings.luminanceWeights[1],
                              &settings.luminanceWeights[2]);
    settings.fileOptions = SImageFileOptions::FromOptionsWindow();
    settings.writer = g_pMainWindow;
    // Only the number of skipped files is passed on; their paths go to the progress messages
    // through reportSkippedFiles.
    settings.skippedFiles = int(m_vSkippedFiles.size());
    return settings;
}

// Writes one progress line per skipped file, its reason followed by its path, with one case for
// each skip reason.
void HDRBatchWindow::reportSkippedFiles()
{
    for (const SBatchSkippedFile& skipped : m_vSkippedFiles) {
        QString reason;
        switch (skipped.reason) {
        case EBatchSkipReason::Unreadable: reason = tr("Datei ist kein Bild"); break;
        case EBatchSkipReason::TooSmall: reason = tr("Bild ist zu klein"); break;
        case EBatchSkipReason::TooDark: reason = tr("Bild ist zu dunkel"); break;
        case EBatchSkipReason::TooBright: reason = tr("Bild ist zu hell"); break;
        case EBatchSkipReason::SeriesFull: reason = tr("Belichtungsreihe fasst höchstens drei Bilder"); break;
        }
        ProgressMessage(kBatchRunStep, reason + ": " + skipped.path, 1);
    }
}

// Turns the snapshot into resort entries (title, checked state, file paths) and hands them with
// the options to runBatchResort on this thread.
void HDRBatchWindow::runResort()
{
    QVector<SBatchResortSeries> series;
    for (const SBatchRunSeries& entry : m_vRunSeries) {
        SBatchResortSeries resort;
        resort.title = entry.box ? entry.box->title() : QString();
        resort.checked = entry.box && entry.box->isChecked();
        for (const SExp& file : entry.files)
            resort.files << file.sPath;
        series << resort;
    }
    SBatchResortOptions options;
    options.targetFolder = m_pTargetPathEdit->text();
    options.mask = m_pNameMaskEdit->text();
    options.subfolders = m_pSubfolderCheckBox->isChecked();
    options.deleteOriginals = m_pDeleteOriginalsCheckBox->isChecked();
    const int count = int(series.size());
    // For each handled index d the series is removed and hidden, and the step fraction is set to 1
    // - d/count; with count 4 and d 1 that gives 0.75.
    runBatchResort(series, options, [this, count](int d) {
        removeBatchExposure(quint32(d));
        if (d < m_vRunSeries.size() && m_vRunSeries[d].box)
            m_vRunSeries[d].box->hide();
        ProgressStepFraction(kBatchRunStep, 1.0f - float(d) / float(count));
    });
    ProgressStepFraction(kBatchRunStep, 1.0f);
    // With no process thread here, the outcome line stays empty and only the progress thread is
    // deleted.
    batchProcessFinished();
}

void HDRBatchWindow::progressCancelRequested()
{
    // exchange lets the cancel message appear once, however often cancel is clicked or a close is
    // refused.
    if (!m_bCancelRequested.exchange(true))
        ProgressMessage(kBatchRunStep, tr("Wird abgebrochen"), 1);
}

void HDRBatchWindow::batchProcessFinished()
{
    // The outcome is read while the thread object still exists; a resort run has none and leaves
    // the status empty.
    const QString outcome = m_pProcessThread ? HDRBatchProcessThread::outcomeLine(m_pProcessThread->outcome()) : QString();
    delete m_pProgressThread;
    m_pProgressThread = nullptr;
    if (m_pProcessThread) {
        // finished is emitted just before the thread's run ends, so waiting keeps the delete from
        // meeting a thread that is still running.
        m_pProcessThread->wait();
        MP_HandOverTo(m_pProcessThread);
        delete m_pProcessThread;
        m_pProcessThread = nullptr;
    }
    CProgramState::Instance()->m_bPreviewMode = true;
    setRunControlsEnabled(true);
    m_vRunSeries.clear();
    // The list goes; the folders, the format and the presets stay for the
    // next run, which a click on "Starten" begins with a fresh scan.
    stopLoading();
    stopPreviews();
    m_sScannedSourcePath.clear();
    clearSeries();
    m_bStartPending = false;
    // A resort copies or deletes files: it is never left chosen for the next run.
    m_pResortCheckBox->setChecked(false);
    updateOptionVisibility();
    m_pStartButton->setText(tr("Starten"));
    m_pStartButton->setEnabled(true);
    m_pStatusLabel->setText(outcome);
    if (m_bCloseAfterRun) {
        // Cleared before close() so the close cannot repeat after the next run.
        m_bCloseAfterRun = false;
        close();
    }
}

// Turns every run-related control on or off together; a null pointer is skipped.
void HDRBatchWindow::setRunControlsEnabled(bool on)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_pHDRPresetCombo, m_pPPPresetCombo, m_pMatchModeCombo, m_pFormatCombo, m_pSourcePathEdit,
             m_pSourceButton, m_pTargetPathEdit, m_pTargetButton, m_pRecursiveCheckBox, m_pDefaultButton,
             m_pStartButton, m_pAllActiveButton, m_pAllInactiveButton, m_pOnePicSeriesButton, m_pSeriesWidget,
             m_pPanoramaCheckBox, m_pOptimizerCheckBox, m_pResortCheckBox})
        if (widget)
            widget->setEnabled(on);
}

// Ends a run at once. Every connection from the worker to this window is cut first, so
// batchProcessFinished is not called for it. The series snapshot and the disabled controls are
// left as they are; only preview mode is restored.
void HDRBatchWindow::endBatchRunNow()
{
    if (!m_pProcessThread)
        return;
    m_bCancelRequested = true;
    disconnect(m_pProcessThread, nullptr, this, nullptr);
    // What it still reports (progress, messages) is delivered while it is waited for.
    while (!m_pProcessThread->wait(10))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    MP_HandOverTo(m_pProcessThread);
    delete m_pProcessThread;
    m_pProcessThread = nullptr;
    delete m_pProgressThread;
    m_pProgressThread = nullptr;
    CProgramState::Instance()->m_bPreviewMode = true;
}

// While a run is active, a close becomes a cancel request and returns true; batchProcessFinished
// closes the window afterwards through m_bCloseAfterRun.
bool HDRBatchWindow::stopInsteadOfClosing()
{
    if (!batchRunning())
        return false;
    m_bCloseAfterRun = true;
    progressCancelRequested();
    return true;
}
