// The Kirlian glow: strokes of light out of the structure of the
// edge-preservingly smoothed image, steered by its direction field and a fixed
// noise field, added to the smoothed image and blended over the source.
#include "MP_LightGlow.h"
#include "MP_LightKernels.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/blur/MP_BlurKernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace mp_light;

namespace mp_light {

// Maps the record to stroke settings. decay grows with the square root of p[1][0]. With a preview
// scaling factor of 1, p[1][0] = 1 gives 0.999 and p[1][0] = 0 gives 0.989. Each deposit's weight
// is multiplied by decay. target is the brightest deposit after normalisation and grows with the
// square of p[2][0]: p[2][0] = 0.5 at factor 1 gives 0.25 x 12 x 2 + 0.25 = 6.25.
KirlianSettings kirlianSettings(const MP_Params* params)
{
    const float psf = params->previewscalingfactor;
    const float rootPsf = std::sqrt(psf);
    KirlianSettings k;
    k.decay = std::sqrt(params->p[1][0]) * rootPsf * 0.01f + 0.989f;
    k.strokeweight = params->p[2][0] / rootPsf * 2.0f * 0.006f + 0.001f;
    k.target = params->p[2][0] * params->p[2][0] * 12.0f * (psf + 1.0f) + 0.25f;
    k.intensity = params->p[3][0];
    // s4 runs from 1 at p[4][0] = 0 to -1 at p[4][0] = 1, so wind spans 5 to -5. steering takes
    // the sign of s4, so it flips together with the wind, and it is 0 at p[5][0] = 0.5.
    const float s4 = (1.0f - params->p[4][0]) * 2.0f - 1.0f;
    k.wind = s4 * 5.0f;
    k.steering = MP_signf(s4) * (params->p[5][0] * 2.0f - 1.0f) * -0.01f * 5.0f;
    k.unrest = params->p[6][0] * 0.02f;
    const float r = params->p[7][2], g = params->p[7][3], b = params->p[7][4];
    // The colour is scaled to unit length. The 0.001 floor keeps a black colour from dividing by
    // zero, and its channels, all 0, stay 0.
    const float norm = 1.0f / std::sqrt(std::max(g * g + r * r + b * b, 0.001f));
    k.colr = r * norm;
    k.colg = g * norm;
    k.colb = b * norm;
    return k;
}

// Builds the smoothing's record from a copy, so the caller's record is untouched. The Kirlian
// p[0][0] moves to p[1][0], and kernel widths are computed for 50 times the preview factor and
// unit multiplier. p[2] receives six pairs whose second entries are all 1.
std::unique_ptr<MP_Params> kirlianSmoothingRecord(const MP_Params* params)
{
    auto copy = std::make_unique<MP_Params>(*params);
    copy->p[0][0] = 0.1f;
    copy->p[1][0] = params->p[0][0];
    MP_calcKernelWidths(int(params->previewscalingfactor * 50.0f * params->unit_kernel_multiplier), copy.get());
    const float spline[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::copy(spline, spline + 12, copy->p[2]);
    copy->p[3][0] = 0.0f;
    copy->p[3][1] = 100.0f;
    // No area masks: the smoothing covers the whole image, the blend masks.
    std::fill(copy->p[4], copy->p[4] + MP_MAX_PARAMETERSETS, 0.0f);
    copy->geometry_needed = 0;
    return copy;
}

// Fills two int16 components per pixel (x, then y) with values from -32767 to 32767: MP_Random() &
// 0x7fff gives 0..32767, doubling gives 0..65534, and subtracting 32767 centres it. Reseeding with
// a constant first keeps the field independent of earlier draws.
void kirlianNoiseField(int16_t* field, size_t pixels)
{
    MP_SetRandomSeed(0x12345678u);
    for (size_t i = 0; i < pixels * 2; ++i)
        field[i] = int16_t((MP_Random() & 0x7fff) * 2 - 32767);
}

} // namespace mp_light

namespace {

// One stroke being traced. c is the current colour and dc the per-step change that carries it
// linearly to the target colour. P is the weight of the next deposit and count the number of
// steps.
struct KirlianStroke
{
    float c[3];
    float dc[3];
    float P;
    int count;
};

// Deposits c x P at pixel i and moves the colour and weight on by one step.
inline void kirlianDeposit(GlowDepositRun<3>& run, size_t i, KirlianStroke& s, float decay)
{
    const float v[3] = {s.c[0] * s.P, s.c[1] * s.P, s.c[2] * s.P};
    run.add(i, v);
    s.c[0] += s.dc[0];
    s.c[1] += s.dc[1];
    s.c[2] += s.dc[2];
    s.P *= decay;
}

// Traces a stroke in fixed point with 15 fraction bits: positions and velocities are scaled by
// 32767, and the pixel is the value shifted right by 15. Deposits stop at the first step outside
// the frame or after count steps.
void traceKirlianFixed(const MP_KernelJobContext& c, GlowDepositRun<3>& acc, int x, int y, float vx, float vy,
                       KirlianStroke& s)
{
    const int w = c.width, h = c.height;
    const float d = c.unrest * MP_INV65535;
    const float g = c.steering * MP_INV65535;
    const bool noise = !(d * 65535.0f < 0.001f);
    const bool steer = !(std::fabs(c.steering) < 0.001f);
    int X = int(float(x) * 32767.0f), Y = int(float(y) * 32767.0f);
    int VX = int(vx * 32767.0f), VY = int(vy * 32767.0f);
    auto inside = [w, h](int X, int Y) { return X >= 0 && (X >> 15) < w && Y >= 0 && (Y >> 15) < h; };
    if (!noise && !steer) {
        // Straight: when the last deposit lies inside, so do all before it.
        const int64_t lastX = int64_t(X) + int64_t(s.count - 1) * VX;
        const int64_t lastY = int64_t(Y) + int64_t(s.count - 1) * VY;
        const bool fits = lastX >= 0 && (lastX >> 15) < w && lastY >= 0 && (lastY >> 15) < h;
        for (int k = 0; k < s.count; ++k) {
            if (!fits && !inside(X, Y))
                return;
            kirlianDeposit(acc, size_t(Y >> 15) * size_t(w) + size_t(X >> 15), s, c.decay);
            X += VX;
            Y += VY;
        }
        return;
    }
    // Converts the per-step velocity change into fixed point. (n x Gn) >> 14 is about n x d x
    // 32767, that is n x d pixels, matching the float tracer. With unrest 0.02, Gn is about 164,
    // so 32767 x Gn stays far inside int.
    const int Gn = int(d * 16383.0f * 32767.0f);
    const int Gs = int(g * 16383.0f * 32767.0f);
    for (int k = 0; k < s.count && inside(X, Y); ++k) {
        const size_t i = size_t(Y >> 15) * size_t(w) + size_t(X >> 15);
        kirlianDeposit(acc, i, s, c.decay);
        // Noise nudges the velocity by its value at this pixel. Steering pulls it by the direction
        // field's channels 0 and 2, centred on 32767, so a mid value leaves it unchanged.
        if (noise) {
            VX += (int(c.noisefield[i * 2]) * Gn) >> 14;
            VY += (int(c.noisefield[i * 2 + 1]) * Gn) >> 14;
        }
        if (steer) {
            VX += ((int(c.dirfield[i * 3]) - 32767) * Gs) >> 14;
            VY += ((int(c.dirfield[i * 3 + 2]) - 32767) * Gs) >> 14;
        }
        X += VX;
        Y += VY;
    }
}

// Frames of 32767 pixels or more a side. Every position is checked, straight
// strokes included: summed float steps drift from the end point a straight
// stroke was checked against.
void traceKirlianFloat(const MP_KernelJobContext& c, GlowDepositRun<3>& acc, int x0, int y0, float vx, float vy,
                       KirlianStroke& s)
{
    const int w = c.width, h = c.height;
    const float d = c.unrest * MP_INV65535;
    const float g = c.steering * MP_INV65535;
    const bool straight = std::fabs(c.steering) < 0.001f && d * 65535.0f < 0.001f;
    float x = float(x0), y = float(y0);
    for (int k = 0; k < s.count; ++k) {
        // x > -1 is enough because int() truncates toward zero, so x = -0.5 still indexes column
        // 0.
        if (!(x > -1.0f && x < float(w) && y > -1.0f && y < float(h)))
            return;
        const size_t i = size_t(int(y)) * size_t(w) + size_t(int(x));
        kirlianDeposit(acc, i, s, c.decay);
        if (!straight) {
            vx = vx + float(c.noisefield[i * 2]) * d + float(int(c.dirfield[i * 3]) - 32767) * g;
            vy = vy + float(c.noisefield[i * 2 + 1]) * d + float(int(c.dirfield[i * 3 + 2]) - 32767) * g;
        }
        x = x + vx;
        y = y + vy;
    }
}

// The normalisation G / M of the final rows (1 when nothing was deposited).
struct KirlianFinal
{
    GlowDeposits* deposits = nullptr;
    float gain = 1.0f;
};
// Shared by the final slices through kirlianEffect. The driver sets it just before the final pass
// and clears deposits afterwards, so those slices work only inside that pass.
KirlianFinal kirlianFinalRows;

inline void kirlianEffect(const MP_KernelJobContext& c, size_t i, float e[3])
{
    const uint16_t* m = c.smoothed + i * 3;
    for (int ch = 0; ch < 3; ++ch) {
        const float a = kirlianFinalRows.deposits->value(i * 3 + size_t(ch)) * kirlianFinalRows.gain;
        e[ch] = std::min(1.0f, float(m[ch]) * MP_INV65535 * c.intensity + a);
    }
}

} // namespace

// Each task launches strokes from every bandcount-th column, starting at band, in its rows, so
// workers split the columns. All deposits go through the GlowDepositRun accumulator.
void MP_calcPixelKirlian_StrokeSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = *static_cast<const MP_KernelJobContext*>(t.context);
    GlowDepositRun<3> acc(*static_cast<GlowDeposits*>(c.accum));
    const int w = c.width, h = c.height;
    const int n = glowStepBudget(c.strokeweight, c.decay, 5000);
    // f is half the fourth root of the pixel count: 1000 x 1000 gives 0.5 x 31.6 = 15.8.
    const float f = std::sqrt(std::sqrt(float(h) * float(w))) * 0.5f;
    const bool fixed = glowFixedPoint(w, h);
    const int step = std::max(1, t.bandcount);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = t.band; x < w; x += step) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            const uint16_t* field = c.dirfield + i * 3;
            // Length grows with channel 1's distance from its mid value. At exactly 0.5 the length
            // is negative and the pixel starts no stroke. !(l >= 1) also skips a NaN length, and
            // the length is then capped at the step budget n.
            float l = (2.0f * std::fabs(float(field[1]) * MP_INV65535 - 0.5f) - 0.005f) * f * 5000.0f;
            if (!(l >= 1.0f))
                continue;
            l = std::min(l, float(n));
            KirlianStroke s;
            s.count = int(l);
            if (s.count <= 0)
                continue;
            const uint16_t* m = c.smoothed + i * 3;
            const float col[3] = {c.colr, c.colg, c.colb};
            // The colour starts at the smoothed pixel and moves linearly toward the chosen colour,
            // reaching it after l steps.
            const float inv = 1.0f / l;
            for (int ch = 0; ch < 3; ++ch) {
                s.c[ch] = float(m[ch]) * MP_INV65535;
                s.dc[ch] = (col[ch] - s.c[ch]) * inv;
            }
            s.P = c.strokeweight;
            // The initial velocity is field channels 0 and 2 around their mid value times wind, so
            // a negative wind reverses the direction.
            const float vx = (float(field[0]) * MP_INV65535 - 0.5f) * c.wind;
            const float vy = (float(field[2]) * MP_INV65535 - 0.5f) * c.wind;
            // glowFixedPoint picks the tracer by frame size. Both follow the same velocity rule.
            if (fixed)
                traceKirlianFixed(c, acc, x, y, vx, vy, s);
            else
                traceKirlianFloat(c, acc, x, y, vx, vy, s);
        }
}

