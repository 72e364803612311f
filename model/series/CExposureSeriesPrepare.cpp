// The preparation steps of a series: alignment, latitude optimisation,
// de-ghosting and the global weights.
#include "CExposureSeries.h"

#include "CThreadList.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "engine/kernels/align/MP_AlignServices.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Statistics.h"
#include "engine/pixels/MP_ZoomTable.h"
#include "engine/kernels/align/MP_AlignBitmaps.h"
#include "engine/kernels/align/MP_AlignParams.h"
#include "model/ModelProgress.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <memory>
#include <new>
#include <string>

namespace {
// Separator line printed at the start of each stage's console output.
const std::string kRule(61, '_');

// The last exposure flagged master, or null.
CExposure* flaggedMaster(const std::vector<CExposure*>& v)
{
    // Every exposure is scanned, so when several are flagged the last one is returned.
    CExposure* master = nullptr;
    for (CExposure* e : v)
        if (e->m_bMaster)
            master = e;
    return master;
}

// Puts back the verbose level that held at construction whenever the scope ends, early returns
// included.
struct VerboseGuard
{
    int saved = MP_UI_GetVerbose();
    ~VerboseGuard() { MP_UI_SetVerbose(saved); }
};

// Sets the engine's MTB size for the scope and restores the earlier value on exit.
struct MTBSizeGuard
{
    int saved = MP_UI_GetAlignMTBSize();
    explicit MTBSizeGuard(int size) { MP_UI_SetAlignMTBSize(size); }
    ~MTBSizeGuard() { MP_UI_SetAlignMTBSize(saved); }
};
} // namespace

// Runs the preparation chain in a fixed order. Alignment runs first when pending, then latitude
// optimisation when both optimise switches are on. Synthetic exposures are rebuilt after either of
// these, and de-ghosting runs last, unless only one exposure is being prepared. The flag is passed
// to Align, which does not read it.
void CExposureSeries::PrepareExposures(CExposure* only, bool flag)
{
    const SExposureOptions& o = m_Options.exposure;
    o.applyLuminanceWeights();
    const bool align = o.alignmentPending();
    if (align) {
        // Slider fractions below 0.5 are mapped into 0.2..0.5 (0.0 becomes 0.2, 0.25 becomes
        // 0.35); values from 0.5 upwards pass unchanged.
        const auto lift = [](float v) { return v < 0.5f ? 0.6f * v + 0.2f : v; };
        Align(2, o.bAlignDisplacement, o.bAlignRotate, o.bAlignZoom, o.bAlignDetail, o.bAlignMicroDetails,
              lift(m_Options.fAlignRadius), lift(m_Options.fAlignAccuracy), m_Options.bAlignAutoCrop,
              m_Options.iAlignInterpolation, m_Options.bAlignMultiPass, only, flag);
    }
    if (o.bOptimize && m_Options.bOptimizeExposure)
        OptimizeLatitude();
    // The rebuild also runs when bOptimize is on but bOptimizeExposure is off, so OptimizeLatitude
    // was skipped.
    if (align || o.bOptimize)
        UpdateSyntheticExposures();
    if (m_Options.bDeGhost && !only)
        DeGhost(m_Options.fDeGhost);
}

namespace {
// Re-exposes an RGB48 image in place from setting a to setting b through the
// kernel runner.
void reExposeInPlace(uint16_t* image, int width, int height, float a, float b)
{
    // Source and destination are the same buffer. p[0][0] carries the current setting and p[1][0]
    // the target setting.
    auto params = std::make_unique<MP_Params>();
    PrepareExposureParams(params.get());
    params->p[0][0] = a;
    params->p[1][0] = b;
    RunExposureKernel("MP_calcPixelReExposePicture", width, height, image, image, params.get());
}

// One search step of an alignment pass.
struct AlignStep
{
    CAlignmentThread::EJob kind;
    const char* text;
    const char* timing;
    bool bounds;     // the step's rectangles narrow the common area
    bool excludes4;  // -4 also excludes (detail and micro-detail)
    // Handed to each job as its minimum equality; it is 0 for the shift and micro-detail steps.
    float minEquality;
    // Grid size for the job; only the detail step sets one (64).
    int gridSize;
};

// Crops a plain RGB48 copy to [left, right) x [top, bottom) in place.
void cropCopy(uint16_t* image, int width, int left, int top, int right, int bottom)
{
    // Rows are packed one after another at a width of right-left pixels, three 16-bit channels
    // each. Each destination row starts at or before its source, so memmove copes with the
    // overlap.
    const size_t w = size_t(right - left);
    for (int y = top; y < bottom; ++y)
        std::memmove(image + size_t(y - top) * w * 3, image + (size_t(y) * size_t(width) + size_t(left)) * 3,
                     w * 3 * sizeof(uint16_t));
}
} // namespace

