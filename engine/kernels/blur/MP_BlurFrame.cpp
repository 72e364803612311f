// The driver steps of the family's frame that are not per pixel: kernel size
// and loop step, footprint set-up, waves, table slices and progress.
#include "MP_BlurFrame.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_BoxBlur.h"
#include "engine/steps/MP_LUT.h"

#include <memory>
#include <new>

namespace mp_blur {

// k is p0 scaled to MP_MAX_BL_KERNELSIZE and both multipliers; a product at or above the cap gives
// the cap, and zero, negative or NaN gives 0. Example: p0 0.1, previewscalingfactor 0.5,
// multiplier 1 gives 25.
KernelSize kernelSize(const MP_Params* params, float p0)
{
    const float product = p0 * float(MP_MAX_BL_KERNELSIZE) * params->previewscalingfactor
                        * params->unit_kernel_multiplier;
    int k = product >= float(MP_MAX_BL_KERNELSIZE) ? MP_MAX_BL_KERNELSIZE : (product > 0.0f ? int(product) : 0);
    // A loop step below 1 would never advance a walk (a cleared record has 0).
    const int s = std::max(1, MP_calcLoopstep(params->loopstep, k, params));
    // k drops to a multiple of the loop step so the row and column walks end on offset k: k 25
    // with s 4 becomes 24. When k is below s this gives 0, which the next lines raise to 1.
    k -= k % s;
    KernelSize ks;
    ks.k = std::max(1, k);
    ks.s = s;
    ks.lxMax = std::clamp(int(params->lx_max), 0, MP_MAX_KERNEL_HEIGHT);
    return ks;
}

// Call after beginContext, which resets every field this sets.
void setFootprint(MP_KernelContext& c, const KernelSize& ks, const MP_Params* params)
{
    c.kernelSize = ks.k;
    c.loopstep = ks.s;
    int widest = 0;
    for (int i = 0; i < 2 * MP_MAX_KERNEL_HEIGHT + 1; ++i) {
        c.lx[i] = int16_t(std::clamp(int(params->lx[i]), 0, MP_MAX_KERNEL_HEIGHT));
        // Only rows within k of the centre can be walked (footprintRows stops at k), so only they
        // may widen the interior-column test.
        if (std::abs(i - MP_MAX_KERNEL_HEIGHT) <= ks.k)
            widest = std::max(widest, int(c.lx[i]));
    }
    c.widest = widest;
}

void beginContext(MP_KernelContext& c, int width, int height, const uint16_t* source, uint16_t* destination,
                  const MP_Params* params, int comboSlot)
{
    // Resets every field to its default so values another operator set in a reused context do not
    // reach this run.
    c = MP_KernelContext{};
    c.width = width;
    c.height = height;
    c.blendMode = int(params->p[comboSlot][0]);
    // The slot stores opacity in percent: 100 gives 1.0, 50 gives 0.5.
    c.opacity = params->p[comboSlot][1] * 0.01f;
    c.source = source;
    c.destination = destination;
    c.panorama = MP_UI_GetPanoramaMode() != 0;
    c.geometry = MP_preparedGeometryNeeded() != 0;
}

void runPlanePass(MP_TaskFunc worker, const MP_Params* params, const uint16_t* source, uint16_t* plane, int width,
                  int height)
{
    // The pass gets a pointer to this stack context, so it must be done with it before this
    // function returns.
    MP_LumPlaneContext lc;
    lc.width = width;
    lc.source = source;
    lc.lumPlane16 = plane;
    TaskFuncParams t;
    t.params = params;
    t.context = &lc;
    MP_MT_RunSinglePass(worker, &t, height);
}

int blurPlane16(int16_t* plane, int width, int height, int ks, int passes, bool wrap)
{
    int r;
    if (wrap) {
        // A zeroed record carries the kernel size in p[0][0] and the pass count in p[1][0].
        // nothrow new turns a failed allocation into MP_OUTOFMEMORY, and unique_ptr frees the
        // record on every path.
        std::unique_ptr<MP_Params> record(new (std::nothrow) MP_Params{});
        if (!record)
            return MP_OUTOFMEMORY;
        record->p[0][0] = float(ks);
        record->p[1][0] = float(passes);
        r = MP_BlurShortSeamless(width, height, plane, plane, 2, 2, record.get());
    } else {
        r = MP_MT_BlurShortBuffer(ks, passes, width, height, plane, plane, 2, 2);
    }
    // A finished blur still reports MP_ABORTED when the abort flag was raised meanwhile; any
    // failure other than an abort is reported as MP_OUTOFMEMORY.
    if (r == MP_SUCCESS)
        return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
    return r == MP_ABORTED ? MP_ABORTED : MP_OUTOFMEMORY;
}

TaskFuncParams jobFor(MP_KernelContext& c, const MP_Params* params)
{
    TaskFuncParams t;
    t.params = params;
    t.context = &c;
    return t;
}

int runWaves(MP_TaskFunc worker, TaskFuncParams job, int height, MP_ProgressCadence cadence)
{
    // A thread count of 0 or less from the UI still runs with one thread.
    return MP_MT_RunPasses(worker, &job, height, std::max(1, MP_UI_GetThreadCount()), cadence);
}

int runInterleavedRounds(MP_TaskFunc worker, TaskFuncParams job, int height)
{
    const int threads = std::max(1, MP_UI_GetThreadCount());
    const int bands = MP_MT_BandCount(threads);
    const int rounds = MP_MT_PassCount(height, threads);
    job.ystart = 0;
    job.bandcount = bands;
    for (int k = 0; k < rounds; ++k) {
        // A round whose end row is not past the previous one is skipped, and ystart stays where it
        // was.
        job.yend = std::min(height, MP_MT_BandEnd(k, bands, bands, rounds, height));
        if (job.yend <= job.ystart)
            continue;
        for (int j = 0; j < bands; ++j) {
            job.band = j;
            MP_MT_RunTask(worker, &job);
        }
        // All bands of a round must finish before progress is reported and before the next round
        // starts at this round's end row. Example: yend 512 of height 1024 reports 0.5.
        MP_MT_WaitAll();
        if (MP_UI_GetAbort())
            return MP_ABORTED;
        MP_ReportKernelProgress(float(job.yend) / float(height));
        job.ystart = job.yend;
    }
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

int sizeCappedBands(int width, int height)
{
    const int n = MP_MT_BandCount(std::max(1, MP_UI_GetThreadCount()));
    const double pixels = double(width) * double(height);
    // MP_LimitBands takes a step when n passes its band count; the 2-band step
    // applies from 3 bands on and the 8-band step above 8.
    return MP_LimitBands(n, pixels, {{2, 125000.0}, {4, 250000.0}, {8, 500000.0}});
}

void runTableSlices(MP_TaskFunc worker, TaskFuncParams job, int slices)
{
    // At least one slice, which keeps the division nonzero. Four slices end at 16384, 32768, 49152
    // and 65536, each capped at MP_LUT_SIZE. A slice that rounds to no entries is skipped, and
    // every task is joined once at the end.
    slices = std::max(1, slices);
    job.ystart = 0;
    for (int j = 1; j <= slices; ++j) {
        job.yend = std::min(MP_LUT_SIZE, int(double(j) * 65536.0 / double(slices)));
        if (job.yend > job.ystart) {
            MP_MT_RunTask(worker, &job);
            job.ystart = job.yend;
        }
    }
    MP_MT_WaitAll();
}

void reportAt(float fraction) { MP_ReportKernelProgress(fraction); }

ProgressScaleDivided::ProgressScaleDivided(float divisor)
    : scale_(MP_GetKernelProgressScale())
    , offset_(MP_GetKernelProgressOffset())
{
    // Saves scale and offset before dividing: scale 0.6 with divisor 3 runs the called driver at
    // 0.2. The destructor puts both back.
    MP_SetKernelProgress(MP_GetKernelProgressStep(), offset_, scale_ / divisor);
}

ProgressScaleDivided::~ProgressScaleDivided()
{
    MP_SetKernelProgress(MP_GetKernelProgressStep(), offset_, scale_);
}

ProgressSilenced::ProgressSilenced()
    : step_(MP_GetKernelProgressStep())
{
    // Step -1 silences the step reports. The destructor rereads offset and scale, so changes the
    // called driver makes to them remain.
    MP_SetKernelProgress(-1, MP_GetKernelProgressOffset(), MP_GetKernelProgressScale());
}

ProgressSilenced::~ProgressSilenced()
{
    MP_SetKernelProgress(step_, MP_GetKernelProgressOffset(), MP_GetKernelProgressScale());
}

void narrowProgressTo(float from)
{
    const float scale = MP_GetKernelProgressScale();
    const float offset = MP_GetKernelProgressOffset();
    // The end of the span stays put. Offset 0.2, scale 0.5 and from 0.4 give offset 0.4 and scale
    // 0.3, still ending at 0.7.
    MP_SetKernelProgress(MP_GetKernelProgressStep(), offset + from * scale, (1.0f - from) * scale);
}

} // namespace mp_blur
