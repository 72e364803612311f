// Channel smoothing and edge-preserving smoothing: each pixel's colour is
// mixed with the mean colour of its footprint, weighted by distance and by
// the luminance difference to the centre, so edges survive. The main passes
// read neighbouring colours, so they write the scratch image, which is copied
// into the destination at the end.
#include "MP_BlurFrame.h"
#include "MP_BlurKernels.h"
#include "MP_EnhancePixel.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace mp_blur {
namespace {

// Every smoothing worker reads this one context through the job's context pointer, and each
// runSmooth call refills it with beginContext, so a second run overwrites the first run's fields.
MP_KernelContext smoothContext;

// The effect of pixel i in 16-bit units; an empty footprint keeps the pixel.
MP_BLUR_INLINE void channelSmoothPixel(const MP_KernelContext& c, size_t i, float e[3])
{
    // The negated test below also catches a NaN total, so an empty footprint or a NaN sum leaves
    // the source samples unchanged.
    const uint16_t* src = c.source + i * 3;
    const SmoothSums m = smoothSums<false>(c, i);
    if (!(m.total > 0.0f)) {
        e[0] = float(src[0]), e[1] = float(src[1]), e[2] = float(src[2]);
        return;
    }
    // The three amounts are the parameters p[1][0], p[2][0] and p[3][0], stored by runSmooth.
    channelSmoothEffect(src, m, c.amounts, e);
}

MP_BLUR_INLINE void imageSmoothPixel(const MP_KernelContext& c, size_t i, float e[3])
{
    const uint16_t* src = c.source + i * 3;
    // The true form of smoothSums is the edge-preserving one; its result then goes through the
    // curve value at this pixel's luminance. MP_CurveLUT is filled by the image table slices, so
    // this path needs spec.image set.
    const SmoothSums m = smoothSums<true>(c, i);
    if (!(m.total > 0.0f)) {
        e[0] = float(src[0]), e[1] = float(src[1]), e[2] = float(src[2]);
        return;
    }
    imageSmoothEffect(src, m, MP_CurveLUT[c.plane[i]], e);
}

// The plain worker: the 16-bit result truncated.
template <class Pixel>
MP_BLUR_INLINE void smoothPlainRows(const MP_KernelContext& c, int ystart, int yend, Pixel&& pixel)
{
    // Rows [ystart, yend) become flat pixel indices: with width 100, rows 2 to 4 cover i = 200 to
    // 399.
    const size_t first = size_t(ystart) * size_t(c.width);
    const size_t end = size_t(yend) * size_t(c.width);
    for (size_t i = first; i < end; ++i) {
        float e[3];
        pixel(c, i, e);
        uint16_t* out = c.destination + i * 3;
        // Only the top is clipped; the int cast truncates, so 1234.9 becomes 1234.
        for (int k = 0; k < 3; ++k)
            out[k] = uint16_t(int(std::min(e[k], 65535.0f)));
    }
}

// The blending worker: the 16-bit result taken to 0..1 first.
template <class Pixel>
MP_BLUR_INLINE void smoothBlendRows(const MP_KernelContext& c, int ystart, int yend, Pixel&& pixel)
{
    // The blend helper passes a unit colour that is ignored here; the 16-bit effect is scaled by
    // 1/65535 because blending works in 0..1.
    effectBlendRows(c, ystart, yend, [&c, &pixel](size_t i, const float*, float e[3]) {
        pixel(c, i, e);
        for (int k = 0; k < 3; ++k)
            e[k] *= MP_INV65535;
    });
}

const MP_KernelContext& smoothContextOf(const TaskFuncParams& t)
{
    return *static_cast<const MP_KernelContext*>(t.context);
}

// comboSlot goes to beginContext and geometrySlot to MP_prepareGeometry.
struct SmoothSpec
{
    MP_TaskFunc plain, blend;
    int comboSlot, geometrySlot;
    bool image; // edge-preserving smoothing (power, spline, table B)
};

int runSmooth(const SmoothSpec& spec, int width, int height, const uint16_t* source, uint16_t* destination,
              const MP_Params* params)
{
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const KernelSize ks = kernelSize(params, params->p[0][0]);
    // The radial weight scale, 65535 / (2 k²): for k = 4 it is 65535 / 32, about 2048.
    const float n = 65535.0f / (2.0f * float(ks.k) * float(ks.k));
    const int threads = std::max(1, MP_UI_GetThreadCount());

    size_t planeBytes = 0, imageBytes = 0;
    // A 2-byte luminance plane and a 6-byte RGB scratch image per pixel; a size that would
    // overflow fails before anything is allocated.
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 2, &planeBytes)
        || !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6,
                              &imageBytes))
        return MP_OUTOFMEMORY;
    // The plane is freed on every return by its unique_ptr; the scratch block from MP_GetBuffer is
    // not freed here.
    std::unique_ptr<uint16_t, decltype(&std::free)> plane(static_cast<uint16_t*>(std::malloc(planeBytes)),
                                                          &std::free);
    if (!plane)
        return MP_OUTOFMEMORY;
    auto* scratch = static_cast<uint16_t*>(MP_GetBuffer(imageBytes));
    if (!scratch)
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometry(width, height, spec.geometrySlot, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_KernelContext& c = smoothContext;
    // The workers write into the scratch image, so the destination is touched only by the final
    // copy and stays unchanged after an abort or a failed pass.
    beginContext(c, width, height, source, scratch, params, spec.comboSlot);
    setFootprint(c, ks, params);
    c.weightScale = n;
    c.plane = plane.get();
    c.amounts[0] = params->p[1][0];
    c.amounts[1] = params->p[2][0];
    c.amounts[2] = params->p[3][0];
    // Maps p[1][0] onto (p·0.999 + 0.001)·2: 0 gives 0.002, 0.5 gives about 1.001, 1 gives 2.
    c.power = (params->p[1][0] * 0.999f + 0.001f) * 2.0f;
    const TaskFuncParams job = jobFor(c, params);

    // The radial table must reach the largest of the kernel size, lxMax and the widest footprint
    // row.
    MP_MT_CalcRadialWeightTable(ks.k, n, threads, std::max({ks.k, ks.lxMax, c.widest}));
    // The image tables get their power through a separate job, because their slice reads an
    // MP_ImageSmoothTableJob, not the kernel context.
    if (spec.image) {
        MP_ImageSmoothTableJob tables;
        tables.power = c.power;
        TaskFuncParams tableJob;
        tableJob.params = params;
        tableJob.context = &tables;
        runTableSlices(MP_calcPixelImageSmooth_LUTSlice, tableJob, threads);
    } else {
        runTableSlices(MP_calcPixelChannelSmooth_LUTSlice, job, threads);
    }

    // The luminance plane must exist before the waves, which read it through c.plane.
    runPlanePass(MP_calcLumPlane16, params, source, plane.get(), width, height);
    if (MP_UI_GetAbort())
        return MP_ABORTED;

    const bool blend = needsBlend(c.blendMode, c.opacity, c.geometry ? 1 : 0);
    const int r = runWaves(blend ? spec.blend : spec.plain, job, height, MP_ProgressCadence::EveryPass);
    if (r != MP_SUCCESS)
        return r;
    std::memcpy(destination, scratch, imageBytes);
    return MP_SUCCESS;
}

} // namespace
} // namespace mp_blur

