#pragma once
// The driver frame of the mask, geometry and artistic kernels (private to
// these families): the job context a kernel source file keeps, the blend
// decision, the per-pixel blend step, the band passes with their progress
// cadence and the two driver forms (scratch buffer and copy-out, or workers
// writing the caller's target directly).

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_Blend.h"
#include "engine/steps/MP_EffectBlend.h"

#include <atomic>
#include <cstdint>

namespace mp_artistic {

constexpr int FLOAT_SLOTS = 32;
constexpr int INT_SLOTS = 32;
constexpr int POINTER_SLOTS = 16;

// One per kernel source file; the driver fills it before any band starts and
// the bands only read it.
struct KernelJobContext
{
    int32_t width = 0;
    int32_t height = 0;
    float opacity = 1.0f;           // layer opacity, p[combo][1] x 0.01
    float values[FLOAT_SLOTS] = {}; // the kernel's precomputed values
    int32_t mode = 0;               // layer mode, p[combo][0] truncated
    int32_t masks = 0;              // area-mask sets prepared for this call
    int32_t ints[INT_SLOTS] = {};   // the kernel's integer values
    const MP_Params* params = nullptr;
    const uint16_t* source = nullptr;
    uint16_t* target = nullptr; // the scratch buffer, or the caller's target
    const uint16_t* effect = nullptr;
    void* pointers[POINTER_SLOTS] = {}; // the kernel's further images, planes, tables
};

// The checks every driver makes first: an image without pixels succeeds at
// once, a missing image or record and a set abort flag end the call. False
// with the call's result in *result when the call ends here.
bool callStarts(int width, int height, const void* source, const void* target, const MP_Params* params,
                int* result);

// ---- blend decision -------------------------------------------------------------

// The layer mode of a combo value: truncated; a value that is not a number or
// lies below 1 is the normal mode 0.
int layerMode(float value);

struct BlendChoice
{
    int mode = 0;
    float opacity = 1.0f;
    int masks = 0;      // area-mask sets prepared for this call
    bool blend = false; // mode > 0, opacity < 1 or masks
};

// Prepares the area masks of geometrySlot for width x height and decides once
// for the call whether the blend worker runs. The record is only read.
// MP_SUCCESS, MP_OUTOFMEMORY (mask tables not to be had) or MP_ABORTED.
int decideBlend(int width, int height, int comboSlot, int geometrySlot, const MP_Params& params,
                BlendChoice& choice);

// ---- the blend step ----------------------------------------------------------------

#define MP_ART_INLINE __attribute__((always_inline)) inline

MP_ART_INLINE void copyPixel(const uint16_t* src, uint16_t* dst)
{
    dst[0] = src[0];
    dst[1] = src[1];
    dst[2] = src[2];
}

// The prepared area-mask lists of row y (empty when the call has none).
MP_ART_INLINE MP_GeometryRow maskRow(const KernelJobContext& c, int y)
{
    return c.masks ? MP_geometryRow(y) : MP_GeometryRow{};
}

// The last thing a blend worker does for pixel x of a row: effect(E) gives
// the kernel's effect colour on 0..1; it is laid over the source by layer
// mode and opacity, mixed by the area-mask opacity and stored truncated.
// Where the mask opacity or the layer opacity is 0 the effect is not computed
// and the source samples are kept; a channel that comes out equal to its
// source value keeps its source sample too (257 stays 257).
template <class Effect>
MP_ART_INLINE void blendStep(const KernelJobContext& c, const MP_GeometryRow& row, int x, const uint16_t* src,
                             uint16_t* dst, Effect&& effect)
{
    float a = 1.0f;
    if (c.masks)
        a = MP_geometryOpacity(x, row);
    if (!(a > 0.0f) || !(c.opacity > 0.0f)) {
        copyPixel(src, dst);
        return;
    }
    const float S[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535, float(src[2]) * MP_INV65535};
    const uint16_t keep[3] = {src[0], src[1], src[2]};
    float E[3];
    effect(E);
    MP_calcLayerMethodOpacity(S, E, c.mode, c.opacity);
    if (a < 1.0f)
        MP_calcGeometryMethodBlend(S, E, a);
    for (int i = 0; i < 3; ++i)
        dst[i] = E[i] == S[i] ? keep[i] : uint16_t(int(E[i] * 65535.0f));
}

// The rows of a plain worker: pixel(c, x, y, src, dst) writes dst in the
// kernel's own integer form.
template <class Pixel>
inline void plainRows(const TaskFuncParams& t, Pixel&& pixel)
{
    const KernelJobContext& c = *static_cast<const KernelJobContext*>(t.context);
    for (int y = t.ystart; y < t.yend; ++y) {
        const size_t row = size_t(y) * size_t(c.width) * 3;
        const uint16_t* src = c.source + row;
        uint16_t* dst = c.target + row;
        for (int x = 0; x < c.width; ++x, src += 3, dst += 3)
            pixel(c, x, y, src, dst);
    }
}

// The rows of a plain worker that handles a whole row at once (so simple
// per-sample work vectorises): row(c, y, src, dst) over c.width pixels.
template <class Row>
inline void plainRowSpans(const TaskFuncParams& t, Row&& row)
{
    const KernelJobContext& c = *static_cast<const KernelJobContext*>(t.context);
    for (int y = t.ystart; y < t.yend; ++y) {
        const size_t first = size_t(y) * size_t(c.width) * 3;
        row(c, y, c.source + first, c.target + first);
    }
}

// The rows of a blend worker: effect(c, x, y, src, E) gives the effect colour
// of a pixel on 0..1; the blend step finishes it.
template <class Effect>
inline void blendRows(const TaskFuncParams& t, Effect&& effect)
{
    const KernelJobContext& c = *static_cast<const KernelJobContext*>(t.context);
    for (int y = t.ystart; y < t.yend; ++y) {
        const MP_GeometryRow lists = maskRow(c, y);
        const size_t row = size_t(y) * size_t(c.width) * 3;
        const uint16_t* src = c.source + row;
        uint16_t* dst = c.target + row;
        for (int x = 0; x < c.width; ++x, src += 3, dst += 3)
            blendStep(c, lists, x, src, dst, [&](float E[3]) { effect(c, x, y, src, E); });
    }
}

// The rows of a blend worker whose effect needs a value worked out once per
// row: rowValue(c, y) gives it, effect(c, value, x, src, E) the colour.
template <class RowValue, class Effect>
inline void blendRowsWith(const TaskFuncParams& t, RowValue&& rowValue, Effect&& effect)
{
    const KernelJobContext& c = *static_cast<const KernelJobContext*>(t.context);
    for (int y = t.ystart; y < t.yend; ++y) {
        const auto value = rowValue(c, y);
        const MP_GeometryRow lists = maskRow(c, y);
        const size_t row = size_t(y) * size_t(c.width) * 3;
        const uint16_t* src = c.source + row;
        uint16_t* dst = c.target + row;
        for (int x = 0; x < c.width; ++x, src += 3, dst += 3)
            blendStep(c, lists, x, src, dst, [&](float E[3]) { effect(c, value, x, src, E); });
    }
}

// cell = max(cell, v) where bands of one pass raise the same cells: no band
// loses a larger value to a concurrent smaller one.
MP_ART_INLINE void raiseAtomic(uint16_t& cell, uint16_t v)
{
    std::atomic_ref<uint16_t> a(cell);
    uint16_t old = a.load(std::memory_order_relaxed);
    while (old < v && !a.compare_exchange_weak(old, v, std::memory_order_relaxed))
        ;
}

// ---- band passes -------------------------------------------------------------------

// The band passes of a driver over the engine's threads, reporting progress by
// cadence. MP_ABORTED when the abort flag stopped them.
int runPasses(MP_TaskFunc worker, TaskFuncParams& task, int height, MP_ProgressCadence cadence);
// One pass over the rows without progress.
void runSinglePass(MP_TaskFunc worker, TaskFuncParams& task, int height);
// A table pass: one band per thread over the 65536 entries of a shared table.
void runTablePass(MP_TaskFunc worker, TaskFuncParams& task);

// ---- drivers ---------------------------------------------------------------------

enum class Output {
    Scratch, // workers write the scratch buffer, which is copied to the target
    Direct,  // workers write the caller's target
};

// Off only for comparisons of the direct form with the scratch form.
inline bool directWritesEnabled = true;

struct DriverSpec
{
    int comboSlot = 0;    // outside 0..10: no combo (normal mode at 100 %)
    int geometrySlot = 1; // outside 0..10: no area masks
    Output output = Output::Scratch;
    // Scratch form only: workers that read nothing but the source write the
    // caller's target directly when it does not overlap the source, which
    // saves the copy-out. The scratch buffer is still claimed, so that a call
    // fails for memory the same way whatever buffers it is given.
    bool directWhenApart = false;
    MP_ProgressCadence cadence = MP_ProgressCadence::Every8th;
    MP_TaskFunc plain = nullptr;
    MP_TaskFunc blend = nullptr;
    // The kernel's precomputation before the passes (values, tables); it may
    // run table or single passes on the template. MP_SUCCESS or a failure.
    int (*prepare)(KernelJobContext& context, TaskFuncParams& task) = nullptr;
    // The kernel's own number of passes for height and threads, where it
    // differs from the frame's plan (null: the frame's plan).
    int (*passes)(int height, int threads) = nullptr;
    // Bands per pass as a multiple of the engine's plan: with more, thinner
    // bands than threads, the pool's free threads take the rest of a pass
    // while a slowed thread still works on its band.
    int bandFactor = 1;
};

// One driver call on an RGB48 image: masks, scratch buffer, context, passes,
// copy-out. Width or height 0 returns MP_SUCCESS at once; MP_OUTOFMEMORY
// before anything is written; MP_ABORTED without a copy-out. The record is
// only read; source and target may be the same image in the scratch form.
int runDriver(const DriverSpec& spec, KernelJobContext& context, TaskFuncParams& task, int width, int height,
              const uint16_t* source, uint16_t* target, const MP_Params* params);

// The finish of a kernel that drew its effect into an image of its own: the
// blend decision over geometrySlot (the slot of `name`), then the effect
// copied to the target or laid over the source by `name`.
int finishEffect(MP_EffectBlendName name, int comboSlot, int geometrySlot, int width, int height,
                 const uint16_t* source, const uint16_t* effect, uint16_t* target, const MP_Params* params);

} // namespace mp_artistic

// A driver of the frame: the description, context and template of its source file.
#define MP_ART_DRIVER(name, spec, context, task)                                                            \
    int name(int width, int height, const uint16_t* source, uint16_t* target, int /*bytesPerPixelIn*/,      \
             int /*bytesPerPixelOut*/, const MP_Params* params)                                             \
    {                                                                                                       \
        return mp_artistic::runDriver(spec, context, task, width, height, source, target, params);          \
    }
