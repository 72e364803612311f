// The driver steps of the frame: blend decision, passes, the two driver forms
// and the finish of kernels with an effect image of their own.
#include "MP_ArtFrame.h"

#include <algorithm>

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/steps/MP_LUT.h"

namespace mp_artistic {

int layerMode(float value)
{
    // Modes end at 68; anything far above is as unknown as 69.
    if (!(value >= 1.0f))
        return 0;
    return value >= 1000.0f ? 1000 : int(value);
}

bool callStarts(int width, int height, const void* source, const void* target, const MP_Params* params,
                int* result)
{
    // An image without pixels needs nothing, not even the scratch buffer.
    if (width <= 0 || height <= 0)
        *result = MP_SUCCESS;
    else if (!source || !target || !params)
        *result = MP_ZEROPOINTER;
    else if (MP_UI_GetAbort())
        *result = MP_ABORTED;
    else
        return true;
    return false;
}

int decideBlend(int width, int height, int comboSlot, int geometrySlot, const MP_Params& params,
                BlendChoice& choice)
{
    const int r = MP_prepareGeometry(width, height, geometrySlot, &params);
    if (r == MP_OUTOFMEMORY || r == MP_ABORTED)
        return r;
    // A kernel without a combo parameter lays its effect over in full.
    const bool combo = comboSlot >= 0 && comboSlot < MP_MAX_PARAMETER;
    choice.mode = combo ? layerMode(params.p[comboSlot][0]) : 0;
    choice.opacity = combo ? params.p[comboSlot][1] * 0.01f : 1.0f;
    choice.masks = r == MP_SUCCESS ? MP_preparedGeometryNeeded() : 0;
    choice.blend = float(choice.mode) > 0.0f || choice.opacity < 1.0f || choice.masks > 0;
    return MP_SUCCESS;
}

int runPasses(MP_TaskFunc worker, TaskFuncParams& task, int height, MP_ProgressCadence cadence)
{
    return MP_MT_RunPasses(worker, &task, height, MP_UI_GetThreadCount(), cadence);
}

void runSinglePass(MP_TaskFunc worker, TaskFuncParams& task, int height)
{
    MP_MT_RunSinglePass(worker, &task, height);
}

void runTablePass(MP_TaskFunc worker, TaskFuncParams& task)
{
    MP_MT_RunTableBands(worker, &task, MP_LUT_SIZE, MP_UI_GetThreadCount(), 64);
}

namespace {
bool overlaps(const void* a, const void* b, size_t bytes)
{
    const auto x = reinterpret_cast<uintptr_t>(a), y = reinterpret_cast<uintptr_t>(b);
    return x < y + bytes && y < x + bytes;
}
} // namespace

int runDriver(const DriverSpec& spec, KernelJobContext& context, TaskFuncParams& task, int width, int height,
              const uint16_t* source, uint16_t* target, const MP_Params* params)
{
    int started = MP_SUCCESS;
    if (!callStarts(width, height, source, target, params, &started))
        return started;
    // The workers write RGB48 whatever the caller's pixel sizes say, so the
    // scratch buffer and the copy-out are sized for RGB48.
    size_t bytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes))
        return MP_OUTOFMEMORY;
    uint16_t* out = target;
    if (spec.output == Output::Scratch) {
        out = static_cast<uint16_t*>(MP_GetBuffer(bytes));
        if (!out)
            return MP_OUTOFMEMORY;
        if (spec.directWhenApart && directWritesEnabled && !overlaps(source, target, bytes))
            out = target;
    }

    BlendChoice choice;
    int r = decideBlend(width, height, spec.comboSlot, spec.geometrySlot, *params, choice);
    if (r != MP_SUCCESS)
        return r;

    context = KernelJobContext{};
    context.width = width;
    context.height = height;
    context.opacity = choice.opacity;
    context.mode = choice.mode;
    context.masks = choice.masks;
    context.params = params;
    context.source = source;
    context.target = out;
    task = TaskFuncParams{};
    task.xend = width;
    task.params = params;
    task.context = &context;

    if (spec.prepare) {
        r = spec.prepare(context, task);
        if (r != MP_SUCCESS)
            return r;
    }
    MP_TaskFunc worker = choice.blend && spec.blend ? spec.blend : spec.plain;
    if (spec.passes || spec.bandFactor > 1) {
        const int threads = MP_UI_GetThreadCount();
        const int passes = spec.passes ? spec.passes(height, threads) : MP_MT_PassCount(height, threads);
        // The band plan counts bands per thread; the factor multiplies them.
        r = MP_MT_RunPassesOf(worker, &task, height, threads * std::max(1, spec.bandFactor), passes, spec.cadence);
    } else {
        r = runPasses(worker, task, height, spec.cadence);
    }
    if (r != MP_SUCCESS)
        return r;
    if (out != target)
        MP_MT_CopyRGB48(out, target, width, height);
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

int finishEffect(MP_EffectBlendName name, int comboSlot, int geometrySlot, int width, int height,
                 const uint16_t* source, const uint16_t* effect, uint16_t* target, const MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!source || !effect || !target || !params)
        return MP_ZEROPOINTER;
    BlendChoice choice;
    const int r = decideBlend(width, height, comboSlot, geometrySlot, *params, choice);
    if (r != MP_SUCCESS)
        return r;
    if (!choice.blend) {
        MP_MT_CopyRGB48(effect, target, width, height);
        return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
    }
    // The blend pass reads the masks the record announces; announce the ones
    // this call prepared, on a copy, so that both steps see the same masks.
    MP_Params local = *params;
    local.geometry_needed = choice.masks;
    MP_BlendImages images;
    images.source = source;
    images.effect = effect;
    images.destination = target;
    return name(width, height, images, &local, comboSlot);
}

} // namespace mp_artistic
