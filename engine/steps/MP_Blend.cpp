/*
 * Lays an operator's effect colour over its base colour by blend mode and runs the banded blend
 * pass over 16-bit RGB images. MP_calcLayerMethod sends a mode to one of three paths: the
 * whole-pixel cases in its own switch, the per-channel formulas in channelMode, or the HSV/HSL
 * component swaps in colourModelMode. MP_calcLayerMethodOpacity adds the opacity mix and the clamp
 * on top. MP_calcBlendPass reads mode and opacity from the record, prepares the area masks, fills
 * one BlendJob and picks blendRows, mixRows or copyRows, which the band runner calls per band with
 * the job as context.
 */
#include "MP_Blend.h"

#include "MP_AreaMasks.h"
#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_TargetClones.h"

#include <cmath>
#include <cstring>

namespace {
// Added to divisors so that a base or effect of exactly 0 or 1 gives a large finite value instead
// of a division by zero; mode 14 with b = 1, e = 0.5 gives 0.5 / 0.001 = 500 before any clamp.
constexpr float eps = 0.001f;

inline float mix(float x, float y, float t) { return x * (1.0f - t) + y * t; }
inline float minf(float a, float b) { return a <= b ? a : b; }
inline float maxf(float a, float b) { return a >= b ? a : b; }

// Negative effect is lifted to 0 so the square root stays real. A dark base pulls the effect down
// by e - e², a light base pushes it toward sqrt(e), and b = 0.5 returns e. For b = 0.75, e = 0.25:
// 0.25 + 0.5 * (0.5 - 0.25) = 0.375.
float softLight(float b, float e)
{
    e = maxf(e, 0.0f);
    if (b <= 0.5f)
        return e + (2.0f * b - 1.0f) * (e - e * e);
    return e + (2.0f * b - 1.0f) * (std::sqrt(e) - e);
}

float vividLight(float b, float e)
{
    if (b <= 0.5f)
        return 1.0f - (1.0f - e) / (2.0f * b + eps);
    return e / (2.0f * (1.0f - b) + eps);
}

// One channel of the modes that work channel by channel; qb is the base mean.
float channelMode(int mode, float b, float e, float qb)
{
    // Unlisted modes return the effect unchanged.
    switch (mode) {
    case 1: return maxf(b, e);
    case 2: return minf(b, e);
    case 3: return b * e;
    case 4: return (b + e) / 2.0f;
    case 5: return std::sqrt(b * e * (b + e) / 2.0f);
    case 6: return 2.0f * (e - b) + b;
    case 7: return std::fabs(e - b);
    case 8: return 1.0f - std::fabs(1.0f - e - b);
    case 9: return 1.0f - (1.0f - b) * (1.0f - e);
    case 10: return b + e - 2.0f * b * e;
    // b = 0.5, e = 0.8 gives 0.25 / 0.801, about 0.312.
    case 11: return b <= e ? b * b / (e + eps) : e * e / (b + eps);
    case 12: return softLight(b, e);
    case 13: return b <= 0.5f ? 2.0f * b * e : 1.0f - 2.0f * (1.0f - b) * (1.0f - e);
    case 14: return e / (1.0f - b + eps);
    case 15: return 1.0f - (1.0f - e) / (b + eps);
    case 16: return b + e;
    case 17: return b + e - 1.0f;
    case 18: return e + 2.0f * b - 1.0f;
    case 19: return vividLight(b, e);
    // Limits the effect to the range 2b - 1 .. 2b; b = 0.3, e = 0.9 gives the upper bound 0.6.
    case 20:
        if (e < 2.0f * b - 1.0f)
            return 2.0f * b - 1.0f;
        return e > 2.0f * b ? 2.0f * b : e;
    // Thresholds the vivid-light result at 0.5, so every channel ends as exactly 0 or 1.
    case 21: return vividLight(b, e) < 0.5f ? 0.0f : 1.0f;
    case 22: return e * e / (1.0f - b + eps);
    case 23: return b * b / (maxf(0.0f, 1.0f - e) + eps);
    case 24: return minf(b, e) - maxf(b, e) + 1.0f;
    case 25: return e / (b + eps);
    case 26: return std::sqrt(b * b * b + e * e * e);
    case 27: return std::sqrt((b * b + e * e) / 2.0f);
    case 31: return (1.0f - e) * e + b;
    case 45: return minf(b + e, 1.0f);
    // The effect is weakened by the base mean; qb = 0.6, b = 0.5, e = 0.5 gives min(0.5 + 0.2, 1)
    // = 0.7.
    case 46: return minf(b + e * (1.0f - qb), 1.0f);
    case 47: return minf(e + std::fabs(e - b), 1.0f);
    default: return e;
    }
}

// Modes 50..58 (HSV) and 60..68 (HSL): which components come from where.
void colourModelMode(const float base[3], float effect[3], int mode)
{
    // Modes 60 and up use HSL, so the third component is lightness there and value below; the last
    // digit of the mode picks which components come from the effect.
    const bool hsl = mode >= 60;
    float hb, sb, vb, he, se, ve;
    if (hsl) {
        MP_RGBtoHSL(base[0], base[1], base[2], &hb, &sb, &vb);
        MP_RGBtoHSL(effect[0], effect[1], effect[2], &he, &se, &ve);
    } else {
        MP_RGBtoHSV(base[0], base[1], base[2], &hb, &sb, &vb);
        MP_RGBtoHSV(effect[0], effect[1], effect[2], &he, &se, &ve);
    }
    float h = hb, s = sb, v = vb;
    // For example 53 and 63 take value or lightness from the effect and keep base hue and
    // saturation; 54 and 64 use geometric means of saturation and of the third component.
    switch (mode % 10) {
    case 0: h = he; break;
    case 1: s = se; break;
    case 2: h = he; s = se; break;
    case 3: v = ve; break;
    case 4: s = std::sqrt(sb * se); v = std::sqrt(vb * ve); break;
    case 5: v = minf(vb, ve); break;
    case 6: v = maxf(vb, ve); break;
    case 7: s = minf(sb, se); break;
    case 8: s = maxf(sb, se); break;
    default: break;
    }
    if (hsl)
        MP_HSLtoRGB(h, s, v, &effect[0], &effect[1], &effect[2]);
    else
        MP_HSVtoRGB(h, s, v, &effect[0], &effect[1], &effect[2]);
}

// Modes with square roots, divisions or colour conversions can yield NaN; those channels fall back
// to the base so no NaN reaches the clamp or the 16-bit store.
inline void keepBaseWhereNaN(const float base[3], float effect[3])
{
    for (int c = 0; c < 3; ++c)
        if (std::isnan(effect[c]))
            effect[c] = base[c];
}
} // namespace

