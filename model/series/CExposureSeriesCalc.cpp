// The series result and the snapshot that skips unchanged recalculations.
#include "CExposureSeries.h"

#include "CExposureSeriesHost.h"
#include "CThreadList.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "engine/kernels/align/MP_AlignServices.h"
#include "engine/steps/MP_LUT.h"
#include "engine/core/MP_Maths.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/core/MP_State.h"
#include "model/ModelProgress.h"
#include "model/ModelState.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

namespace {
// The start time of the previous result pass, shared by every series; it is -1 until the first
// pass, so the first verbose report shows 0 ms.
double lastPassStamp = -1.0;

// Restores the engine's panorama mode when the calculation ends.
struct PanoramaGuard
{
    // The mode is read when the guard is built, before CalcHDR may switch to panorama mode 1, and
    // the destructor restores it on every return path, the early returns included.
    int saved = MP_UI_GetPanoramaMode();
    ~PanoramaGuard() { MP_UI_SetPanoramaMode(saved); }
};

} // namespace

// Snapshots the exposure pointers and their per-exposure fields in series order, together with the
// kernel name and the whole 11 x 256 parameter block, for matchesHDRState to compare. The pointers
// are recorded, not owned.
void CExposureSeries::StoreHDRState()
{
    m_HDRState.vExposures.clear();
    for (CExposure* e : m_vExposures)
        m_HDRState.vExposures.push_back({e, e->m_fAvgLuminance, e->m_fGlobalWeight, e->m_bActive, e->m_bMaster,
                                         e->m_bSynthetic, e->m_fExposureValue});
    m_HDRState.sKernel = m_sHDRKernel;
    std::memcpy(m_HDRState.fParams, m_fHDRParams, sizeof m_fHDRParams);
}

// Matches only when each current exposure has a record at the same index with the same pointer and
// equal fields, and the kernel and parameters are equal. Records beyond the current exposure count
// are not compared, so a snapshot of three exposures matches a series reduced to its first two.
bool CExposureSeries::matchesHDRState() const
{
    for (size_t i = 0; i < m_vExposures.size(); ++i) {
        if (i >= m_HDRState.vExposures.size())
            return false;
        const SHDRCalcState::Exposure& r = m_HDRState.vExposures[i];
        const CExposure* e = m_vExposures[i];
        // Floats compare exactly; a NaN never matches.
        if (r.pExposure != e || !(r.fAvgLuminance == e->m_fAvgLuminance) ||
            !(r.fGlobalWeight == e->m_fGlobalWeight) || r.bActive != e->m_bActive || r.bMaster != e->m_bMaster ||
            r.bSynthetic != e->m_bSynthetic || !(r.fExposureValue == e->m_fExposureValue))
            return false;
    }
    if (m_HDRState.sKernel != m_sHDRKernel)
        return false;
    for (int i = 0; i < 11; ++i)
        for (int j = 0; j < 256; ++j)
            if (!(m_HDRState.fParams[i][j] == m_fHDRParams[i][j]))
                return false;
    return true;
}

bool CExposureSeries::HasHDRStateChanged(bool reset)
{
    // The comparison happens before any reset. With reset, the next call reports a change for any
    // non-empty series until StoreHDRState runs again.
    const bool changed = !matchesHDRState();
    if (reset)
        m_HDRState.clear();
    return changed;
}

