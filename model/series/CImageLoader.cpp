/*
 * Loads a batch of image files on worker threads and keeps their results in the order the files
 * were added. `add` queues one CLoadThread per file. `run` starts the unstarted threads in waves,
 * waits for each one while it reports the finished fraction on progress step 1, then copies every
 * thread's bitmap, RAW preview luminance and findings into the result vectors. It deletes the
 * threads at the end.
 */
#include "CImageLoader.h"

#include "model/exposure/ExposureSizes.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_HandOver.h"
#include "model/ModelProgress.h"

#include <QThread>

// The wave size starts at the thread count Qt reports. `run` treats 0 or less as no limit.
CImageLoader::CImageLoader(const SExposureOptions& options)
    : m_iMaxThreads(QThread::idealThreadCount()), m_options(options)
{
}

// Deletes only the threads that `run` never collected.
CImageLoader::~CImageLoader() { qDeleteAll(m_vThreads); }

void CImageLoader::add(const QString& path, bool load)
{
    // `m_bTiffPixelsLater` is read here, so it must be set before the file is added.
    m_vThreads.append(new CLoadThread(path, load, m_options, m_bTiffPixelsLater));
}

bool CImageLoader::hasUnstartedThreads() const
{
    for (const CLoadThread* t : m_vThreads)
        if (t && !t->isRunning() && !t->isFinished())
            return true;
    return false;
}

void CImageLoader::run()
{
    ModelProgress::RegisterStep(1, 0);
    ModelProgress::Message(1, tr("Ladevorgang"), 0);
    ModelProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));
    // The luminance weights are pushed once here, not by each load thread.
    m_options.applyLuminanceWeights();

    // The denominator of the progress fraction.
    const int total = int(m_vThreads.size());
    while (hasUnstartedThreads()) {
        int started = 0;
        for (CLoadThread* t : m_vThreads) {
            if (!t || t->isRunning() || t->isFinished())
                continue;
            const QString name = FileNameOfPath(t->m_sFilePath);
            ModelProgress::Message(1, (t->m_bLoad ? tr("Lade Bild") : tr("Prüfe Datei")) + QStringLiteral(": ") + name, 0);
            t->start(QThread::InheritPriority);
            // Example: a cap of 8 with 20 files starts waves of 8, 8 and 4.
            if (m_iMaxThreads > 0 && ++started >= m_iMaxThreads)
                break;
        }
        for (CLoadThread* t : m_vThreads) {
            if (!t || !t->isRunning())
                continue;
            t->wait();
            int done = 0;
            for (const CLoadThread* u : m_vThreads)
                done += (!u || u->isFinished()) ? 1 : 0;
            // Null entries count as done. With 5 of 20 finished, the fraction is 0.25.
            ProgressStepFraction(1, float(done) / float(total));
        }
    }
    // A null entry gives a null bitmap, -1 and default findings, so the vectors stay aligned with
    // the add order.
    for (const CLoadThread* t : m_vThreads) {
        MP_HandOverTo(t);
        m_vBitmaps.append(t ? t->m_pBitmap : nullptr);
        m_vRAWPrvLum.append(t ? t->m_fRAWPrvLum : -1.0f);
        m_vFindings.append(t ? t->m_Findings : SLoadFindings());
    }
    qDeleteAll(m_vThreads);
    m_vThreads.clear();
}
