// Image bloom and neon light, two glows. Bloom turns a wide, nearly flat
// luminance average into a glow colour (the pixel's own colour where it is
// bright), tints it by a colour temperature, squares it and mixes it in.
// Neon light blurs a plane of how closely each pixel matches a chosen tone
// and adds it, in that tone, over a darkened copy of the image.
#include "MP_BlurFrame.h"
#include "MP_BlurKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Tables.h"
#include "engine/kernels/denoise/MP_DenoiseShake.h"
#include "engine/pixels/MP_Statistics.h"
#include "engine/steps/MP_ColorMap.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace mp_blur {
namespace {

// The shared context of the bloom workers, overwritten by each MP_calcPixelImageBloom call.
MP_KernelContext bloomContext;

const MP_KernelContext& bloomContextOf(const TaskFuncParams& t)
{
    return *static_cast<const MP_KernelContext*>(t.context);
}

// The bloom colour e of pixel i before the curve mix; false for an empty
// footprint. The glow level u sits in the context's glow field.
MP_BLUR_INLINE bool bloomEffect(const MP_KernelContext& c, size_t i, const float c0[3], float e[3])
{
    // The flat index back to coordinates: with width 100, i = 250 gives x = 50, y = 2.
    const int x = int(i % size_t(c.width)), y = int(i / size_t(c.width));
    const uint16_t* plane = c.plane;
    const size_t w = size_t(c.width);
    const int P0 = plane[i];
    // The mean as the centre plus the weighted deviations from it, so that a
    // flat neighbourhood gives the centre exactly whatever the weights.
    float sum = 0.0f, total = 0.0f;
    walkFootprint(c, x, y, [&](int kx, int ky, int column) {
        const float W = radialRow(ky)[kx];
        sum += float(int(plane[size_t(y + ky) * w + size_t(column)]) - P0) * W;
        total += W;
    });
    // A zero or NaN weight total yields false, and bloomRows then copies the pixel.
    if (!(total > 0.0f))
        return false;
    // A is the weighted mean luminance in 0..1. For a centre of 32768 whose neighbours average
    // 1000 above it, A is 33768 / 65535, about 0.515.
    const float A = (float(P0) + sum / total) * MP_INV65535;
    const float L0 = float(P0) * MP_INV65535;
    const float K = MP_SqrtTable[P0];
    // N rescales the colour by the table value over the luminance; the 0.001 keeps it finite on a
    // black pixel.
    const float N = K / (L0 + 0.001f);
    const float b = c.strength;
    for (int k = 0; k < 3; ++k) {
        // glow is 1 plus the mean tint, so glow − tint[k] favours channels with a weak tint: tint
        // (1, 0.8, 0.6) gives glow 1.8 and factors 0.8, 1.0, 1.2.
        const float a = (N * c0[k] + (1.0f - K)) * A * (c.glow - c.tint[k]);
        // The squared glow times 1.7·strength plus the colour weighted by 1 − strength; strength
        // is half of p[1][0].
        e[k] = 1.7f * a * a * b + (1.0f - b) * c0[k];
    }
    return true;
}

template <bool Blend>
void bloomRows(const MP_KernelContext& c, int ystart, int yend)
{
    maskedPixelRows<Blend>(c, ystart, yend, [&](size_t i, const uint16_t* src, uint16_t* out, float o) {
        float c0[3], e[3];
        unitColour(src, c0);
        if (!bloomEffect(c, i, c0, e)) {
            copyPixel(src, out);
            return;
        }
        // The curve value at the pixel's luminance decides how much of the bloom colour replaces
        // the original.
        const float V = MP_CurveLUT[c.plane[i]];
        for (int k = 0; k < 3; ++k)
            e[k] = (1.0f - V) * c0[k] + V * e[k];
        if constexpr (Blend) {
            blendTail(c, c0, e, o, src, out);
        } else {
            for (int k = 0; k < 3; ++k)
                out[k] = uint16_t(int(std::min(1.0f, e[k]) * 65535.0f));
        }
    });
}

// ---- neon light ----------------------------------------------------------------

// The glow plane of the neon light, signed 16-bit 0..32767.
struct NeonContext : MP_KernelContext
{
    // Filled by the colour-match wave, blurred in place, then read by neonRows.
    int16_t* match = nullptr;
};
const NeonContext& neonContextOf(const TaskFuncParams& t) { return *static_cast<const NeonContext*>(t.context); }

template <bool Blend>
void neonRows(const NeonContext& c, int ystart, int yend)
{
    const float q = c.strength;
    maskedPixelRows<Blend>(c, ystart, yend, [&](size_t i, const uint16_t* src, uint16_t* out, float o) {
        // 3.051851e-5 is about 1/32767, so a full match scaled by strength adds up to q to each
        // toned channel.
        const float g0 = q * 3.051851e-5f * float(c.match[i]);
        float e[3];
        for (int k = 0; k < 3; ++k)
            e[k] = std::min(1.0f, g0 * c.tone[k] + MP_SharedLUT[src[k]]);
        if constexpr (Blend) {
            float c0[3];
            unitColour(src, c0);
            blendTail(c, c0, e, o, src, out);
        } else {
            for (int k = 0; k < 3; ++k)
                out[k] = uint16_t(int(e[k] * 65535.0f));
        }
    });
}

} // namespace
} // namespace mp_blur