// Aligns every non-synthetic, non-master exposure, or only the given one, to the last master. The
// master is first re-exposed towards the middle, and targets of extreme brightness are lifted, so
// that the comparison bitmaps carry detail. Each pass then runs the enabled searches (rotate,
// shift, zoom, detail, micro-detail) as thread jobs, and may crop to the common area. Passes
// repeat while the summed improvement stays large. Afterwards the lifted targets are re-exposed
// back and the master is restored. Synthetic exposures are then rebuilt from the master, and
// previews are built for all exposures.
void CExposureSeries::Align(int minimumPass, bool shift, bool rotate, bool zoom, bool detail, bool microDetail,
                            float radius, float quality, bool crop, int interpolation, bool multiPass,
                            CExposure* only, bool)
{
    ModelProgress::RegisterStep(6, 0);
    ModelProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildausrichtung"));
    MP_UI_SetAlignQuality(m_Options.iAlignQuality);
    // The guard is created before the verbose level is forced to 1, so the caller's level returns
    // on every exit below.
    VerboseGuard verbose;
    MP_UI_SetVerbose(1);
    MP_UI_CalcZoomTable(interpolation);
    // Kept in locals because a crop can shrink the series part-way through; they are refreshed
    // from the series after each crop.
    int W = m_iWidth, H = m_iHeight;
    std::cout << kRule << std::endl;
    std::cout << "Alignment -> Radius: " << radius << " Quality: " << quality << std::endl;
    float progress = 0.0f;
    ModelProgress::MessageAt(6, tr("Berechne Bildausrichtung"), 0, progress);
    CExposure* master = flaggedMaster(m_vExposures);
    const int searches = int(shift) + int(rotate) + int(zoom) + int(detail) + int(microDetail);
    // The searches split 0.85 of the progress bar when shift is on and 0.95 otherwise. With shift
    // and two other searches, each gets about 0.283, divided further by the number of passes.
    const float share = (shift ? 0.85f : 0.95f) / float(std::max(1, searches));
    MP_ClearBuffer();
    m_Options.exposure.applyLuminanceWeights();
    // This return comes after the progress title and zoom table are set, but before anything is
    // allocated or re-exposed.
    if (!master || !master->m_pImage)
        return;

    // The master is brought towards the middle for the comparison and put
    // back from a copy afterwards: the reverse re-exposure would merge
    // neighbouring levels of its shadows or lights.
    ModelProgress::Message(6, tr("Masterbild wird temporär umbelichtet"), 0);
    const float masterLum = MP_UI_GetAverageLuminance(float(W), float(H), master->m_pImage);
    // Six bytes per pixel hold three 16-bit channels. If the allocation fails, restoreMaster falls
    // back to re-exposing in reverse.
    std::unique_ptr<uint16_t, decltype(&std::free)> masterCopy(
        static_cast<uint16_t*>(std::malloc(size_t(W) * size_t(H) * 6)), &std::free);
    if (masterCopy)
        std::memcpy(masterCopy.get(), master->m_pImage, size_t(W) * size_t(H) * 6);
    // A master with average luminance 0.3 is re-exposed from setting 0.5 to setting 0.7.
    reExposeInPlace(master->m_pImage, W, H, 0.5f, 1.0f - masterLum);
    const auto restoreMaster = [&] {
        if (masterCopy)
            std::memcpy(master->m_pImage, masterCopy.get(), size_t(W) * size_t(H) * 6);
        else
            reExposeInPlace(master->m_pImage, W, H, 1.0f - masterLum, 0.5f);
    };
    // One byte per pixel. If either allocation fails, the master is restored before returning, so
    // the series is left unchanged.
    std::unique_ptr<uint8_t[]> bitmap(new (std::nothrow) uint8_t[size_t(W) * size_t(H)]);
    std::unique_ptr<uint8_t[]> work(new (std::nothrow) uint8_t[size_t(W) * size_t(H)]);
    if (!bitmap || !work) {
        restoreMaster();
        return;
    }

    // The exposures to align, with their positions in the series.
    std::vector<std::pair<int, CExposure*>> targets;
    // Targets exclude synthetic exposures and every flagged master. With only set, just that
    // exposure is aligned, if it qualifies.
    for (size_t i = 0; i < m_vExposures.size(); ++i) {
        CExposure* e = m_vExposures[i];
        if (!e->m_bSynthetic && e != master && !e->m_bMaster && (!only || e == only))
            targets.emplace_back(int(i), e);
    }
    const int N = int(targets.size());
    std::cout << N << " Pictures found for alignment" << std::endl;
    // Indexed by series position: the setting each target was lifted to, or -1 for a target that
    // was left untouched.
    std::vector<float> lifted(m_vExposures.size(), -1.0f);
    if (searches > 0 && N > 0) {
        const double stamp = MP_GetTimeStamp();
        for (const auto& [i, e] : targets) {
            const float l = MP_UI_GetAverageLuminance(float(W), float(H), e->m_pImage);
            // Only targets averaging 0.02 or less, or 0.98 or more, are lifted, to (1-l)². For
            // example l = 0.01 gives 0.9801 and l = 0.99 gives 0.0001.
            if (l <= 0.02f || l >= 0.98f) {
                const float f = (1.0f - l) * (1.0f - l);
                std::cout << "Umbelichtung von " << l << " auf " << f << std::endl;
                ModelProgress::Message(6, e->m_sFileName + QStringLiteral(" ") + tr("wird temporär umbelichtet"), 0);
                reExposeInPlace(e->m_pImage, W, H, 0.5f, f);
                lifted[size_t(i)] = f;
            }
        }
        std::printf("%11.4f ms Umbelichtung\n", MP_GetElapsedMs(stamp));
    }

    MP_UI_SetAlignRepeat(multiPass ? 1 : 0);
    // The repeat flag is written and then read back from the engine. Multi-pass gives at least two
    // passes and at most max(2, MP_align_max_passes); otherwise exactly one pass runs.
    const bool repeat = MP_UI_GetAlignRepeat() != 0;
    const int minPasses = repeat ? 2 : 1;
    const int maxPasses = repeat ? std::max(2, MP_align_max_passes) : 1;
    // Kept across passes: once an exposure is excluded, every later step and pass skips it.
    std::vector<bool> excluded(m_vExposures.size(), false);
    std::vector<std::unique_ptr<uint8_t, decltype(&std::free)>> pool;
    // At most 64 scratch buffers of 8 bytes per pixel, one per non-synthetic exposure other than
    // the master. With more jobs than buffers, jobs share them in turn.
    for (const CExposure* e : m_vExposures)
        if (!e->m_bSynthetic && e != master && pool.size() < 64)
            pool.emplace_back(static_cast<uint8_t*>(std::malloc(size_t(W) * size_t(H) * 8)), &std::free);
    // Averages in the order shift, rotation, zoom, detail, micro-detail.
    float average[5] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    // Each step's average slot is zeroed when the step is reached, so a disabled or skipped step
    // adds nothing to the pass sum.
    float overall = 0.0f;
    std::cout << "Using up to " << MP_UI_CalcImageBufferCount(W, H, 8) << " threads at 32BIT" << std::endl;
    // The detail and micro-detail steps run only from pass minimumPass on, and only while their
    // previous run had at least one success.
    bool detailOpen = true, microOpen = true;
    const AlignStep steps[5] = {
        {CAlignmentThread::eALIGN_ROTATE, QT_TR_NOOP("Berechne Rotate-Bildausrichtung"),
         "%11.4f ms AlignRotate Gesamt\n", true, false, 0.9f, 0},
        {CAlignmentThread::eALIGN_SHIFT, QT_TR_NOOP("Berechne Verschiebungs-Bildausrichtung"),
         "%11.4f ms AlignScroll Gesamt\n", true, false, 0.0f, 0},
        {CAlignmentThread::eALIGN_ZOOM, QT_TR_NOOP("Berechne Zoom-Bildausrichtung"), "%11.4f ms AlignZoom Gesamt\n",
         true, false, 0.9f, 0},
        {CAlignmentThread::eALIGN_DETAIL, QT_TR_NOOP("Berechne Detail-Bildausrichtung"),
         "%11.4f ms AlignDetail Gesamt\n", false, true, 0.9f, 64},
        {CAlignmentThread::eALIGN_MICRODETAIL, QT_TR_NOOP("Berechne Mikrodetail-Bildausrichtung"),
         "%11.4f ms AlignMikro Gesamt\n", false, true, 0.0f, 0},
    };
    const bool enabled[5] = {rotate, shift, zoom, detail, microDetail};
    // Maps step order to average order. The rotate step (k = 0) writes average[1] and the shift
    // step writes average[0].
    const int averageSlot[5] = {1, 0, 2, 3, 4};
    int pass = 0;
    const auto averageSum = [&] {
        return average[0] + average[1] + average[2] + average[3] + average[4];
    };
    // The first minPasses passes always run. After that, passes continue while pass < maxPasses
    // and the summed improvement of the last pass exceeds MP_align_pass_min_improvement.
    while (pass < minPasses || (pass < maxPasses && averageSum() > MP_align_pass_min_improvement)) {
        ++pass;
        // The reference bitmap is rebuilt each pass from the master, which may have been cropped
        // in the previous pass.
        MP_CalcMTB(-1, master->m_pImage, bitmap.get(), W, H, nullptr, nullptr, nullptr);
        MP_SmoothMTB(-1, 2, W, H, bitmap.get(), work.get());
        std::vector<bool> succeeded(m_vExposures.size(), false);
        // The common area starts at the full image each pass; steps with bounds shrink it to the
        // intersection of their jobs' rectangles.
        int left = 0, top = 0, right = W, bottom = H;
        for (int k = 0; k < 5; ++k) {
            const AlignStep& step = steps[k];
            float& avg = average[averageSlot[k]];
            avg = 0.0f;
            if (!enabled[k])
                continue;
            bool* open = k == 3 ? &detailOpen : (k == 4 ? &microOpen : nullptr);
            if (open && (pass < minimumPass || !*open))
                continue;
            ModelProgress::Message(6, tr(step.text), 0);
            const double stamp = MP_GetTimeStamp();
            float sum = 0.0f;
            bool anySuccess = false;
            {
                // Scoped so that all of the step's jobs are started, waited for and read before
                // the step's average is computed. The thread count is based on 8 bytes per pixel.
                CThreadList list(MP_UI_CalcImageBufferCount(W, H, 8));
                int jobNumber = 0;
                for (const auto& [i, e] : targets) {
                    if (excluded[size_t(i)])
                        continue;
                    CAlignmentThread* job = list.AddJob(step.kind);
                    job->m_pExposure = e;
                    job->m_pSrc = master->m_pImage;
                    job->m_pDst = e->m_pImage;
                    job->m_iWidth = W;
                    job->m_iHeight = H;
                    job->m_fQuality = quality;
                    // Micro-detail jobs are not given the radius.
                    if (step.kind != CAlignmentThread::eALIGN_MICRODETAIL)
                        job->m_fRadius = radius;
                    job->m_pReferenceBitmap = bitmap.get();
                    // Both fields carry the series position, which is later used to index
                    // succeeded and excluded.
                    job->m_iIndex = i;
                    job->m_iGroup = i;
                    job->m_iInterpolation = interpolation;
                    job->m_iPass = pass;
                    // Buffers are taken round-robin. With three buffers, the fourth job shares the
                    // first.
                    job->m_pBuffer = pool.empty() ? nullptr : pool[size_t(jobNumber) % pool.size()].get();
                    job->m_fMinEquality = step.minEquality;
                    job->m_iGridSize = step.gridSize;
                    ++jobNumber;
                }
                list.StartAndWait();
                for (const CAlignmentThread* job : list.jobs()) {
                    if (step.bounds) {
                        left = std::max(left, job->m_iLeft);
                        top = std::max(top, job->m_iTop);
                        right = std::min(right, job->m_iRight);
                        bottom = std::min(bottom, job->m_iBottom);
                    }
                    // Result codes map to messages of type 0 (success), 2 (memory or null errors)
                    // or 1 (notices); any other code prints no message.
                    static const struct
                    {
                        int code;
                        const char* text;
                        int type;
                    } texts[] = {{MP_SUCCESS, QT_TR_NOOP("wurde erfolgreich ausgerichtet"), 0},
                                 {MP_OUTOFMEMORY, QT_TR_NOOP("nicht genug freier Speicher verfügbar"), 2},
                                 {MP_ZEROPOINTER, QT_TR_NOOP("enthält einen Leerzeiger"), 2},
                                 {MP_NOINFORMATION, QT_TR_NOOP("enthält zu wenig Information"), 1},
                                 {MP_NOALIGNNEEDED, QT_TR_NOOP("benötigt keine Ausrichtung"), 1},
                                 {MP_NOIMPROVEMENT, QT_TR_NOOP("erreichte keine Verbesserung"), 1}};
                    for (const auto& t : texts)
                        if (t.code == job->m_iResult)
                            ModelProgress::MessageAt(6, job->m_pExposure->m_sFileName + QStringLiteral(" ") + tr(t.text),
                                                     t.type, progress);
                    if (job->m_iResult == MP_SUCCESS) {
                        succeeded[size_t(job->m_iIndex)] = true;
                        // Improvement counts only for successes: equality after minus equality
                        // before.
                        sum += job->m_fEqualityAfter - job->m_fEqualityBefore;
                        anySuccess = true;
                    }
                    // Too little information excludes an exposure for good. "No alignment needed"
                    // does so only in the detail and micro-detail steps.
                    if (job->m_iResult == MP_NOINFORMATION || (step.excludes4 && job->m_iResult == MP_NOALIGNNEEDED))
                        excluded[size_t(job->m_iIndex)] = true;
                    std::cout << job->m_iIndex << " to Master - from " << job->m_fEqualityBefore << " to "
                              << job->m_fEqualityAfter << " - Error:" << job->m_iResult << std::endl;
                }
            }
            // A detail or micro-detail step that had no success stays closed in later passes.
            if (open)
                *open = anySuccess;
            // The sum is divided by all N targets, including excluded and failed ones. One success
            // of +0.04 among four targets gives 0.01.
            avg = N > 0 ? sum / float(N) : 0.0f;
            std::printf(step.timing, MP_GetElapsedMs(stamp));
            progress += share / float(maxPasses);
            ProgressStepFraction(6, progress);
        }
        // When the engine's skip setting is 1, any target that had no success in this pass is
        // excluded from later passes.
        if (MP_align_skip_on_no_change == 1)
            for (const auto& [i, e] : targets)
                if (!succeeded[size_t(i)])
                    excluded[size_t(i)] = true;
        // Cropping happens only when a step with bounds narrowed the area in this pass.
        if (crop && (left > 0 || top > 0 || right < W || bottom < H)) {
            const double stamp = MP_GetTimeStamp();
            ModelProgress::Message(6, tr("Unnötige Bereiche werden entfernt"), 0);
            std::cout << "Cropping Images" << std::endl;
            std::cout << "Old size: " << W << "/" << H << " - " << m_iPreviewWidth << "/" << m_iPreviewHeight
                      << std::endl;
            std::cout << "Planned Size: " << left << "," << top << " - " << right << "," << bottom << std::endl;
            int count = 0;
            // Widened inside the image: a side at the border lets the other one grow.
            const auto narrow = [&] { return right - left < 120 && right - left < W; };
            const auto low = [&] { return bottom - top < 120 && bottom - top < H; };
            while (count < 1000 && (narrow() || low())) {
                if (narrow()) {
                    if (left > 0)
                        --left;
                    if (right < W && right - left < 120)
                        ++right;
                }
                if (low()) {
                    if (top > 0)
                        --top;
                    if (bottom < H && bottom - top < 120)
                        ++bottom;
                }
                ++count;
            }
            // Ensures the rectangle stays within the image.
            left = std::max(0, left);
            top = std::max(0, top);
            right = std::min(W, right);
            bottom = std::min(H, bottom);
            std::cout << "Count: " << count << " Cropped Size: " << left << "," << top << " - " << right << ","
                      << bottom << std::endl;
            const int resized = Resize(left, top, right, bottom, false);
            // A crop that failed part-way (an exposure's larger preview could
            // not be had) has still cropped the series: the run goes on at the
            // size the series now has, and the master's copy follows it.
            if (m_iWidth != W || m_iHeight != H) {
                // The copy is packed to the new size in place, so restoreMaster later writes the
                // right amount into the cropped master.
                if (masterCopy)
                    cropCopy(masterCopy.get(), W, left, top, right, bottom);
                W = m_iWidth;
                H = m_iHeight;
            }
            if (resized == MP_SUCCESS)
                std::cout << "New size: " << W << "/" << H << " - " << m_iPreviewWidth << "/" << m_iPreviewHeight
                          << std::endl;
            // Each crop takes 0.1 of the progress bar, divided by the number of passes.
            progress += 0.1f / float(maxPasses);
            ProgressStepFraction(6, progress);
            std::printf("%11.4f ms Alignment Rescale\n", MP_GetElapsedMs(stamp));
        }
        std::printf("Alignment Pass %d - avg.Improvement S:%6.4f R:%6.4f Z:%6.4f D:%6.4f M:%6.4f\n", pass,
                    double(average[0]), double(average[1]), double(average[2]), double(average[3]),
                    double(average[4]));
        // Only printed; it does not affect the pass loop.
        overall += averageSum();
    }
    std::printf("Overall Improvement: %7.5f\n", double(overall));
    // The scratch buffers are released before the re-exposure and preview work.
    pool.clear();

    const double start = MP_GetTimeStamp();
    if (searches > 0 && N > 0) {
        const double stamp = MP_GetTimeStamp();
        // Lifted targets go back from their lifted setting to 0.5, at the current (possibly
        // cropped) size.
        for (size_t i = 0; i < m_vExposures.size(); ++i)
            if (lifted[i] >= 0.0f)
                reExposeInPlace(m_vExposures[i]->m_pImage, W, H, lifted[i], 0.5f);
        std::printf("%11.4f ms Zurückbelichtung\n", MP_GetElapsedMs(stamp));
    }
    ModelProgress::Message(6, tr("Masterbild wird wieder hergestellt"), 0);
    restoreMaster();

    // The previews: synthetic exposures are first made again from the master.
    ModelProgress::Message(6, tr("Erstelle Preview Belichtungsreihe"), 0);
    std::cout << "Using up to " << MP_UI_CalcImageBufferCount(W, H, 0) << " threads at 32BIT" << std::endl;
    {
        CThreadList list(MP_UI_CalcImageBufferCount(W, H, 0));
        auto params = std::make_unique<MP_Params>();
        // Synthetic exposures with an image are re-made from the restored master at their own
        // exposure value. Every exposure, master included, also gets a preview job.
        for (CExposure* e : m_vExposures) {
            if (e->m_bSynthetic && e != master && e->m_pImage) {
                PrepareExposureParams(params.get());
                params->p[0][0] = 0.5f;
                params->p[1][0] = e->m_fExposureValue;
                RunExposureKernel("MP_calcPixelReExposePicture", W, H, master->m_pImage, e->m_pImage, params.get());
            }
            list.AddJob(CAlignmentThread::eBUILD_PREVIEW)->m_pExposure = e;
        }
        list.StartAndWait();
    }
    std::printf("%11.4f ms build Preview exposure\n", MP_GetElapsedMs(start));
    ProgressStepFraction(6, 1.0f);
}