// Writes the effect straight into dest when no blend is needed.
void MP_calcPixelKirlian_Slice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = *static_cast<const MP_KernelJobContext*>(t.context);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < c.width; ++x) {
            const size_t i = size_t(y) * size_t(c.width) + size_t(x);
            float e[3];
            kirlianEffect(c, i, e);
            uint16_t* d = c.dest + i * 3;
            for (int ch = 0; ch < 3; ++ch)
                d[ch] = uint16_t(int(e[ch] * 65535.0f));
        }
}

// Fetches the geometry row once per row, then blends the effect over c.source with each pixel's
// opacity, or with 1 when there is no geometry.
void MP_calcPixelKirlian_BlendSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = *static_cast<const MP_KernelJobContext*>(t.context);
    for (int y = t.ystart; y < t.yend; ++y) {
        const MP_GeometryRow row = c.geometry ? MP_geometryRow(y) : MP_GeometryRow();
        for (int x = 0; x < c.width; ++x) {
            const size_t i = size_t(y) * size_t(c.width) + size_t(x);
            float r[3];
            kirlianEffect(c, i, r);
            blendGlowPixel(c, c.geometry ? MP_geometryOpacity(x, row) : 1.0f, c.source + i * 3, r, c.dest + i * 3);
        }
    }
}