void MP_calcLayerMethod(const float base[3], float effect[3], int mode)
{
    // These modes return before the NaN check, so effect comes back exactly as given.
    if (mode <= 0 || mode == 48 || mode == 49 || mode == 59 || mode > 68)
        return;
    // The factor is 0.333, not a third, so a white base gives qb = 0.999.
    const float qb = 0.333f * (base[0] + base[1] + base[2]);
    if (mode >= 50) {
        colourModelMode(base, effect, mode);
        keepBaseWhereNaN(base, effect);
        return;
    }
    switch (mode) {
    case 28:
    case 29: {
        // Each channel moves by half the gap between the effect mean and the base channel; mode 28
        // subtracts it. Mode 29 with qe = 0.6, base 0.2 and effect 0.5 gives 0.5 + 0.2 = 0.7.
        const float qe = 0.333f * (effect[0] + effect[1] + effect[2]);
        const float sign = mode == 28 ? -1.0f : 1.0f;
        for (int c = 0; c < 3; ++c)
            effect[c] = effect[c] + sign * (qe - base[c]) / 2.0f;
        break;
    }
    case 30: {
        // One decision for the whole pixel, from the effect's mean.
        const bool dark = 0.33333f * (effect[0] + effect[1] + effect[2]) < 0.5f;
        for (int c = 0; c < 3; ++c)
            effect[c] = dark ? 2.0f * base[c] * effect[c] : 1.0f - 2.0f * (1.0f - base[c]) * (1.0f - effect[c]);
        break;
    }
    case 32: case 33: case 34: case 35: case 36: case 43: case 44: {
        // t is the effect's weight: 32 favours dark bases, 33 midtones (peak at qb = 0.5), 34
        // bright ones, 43 and 44 squared forms. Modes 35 and 36 use s, the mean distance of the
        // channels from their mean; 35 gives (1 - s)^4 to grey bases, 36 gives s^(1/4) to coloured
        // ones. Mode 33 at qb = 0.25 gives t = 0.5.
        float t = 0.0f;
        if (mode == 32) t = 1.0f - qb;
        else if (mode == 33) t = 1.0f - 2.0f * std::fabs(0.5f - qb);
        else if (mode == 34) t = qb;
        else if (mode == 43) t = (1.0f - qb) * (1.0f - qb);
        else if (mode == 44) t = qb * qb;
        else {
            const float s = 0.333f * (std::fabs(qb - base[0]) + std::fabs(qb - base[1]) + std::fabs(qb - base[2]));
            if (mode == 35) {
                const float u = (1.0f - s) * (1.0f - s);
                t = u * u;
            } else {
                t = std::sqrt(std::sqrt(s));
            }
        }
        for (int c = 0; c < 3; ++c)
            effect[c] = mix(base[c], effect[c], t);
        break;
    }
    // Modes 37 to 42 keep the effect in only some channels and restore the base in the rest.
    case 37: effect[1] = base[1]; effect[2] = base[2]; break;
    case 38: effect[0] = base[0]; effect[2] = base[2]; break;
    case 39: effect[0] = base[0]; effect[1] = base[1]; break;
    case 40: effect[0] = base[0]; break;
    case 41: effect[1] = base[1]; break;
    case 42: effect[2] = base[2]; break;
    default:
        // Reached by modes 1 to 27, 31 and 45 to 47, each channel with the same base mean.
        for (int c = 0; c < 3; ++c)
            effect[c] = channelMode(mode, base[c], effect[c], qb);
        break;
    }
    keepBaseWhereNaN(base, effect);
}

