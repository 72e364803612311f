// The driver steps of the colour and tone kernels: the static job context
// and template, the layer settings with the area masks, the table pass, the
// row passes on the band runner and the final blend pass.
#include "MP_ColourFrame.h"
#include "MP_ColourAvx2.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>

namespace mp_colour {

namespace {
// One driver of the family runs at a time; these serve it.
MP_KernelJobContext context;
// Every pass copies this template, so whatever the band runner writes into its copy (band, row
// range) never carries over to the next pass.
TaskFuncParams jobTemplate;
// Set by runSingleRound from its copy's band field after the round; lastRoundBands only reads it.
int startedRoundBands = 0;

// Held to at least 1, so a thread count of zero or below still gives one band per pass.
int threadCount() { return std::max(1, MP_UI_GetThreadCount()); }
} // namespace

MP_KernelJobContext& beginJob(int width, int height, const uint16_t* source, uint16_t* destination,
                              const MP_Params* params)
{
    // The whole context is reset because the values union is shared by all kernels; fields a
    // previous driver set would otherwise leak into this one.
    context = MP_KernelJobContext{};
    context.width = width;
    context.height = height;
    context.source = source;
    context.destination = destination;
    jobTemplate = TaskFuncParams{};
    jobTemplate.xend = width;
    jobTemplate.params = params;
    jobTemplate.context = &context;
    return context;
}

int prepareLayer(MP_KernelJobContext& c, int k, const MP_Params* params)
{
    // The masks of slot k + 1 are prepared first; on failure the context keeps its reset blend
    // fields.
    const int r = MP_prepareGeometry(c.width, c.height, k + 1, params);
    if (r != MP_SUCCESS)
        return r;
    c.blendMode = blendModeOf(params->p[k][0]);
    // The slot holds a percentage: 50 becomes 0.5.
    c.opacity = params->p[k][1] * 0.01f;
    c.masks = MP_preparedGeometryNeeded() > 0;
    // Mode 0, opacity 100 and no prepared masks give blend false, so workerFor picks the plain
    // worker.
    c.blend = c.blendMode > 0 || c.opacity < 1.0f || c.masks;
    return MP_SUCCESS;
}

void runTablePass(MP_TaskFunc worker, TableBands bands)
{
    TaskFuncParams t = jobTemplate;
    MP_MT_RunTableBands(worker, &t, MP_LUT_SIZE, threadCount(), bands == TableBands::UpTo16 ? 16 : 64);
}

void runTablePass(MP_TaskFunc worker, TableBands bands, void* job)
{
    TaskFuncParams t = jobTemplate;
    // The job replaces the kernel context, so the engine worker reads its own data.
    t.context = job;
    MP_MT_RunTableBands(worker, &t, MP_LUT_SIZE, threadCount(), bands == TableBands::UpTo16 ? 16 : 64);
}

int runRowPasses(MP_TaskFunc worker, MP_ProgressCadence cadence)
{
    TaskFuncParams t = jobTemplate;
    return MP_MT_RunPasses(worker, &t, context.height, threadCount(), cadence);
}

int runSingleRound(MP_TaskFunc worker, int bands, bool report)
{
    TaskFuncParams t = jobTemplate;
    MP_MT_RunSinglePass(worker, &t, context.height, bands);
    // The copy's band after the round tells how many bands were started.
    startedRoundBands = t.band;
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    if (report)
        MP_ReportKernelProgress(float(t.yend) / float(context.height));
    return MP_SUCCESS;
}

int roundBands() { return MP_MT_BandCount(threadCount()); }

int runPlanePass(MP_TaskFunc worker, void* job)
{
    TaskFuncParams t = jobTemplate;
    t.context = job;
    MP_MT_RunSinglePass(worker, &t, context.height, roundBands());
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

int lastRoundBands() { return startedRoundBands; }

int MP_calcEffectBlendSlice(const MP_KernelJobContext& c, const MP_Params* params, int g)
{
    MP_BlendImages images;
    images.source = c.source;
    images.effect = static_cast<const uint16_t*>(c.work);
    images.destination = c.destination;
    // The layer is read from slot g - 1 and the area masks from slot g.
    return MP_calcBlendPass(c.width, c.height, images, params, g - 1, g);
}

} // namespace mp_colour

void MP_ColourSetVectorWalk(bool on)
{
#ifdef MP_COLOUR_AVX2_WALK
    // Without MP_COLOUR_AVX2_WALK the argument is ignored.
    mp_colour::vectorWalkEnabled = on;
#else
    (void)on;
#endif
}