using namespace mp_blur;

MP_ImageBloomSettings MP_imageBloomSettings(const MP_Params* params)
{
    MP_ImageBloomSettings s;
    const KernelSize ks = kernelSize(params, params->p[0][0]);
    s.kernelSize = ks.k;
    // Bloom weights are 1/k² per tap, not the smoothing scale.
    s.weightScale = 1.0f / (float(ks.k) * float(ks.k));
    // The temperature spans 1000 K to 16500 K: p[2][0] = 0.5 gives 8750 K.
    s.kelvin = params->p[2][0] * 15500.0f + 1000.0f;
    MP_calcColorTemperatureRGB(s.kelvin, &s.tint[0], &s.tint[1], &s.tint[2]);
    s.glow = 1.0f + (s.tint[0] + s.tint[1] + s.tint[2]) * 0.33333f;
    s.strength = params->p[1][0] * 0.5f;
    return s;
}

namespace {
// The tone as the colour match compares it: (tone + 0.001) normalised.
MP_Float3 matchTone(const float tone[3])
{
    // The 0.001 keeps a black tone normalisable and matches the offset added to each pixel.
    MP_Float3 t{tone[0] + 0.001f, tone[1] + 0.001f, tone[2] + 0.001f};
    MP_normalize3(&t, &t);
    return t;
}

MP_BLUR_INLINE int colourMatch(const MP_Float3& t, const uint16_t* pixel)
{
    const float r = float(pixel[0]) * MP_INV65535 + 0.001f;
    const float g = float(pixel[1]) * MP_INV65535 + 0.001f;
    const float b = float(pixel[2]) * MP_INV65535 + 0.001f;
    const float l = std::sqrt(r * r + g * g + b * b);
    // d is the largest component gap between the unit tone and the unit pixel colour, so only the
    // hue and saturation direction counts, not brightness.
    const float d = std::max({std::fabs(t.x - r / l), std::fabs(t.y - g / l), std::fabs(t.z - b / l)});
    // m is 1 at d = 0 and falls to 0 at d = 0.6; with d = 0.3, m = 0.5, its fourth power 0.0625,
    // which gives 2047.
    const float m = std::max(0.0f, 1.0f - d - 0.4f) / 0.6f;
    const float m4 = m * m * m * m;
    return int(std::min(m4, 1.0f) * 32767.0f);
}
} // namespace

int MP_neonColourMatch(const float tone[3], const uint16_t* pixel) { return colourMatch(matchTone(tone), pixel); }

void MP_calcPixelImageBloom_Plain(TaskFuncParams t) { bloomRows<false>(bloomContextOf(t), t.ystart, t.yend); }
void MP_calcPixelImageBloom_Blend(TaskFuncParams t) { bloomRows<true>(bloomContextOf(t), t.ystart, t.yend); }

void MP_calcPixelNeonLight_PowerSlice(TaskFuncParams t)
{
    // The table is sliced by index, so each slice fills MP_SharedLUT entries ystart..yend − 1.
    const float x = neonContextOf(t).power;
    for (int i = t.ystart; i < t.yend; ++i)
        MP_SharedLUT[i] = std::pow(float(i) * MP_INV65535, x);
}

void MP_calcPixelNeonLight_ColourMatch(TaskFuncParams t)
{
    const NeonContext& c = neonContextOf(t);
    const MP_Float3 tone = matchTone(c.tone);
    for (size_t i = size_t(t.ystart) * size_t(c.width); i < size_t(t.yend) * size_t(c.width); ++i)
        c.match[i] = int16_t(colourMatch(tone, c.source + i * 3));
}

void MP_calcPixelNeonLight_Plain(TaskFuncParams t) { neonRows<false>(neonContextOf(t), t.ystart, t.yend); }
void MP_calcPixelNeonLight_Blend(TaskFuncParams t) { neonRows<true>(neonContextOf(t), t.ystart, t.yend); }