// Spreads the luminances of the usable exposures (non-synthetic ones with a preview) over their
// measured range. Each usable exposure inside [lmin, lmax] is given a target in series order, and
// an eOPTIMIZE_LATITUDE job adjusts its full image and its preview towards that target. Nothing is
// changed unless at least three exposures are usable and the engine buffer is obtained. The
// verbose level is 0 while this runs and 1 afterwards.
void CExposureSeries::OptimizeLatitude()
{
    MP_UI_SetVerbose(0);
    const double start = MP_GetTimeStamp();
    ModelProgress::RegisterStep(7, 0);
    ModelProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsoptimierung"));
    const float exponent = MP_UI_GetOptimizeLatitudeExponent();
    std::cout << kRule << std::endl;
    std::cout << "OptimizeLatitude (GammaCorrction)-> Exponent: " << exponent << std::endl;
    ModelProgress::MessageAt(7, tr("Berechne Belichtungsreihen Optimierung"), 0, 0.0f);
    ModelProgress::Message(7, tr("Belichtungen werden ermittelt"), 0);
    const auto usable = [](const CExposure* e) { return !e->m_bSynthetic && e->m_pPreviewImage; };
    const auto luminance = [this](const CExposure* e) {
        return MP_GetWeightedAverageLuminance(float(m_iPreviewWidth), float(m_iPreviewHeight), e->m_pPreviewImage);
    };
    const size_t n = m_vExposures.size();
    int m = 0;
    float lmin = 1.0f, lmax = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        if (usable(m_vExposures[i])) {
            const float l = luminance(m_vExposures[i]);
            ++m;
            lmin = std::min(lmin, l);
            lmax = std::max(lmax, l);
        }
        ProgressStepFraction(7, 0.1f * float(i + 1) / float(n));
    }
    std::cout << "Bilder:" << m << " Min: " << lmin << " Max:" << lmax << std::endl;
    if (lmax - lmin < 0.1f) {
        // A spread under 0.1 is widened, e.g. 0.40 and 0.45 become about 0.217 and 0.619. Every
        // usable exposure then still falls inside the range.
        lmin = std::pow(lmin, 1.6666666f);
        lmax = std::pow(lmax, 0.6f);
        std::cout << "Belichtungsdistanz vergrößern Min: " << lmin << " Max:" << lmax << std::endl;
    }
    // The buffer is not handed to the jobs; only whether it was obtained decides if the jobs run.
    void* scratch = MP_GetBuffer(uint64_t(std::max(0, m_iPreviewWidth)) * uint64_t(std::max(0, m_iPreviewHeight)) * 6);
    if (m >= 3 && scratch) {
        // The thread count is based on the full image size at 6 bytes per pixel.
        CThreadList list(MP_UI_CalcImageBufferCount(m_iWidth, m_iHeight, 6));
        int j = 0;
        for (size_t i = 0; i < n; ++i) {
            CExposure* e = m_vExposures[i];
            if (usable(e)) {
                const float l = luminance(e);
                if (l >= lmin && l <= lmax) {
                    // Targets rise from lmin to lmax as j goes from 0 to m-1. With m = 4, exponent
                    // 2, lmin 0.2 and lmax 0.8, the second exposure (j = 1) gets 0.2 + 0.6·(1/3)²
                    // ≈ 0.267.
                    const float t = lmin + (lmax - lmin) * std::pow(float(j) / float(m - 1), exponent);
                    std::printf("%s: %6.4f dlum: %6.4f\n", qPrintable(e->m_sFileName), double(l), double(t));
                    CAlignmentThread* job = list.AddJob(CAlignmentThread::eOPTIMIZE_LATITUDE);
                    job->m_iWidth = m_iWidth;
                    job->m_iHeight = m_iHeight;
                    job->m_iWidth2 = m_iPreviewWidth;
                    job->m_iHeight2 = m_iPreviewHeight;
                    job->m_pSrc = job->m_pDst = e->m_pImage;
                    job->m_pSrc2 = job->m_pDst2 = e->m_pPreviewImage;
                    job->m_fLuminance = l;
                    job->m_fTargetLuminance = t;
                    ++j;
                }
            }
            // Progress moves from 0.1 to 0.8 across this loop.
            ProgressStepFraction(7, 0.1f + 0.7f * float(i + 1) / float(n));
        }
        list.StartAndWait();
        // After the jobs, each usable preview's luminance is measured again and printed.
        for (CExposure* e : m_vExposures)
            if (usable(e))
                std::printf("%s: %6.4f\n", qPrintable(e->m_sFileName), double(luminance(e)));
    }
    ModelProgress::MessageAt(7, tr("Belichtungsreihen Optimierung abgeschlossen"), 0, 1.0f);
    std::printf("%6.2f ms OptimizeLatitude Full\n", MP_GetElapsedMs(start));
    MP_UI_SetVerbose(1);
}