// Opacity 0.25 with base 0.2 and effect 0.8 gives 0.2 * 0.75 + 0.8 * 0.25 = 0.35; opacity of 1 or
// more skips the mix.
void MP_calcLayerMethodOpacity(const float base[3], float effect[3], int mode, float opacity)
{
    if (mode > 0)
        MP_calcLayerMethod(base, effect, mode);
    else
        keepBaseWhereNaN(base, effect);
    if (opacity < 1.0f)
        for (int c = 0; c < 3; ++c)
            effect[c] = base[c] * (1.0f - opacity) + effect[c] * opacity;
    // The clamp also catches results outside 0..1 from modes such as 16 (b + e) or the divisions.
    for (int c = 0; c < 3; ++c)
        effect[c] = effect[c] < 0.0f ? 0.0f : (effect[c] > 1.0f ? 1.0f : effect[c]);
}

// ---- the blend pass --------------------------------------------------------------

namespace {
// One job is shared by all bands through task.context and is only read by the workers.
struct BlendJob
{
    MP_BlendImages images;
    int width = 0;
    int mode = 0;
    float opacity = 1.0f;
    bool masks = false;
    // The result equals the effect wherever the mask opacity is 1.
    bool effectOnly = false;
};

inline void copy3(uint16_t* d, const uint16_t* s)
{
    d[0] = s[0];
    d[1] = s[1];
    d[2] = s[2];
}

// Each call handles rows ystart to yend-1; every buffer holds rows of width pixels with its own
// stride, so a row starts at y * width * stride samples.
void blendRows(TaskFuncParams task)
{
    const BlendJob& job = *static_cast<const BlendJob*>(task.context);
    const MP_BlendImages& im = job.images;
    for (int y = task.ystart; y < task.yend; ++y) {
        const size_t row = size_t(y) * size_t(job.width);
        const uint16_t* src = im.source + row * size_t(im.sourceStride);
        const uint16_t* eff = im.effect + row * size_t(im.effectStride);
        uint16_t* dst = im.destination + row * size_t(im.destinationStride);
        MP_GeometryRow lists;
        // The mask lists are looked up once per row and reused for every column.
        if (job.masks)
            lists = MP_geometryRow(y);
        for (int x = 0; x < job.width; ++x, src += im.sourceStride, eff += im.effectStride,
                 dst += im.destinationStride) {
            float a = 1.0f;
            if (job.masks) {
                a = MP_geometryOpacity(x, lists);
                // Fully masked pixels copy the source samples verbatim, skipping float conversion,
                // so they stay bit-identical.
                if (a <= 0.0f) {
                    copy3(dst, src);
                    continue;
                }
            }
            if (job.effectOnly && a >= 1.0f) {
                copy3(dst, eff);
                continue;
            }
            const float base[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535,
                                   float(src[2]) * MP_INV65535};
            float c[3] = {float(eff[0]) * MP_INV65535, float(eff[1]) * MP_INV65535,
                          float(eff[2]) * MP_INV65535};
            MP_calcLayerMethodOpacity(base, c, job.mode, job.opacity);
            // The mask opacity is mixed in after mode and layer opacity, so both fade together.
            if (a < 1.0f)
                MP_calcGeometryMethodBlend(base, c, a);
            // Truncates rather than rounds: 0.5 becomes 32767, and 1.0 becomes 65535 because c is
            // already clamped.
            dst[0] = uint16_t(c[0] * 65535.0f);
            dst[1] = uint16_t(c[1] * 65535.0f);
            dst[2] = uint16_t(c[2] * 65535.0f);
        }
    }
}

// Normal mode at an opacity between 0 and 1 without area masks: the same
// arithmetic as blendRows (mix, clamp, truncate) on whole rows, cut into
// fixed chunks through a local buffer so that the compiler vectorises it
// also where the destination is the source or the effect; AVX2 where the
// machine has it, with the same results (no contraction, no reassociation).
MP_AVX2_CLONES
void mixRows(TaskFuncParams task)
{
    const BlendJob& job = *static_cast<const BlendJob*>(task.context);
    const MP_BlendImages& im = job.images;
    // 96 samples are 32 RGB48 pixels; all strides are 3, so a band's rows form one contiguous run
    // of samples.
    constexpr size_t chunk = 96;
    const float o = job.opacity;
    const float k = 1.0f - o;
    const size_t first = size_t(task.ystart) * size_t(job.width) * 3;
    const size_t end = size_t(task.yend) * size_t(job.width) * 3;
    size_t i = first;
    for (; i + chunk <= end; i += chunk) {
        float v[chunk];
        for (size_t j = 0; j < chunk; ++j) {
            const float x = float(im.source[i + j]) * MP_INV65535 * k + float(im.effect[i + j]) * MP_INV65535 * o;
            v[j] = x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x);
        }
        for (size_t j = 0; j < chunk; ++j)
            im.destination[i + j] = uint16_t(int(v[j] * 65535.0f));
    }
    // Leftover samples after the last full chunk; a band of 10 rows of width 5 has 150 samples,
    // one chunk and 54 in this loop.
    for (; i < end; ++i) {
        const float x = float(im.source[i]) * MP_INV65535 * k + float(im.effect[i]) * MP_INV65535 * o;
        im.destination[i] = uint16_t(int((x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x)) * 65535.0f));
    }
}