void MP_calcPixelChannelSmooth_LUTSlice(TaskFuncParams t)
{
    mp_blur::fillDifferenceSlice(MP_DiffTableA, t.ystart, t.yend, mp_blur::smoothRange, mp_blur::smoothRange);
}

void MP_calcPixelImageSmooth_LUTSlice(TaskFuncParams t)
{
    const float power = static_cast<const MP_ImageSmoothTableJob*>(t.context)->power;
    // The spline curve, then the power difference table B, then the range table A, all over the
    // same slice of indices.
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, MP_CurveLUT, t.params->p[2]);
    const auto S = [power](int i) { return mp_blur::differencePower(i, power); };
    mp_blur::fillDifferenceSlice(MP_DiffTableB, t.ystart, t.yend, S, S);
    mp_blur::fillDifferenceSlice(MP_DiffTableA, t.ystart, t.yend, mp_blur::smoothRange, mp_blur::smoothRange);
}

void MP_calcPixelChannelSmooth_Plain(TaskFuncParams t)
{
    mp_blur::smoothPlainRows(mp_blur::smoothContextOf(t), t.ystart, t.yend, mp_blur::channelSmoothPixel);
}

void MP_calcPixelChannelSmooth_Blend(TaskFuncParams t)
{
    mp_blur::smoothBlendRows(mp_blur::smoothContextOf(t), t.ystart, t.yend, mp_blur::channelSmoothPixel);
}

void MP_calcPixelImageSmooth_Plain(TaskFuncParams t)
{
    mp_blur::smoothPlainRows(mp_blur::smoothContextOf(t), t.ystart, t.yend, mp_blur::imageSmoothPixel);
}

void MP_calcPixelImageSmooth_Blend(TaskFuncParams t)
{
    mp_blur::smoothBlendRows(mp_blur::smoothContextOf(t), t.ystart, t.yend, mp_blur::imageSmoothPixel);
}

int MP_calcPixelChannelSmooth(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    // Channel smoothing uses context slot 4 and geometry slot 5; image smoothing below uses 3 and
    // 4.
    return mp_blur::runSmooth({MP_calcPixelChannelSmooth_Plain, MP_calcPixelChannelSmooth_Blend, 4, 5, false}, width,
                              height, source, destination, params);
}

int MP_calcPixelImageSmooth(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                            const MP_Params* params)
{
    return mp_blur::runSmooth({MP_calcPixelImageSmooth_Plain, MP_calcPixelImageSmooth_Blend, 3, 4, true}, width,
                              height, source, destination, params);
}