// Uses the last master, or else the first exposure, as the reference. Its reference bitmap is
// built from its preview, by the local or the global method. Each other non-synthetic exposure
// then gets a ghost-map job over its full-size and preview maps. Exposures whose job returns 1
// have both maps blurred, full size first. With no preview size or an empty series, only the
// progress is updated.
void CExposureSeries::DeGhost(float strength)
{
    ModelProgress::RegisterStep(8, 0);
    ModelProgress::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Geisterbildkorrektur"));
    ModelProgress::MessageAt(8, tr("Ermittle Geisterbilder"), 0, 0.0f);
    std::cout << kRule << std::endl << "Automatic De-Ghosting" << std::endl;
    MP_ClearBuffer();
    // Sets the MTB size to 4 for the whole de-ghosting and restores it on return.
    MTBSizeGuard mtbSize(4);
    m_Options.exposure.applyLuminanceWeights();
    MP_UI_SetDeGhostLocal(m_Options.bDeGhostLocal ? 1 : 0);
    MP_UI_SetDeGhostLocalMethod(0);
    const size_t bitmapBytes = size_t(std::max(0, m_iPreviewWidth)) * size_t(std::max(0, m_iPreviewHeight));
    std::unique_ptr<uint8_t, decltype(&std::free)> reference(
        static_cast<uint8_t*>(bitmapBytes ? std::malloc(bitmapBytes) : nullptr), &std::free);
    if (reference && !m_vExposures.empty()) {
        std::cout << "Find best exposure:" << std::endl;
        CExposure* best = flaggedMaster(m_vExposures);
        if (!best)
            best = m_vExposures.front();
        // The position is used only for the log line.
        const size_t bestIndex = size_t(std::find(m_vExposures.begin(), m_vExposures.end(), best) - m_vExposures.begin());
        std::cout << "Best Exposure is " << bestIndex << ": " << 0 << std::endl;
        double stamp = MP_GetTimeStamp();
        // Filled by the reference calculation; they are not used further here.
        float lower = 0.0f, upper = 0.0f;
        if (m_Options.bDeGhostLocal)
            MP_CalcDeGhostReferenceMTBLocal(best->m_pPreviewImage, reference.get(), m_iPreviewWidth, m_iPreviewHeight,
                                            &lower, &upper);
        else
            MP_CalcDeGhostReferenceMTB(best->m_pPreviewImage, reference.get(), m_iPreviewWidth, m_iPreviewHeight,
                                       &lower, &upper);
        std::printf("%11.4f ms Reference MTB\n", MP_GetElapsedMs(stamp));
        ProgressStepFraction(8, 0.2f);

        std::vector<CExposure*> found;
        stamp = MP_GetTimeStamp();
        {
            CThreadList list(MP_UI_CalcImageBufferCount(m_iWidth, m_iHeight, 6));
            for (size_t i = 0; i < m_vExposures.size(); ++i) {
                CExposure* e = m_vExposures[i];
                if (e->m_bSynthetic || e == best)
                    continue;
                CAlignmentThread* job = list.AddJob(CAlignmentThread::eCALC_GHOSTMAP);
                job->m_pExposure = e;
                job->m_iWidth = m_iWidth;
                job->m_iHeight = m_iHeight;
                job->m_iWidth2 = m_iPreviewWidth;
                job->m_iHeight2 = m_iPreviewHeight;
                job->m_pDst = e->m_pPreviewImage;
                job->m_pReferenceBitmap = reference.get();
                job->m_pMap2 = e->m_pGhostWeightMapPreview;
                job->m_pMap = e->m_pGhostWeightMap;
                job->m_fStrength = strength;
                job->m_iIndex = int(i);
            }
            list.StartAndWait();
            for (const CAlignmentThread* job : list.jobs())
                if (job->m_iResult == 1)
                    found.push_back(job->m_pExposure);
        }
        std::printf("%11.4f ms CalcDeGhostWeights()\n", MP_GetElapsedMs(stamp));
        ModelProgress::MessageAt(8, tr("Glätte Geisterbildbereiche"), 0, 0.7f);
        const auto blur = [&](bool preview) {
            const int w = preview ? m_iPreviewWidth : m_iWidth;
            const int h = preview ? m_iPreviewHeight : m_iHeight;
            auto params = std::make_unique<MP_Params>();
            // Zeroed so that every field not set below reaches the blur jobs as zero.
            std::memset(params.get(), 0, sizeof(MP_Params));
            // The blur grows with image size and shrinks with strength. At 1000 pixels, strength
            // 0.5 gives 1000·0.26·0.48−1 = 123.8, and strength 1 gives 8.6.
            params->p[0][0] = float(std::max(w, h)) * (0.5f - 0.48f * strength) * 0.48f - 1.0f;
            params->p[1][0] = 2.0f;
            const double t = MP_GetTimeStamp();
            // The thread count is based on 2 bytes per pixel, the size of a map entry.
            CThreadList list(MP_UI_CalcImageBufferCount(w, h, 2));
            for (CExposure* e : found) {
                CAlignmentThread* job = list.AddJob(CAlignmentThread::eBLUR_GHOSTMAP);
                job->m_pMap = preview ? e->m_pGhostWeightMapPreview : e->m_pGhostWeightMap;
                job->m_iWidth = w;
                job->m_iHeight = h;
                job->m_pParams = params.get();
            }
            list.StartAndWait();
            if (preview)
                std::printf("%11.4f ms CalcDeGhostBlur()-Preview\n", MP_GetElapsedMs(t));
            else if (MP_UI_GetVerbose())
                std::printf("%11.4f ms CalcDeGhostBlur()-Fullsize\n", MP_GetElapsedMs(t));
        };
        blur(false);
        blur(true);
    }
    ProgressStepFraction(8, 1.0f);
}

