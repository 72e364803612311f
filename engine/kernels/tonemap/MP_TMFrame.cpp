// The driver steps of the local tone-mapping kernels: area masks, radius and
// loop step, buffers, colour map, luminance plane, radial weights, tables,
// the row passes in waves with progress, and the copy-out of layout A.
#include "MP_TMFrame.h"
#include "MP_TMWalkAvx2.h"

#include "engine/core/MP_Buffers.h"
#include "engine/steps/MP_ColorMap.h"
#include "engine/core/MP_Progress.h"
#include "engine/steps/MP_Spline.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Tables.h"
#include "engine/kernels/mask/MP_MaskHelpers.h"

#include <cstring>

namespace mp_tonemap {

float TMGainLUT[MP_LUT_SIZE];

namespace {
TMJobContext context;
TaskFuncParams jobTemplate;
MP_TMRowPass lastRowPass = MP_TMRowPass::None;

// The table workers. Every worker writes the range weights, the mask curve
// of slot 5 and, by kind, the square roots and a gain table.
void rangeWeights(int first, int end)
{
    for (int i = first; i < end; ++i)
        MP_SharedLUT[i] = 1.0f / (float(i) * (1.0f / 65535.0f) + 0.001f);
}

void maskCurve(const TaskFuncParams& t)
{
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, MP_SplineLUT, t.params->p[5]);
}

void rangeWeightSlice(TaskFuncParams t) { rangeWeights(t.ystart, t.yend); }
void splineSlice(TaskFuncParams t) { maskCurve(t); }

void commonTables(const TaskFuncParams& t)
{
    for (int i = t.ystart; i < t.yend; ++i) {
        MP_SharedLUT[i] = 1.0f / (float(i) * (1.0f / 65535.0f) + 0.001f);
        MP_CurveLUT[i] = std::sqrt(float(i) * (1.0f / 65535.0f));
    }
    maskCurve(t);
}

void commonSlice(TaskFuncParams t) { commonTables(t); }

void meanLogSlice(TaskFuncParams t)
{
    commonTables(t);
    const float a = 0.999f * static_cast<const TMJobContext*>(t.context)->strength;
    const float num = std::pow(MP_Log2Table[lutIndex(a * 65535.0f)], a);
    for (int i = t.ystart; i < t.yend; ++i)
        TMGainLUT[i] = num / std::pow(MP_Log2Table[i], a);
}

void meanGradSlice(TaskFuncParams t)
{
    commonTables(t);
    const float e = 1.0f - static_cast<const TMJobContext*>(t.context)->strength * 0.5f;
    for (int i = t.ystart; i < t.yend; ++i)
        TMGainLUT[i] = std::pow(float(i) * MP_INV65535, e);
}

// Table pass: n slices of 0..65536, every one started, joined at the end.
void runTableSlices(MP_TaskFunc worker, int n)
{
    TaskFuncParams t = jobTemplate;
    t.ystart = 0;
    n = std::max(1, n);
    for (int i = 1; i <= n; ++i) {
        t.yend = std::min(MP_LUT_SIZE, int(double(i) * 65536.0 / double(n)));
        MP_MT_RunTask(worker, &t);
        t.ystart = t.yend;
    }
    MP_MT_WaitAll();
}

void runTables(const FrameSpec& spec, int threads)
{
    switch (spec.tables) {
    case TablePass::RangeThenSpline:
        runTableSlices(rangeWeightSlice, threads);
        runTableSlices(splineSlice, threads);
        break;
    case TablePass::Common:
        runTableSlices(commonSlice, spec.tableSlicesUpTo16 ? std::min(16, threads) : threads);
        break;
    case TablePass::MeanLog:
        runTableSlices(meanLogSlice, threads);
        break;
    case TablePass::MeanGrad:
        runTableSlices(meanGradSlice, threads);
        break;
    case TablePass::Own:
        runTableSlices(spec.ownTables, threads);
        break;
    }
}

// Radial weights over rows -B..B. The columns reach as far as the widest row
// of the footprint (the runner's half-widths may pass B by a step), so that no
// weight the walk reads is left over from an earlier call.
void radialWeights(int B, float rs, int columns, int threads)
{
    MP_LumPlaneContext rc;
    rc.radius = std::clamp(std::max(B, columns), 0, MP_MAX_KERNEL_HEIGHT);
    rc.scale = rs;
    TaskFuncParams t;
    t.context = &rc;
    const int K = B < 5 ? 1 : std::min(16, std::max(1, threads));
    MP_MT_RunInclusiveRows(MP_calcRadialWeightRows, &t, -B, B, K);
}

// The row passes in waves of about threads x 64 rows; progress after each.
void runRowPasses(MP_TaskFunc worker, int height, int threads, bool reportsProgress)
{
    const int bands = MP_MT_BandCount(threads);
    const int waves = MP_MT_PassCount(height, threads);
    TaskFuncParams t = jobTemplate;
    t.ystart = 0;
    t.yend = 0;
    for (int k = 0; k < waves; ++k) {
        for (int j = 1; j <= bands; ++j) {
            const int end = std::min(height, MP_MT_BandEnd(k, j, bands, waves, height));
            if (end > t.ystart) {
                t.yend = end;
                MP_MT_RunTask(worker, &t);
                t.ystart = end;
            }
        }
        MP_MT_WaitAll();
        if (reportsProgress)
            MP_ReportKernelProgress(float(t.yend) / float(height));
    }
}
} // namespace

