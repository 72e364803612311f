// The three edge enhancers: each pixel's colour is scaled by a gain formed
// from the edge-aware (bilateral) mean of its luminance differences to the
// neighbourhood. The main passes read neighbours from the luminance plane only
// and write each pixel from its own colour, so they write the destination
// directly and run in place.
#include "MP_BlurFrame.h"
#include "MP_BlurKernels.h"
#include "MP_EnhancePixel.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>

namespace mp_blur {
namespace {

MP_KernelContext enhanceContext;

// Enhance: lumdet, the weighted mean of sign(L0 - L1) sqrt(|L0 - L1| / 65535)
// (R in table B, Q in table A). An empty footprint keeps the pixel.
MP_BLUR_INLINE void enhanceEffect(const MP_KernelContext& c, size_t i, const float c0[3], float e[3])
{
    const int x = int(i % size_t(c.width)), y = int(i / size_t(c.width));
    const int L0 = c.plane[i];
    const float* Q = MP_DiffTableA + (65536 - L0);
    float sum = 0.0f;
    const float total = rangeWeightedWalk(c, x, y, L0, MP_DiffTableB, [&](size_t, int P, float wt) { sum += wt * Q[P]; });
    if (!(total > 0.0f)) {
        scaleColour(c0, 1.0f, e);
        return;
    }
    scaleColour(c0, enhanceGain(sum / total, colourLength(c0), c.detail, c.microdetail, MP_CurveLUT[L0]), e);
}

// ColorEnhance: only where the colour's direction matches the tone colour
// (t > 0) the neighbourhood is read; R in table A, P in table B, the weight
// sum started at 0.0001.
MP_BLUR_INLINE void colorEnhanceEffect(const MP_KernelContext& c, size_t i, const float c0[3], float e[3])
{
    const float t = toneMatch(c.tone, c0, MP_CurveLUT);
    if (!(t > 0.0f)) {
        scaleColour(c0, 1.0f, e);
        return;
    }
    const int x = int(i % size_t(c.width)), y = int(i / size_t(c.width));
    const int L0 = c.plane[i];
    const float* P = MP_DiffTableB + (65536 - L0);
    float sum = 0.0f;
    const float total =
        0.0001f + rangeWeightedWalk(c, x, y, L0, MP_DiffTableA, [&](size_t, int L1, float wt) { sum += wt * P[L1]; });
    scaleColour(c0, colorEnhanceGain(sum / total, colourLength(c0), c.microdetail, t), e);
}

// ArtworkEnhance: the integer bilateral mean Lavg of the plane, then the
// weighted mean of the signed power of the differences to Lavg.
MP_BLUR_INLINE void artworkEnhanceEffect(const MP_KernelContext& c, size_t i, const float c0[3], float e[3])
{
    const int x = int(i % size_t(c.width)), y = int(i / size_t(c.width));
    const int L0 = c.plane[i];
    // The mean is summed relative to L0, the same value as the plain mean of
    // L1 but exact where all samples equal L0: the plain float mean of a
    // constant footprint can fall just below it and truncate one lower, which
    // shifts every difference by one and darkens a flat area by a quarter.
    float offset = 0.0f;
    const float first = rangeWeightedWalk(c, x, y, L0, MP_DiffTableA,
                                          [&](size_t, int L1, float wt) { offset += wt * float(L1 - L0); });
    if (!(first > 0.0f)) {
        scaleColour(c0, 1.0f, e);
        return;
    }
    const int Lavg = std::clamp(L0 + int(std::floor(offset / first)), 0, 65535);
    const float* P = MP_DiffTableB + (65536 - Lavg);
    float sum = 0.0f;
    const float total =
        rangeWeightedWalk(c, x, y, Lavg, MP_DiffTableA, [&](size_t, int L1, float wt) { sum += wt * P[L1]; });
    scaleColour(c0, 1.0f + sum / total, e);
}

const MP_KernelContext& contextOf(const TaskFuncParams& t) { return *static_cast<const MP_KernelContext*>(t.context); }

// What differs between the three drivers.
struct EnhanceSpec
{
    MP_TaskFunc planeWorker, lutSlice, plain, blend;
    int comboSlot, geometrySlot;
    bool fewerSlices;     // min(16, threads) slices for the radial and table passes, else threads
    bool unitWeightScale; // 1 / k^2 instead of 65535 / (2 k^2)
    float (*power)(const MP_Params&); // the exponent of the power table
};

int runEnhance(const EnhanceSpec& spec, int width, int height, const uint16_t* source, uint16_t* destination,
               const MP_Params* params, MP_KernelContext& c)
{
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const KernelSize ks = kernelSize(params, params->p[0][0]);
    const float k2 = float(ks.k) * float(ks.k);
    const float n = spec.unitWeightScale ? 1.0f / k2 : 65535.0f / (2.0f * k2);
    const int threads = std::max(1, MP_UI_GetThreadCount());
    const int slices = spec.fewerSlices ? std::min(16, threads) : threads;

    size_t planeBytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 2, &planeBytes))
        return MP_OUTOFMEMORY;
    auto* plane = static_cast<uint16_t*>(MP_GetBuffer(planeBytes));
    if (!plane)
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometry(width, height, spec.geometrySlot, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    beginContext(c, width, height, source, destination, params, spec.comboSlot);
    setFootprint(c, ks, params);
    c.weightScale = n;
    c.plane = plane;
    c.detail = params->p[1][0];
    c.microdetail = params->p[2][0];
    MP_Float3 tone{params->p[3][2] + 0.001f, params->p[3][3] + 0.001f, params->p[3][4] + 0.001f};
    MP_Float3 u{};
    MP_normalize3(&u, &tone);
    c.tone[0] = u.x;
    c.tone[1] = u.y;
    c.tone[2] = u.z;
    c.power = spec.power(*params);
    const TaskFuncParams job = jobFor(c, params);

    runPlanePass(spec.planeWorker, params, source, plane, width, height);

    MP_MT_CalcRadialWeightTable(ks.k, n, slices, std::max({ks.k, ks.lxMax, c.widest}));
    runTableSlices(spec.lutSlice, job, slices);
    if (MP_UI_GetAbort())
        return MP_ABORTED;

    const bool blend = needsBlend(c.blendMode, c.opacity, c.geometry ? 1 : 0);
    return runWaves(blend ? spec.blend : spec.plain, job, height, MP_ProgressCadence::EveryPass);
}

} // namespace
} // namespace mp_blur