// Zeroes the full-size and preview ghost maps at 2 bytes per pixel; exposures without a map are
// skipped.
void CExposureSeries::ClearGhostMaps()
{
    for (CExposure* e : m_vExposures) {
        if (e->m_pGhostWeightMap)
            std::memset(e->m_pGhostWeightMap, 0, size_t(m_iWidth) * size_t(m_iHeight) * 2);
        if (e->m_pGhostWeightMapPreview)
            std::memset(e->m_pGhostWeightMapPreview, 0, size_t(m_iPreviewWidth) * size_t(m_iPreviewHeight) * 2);
    }
}

std::vector<float> CExposureSeries::previewLuminances(float* lmin, float* lmax) const
{
    // Returns each preview's average luminance, with 0 for an exposure without a preview; that 0
    // also counts towards the minimum. When all values are equal, lmax is raised by 0.001 (0.4 and
    // 0.4 give 0.401), so callers can divide by lmax-lmin.
    std::vector<float> l(m_vExposures.size(), 0.0f);
    *lmin = 1.0f;
    *lmax = 0.0f;
    for (size_t i = 0; i < l.size(); ++i) {
        const CExposure* e = m_vExposures[i];
        l[i] = e->m_pPreviewImage
                   ? MP_MT_GetAverageLuminance(float(m_iPreviewWidth), float(m_iPreviewHeight), e->m_pPreviewImage)
                   : 0.0f;
        *lmin = std::min(*lmin, l[i]);
        *lmax = std::max(*lmax, l[i]);
    }
    if (*lmin >= *lmax)
        *lmax = *lmin + 0.001f;
    return l;
}

