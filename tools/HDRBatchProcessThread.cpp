/*
 * Saves each checked series of the batch list on its own thread, from the last series to the
 * first. Each series goes through an HDRBatchSeriesRun, which yields a processed 16-bit image or a
 * fusion bitmap, and the main window's writer stores it in the target folder. The checked states
 * are read on the GUI thread at construction and kept current through each box's toggled and
 * destroyed signals under a mutex, so the run never touches widgets. Counts and failure lines
 * collect in the outcome, which outcome() returns after the handover; progress and the time
 * estimate go to the batch run step.
 */
#include "HDRBatchProcessThread.h"

#include "HDRBatchSeriesRun.h"
#include "model/ReusedBuffers.h"

#include "mainwindow/HDRMainWindow.h"
#include "toolkit/HDRProgress.h"

#include "engine/core/MP_HandOver.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_RandomStep.h"
#include "engine/core/MP_State.h"

#include <QFile>

HDRBatchProcessThread::HDRBatchProcessThread(QVector<SBatchRunSeries> series, SBatchRunSettings settings,
                                             std::function<bool(int)> checked, const std::atomic<bool>* cancel)
    : m_vSeries(std::move(series)), m_Settings(std::move(settings)), m_Checked(std::move(checked)),
      m_pCancel(cancel)
{
    // The titles and checked states are read here, on the GUI thread.
    m_vChecked.resize(m_vSeries.size());
    for (int i = 0; i < m_vSeries.size(); ++i) {
        QGroupBox* box = m_vSeries[i].box;
        m_vTitles << (box ? box->title() : QString());
        // Without a checked callback, every series counts as unchecked.
        m_vChecked[i] = m_Checked && m_Checked(i);
        if (!box)
            continue;
        // A toggle asks the callback again for that index; a destroyed box is marked unchecked
        // without calling it.
        connect(box, &QGroupBox::toggled, this, [this, i] { refreshChecked(i); });
        connect(box, &QObject::destroyed, this, [this, i] {
            const QMutexLocker lock(&m_CheckedMutex);
            m_vChecked[i] = false;
        });
    }
}

const SBatchRunOutcome& HDRBatchProcessThread::outcome() const
{
    MP_HandOverTo(this);
    return m_Outcome;
}

QString HDRBatchProcessThread::doneLine(int done, int active, double spentMs)
{
    // The done and active counts always lead the line; the estimate is added only after one series
    // has finished.
    QString line = QStringLiteral("%1/%2 ").arg(done).arg(active) + tr("abgeschlossen");
    if (done < 1)
        return line;
    // A linear estimate from the average time so far: 2 of 5 done in 60000 ms leaves 3 × 30000 =
    // 90000 ms, shown as 1 minute and 30 seconds.
    const double remaining = double(active - done) * spentMs / double(done);
    const long long minutes = static_cast<long long>(remaining / 60000.0);
    const long long seconds = static_cast<long long>(remaining / 1000.0) % 60;
    // With under a second left, only the counts are shown.
    if (minutes <= 0 && seconds <= 0)
        return line;
    line += " - " + tr("geschätze Restzeit") + ": ";
    // The singular or plural word is chosen by value, and a zero part is left out.
    if (minutes > 1)
        line += QString::number(minutes) + " " + tr("Minuten") + " ";
    else if (minutes == 1)
        line += "1 " + tr("Minute") + " ";
    if (seconds > 1)
        line += QString::number(seconds) + " " + tr("Sekunden");
    else if (seconds == 1)
        line += "1 " + tr("Sekunde");
    return line;
}

QString HDRBatchProcessThread::freeOutputName(const QString& folder, const QString& title, const QString& extension)
{
    QString name = title + extension;
    // Adds a counter from 0 until the name is free: if a.tif is taken, the name becomes a_0.tif,
    // then a_1.tif.
    for (int counter = 0; QFile::exists(folder + "/" + name); ++counter)
        name = QStringLiteral("%1_%2%3").arg(title).arg(counter).arg(extension);
    return name;
}

QString HDRBatchProcessThread::outcomeLine(const SBatchRunOutcome& outcome)
{
    // Without failures, only the saved count is reported, with %n choosing the plural.
    if (outcome.failed == 0)
        return tr("%n Belichtungsreihe(n) gespeichert.", nullptr, outcome.saved);
    QStringList parts{tr("%1 von %2 Belichtungsreihen nicht gespeichert.").arg(outcome.failed).arg(outcome.active)};
    parts << outcome.failures;
    return parts.join(' ');
}

void HDRBatchProcessThread::refreshChecked(int index)
{
    const bool checked = m_Checked && m_Checked(index);
    // The callback runs before the lock is taken; only the store is guarded.
    const QMutexLocker lock(&m_CheckedMutex);
    m_vChecked[index] = checked;
}

bool HDRBatchProcessThread::seriesChecked(int index) const
{
    const QMutexLocker lock(&m_CheckedMutex);
    // An index out of range reads as false.
    return m_vChecked.value(index);
}