void MP_calcPixelEnhance_LUTSlice(TaskFuncParams t)
{
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, MP_CurveLUT, t.params->p[3]);
    mp_blur::fillDifferenceSlice(
        MP_DiffTableA, t.ystart, t.yend, [](int i) { return -std::sqrt(float(i) / 65535.0f); },
        [](int i) { return std::sqrt(float(i) / 65535.0f); });
    mp_blur::fillDifferenceSlice(MP_DiffTableB, t.ystart, t.yend, mp_blur::enhanceRange, mp_blur::enhanceRange);
}

void MP_calcPixelColorEnhance_LUTSlice(TaskFuncParams t)
{
    const float power = mp_blur::contextOf(t).power;
    for (int i = t.ystart; i < t.yend; ++i)
        MP_CurveLUT[i] = mp_blur::toneCurve(i);
    mp_blur::fillDifferenceSlice(MP_DiffTableA, t.ystart, t.yend, mp_blur::enhanceRange, mp_blur::enhanceRange);
    mp_blur::fillDifferenceSlice(
        MP_DiffTableB, t.ystart, t.yend, [power](int i) { return -mp_blur::differencePower(i, power); },
        [power](int i) { return mp_blur::differencePower(i, power); });
}

void MP_calcPixelArtworkEnhance_LUTSlice(TaskFuncParams t)
{
    const float power = mp_blur::contextOf(t).power;
    mp_blur::fillDifferenceSlice(MP_DiffTableA, t.ystart, t.yend, mp_blur::enhanceRange, mp_blur::enhanceRange);
    mp_blur::fillDifferenceSlice(
        MP_DiffTableB, t.ystart, t.yend, [power](int i) { return -mp_blur::differencePower(i, power); },
        [power](int i) { return mp_blur::differencePower(i, power); });
}

#define MP_ENHANCE_WORKERS(Name, effect)                                                                         \
    void MP_calcPixel##Name##_Plain(TaskFuncParams t)                                                            \
    {                                                                                                            \
        const auto& c = mp_blur::contextOf(t);                                                                            \
        mp_blur::effectPlainRows(c, t.ystart, t.yend,                                                            \
                                 [&c](size_t i, const float c0[3], float e[3]) { effect(c, i, c0, e); });        \
    }                                                                                                            \
    void MP_calcPixel##Name##_Blend(TaskFuncParams t)                                                            \
    {                                                                                                            \
        const auto& c = mp_blur::contextOf(t);                                                                            \
        mp_blur::effectBlendRows(c, t.ystart, t.yend,                                                            \
                                 [&c](size_t i, const float c0[3], float e[3]) { effect(c, i, c0, e); });        \
    }

MP_ENHANCE_WORKERS(Enhance, mp_blur::enhanceEffect)
MP_ENHANCE_WORKERS(ColorEnhance, mp_blur::colorEnhanceEffect)
MP_ENHANCE_WORKERS(ArtworkEnhance, mp_blur::artworkEnhanceEffect)
#undef MP_ENHANCE_WORKERS

int MP_calcPixelEnhance(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                        const MP_Params* params)
{
    return mp_blur::runEnhance({MP_calcLumPlane16, MP_calcPixelEnhance_LUTSlice, MP_calcPixelEnhance_Plain,
                                MP_calcPixelEnhance_Blend, 4, 5, true, false,
                                [](const MP_Params&) { return 1.0f; }},
                               width, height, source, destination, params, mp_blur::enhanceContext);
}

int MP_calcPixelColorEnhance(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                             const MP_Params* params)
{
    return mp_blur::runEnhance({MP_calcPixelColorEnhance_LumPlane, MP_calcPixelColorEnhance_LUTSlice,
                                MP_calcPixelColorEnhance_Plain, MP_calcPixelColorEnhance_Blend, 4, 5, false, false,
                                [](const MP_Params& p) { return 1.0f - p.p[1][0] * 0.5f; }},
                               width, height, source, destination, params, mp_blur::enhanceContext);
}

int MP_calcPixelArtworkEnhance(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    return mp_blur::runEnhance({MP_calcPixelColorEnhance_LumPlane, MP_calcPixelArtworkEnhance_LUTSlice,
                                MP_calcPixelArtworkEnhance_Plain, MP_calcPixelArtworkEnhance_Blend, 2, 3, false, true,
                                [](const MP_Params& p) { return 0.5f - p.p[1][0] * 0.5f + 0.001f; }},
                               width, height, source, destination, params, mp_blur::enhanceContext);
}