int MP_calcPixelImageBloom(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,
                           int bytesPerPixelOut, const MP_Params* params)
{
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    // An abort raised before the call returns MP_ABORTED even for an empty image.
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const MP_ImageBloomSettings s = MP_imageBloomSettings(params);
    const KernelSize ks = kernelSize(params, params->p[0][0]);
    const int threads = std::max(1, MP_UI_GetThreadCount());
    size_t imageBytes = 0, blockBytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &imageBytes) ||
        !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 8, &blockBytes))
        return MP_OUTOFMEMORY;
    // The colour map is read only while the option word is above 0.
    const bool withColourMap = MP_UI_GetOptionBits() > 0;
    std::unique_ptr<uint16_t, decltype(&std::free)> colourMap(
        withColourMap ? static_cast<uint16_t*>(std::malloc(imageBytes)) : nullptr, &std::free);
    if (withColourMap && !colourMap)
        return MP_OUTOFMEMORY;
    // One block holds both: the 6-byte scratch image first, then the 2-byte luminance plane that
    // starts right after its w·h·3 samples.
    auto* block = static_cast<uint16_t*>(MP_GetBuffer(blockBytes));
    if (!block)
        return MP_OUTOFMEMORY;
    uint16_t* scratch = block;
    uint16_t* plane = block + size_t(width) * size_t(height) * 3;
    // The colour map is built only when it was allocated; otherwise the luminance pass gets a null
    // map.
    if (withColourMap)
        MP_TMcalcColmap(params->p[0][0], source, colourMap.get(), width, height, bytesPerPixelIn, bytesPerPixelOut);
    if (MP_prepareGeometry(width, height, 5, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_KernelContext& c = bloomContext;
    beginContext(c, width, height, source, scratch, params, 4);
    setFootprint(c, ks, params);
    c.weightScale = s.weightScale;
    c.plane = plane;
    c.colourMap = colourMap.get();
    c.strength = s.strength;
    c.glow = s.glow;
    for (int k = 0; k < 3; ++k)
        c.tint[k] = s.tint[k];
    const TaskFuncParams job = jobFor(c, params);
    MP_MT_CalcRadialWeightTable(ks.k, s.weightScale, threads, std::max({ks.k, ks.lxMax, c.widest}));
    // Fills the curve table from parameter slot 3 that bloomRows reads through the plane.
    runTableSlices(MP_calcCurveLUTSliceP3, job, threads);
    MP_LumPlaneContext lum;
    lum.width = width;
    lum.source = source;
    lum.lumPlane16 = plane;
    lum.colorMap = colourMap.get();
    TaskFuncParams planeJob;
    planeJob.params = params;
    planeJob.context = &lum;
    // The luminance plane must be complete before the waves, since every bloom pixel reads its
    // neighbours in it.
    MP_MT_RunSinglePass(MP_calcPixelKernelSharpen_LumPlane, &planeJob, height);
    if (MP_UI_GetAbort())
        return MP_ABORTED;

    const bool blend = needsBlend(c.blendMode, c.opacity, c.geometry ? 1 : 0);
    const int r = runWaves(blend ? MP_calcPixelImageBloom_Blend : MP_calcPixelImageBloom_Plain, job, height,
                           MP_ProgressCadence::EveryPass);
    if (r != MP_SUCCESS)
        return r;
    // The scratch image goes to the destination only after every wave has succeeded.
    std::memcpy(destination, scratch, imageBytes);
    return MP_SUCCESS;
}

int MP_calcPixelNeonLight(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          const MP_Params* params)
{
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const int threads = std::max(1, MP_UI_GetThreadCount());
    size_t imageBytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &imageBytes))
        return MP_OUTOFMEMORY;
    // Without its plane the glow cannot be made: a failure, not a success.
    auto* match = static_cast<int16_t*>(MP_GetBuffer(imageBytes));
    if (!match)
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometry(width, height, 5, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // One static neon context serves every call; job.context is pointed at it so the neon casts
    // see its extra match field.
    static NeonContext neon;
    NeonContext& c = neon;
    beginContext(c, width, height, source, destination, params, 4);
    c.match = match;
    c.strength = params->p[0][0] * 5.0f;
    // p[2][0]² · 10 + 1 keeps the power at 1 or more, so the table only darkens: p = 0.5 gives
    // 3.5.
    c.power = params->p[2][0] * params->p[2][0] * 10.0f + 1.0f;
    c.tone[0] = params->p[3][2];
    c.tone[1] = params->p[3][3];
    c.tone[2] = params->p[3][4];
    TaskFuncParams job = jobFor(c, params);
    job.context = &c; // the workers read the neon fields
    runTableSlices(MP_calcPixelNeonLight_PowerSlice, job, threads);
    // Any failure of the match wave is reported as MP_ABORTED.
    if (runWaves(MP_calcPixelNeonLight_ColourMatch, job, height, MP_ProgressCadence::Never) != MP_SUCCESS)
        return MP_ABORTED;
    // The blur radius: the longer side times (p[1][0]·0.1 + 0.025) times 0.48, less 1, at least 2;
    // a 1000-pixel side with p = 0.5 gives 35.
    const float v = std::max(float(std::max(width, height)) * (params->p[1][0] * 0.1f + 0.025f) * 0.48f - 1.0f, 2.0f);
    // An unblurred plane would be a different glow: the blur's failure is the call's.
    const int blurred = blurPlane16(match, width, height, int(v), 2, c.panorama);
    if (blurred != MP_SUCCESS)
        return blurred;
    const bool blend = needsBlend(c.blendMode, c.opacity, c.geometry ? 1 : 0);
    // Unlike bloom, neon writes the destination directly, since each pixel reads only its own
    // source and match values.
    return runWaves(blend ? MP_calcPixelNeonLight_Blend : MP_calcPixelNeonLight_Plain, job, height,
                    MP_ProgressCadence::Every8th);
}