int runFrame(const FrameSpec& spec, int width, int height, const uint16_t* source, uint16_t* destination,
             int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params, const CallerBuffers& caller)
{
    // Step 1: area masks, also when the call fails later. Masks that cannot
    // be prepared cannot be read by the blend pass.
    if (MP_prepareGeometry(width, height, 7, params) == MP_OUTOFMEMORY && params->geometry_needed)
        return MP_OUTOFMEMORY;
    if (spec.buffers == Buffers::Caller && (!caller.luminance || !caller.colourMap))
        return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;

    // Step 2: radius and loop step.
    const MP_TMRadius rl = MP_TMcalcRadius(params);
    const int B = rl.radius;
    const float rs = spec.gaussian ? 65535.0f / (2.0f * float(B) * float(B)) : 1.0f / (float(B) * float(B));

    // Step 3: buffers.
    size_t planeBytes = 0, colourBytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 2, &planeBytes) ||
        !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &colourBytes))
        return MP_OUTOFMEMORY;
    uint16_t* luminance = nullptr;
    uint16_t* colourMap = nullptr;
    uint16_t* scratchOut = nullptr;
    void* owned1 = nullptr;
    void* owned2 = nullptr;
    auto release = [&] {
        std::free(owned1);
        std::free(owned2);
    };
    if (spec.layout == Layout::A) {
        scratchOut = static_cast<uint16_t*>(MP_GetBuffer(colourBytes));
        owned1 = scratchOut ? std::malloc(planeBytes) : nullptr;
        owned2 = owned1 ? std::malloc(colourBytes) : nullptr;
        luminance = static_cast<uint16_t*>(owned1);
        colourMap = static_cast<uint16_t*>(owned2);
        if (!scratchOut || !luminance || !colourMap) {
            release();
            return MP_OUTOFMEMORY;
        }
    } else if (spec.buffers == Buffers::Caller) {
        luminance = caller.luminance;
        colourMap = caller.colourMap;
    } else if (spec.buffers == Buffers::ScratchColourMap) {
        owned1 = std::malloc(planeBytes);
        colourMap = owned1 ? static_cast<uint16_t*>(MP_GetBuffer(colourBytes)) : nullptr;
        luminance = static_cast<uint16_t*>(owned1);
        if (!luminance || !colourMap) {
            release();
            return MP_OUTOFMEMORY;
        }
    } else {
        luminance = static_cast<uint16_t*>(MP_GetBuffer(planeBytes));
        owned1 = luminance ? std::malloc(colourBytes) : nullptr;
        colourMap = static_cast<uint16_t*>(owned1);
        if (!luminance || !colourMap) {
            release();
            return MP_OUTOFMEMORY;
        }
    }

    const int threads = std::max(1, MP_UI_GetThreadCount());
    const int optionWord = MP_UI_GetOptionBits();

    // Step 4: colour map.
    if (optionWord > 0)
        MP_TMcalcColmap(params->p[0][0], source, colourMap, width, height, bytesPerPixelIn, bytesPerPixelOut);

    // Step 5: luminance plane (colour-map weights when the option word asks for them).
    MP_MT_CalcMaskPlane(source, colourMap, luminance, width, height, params);

    // The context, filled before the tables since a table worker reads the strength.
    TMJobContext& c = context;
    c.width = width;
    c.height = height;
    c.radius = B;
    c.loopStep = rl.loopStep;
    c.radialScale = rs;
    switch (spec.strength) {
    case Strength::MeanDiff:
        c.strength = params->p[1][0] * 0.99f + 0.01f;
        break;
    case Strength::Plus:
        c.strength = params->p[1][0] + 0.001f;
        break;
    case Strength::Iterative:
        c.strength = params->p[1][0] * 0.999f + 0.001f;
        break;
    }
    c.microDetail = params->p[4][0];
    c.macroDetail = params->p[3][0];
    c.lightCompression = params->p[2][0];
    c.opacity = params->p[6][1] * 0.01f;
    c.blendMode = int(params->p[6][0]);
    c.source = source;
    c.output = spec.layout == Layout::A ? scratchOut : destination;
    c.luminance = luminance;
    c.colourMap = colourMap;
    c.panorama = MP_UI_GetPanoramaMode() != 0;
    c.useColourMap = optionWord > 0;
    c.geometry = params->geometry_needed != 0;
    c.edgeProtect = params->tmedgeprotectmul >= 0.001f;
    c.lumr = params->lumr;
    c.lumg = params->lumg;
    c.lumb = params->lumb;
    int widest = 0;
    for (int k = 0; k < 2 * MP_MAX_KERNEL_HEIGHT + 1; ++k) {
        c.lx[k] = int16_t(std::clamp(int(params->lx[k]), 0, MP_MAX_KERNEL_HEIGHT));
        if (std::abs(k - MP_MAX_KERNEL_HEIGHT) <= B)
            widest = std::max(widest, int(c.lx[k]));
    }
    c.widest = widest;
    jobTemplate = TaskFuncParams{};
    jobTemplate.params = params;
    jobTemplate.context = &c;

    // Step 6: radial weights.
    radialWeights(B, rs, widest, threads);
    // Step 7: table pass.
    runTables(spec, threads);
    // Step 8: gamma and edge-protection tables.
    MP_calcGammaLUT(params->p[2][0]);
    MP_calcPowerLUT(params->tmedgeprotectexp, params->tmedgeprotectmul);

    // Steps 9 and 10: blend decision and row passes.
    const bool blend = c.blendMode > 0 || c.opacity < 1.0f || c.geometry;
    MP_TaskFunc worker;
    if (blend) {
        worker = spec.rowsBlend;
        lastRowPass = MP_TMRowPass::Blend;
    } else if (B == 1) {
        worker = spec.rows3x3;
        lastRowPass = MP_TMRowPass::Rows3x3;
    } else {
        worker = spec.rowsGeneral;
        lastRowPass = MP_TMRowPass::General;
    }
    if (!MP_UI_GetAbort())
        runRowPasses(worker, height, threads, spec.reportsProgress);
    if (MP_UI_GetAbort()) {
        // Stale scratch rows never reach the destination.
        release();
        return MP_ABORTED;
    }

    // Step 11: layout A copies its result out.
    if (spec.layout == Layout::A)
        std::memcpy(destination, scratchOut, colourBytes);
    release();
    return MP_SUCCESS;
}

} // namespace mp_tonemap

MP_TMRowPass MP_TMLastRowPass() { return mp_tonemap::lastRowPass; }

void MP_TMSetVectorWalk(bool on)
{
#ifdef MP_TM_AVX2_WALK
    mp_tonemap::vectorWalkEnabled = on;
#else
    (void)on;
#endif
}

MP_TMRadius MP_TMcalcRadius(const MP_Params* params)
{
    const float product = params->p[0][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    int v = product >= 2147483520.0f ? MP_MAX_KERNEL_HEIGHT : (product > 0.0f ? int(product) : 0);
    // Radii beyond the radial table's reach would index outside it.
    v = std::min(v, MP_MAX_KERNEL_HEIGHT);
    // A loop step below 1 would never advance the walk.
    const int L = std::max(1, MP_calcLoopstep(params->loopstep, v, params));
    v -= v % L;
    return {std::max(1, v), L};
}