void CExposureSeries::CalcWeightsEqual()
{
    // Every exposure, masters and synthetic ones included, gets the same weight.
    for (CExposure* e : m_vExposures)
        e->m_fGlobalWeight = 0.5f;
}

void CExposureSeries::CalcWeightsLuminance()
{
    float lmin = 0.0f, lmax = 0.0f;
    const std::vector<float> l = previewLuminances(&lmin, &lmax);
    for (size_t i = 0; i < l.size(); ++i)
        m_vExposures[i]->m_fGlobalWeight = std::clamp(1.0f - std::sqrt(std::fabs(0.4f - l[i])), 0.0f, 1.0f);
}

void CExposureSeries::CalcWeightsCongruence()
{
    calcBitmapWeights(false);
}

void CExposureSeries::CalcWeightsLuminanceCongruence()
{
    calcBitmapWeights(true);
}

// Masters and synthetic exposures get weight 1. Other exposures get the square of their bitmap
// equality with the master, so 0.9 gives 0.81. With luminance set, this is scaled by 0.5 +
// 0.5·(2|0.5−l|)^0.25, which is 0.5 at mid-grey and 1 at either extreme. Exposures without a
// preview keep their old weight, as does every exposure when a buffer cannot be allocated.
void CExposureSeries::calcBitmapWeights(bool luminance)
{
    std::cout << kRule << std::endl << "Global HDR Weights" << std::endl;
    const CExposure* master = flaggedMaster(m_vExposures);
    // Without a master there is no bitmap to compare with.
    if (!master || !master->m_pPreviewImage) {
        std::cout << "Global HDR Weights: no master exposure, weights unchanged" << std::endl;
        return;
    }
    const size_t bytes = size_t(std::max(0, m_iPreviewWidth)) * size_t(std::max(0, m_iPreviewHeight));
    std::unique_ptr<uint8_t[]> masterBitmap(bytes ? new (std::nothrow) uint8_t[bytes] : nullptr);
    std::unique_ptr<uint8_t[]> bitmap(bytes ? new (std::nothrow) uint8_t[bytes] : nullptr);
    std::unique_ptr<uint8_t[]> work(bytes ? new (std::nothrow) uint8_t[bytes] : nullptr);
    if (!masterBitmap || !bitmap || !work)
        return;
    const int pw = m_iPreviewWidth, ph = m_iPreviewHeight;
    MP_CalcMTB(-1, master->m_pPreviewImage, masterBitmap.get(), pw, ph, nullptr, nullptr, nullptr);
    MP_SmoothMTB(-1, 2, pw, ph, masterBitmap.get(), work.get());
    for (CExposure* e : m_vExposures) {
        if (e->m_bMaster || e->m_bSynthetic) {
            e->m_fGlobalWeight = 1.0f;
            continue;
        }
        if (!e->m_pPreviewImage)
            continue;
        MP_CalcMTB(-1, e->m_pPreviewImage, bitmap.get(), pw, ph, nullptr, nullptr, nullptr);
        MP_SmoothMTB(-1, 2, pw, ph, bitmap.get(), work.get());
        const float equal = MP_CalcBitmapEquality(masterBitmap.get(), bitmap.get(), pw, ph);
        float w = equal * equal;
        if (luminance) {
            const float l = MP_MT_GetAverageLuminance(float(pw), float(ph), e->m_pPreviewImage);
            w *= 0.5f + 0.5f * std::pow(2.0f * std::fabs(0.5f - l), 0.25f);
        }
        e->m_fGlobalWeight = w;
    }
}