void copyRows(TaskFuncParams task)
{
    const BlendJob& job = *static_cast<const BlendJob*>(task.context);
    const MP_BlendImages& im = job.images;
    // The source role carries the samples to copy.
    if (im.source == im.destination && im.sourceStride == im.destinationStride)
        return;
    const size_t first = size_t(task.ystart) * size_t(job.width);
    const size_t count = size_t(task.yend - task.ystart) * size_t(job.width);
    const uint16_t* s = im.source + first * size_t(im.sourceStride);
    uint16_t* d = im.destination + first * size_t(im.destinationStride);
    if (im.sourceStride == im.destinationStride && im.sourceStride == 3) {
        // memmove because source and destination may overlap when the buffers coincide.
        std::memmove(d, s, count * 3 * sizeof(uint16_t));
        return;
    }
    for (size_t i = 0; i < count; ++i, s += im.sourceStride, d += im.destinationStride)
        copy3(d, s);
}
} // namespace

int MP_calcBlendPass(int width, int height, const MP_BlendImages& images, const MP_Params* params,
                     int blendSlot, int geometrySlot)
{
    // Null buffers are refused even for an empty image, since these checks come before the size
    // check.
    if (!params || !images.source || !images.effect || !images.destination)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    int mode = 0;
    float opacity = 1.0f;
    // An out-of-range slot leaves mode 0 and opacity 1, which blends nothing; opacity is stored as
    // percent, so 50 becomes 0.5.
    if (blendSlot >= 0 && blendSlot < MP_MAX_PARAMETER) {
        mode = int(params->p[blendSlot][0]);
        opacity = params->p[blendSlot][1] * 0.01f;
    }
    // The masks are those the slot holds, whatever geometry_needed says, so a
    // driver's row passes and this pass agree on them.
    bool geometry = false;
    if (geometrySlot >= 0 && geometrySlot < MP_MAX_PARAMETER) {
        // A failed preparation returns before any row is written.
        const int r = MP_prepareGeometry(width, height, geometrySlot, params);
        if (r != MP_SUCCESS)
            return r;
        geometry = MP_preparedGeometryNeeded() > 0;
    }

    BlendJob job;
    job.images = images;
    job.width = width;
    job.mode = mode;
    job.opacity = opacity;
    job.masks = geometry;
    job.effectOnly = mode <= 0 && opacity >= 1.0f;

    MP_TaskFunc worker = blendRows;
    // Mode 0, opacity 100 and no masks in use copy the effect; copyRows reads the source role, so
    // the effect is put there.
    if (!(mode > 0 || opacity < 1.0f || geometry)) {
        // Nothing to blend: the result is the effect.
        job.images.source = images.effect;
        job.images.sourceStride = images.effectStride;
        worker = copyRows;
    } else if (opacity <= 0.0f) {
        // Nothing of the effect shows: the result is the source.
        worker = copyRows;
    } else if (mode <= 0 && opacity < 1.0f && !job.masks && images.sourceStride == 3 && images.effectStride == 3 &&
               images.destinationStride == 3) {
        // The vectorised path needs mode 0, opacity between 0 and 1, no masks and packed RGB48 in
        // all three buffers.
        worker = mixRows;
    }

    TaskFuncParams task;
    task.xend = width;
    task.params = params;
    task.context = &job;
    MP_MT_RunSinglePass(worker, &task, height);
    // An abort can leave some rows written and others not.
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}
