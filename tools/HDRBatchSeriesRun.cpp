/*
 * Runs one batch series at full size on the worker. loadSeries switches the model's preview mode
 * off and builds a CExposureSeries from a copy of the files, using the run's kernel and
 * parameters. It records a failure text when no image results. createProcessedImage then runs the
 * preset over the post-processing result buffer, while createFusionImage fills a float RGB bitmap
 * from the last active exposure. The destructor undoes both shared changes, the preset's series
 * binding and the preview mode, before it deletes the series.
 */
#include "HDRBatchSeriesRun.h"

#include "model/ModelState.h"
#include "model/postprocessing/CPostProcessing.h"
#include "toolkit/HDRProgress.h"

#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_FloatImage.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {
// The fusion's own progress step, hidden by the run's registration lock.
constexpr int kBatchFusionStep = 4;
} // namespace

HDRBatchSeriesRun::HDRBatchSeriesRun(const SBatchRunSettings& settings, const QString& title, const VecSExp& files)
    : m_Settings(settings), m_sTitle(title), m_vFiles(files)
{
}

HDRBatchSeriesRun::~HDRBatchSeriesRun()
{
    // The preset is unbound before the series is deleted, so it holds no pointer to a freed
    // series.
    if (m_Settings.preset)
        m_Settings.preset->setExposureSeries(nullptr);
    // m_pSeries is set only after the preview mode was saved, so the switch is restored only when
    // loadSeries ran.
    if (m_pSeries)
        ModelState::SetPreviewMode(m_bModelPreviewBefore);
    delete m_pSeries;
}

int HDRBatchSeriesRun::width() const { return m_pSeries ? m_pSeries->m_iWidth : 0; }
int HDRBatchSeriesRun::height() const { return m_pSeries ? m_pSeries->m_iHeight : 0; }

// The master exposure when there is one, else the first exposure, else an empty source.
SResultSource HDRBatchSeriesRun::resultSource() const
{
    if (!m_pSeries)
        return SResultSource();
    if (m_pSeries->m_pMaster)
        return SResultSource::Of(m_pSeries->m_pMaster);
    return SResultSource::Of(m_pSeries->m_vExposures.empty() ? nullptr : m_pSeries->m_vExposures.front());
}

bool HDRBatchSeriesRun::loadSeries()
{
    // The series works at full size.
    m_bModelPreviewBefore = ModelState::PreviewMode();
    ModelState::SetPreviewMode(false);
    m_pSeries = new CExposureSeries();
    m_pSeries->m_sHDRKernel = m_Settings.hdrKernel;
    // The parameters are taken only when their count equals the size of the series' array exactly;
    // otherwise the series keeps the values it was built with.
    if (m_Settings.hdrParameters.size() == sizeof(m_pSeries->m_fHDRParams) / sizeof(float))
        std::copy(m_Settings.hdrParameters.begin(), m_Settings.hdrParameters.end(), &m_pSeries->m_fHDRParams[0][0]);
    ProgressMessage(kBatchRunStep, tr("Bildvorbereitung") + ": " + m_sTitle, 0);
    // The series gets a copy whose bitmap pointers are cleared; m_vFiles stays as given, for the
    // failure text.
    VecSExp files = m_vFiles;
    for (SExp& entry : files)
        entry.pBitmap = nullptr;
    m_pSeries->LoadImageFiles(files);
    // A photo whose data the decoder found damaged is still processed, and
    // named in the run's report beside the other findings.
    const QString damagedData = QCoreApplication::translate("CLoadThread", "Bilddaten beschädigt");
    for (const QString& damaged : std::as_const(m_pSeries->m_vDamagedFiles))
        ProgressMessage(kBatchRunStep, damagedData + ": " + damaged, 1);
    if (!m_pSeries->m_vExposures.empty() && m_pSeries->m_pImage)
        return true;
    // The series by its title and its files, so a user knows which photos to look at.
    QStringList names;
    for (const SExp& entry : m_vFiles)
        names << QFileInfo(entry.sPath).fileName();
    m_sFailure = tr("Belichtungsreihe konnte nicht geladen werden.") + ": " + m_sTitle;
    if (!names.isEmpty())
        m_sFailure += " (" + names.join(", ") + ")";
    ProgressMessage(kBatchRunStep, m_sFailure, 2);
    return false;
}

const uint16_t* HDRBatchSeriesRun::createProcessedImage()
{
    if (!loadSeries())
        return nullptr;
    ProgressMessage(kBatchRunStep, tr("Post Processing") + ": " + m_sTitle, 0);
    const int w = width();
    const int h = height();
    CPostProcessing::prepareResultBuffer(m_pSeries->m_pImage, w, h, w, h, false);
    if (m_Settings.preset) {
        m_Settings.preset->setExposureSeries(m_pSeries);
        m_Settings.preset->Process(w, h, false);
    }
    int resultWidth = 0;
    int resultHeight = 0;
    CPostProcessing::resultSize(&resultWidth, &resultHeight);
    // A result of another size counts as no image, yet m_sFailure stays empty in that case.
    if (resultWidth != w || resultHeight != h)
        return nullptr;
    return CPostProcessing::resultBuffer();
}

FIBITMAP* HDRBatchSeriesRun::createFusionImage(EFusion* outcome)
{
    if (!loadSeries()) {
        *outcome = EFusion::NotLoaded;
        return nullptr;
    }
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, width(), height());
    if (!bitmap) {
        *outcome = EFusion::NoMemory;
        return nullptr;
    }
    // The last active exposure of the series, as the result writer fuses it.
    CExposure* active = nullptr;
    // Later active exposures replace earlier ones, so the last wins; with none active the job
    // keeps its defaults.
    for (CExposure* exposure : m_pSeries->m_vExposures)
        if (exposure->m_bActive)
            active = exposure;
    MP_FloatImageJob job;
    job.width = width();
    job.height = height();
    job.output = bitmap;
    if (active) {
        job.image = active->m_pImage;
        job.weightMap = active->m_pWeightMap;
        job.ghostMap = active->m_pGhostWeightMap;
    }
    const int result = MP_CreateFloatImageFromExposures(&job, 0, job.height, kBatchFusionStep);
    if (result != MP_SUCCESS) {
        // The bitmap is released here on failure; the caller owns it only with EFusion::Made.
        FreeImage_Unload(bitmap);
        *outcome = result == MP_OUTOFMEMORY ? EFusion::NoMemory : EFusion::Failed;
        return nullptr;
    }
    *outcome = EFusion::Made;
    return bitmap;
}