// Returns false when an unforced call finds the snapshot unchanged, or when the result buffers
// cannot be had. Otherwise it returns true, even when no exposure is active and the result is left
// untouched.
bool CExposureSeries::CalcHDR(bool force, bool skipPreviewInVideo)
{
    PanoramaGuard panorama;
    if (MP_UI_GetDeGhostPanorama() == 1)
        MP_UI_SetPanoramaMode(1);
    if (!force) {
        const bool unchanged = matchesHDRState();
        // The snapshot is cleared whether or not it matched. Two unforced calls in a row therefore
        // both run for a non-empty series unless StoreHDRState is called between them.
        m_HDRState.clear();
        if (unchanged)
            return false;
    }
    MP_UI_SetProcessingActive(1);
    const bool video = MP_UI_GetVideoProcessing() != 0;
    const bool verbose = MP_UI_GetVerbose() != 0;
    ISeriesHost* host = SeriesHost();
    // The dock's weight preset is applied only outside batch mode, and only when the host reports
    // an index of 0 or more.
    if (!MP_UI_GetBatchMode() && host->exposureWeightPreset() >= 0)
        CalcGlobalHDRWeights(host->exposureWeightPreset());
    if (!video)
        host->calculationStarting();
    const double start = MP_GetTimeStamp();
    if (!video) {
        ModelProgress::RegisterStep(3, 0);
        ModelProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));
    }
    host->applyPendingFitToScreen();
    if (!video)
        MP_calcSignedCurveLUT(m_Options.fDeGhostBlend);

    // Preview pass first; in preview mode it is the only one.
    std::vector<bool> passes;
    // Preview mode runs only the preview pass, video with skipPreviewInVideo runs only the full
    // pass, and otherwise both run in that order. The global preview mode is left at the last
    // pass's value.
    if (ModelState::PreviewMode())
        passes = {true};
    else if (video && skipPreviewInVideo)
        passes = {false};
    else
        passes = {true, false};

    auto params = std::make_unique<MP_Params>();
    for (size_t pass = 0; pass < passes.size(); ++pass) {
        const bool preview = passes[pass];
        const bool last = pass + 1 == passes.size();
        ModelState::SetPreviewMode(preview);
        if (last)
            ModelProgress::MessageAt(3, tr("Berechne HDR-Bild"), 0, 0.0f);
        if (verbose) {
            std::cout << std::string(61, '_') << std::endl;
            std::printf("%11.4f ms Time since last HDR", lastPassStamp < 0.0 ? 0.0 : MP_GetElapsedMs(lastPassStamp));
            std::cout << " - MP_buffer_size: " << MP_buffer_size << std::endl;
        }
        lastPassStamp = MP_GetTimeStamp();
        // A synthetic exposure made for the other resolution is re-exposed from the master for
        // this one. Without a master, or for the master itself, it is left as it is.
        for (CExposure* e : m_vExposures)
            if (e->m_bSynthetic && e->m_bSyntheticPreview != preview && m_pMaster && e != m_pMaster)
                e->ReExposeFrom(m_pMaster, e->m_fExposureValue);

        const int width = preview ? m_iPreviewWidth : m_iWidth;
        const int height = preview ? m_iPreviewHeight : m_iHeight;
        std::vector<CExposure*> active;
        for (CExposure* e : m_vExposures)
            if (e->m_bActive)
                active.push_back(e);
        // The source is the last active master. Failing that, it is the last active exposure with
        // an average luminance below 0.5; failing that, the middle active one (5 active gives
        // index 2, 4 active also gives index 2).
        CExposure* source = nullptr;
        for (CExposure* e : active)
            if (e->m_bMaster)
                source = e;
        if (!source)
            for (CExposure* e : active)
                if (e->m_fAvgLuminance < 0.5f)
                    source = e;
        if (!source && !active.empty())
            source = active[active.size() / 2];
        const uint16_t* image = source ? (preview ? source->m_pPreviewImage : source->m_pImage) : nullptr;

        // New result buffers are allocated only when both are missing. On failure the host's
        // handler runs, and the default ends the program.
        if (!m_pImage && !m_pPreviewImage && !AllocateBuffers()) {
            host->criticalOutOfMemory();
            MP_UI_SetProcessingActive(0);
            return false;
        }
        uint16_t* destination = preview ? m_pPreviewImage : m_pImage;
        m_Options.exposure.applyLuminanceWeights();
        // The block is zeroed on every pass, so the sharpen values set in the preview pass never
        // reach the full pass.
        std::memset(params.get(), 0, sizeof(MP_Params));
        params->loopstep = MP_UI_GetLoopstep();
        MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
        params->previewscalingfactor = preview ? MP_UI_GetPreviewScalingFactor() : 1.0f;
        params->kernel_exponent = MP_UI_GetKernelExponent();
        if (verbose)
            std::cout << "Resolution (" << width << "," << height
                      << ") - Megapixel: " << double(width) * double(height) / 1e6
                      << " - Preview scaling: " << params->previewscalingfactor << std::endl;
        if (last) {
            ModelProgress::MessageAt(3, tr("Erzeuge Gewichtungsmaps"), 0, 0.01f);
            ModelProgress::MessageAt(3, tr("Fusioniere Belichtungsreihe"), 0, 0.7f);
        }
        // Without an active exposure there is no source: the result stays as it was.
        if (image && destination && width > 0 && height > 0) {
            MP_TimerStart();
            MP_ClearBuffer();
            const double copyStart = MP_GetTimeStamp();
            MP_MT_CopyRGB48(image, destination, width, height);
            if (verbose)
                std::printf("%11.4f ms copy image to HDR\n", MP_GetElapsedMs(copyStart));
            if (preview) {
                std::memset(params->p, 0, sizeof params->p);
                params->p[0][0] = 0.4f;
                // The pairs are (0, 1), (0.2, 1), (0.4, 1), (0.6, 1), (0.8, 1), (1.0, 1).
                for (int i = 0; i < 6; ++i) {
                    params->p[1][2 * i] = 0.2f * float(i);
                    params->p[1][2 * i + 1] = 1.0f;
                }
                params->p[2][0] = 0.0f;
                params->p[2][1] = 100.0f;
                RunExposureKernel("MP_calcPixelSharpen", width, height, destination, destination, params.get());
            }
            if (verbose) {
                const double ms = MP_GetElapsedMs(start);
                std::printf("%11.4f ms HDR calculation time", ms);
                std::cout << " - MP_buffer_size: " << MP_buffer_size;
                std::printf(" (%5.2f Megapixel/s)\n", ms > 0.0 ? double(width) * double(height) / ms / 1000.0 : 0.0);
            }
        }
        // With the luminance-map mode on, the first active exposure's plane is processed row by
        // row into the destination, over the copied result.
        if (MP_UI_GetLuminanceMapMode() && destination && !active.empty()) {
            const uint16_t* first = preview ? active.front()->m_pPreviewImage : active.front()->m_pImage;
            if (first) {
                MP_TimerStart();
                if (last)
                    ModelProgress::MessageAt(3, tr("Erzeuge Luminanz-Karte"), 0, 0.94f);
                MP_HDRMergeRecord record;
                record.width = width;
                record.height = height;
                record.planes.push_back({first, nullptr, nullptr});
                record.output = destination;
                CThreadList list(64);
                list.AddRowJobs(CAlignmentThread::eLUMINANCE_MAP_ROWS, &record, height);
                list.StartAndWait();
                if (verbose)
                    std::printf("%11.4f ms Luminance Map\n", MP_TimerElapsedMs());
            }
        }
        if (last)
            ModelProgress::MessageAt(3, tr("HDR-Berechnung abgeschlossen"), 0, 1.0f);
    }
    // The compare dock is refreshed once, after every pass has run.
    host->refreshCompareDock();
    MP_UI_SetProcessingActive(0);
    return true;
}