void CExposureSeries::CalcWeightsPosition()
{
    const int n = int(m_vExposures.size());
    // The centre is the last flagged master, or the middle index when none is flagged.
    int k = n / 2;
    for (int i = 0; i < n; ++i)
        if (m_vExposures[size_t(i)]->m_bMaster)
            k = i;
    for (int i = 0; i < n; ++i)
        m_vExposures[size_t(i)]->m_fGlobalWeight = 1.0f - std::pow(float(std::abs(k - i)) / float(n), 0.75f);
}

void CExposureSeries::CalcWeightsDarkness()
{
    float lmin = 0.0f, lmax = 0.0f;
    const std::vector<float> l = previewLuminances(&lmin, &lmax);
    for (size_t i = 0; i < l.size(); ++i)
        m_vExposures[i]->m_fGlobalWeight = std::clamp(1.0f - (l[i] - lmin) / (lmax + 0.1f - lmin), 0.0f, 1.0f);
}

void CExposureSeries::CalcWeightsMidtone()
{
    float lmin = 0.0f, lmax = 0.0f;
    const std::vector<float> l = previewLuminances(&lmin, &lmax);
    for (size_t i = 0; i < l.size(); ++i)
        m_vExposures[i]->m_fGlobalWeight =
            std::clamp(std::sqrt(std::max(0.0f, 1.0f - 2.0f * std::fabs(0.5f - l[i]))), 0.0f, 1.0f);
}