void HDRBatchProcessThread::run()
{
    const MP_HandOverAtEnd handOver(this);
    // The full-size buffers of one series serve the next of the same size.
    const ReusedBuffers::Run keepBuffers;
    const int count = int(m_vSeries.size());
    // Active counts the series checked at the start; later toggles change which series run but not
    // this total.
    for (int d = 0; d < count; ++d)
        m_Outcome.active += seriesChecked(d) ? 1 : 0;
    double spent = 0.0;
    // Reset here and raised by one for each series that is processed.
    MP_UI_SetAnimCount(0.0f);
    // Going from the last index down, each index emitted to removeBatchExposure is higher than
    // every index still to come.
    for (int d = count - 1; d >= 0; --d) {
        // Cancel is checked only between series, so a series in progress finishes.
        if (m_pCancel && m_pCancel->load())
            break;
        if (seriesChecked(d)) {
            // The luminance weights are set again before every series.
            const float* w = m_Settings.luminanceWeights;
            MP_UI_SetLuminanceWeights(w[0], w[1], w[2]);
            MP_AdvanceRandom();
            MP_UI_SetAnimCount(MP_UI_GetAnimCount() + 1.0f);
            const double start = MP_GetTimeStamp();
            if (processSeries(m_vSeries[d], m_vTitles[d]))
                ++m_Outcome.saved;
            else
                ++m_Outcome.failed;
            ++m_Outcome.done;
            spent += MP_GetElapsedMs(start);
            ProgressMessage(kBatchRunStep, doneLine(m_Outcome.done, m_Outcome.active, spent), 1);
        }
        // Every index is emitted once its turn has passed, including unchecked ones.
        emit removeBatchExposure(quint32(d));
        // The fraction grows by 1/count per index: with 4 series it goes 0.25, 0.5, 0.75, then 1.0
        // after index 0.
        ProgressStepFraction(kBatchRunStep, 1.0f - float(d) / float(count));
    }
    // Runs after a cancel as well.
    postSummary();
}

bool HDRBatchProcessThread::processSeries(const SBatchRunSeries& series, const QString& title)
{
    HDRMainWindow* writer = m_Settings.writer;
    HDRBatchSeriesRun work(m_Settings, title, series.files);
    bool written = false;
    QString path;
    if (!m_Settings.fusion) {
        const uint16_t* pixels = work.createProcessedImage();
        if (!pixels) {
            // A series run without its own failure message is reported by its title.
            m_Outcome.failures << (work.failure().isEmpty() ? title : work.failure());
            return false;
        }
        // Processed images never overwrite a file: the name gets a counter when it is taken.
        const QString name = freeOutputName(m_Settings.targetFolder, title, m_Settings.extension);
        path = m_Settings.targetFolder + "/" + name;
        ProgressMessage(kBatchRunStep, tr("Speichere") + " " + name, 0);
        // Without a writer the write counts as failed.
        written = writer && writer->writeImageFile(path, pixels, 100, false, nullptr, work.width(), work.height(),
                                                   nullptr, m_Settings.fileOptions, work.resultSource());
    } else {
        // Fusion output uses the title as it is, without the free-name search.
        path = m_Settings.targetFolder + "/" + title + m_Settings.extension;
        HDRBatchSeriesRun::EFusion outcome = HDRBatchSeriesRun::EFusion::Failed;
        FIBITMAP* bitmap = work.createFusionImage(&outcome);
        if (outcome == HDRBatchSeriesRun::EFusion::NotLoaded) {
            m_Outcome.failures << work.failure();
            return false;
        }
        if (outcome == HDRBatchSeriesRun::EFusion::NoMemory) {
            ProgressMessage(kBatchRunStep, tr("Zu wenig Arbeitsspeicher"), 2);
            m_Outcome.failures << title + ": " + tr("Zu wenig Arbeitsspeicher");
            return false;
        }
        // A null bitmap with any other outcome counts as not written and gets the file error line
        // below; a bitmap is unloaded whether or not the write succeeded.
        if (bitmap) {
            ProgressMessage(kBatchRunStep, tr("Speichere") + " " + title + m_Settings.extension, 0);
            written = writer && writer->writeHdrImageFile(path, work.width(), work.height(), bitmap);
            FreeImage_Unload(bitmap);
        }
    }
    // The writer reports on its own step, which the run's lock hides.
    if (!written) {
        const QString line = QCoreApplication::translate("HDRMainWindow", "Dateifehler:") + " " + path + " " +
                             QCoreApplication::translate("HDRMainWindow", "konnte nicht erstellt werden");
        ProgressMessage(kBatchRunStep, line, 2);
        m_Outcome.failures << line;
    }
    return written;
}

void HDRBatchProcessThread::postSummary()
{
    // The summary follows the loop: the failure count and the skipped files from the settings are
    // each reported only when nonzero.
    if (m_Outcome.failed > 0)
        ProgressMessage(kBatchRunStep, tr("%1 von %2 Belichtungsreihen nicht gespeichert.")
                                           .arg(m_Outcome.failed)
                                           .arg(m_Outcome.active),
                        2);
    if (m_Settings.skippedFiles > 0)
        ProgressMessage(kBatchRunStep, tr("%n Datei(en) übersprungen", nullptr, m_Settings.skippedFiles), 1);
}