// The steps run in a fixed order: smoothing, direction field from the smoothed image, noise,
// strokes, normalisation and the final pass. Each later step reads what the earlier one wrote. An
// empty job returns enterDriver's result untouched.
int MP_calcPixelKirlian(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,
                        int bytesPerPixelOut, const MP_Params* params)
{
    bool empty = false;
    int result = enterDriver(width, height, source, destination, params, empty);
    if (result != MP_SUCCESS || empty)
        return result;
    const size_t samples = glowCount(width, height, 3);
    if (!samples)
        return MP_OUTOFMEMORY;
    const KirlianSettings k = kirlianSettings(params);
    const int r = glowRadius(params);
    const int b = glowFieldBlur(params);

    std::unique_ptr<uint16_t[]> smoothed = glowAlloc<uint16_t>(samples);
    if (!smoothed)
        return MP_OUTOFMEMORY;

    GlowProgressSplit progress;
    {
        // The edge-preserving pre-smoothing on a copy of the record.
        const std::unique_ptr<MP_Params> copy = kirlianSmoothingRecord(params);
        result = MP_calcPixelImageSmooth(width, height, source, smoothed.get(), bytesPerPixelIn, bytesPerPixelOut,
                                         copy.get());
        // Abort is checked after the smoothing, so a cancelled smoothing does not go on to the
        // stroke passes.
        if (result == MP_SUCCESS && MP_UI_GetAbort())
            result = MP_ABORTED;
        if (result != MP_SUCCESS)
            return result;
    }
    progress.afterSubKernel();

    float* lumplane = static_cast<float*>(glowScratch(width, height, 4));
    std::unique_ptr<uint16_t[]> field = lumplane ? glowAlloc<uint16_t>(samples) : nullptr;
    GlowDeposits deposits;
    if (!lumplane || !field || !deposits.allocate(samples))
        return MP_OUTOFMEMORY;

    KernelFile& file = glowFile();
    beginJob(file, params, width, height);
    bool blend = false;
    result = prepareBlend(file.context, params, 8, 9, blend);
    if (result != MP_SUCCESS)
        return result;
    result = glowDirectionField(file, width, height, smoothed.get(), lumplane, field.get(), r, b, params);
    if (result != MP_SUCCESS)
        return result;

    // Four bytes per pixel hold the two int16 noise components that kirlianNoiseField writes.
    auto* noise = static_cast<int16_t*>(glowScratch(width, height, 4));
    if (!noise)
        return MP_OUTOFMEMORY;
    kirlianNoiseField(noise, size_t(width) * size_t(height));

    MP_KernelJobContext& c = file.context;
    c.width = width;
    c.height = height;
    // During the stroke passes, source and smoothed both point at the smoothed image. The original
    // is set only for the final pass.
    c.source = smoothed.get();
    c.smoothed = smoothed.get();
    c.dirfield = field.get();
    c.noisefield = noise;
    c.accum = &deposits;
    c.colr = k.colr;
    c.colg = k.colg;
    c.colb = k.colb;
    c.decay = k.decay;
    c.strokeweight = k.strokeweight;
    c.steering = k.steering;
    c.wind = k.wind;
    c.unrest = k.unrest;
    result = runStrokePasses(file, MP_calcPixelKirlian_StrokeSlice, height, 2 * MP_UI_GetThreadCount());
    if (result != MP_SUCCESS)
        return result;
    // The direction field is not read after the strokes, so it is freed before the final pass.
    field.reset();

    const float M = deposits.maximum();
    kirlianFinalRows.deposits = &deposits;
    // If no stroke deposited anything, M is 0 and the gain stays 1, which avoids a division by
    // zero.
    kirlianFinalRows.gain = M > 0.0f ? k.target / M : 1.0f;
    // source switches to the untouched input, so the blend mixes the effect over the original.
    c.source = source;
    c.dest = destination;
    c.intensity = k.intensity;
    MP_MT_RunSinglePass(blend ? MP_calcPixelKirlian_BlendSlice : MP_calcPixelKirlian_Slice, &file.task, height);
    // Cleared so that nothing later reads the local deposits after they go out of scope.
    kirlianFinalRows.deposits = nullptr;
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}