void CExposureSeries::CalcWeightsBrightness()
{
    float lmin = 0.0f, lmax = 0.0f;
    const std::vector<float> l = previewLuminances(&lmin, &lmax);
    for (size_t i = 0; i < l.size(); ++i)
        m_vExposures[i]->m_fGlobalWeight =
            std::clamp(std::pow((l[i] - lmin) / (lmax - lmin) * 0.999f + 0.001f, 0.25f), 0.0f, 1.0f);
}

// Methods 1 to 8 pick a weighting; any other value changes nothing. The MTB size is held at 4 for
// the call.
void CExposureSeries::CalcGlobalHDRWeights(int method)
{
    const double start = MP_GetTimeStamp();
    MTBSizeGuard mtbSize(4);
    switch (method) {
    case 1: CalcWeightsEqual(); break;
    case 2: CalcWeightsLuminance(); break;
    case 3: CalcWeightsCongruence(); break;
    case 4: CalcWeightsLuminanceCongruence(); break;
    case 5: CalcWeightsPosition(); break;
    case 6: CalcWeightsDarkness(); break;
    case 7: CalcWeightsMidtone(); break;
    case 8: CalcWeightsBrightness(); break;
    default: break;
    }
    if (MP_UI_GetVerbose())
        std::printf("%11.4f ms - CalcGlobalHDRWeights, Index %d \r\n", MP_GetElapsedMs(start), method);
}

// Scores how well a candidate fits this series, from 0 upwards. The score is 0 unless the
// candidate's preview and full sizes match the series and its extension matches the first
// exposure's exactly, case included. The score is the mean bitmap equality between the candidate
// and a sample of exposures, times the square root of a time factor.
float CExposureSeries::Similarity(CExposure* candidate)
{
    // An empty series, or a candidate without a preview of the series' size, fits nowhere.
    if (!candidate || m_vExposures.empty() || !candidate->m_pPreviewImage ||
        candidate->m_iPreviewWidth != m_iPreviewWidth || candidate->m_iPreviewHeight != m_iPreviewHeight)
        return 0.0f;
    if (candidate->m_iWidth != m_iWidth || candidate->m_iHeight != m_iHeight)
        return 0.0f;
    const auto extension = [](const QString& name) {
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        return dot < 0 ? QString() : name.mid(dot + 1);
    };
    if (extension(candidate->m_sFileName) != extension(m_vExposures.front()->m_sFileName))
        return 0.0f;
    float h = 1.0f;
    const int64_t t = candidate->m_iCaptureTime;
    // Negative capture times count as unknown. The time factor applies only with more than two
    // exposures: it drops by 1/1200 per unit of time outside the series' span, so 300 units after
    // it gives 0.75 and 1200 or more gives 0.
    if (t >= 0 && m_vExposures.size() > 2) {
        int64_t tmin = std::numeric_limits<int>::max(), tmax = 0;
        for (const CExposure* e : m_vExposures)
            if (e->m_iCaptureTime >= 0) {
                tmin = std::min(tmin, e->m_iCaptureTime);
                tmax = std::max(tmax, e->m_iCaptureTime);
            }
        if (t < tmin)
            h = 1.0f - float(tmin - t) / 1200.0f;
        else if (t > tmax)
            h = 1.0f - float(t - tmax) / 1200.0f;
        h = std::max(0.0f, h);
    }
    const int pw = m_iPreviewWidth, ph = m_iPreviewHeight;
    const size_t bytes = size_t(std::max(0, pw)) * size_t(std::max(0, ph));
    std::unique_ptr<uint8_t[]> reference(bytes ? new (std::nothrow) uint8_t[bytes] : nullptr);
    std::unique_ptr<uint8_t[]> bitmap(bytes ? new (std::nothrow) uint8_t[bytes] : nullptr);
    std::unique_ptr<uint8_t[]> work(bytes ? new (std::nothrow) uint8_t[bytes] : nullptr);
    if (!reference || !bitmap || !work)
        return 0.0f;
    MTBSizeGuard mtbSize(4);
    MP_CalcMTB(-1, candidate->m_pPreviewImage, reference.get(), pw, ph, nullptr, nullptr, nullptr);
    MP_SmoothMTB(-1, 2, pw, ph, reference.get(), work.get());
    const size_t n = m_vExposures.size();
    // Samples every step-th exposure, with step = floor(√n). With n = 10 the step is 3, so indices
    // 0, 3, 6 and 9 are compared.
    const size_t step = std::max<size_t>(1, size_t(std::sqrt(double(n))));
    float sum = 0.0f;
    int count = 0;
    for (size_t i = 0; i < n; i += step) {
        const CExposure* e = m_vExposures[i];
        if (!e->m_pPreviewImage)
            continue;
        // The candidate's bitmap is the fixed reference; bitmap and work serve as scratch for each
        // sampled exposure.
        sum += MP_CalcMTBEquality(-1, reference.get(), work.get(), bitmap.get(), e->m_pPreviewImage, pw, ph);
        ++count;
    }
    // With no sampled previews the sum stays 0, and the max avoids dividing by zero.
    return sum / float(std::max(1, count)) * std::sqrt(h);
}
