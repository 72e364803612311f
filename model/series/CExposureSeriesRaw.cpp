// RAW development of a series: the chain of kernel passes one value block
// asks for, and its run over every developed exposure.
#include "CExposureSeries.h"

#include "RawPasses.h"
#include "model/ModelProgress.h"
#include "model/exposure/ExposureKernelRunner.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Resample.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <vector>

namespace {
// Shared by all band tasks of one blend: `copy` holds the image from before the brilliance pass,
// and `image` is both the pass result that is read and the mix that is written, with three
// channels per pixel across `width` pixels.
struct BlendContext
{
    const uint16_t* copy;
    uint16_t* image;
    int width;
    uint32_t weight; // of the processed image, in 1/16384
};

// Each task mixes only its rows, `ystart` to `yend`, as `(copy * (16384 - weight) + image *
// weight) >> 14`. For example, with weight 8192, a copy value of 1000 and an image value of 3000,
// the result is 2000.
void blendRows(TaskFuncParams task)
{
    const auto* c = static_cast<const BlendContext*>(task.context);
    const uint32_t keep = 16384u - c->weight;
    const size_t begin = size_t(task.ystart) * size_t(c->width) * 3;
    const size_t end = size_t(task.yend) * size_t(c->width) * 3;
    for (size_t i = begin; i < end; ++i)
        c->image[i] = uint16_t((uint32_t(c->copy[i]) * keep + uint32_t(c->image[i]) * c->weight) >> 14);
}

// Mixes the image before the brilliance pass back in, in integers.
void blendBrilliance(const uint16_t* copy, uint16_t* image, int width, int height, float value)
{
    // The weight is the square root of the brilliance value in 1/16384 steps. A value of 0.25
    // gives 0.5, so 8192, an even mix; a value of 1 gives 16384, which keeps only the processed
    // image.
    BlendContext context{copy, image, width, uint32_t(int(std::sqrt(value) * 16384.0f))};
    TaskFuncParams task;
    task.xend = width;
    task.context = &context;
    MP_MT_RunSinglePass(blendRows, &task, height);
}
} // namespace

