// What the bilateral window kernels share: their sizes, the driver's start
// and end, and the tiled row pass.
#include "MP_DNWindow.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"

#include <cstring>

namespace {

// A product of the sliders as a kernel size: truncated, 0 for what is not a
// positive number, at most 500 (the radial table's extent).
int windowKernelSize(float v)
{
    // NaN also fails this test, so a NaN product gives a size of 0, just as zero and negative
    // products do.
    if (!(v > 0.0f))
        return 0;
    return v >= float(MP_MAX_KERNEL_HEIGHT) ? MP_MAX_KERNEL_HEIGHT : int(v);
}

// For example, size 10 gives 65535 / 200 = 327.675. Every caller passes a size of at least 1, so
// this never divides by zero.
float windowRadialScale(int size) { return 65535.0f / (2.0f * float(size) * float(size)); }

} // namespace

MP_WindowSizes MP_colorCloudSizes(const MP_Params* params)
{
    MP_WindowSizes s;
    // For example, a slider of 0.1 with both factors at 1 gives 50.
    s.g0 = windowKernelSize(params->p[0][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier);
    // A step below 1 (a cleared record's loop step) would divide by zero.
    s.step = std::max(1, MP_calcLoopstep(params->loopstep, s.g0, params));
    // This rounds g0 down to a multiple of the step: g0 = 37 with step 4 gives 36. A g0 below the
    // step gives 0, which becomes 1.
    s.size = std::max(1, s.g0 - s.g0 % s.step);
    s.radialScale = windowRadialScale(s.size);
    return s;
}

MP_WindowSizes MP_deNoiseVarianceSizes(const MP_Params* params)
{
    MP_WindowSizes s;
    s.g0 = windowKernelSize(params->p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier);
    // Variance walks every sample, so the size is g0 itself and the step is fixed at 1.
    s.size = std::max(1, s.g0);
    s.step = 1;
    s.radialScale = windowRadialScale(s.size);
    return s;
}

MP_WindowSizes MP_deNoiseFlattenSizes(const MP_Params* params)
{
    MP_WindowSizes s;
    s.g0 = windowKernelSize(params->p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier);
    s.step = std::max(1, MP_calcLoopstep(params->loopstep, s.g0, params));
    s.size = std::max(1, s.g0 - s.g0 % s.step);
    s.radialScale = windowRadialScale(s.size);
    return s;
}

MP_WindowSizes MP_deNoiseRecoverSizes(const MP_Params* params)
{
    MP_WindowSizes s;
    s.g0 = windowKernelSize(params->p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier);
    // Recover always steps by 4: g0 = 10 gives a size of 8.
    s.size = std::max(1, s.g0 - s.g0 % 4);
    s.step = 4;
    s.radialScale = windowRadialScale(s.size);
    return s;
}

MP_WindowSizes MP_deNoiseColorSizes(const MP_Params* params)
{
    MP_WindowSizes s;
    s.g0 = windowKernelSize(params->p[0][0] * 50.0f / 3.0f * params->previewscalingfactor *
                            params->unit_kernel_multiplier);
    s.size = std::max(1, s.g0 - s.g0 % 4);
    // A single-sample window would otherwise get a step of 4, larger than the window itself. For
    // example, g0 = 3 gives 0, then size 1 and step 1.
    s.step = s.size == 1 ? 1 : 4;
    s.radialScale = windowRadialScale(s.size);
    return s;
}

namespace mp_denoise {

// On any failure this returns MP_OUTOFMEMORY and leaves the plane null or freed. A caller that
// gets MP_SUCCESS must finish with endWindowCall.
int beginWindowCall(DNJobContext& c, uint16_t** scratch, uint16_t** plane, const MP_WindowSizes& sizes, int width,
                    int height, const uint16_t* source, uint16_t* destination, const MP_Params* params,
                    int radialSlices)
{
    size_t planeBytes = 0;
    // The byte count is width * height * 2, checked for overflow before the malloc.
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 2, &planeBytes))
        return MP_OUTOFMEMORY;
    *plane = static_cast<uint16_t*>(std::malloc(planeBytes));
    if (!*plane)
        return MP_OUTOFMEMORY;
    if (beginCall(c, scratch, {6, 4, false, true}, width, height, source, destination, params) != MP_SUCCESS) {
        std::free(*plane);
        *plane = nullptr;
        return MP_OUTOFMEMORY;
    }
    c.plane = *plane;
    c.radius = sizes.size;
    c.loopStep = sizes.step;
    c.lx = params->lx;
    // The workers read each pixel's centre luminance from this plane, so it must be complete
    // before any round runs.
    runLuminancePlane(c, *plane, params);
    // A radialSlices value of 0 or below falls back to the thread count, clamped to 1..16.
    const int slices = radialSlices > 0 ? radialSlices : std::clamp(MP_UI_GetThreadCount(), 1, 16);
    MP_MT_CalcRadialWeightTable(sizes.size, sizes.radialScale, slices, std::max<int>(sizes.size, params->lx_max));
    return MP_SUCCESS;
}

int endWindowCall(int result, uint16_t* scratch, uint16_t* plane, uint16_t* destination, int width, int height)
{
    // Stale scratch rows of an aborted pass never reach the destination.
    if (result == MP_SUCCESS)
        std::memcpy(destination, scratch, size_t(width) * size_t(height) * 6);
    // Only the plane is freed here; the scratch buffer is left alone.
    std::free(plane);
    return result;
}

int runTiledRounds(MP_TaskFunc worker, const DNJobContext* c, const MP_Params* params)
{
    const int threads = std::max(1, MP_UI_GetThreadCount());
    const int bands = MP_MT_BandCount(threads);
    const int h = c->height, w = c->width;
    // For example, h = 1000 with 4 threads gives 1000 / 256 = 3 rounds. An image shorter than one
    // round's rows still gets 1 round.
    const int rounds = std::max(1, h / (threads * 64));
    TaskFuncParams t;
    t.params = params;
    t.context = const_cast<DNJobContext*>(c);
    for (int k = 0; k < rounds; ++k) {
        // For round 1 of 3 with h = 1000, the rows are [333, 666). Column bands are split the same
        // way, and each tile is one task.
        t.ystart = std::max(0, int(float(k) / float(rounds) * float(h)));
        t.yend = std::min(h, int(float(k + 1) / float(rounds) * float(h)));
        if (t.yend > t.ystart)
            for (int l = 0; l < bands; ++l) {
                t.xstart = std::max(0, int(float(l) / float(bands) * float(w)));
                t.xend = std::min(w, int(float(l + 1) / float(bands) * float(w)));
                if (t.xend > t.xstart)
                    MP_MT_RunTask(worker, &t);
            }
        // Each round's tiles all finish before the next round starts and before progress is
        // reported.
        MP_MT_WaitAll();
        // Progress is reported on rounds 0, 4, 8 and so on, as the fraction of rows done.
        if (k % 4 == 0)
            MP_ReportKernelProgress(float(t.yend) / float(h));
    }
    // Abort is read once, after all rounds have run.
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

} // namespace mp_denoise