// The source is copied into the destination first, and every pass whose condition holds then runs
// in place on the destination, in table order. Rejected input returns 0 just as a finished run
// does.
int CExposureSeries::ApplyRawFilterChain(SRawModuleData values, int width, int height, const uint16_t* source,
                                         uint16_t* destination, int stepId, float offset, float scale,
                                         int count) const
{
    MP_UI_ResetProgress();
    size_t bytes = 0;
    // `bytes` receives the size of an RGB48 buffer (six bytes per pixel), which the brilliance
    // copy uses. This return comes before any engine state is changed.
    if (!source || !destination || width <= 0 || height <= 0 ||
        !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes))
        return 0;
    const double start = MP_GetTimeStamp();
    const int verbose = MP_UI_GetVerbose();
    // Verbosity and panorama mode are engine-wide settings. They are saved here and restored at
    // the end, so the caller's settings survive the chain.
    MP_UI_SetVerbose(0);
    const int panorama = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(*values.ValueBool(SRawModuleData::ePANORAMA_MODE) != 0 ? 1 : 0);
    if (source != destination)
        MP_MT_CopyRGB48(source, destination, width, height);

    // Without a series size yet, the ratio is 1.
    const float sizeRatio = m_iWidth > 0 && m_iHeight > 0 ? MP_UI_GetSizeRatio(m_iWidth, m_iHeight, width, height)
                                                           : 1.0f;
    const RawPasses::Context context{values, *values.ValueFloat(SRawModuleData::eDENOISE_QUALITY), sizeRatio,
                                     width, height, destination};
    const auto passes = RawPasses::Table();
    std::vector<bool> runs(passes.size());
    // The small start keeps every division by `total` defined even when no pass runs.
    float total = 0.001f;
    for (size_t i = 0; i < passes.size(); ++i) {
        // Conditions are evaluated once, and the second loop reuses `runs`, so the total covers
        // exactly the passes that run.
        runs[i] = passes[i].condition(context);
        if (runs[i])
            total += passes[i].weight(context);
    }
    // This weight enters `total` but never `done`, so the chain's own progress stays below its
    // full span; the progress is set to 1 at the end.
    total += RawPasses::UnprocessedWeight(context);

    // All fields start at zero; only the shared ones are set here, and each pass writes its own
    // slots before it runs.
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof *params);
    params->loopstep = MP_UI_GetLoopstep();
    params->previewscalingfactor = sizeRatio;
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->kernel_exponent = MP_UI_GetKernelExponent();
    // The weights come from the record the GUI thread filled: this may run
    // on the RAW adjust window's calculation thread.
    m_Options.exposure.applyLuminanceWeights();

    // Each pass reports from `offset + (done / total) / n` over a span of `(weight / total) *
    // scale`. For example, offset 0.5, n 2, scale 0.5, total 10, done 4 and weight 2 give a start
    // of 0.7 and a span of 0.1.
    const float n = float(std::max(count, 1));
    float done = 0.0f;
    for (size_t i = 0; i < passes.size(); ++i) {
        if (!runs[i])
            continue;
        const RawPasses::Pass& pass = passes[i];
        const float weight = pass.weight(context);
        // These passes push the luminance weights again before their slots are written.
        if (pass.extra == RawPasses::Extra::PushLuminance)
            m_Options.exposure.applyLuminanceWeights();
        pass.writeSlots(context, *params);
        // Brilliance mixes its result with the image before it; without
        // memory for the copy the pass runs unblended.
        uint16_t* copy = nullptr;
        if (pass.extra == RawPasses::Extra::Brilliance) {
            // If the allocation fails, `copy` stays null and the blend below is skipped.
            copy = static_cast<uint16_t*>(std::malloc(bytes));
            if (copy)
                MP_MT_CopyRGB48(destination, copy, width, height);
        }
        RunModelKernel(pass.kernel, width, height, destination, destination, params.get(), stepId,
                       offset + (done / total) / n, (weight / total) * scale, true, true);
        if (copy) {
            blendBrilliance(copy, destination, width, height,
                            *values.ValueFloat(SRawModuleData::eEXPOSE_BRILLIANCE));
            std::free(copy);
        }
        done += weight;
    }

    MP_UI_SetVerbose(verbose);
    if (verbose) {
        std::cout << "CalcRAWAdjustOnBuffer: " << MP_GetElapsedMs(start) << " ms" << std::endl;
        std::cout << " - GlobalCalculationProgress(End of Calc): " << MP_UI_GetProgress() << std::endl;
    }
    MP_UI_SetProgress(1.0f);
    if (verbose) {
        std::cout << " - Progress: " << done << " / " << total << std::endl;
        std::cout << " - GlobalCalculationProgress(forced to 1): " << MP_UI_GetProgress() << std::endl;
    }
    MP_UI_SetPanoramaMode(panorama);
    return 0;
}

// Only exposures that are neither synthetic, dark nor flat are developed, each in place at its own
// size. The synthetic exposures are then recomputed from the results, with verbosity off
// throughout.
void CExposureSeries::DevelopRaw(SRawModuleData values)
{
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    std::vector<CExposure*> developed;
    for (CExposure* e : m_vExposures)
        if (!e->m_bSynthetic && !e->m_bDark && !e->m_bFlat)
            developed.push_back(e);
    // At least 1, so the fractions are defined; with no developed exposure the loop does not run.
    const int n = std::max(1, int(developed.size()));
    const QString title = QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung");
    for (int k = 1; k <= int(developed.size()); ++k) {
        CExposure* e = developed[size_t(k - 1)];
        const double start = MP_GetTimeStamp();
        const QString numbered = title + QString::asprintf(" %d/%d", k, n);
        ModelProgress::SetTitle(numbered);
        if (e->m_pImage) {
            // The exposure's own size, which is the series' size: its buffer
            // is never walked beyond its end.
            ApplyRawFilterChain(values, e->m_iWidth, e->m_iHeight, e->m_pImage, e->m_pImage, 22,
                                float(k - 1) / float(n), 1.0f / float(n), n);
            // The preview is rebuilt from the developed full image so that both show the same
            // result.
            if (e->m_pPreviewImage)
                MP_MT_CropAndScaleRGB48(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth),
                                        float(e->m_iWidth), float(e->m_iHeight), 0.0f, 0.0f, float(e->m_iWidth),
                                        float(e->m_iHeight), e->m_pImage, e->m_pPreviewImage);
        }
        ModelProgress::SetTitle(numbered);
        ProgressStepFraction(22, float(k) / float(n));
        std::cout << "RAW-Adjust " << k << "/" << n << ": " << MP_GetElapsedMs(start) << " ms" << std::endl;
    }
    UpdateSyntheticExposures();
    MP_UI_SetVerbose(verbose);
}
