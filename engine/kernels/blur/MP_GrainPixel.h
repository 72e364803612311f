#pragma once
// What the grain kernels share (private to this folder): a step of a copied
// generator state, the noise hash of the added grain, and the final
// per-pixel steps that add a signed grain value n to a pixel, weighted by the
// grain tables at the pixel's luminance (or value, or lightness).
#include "MP_BlurFrame.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_RandomSeeds.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cstdint>

namespace mp_blur {

// One step of the engine's generator on a copied state: the draw 0..32767.
MP_BLUR_INLINE int drawFrom(uint32_t& state)
{
    state = state * 214013u + 2531011u;
    return (int32_t(state) >> 16) & 0x7FFF;
}

// The added grain's noise at (x, y) for generator state S and amplitude a:
// a hash of the position in 32-bit wrap-around arithmetic, the shift taken
// on the value read as signed; -a .. a-1.
MP_BLUR_INLINE int16_t addGrainNoise(int x, int y, uint32_t S, int a)
{
    const uint32_t ux = uint32_t(x), uy = uint32_t(y);
    const uint32_t f = 7u * uy + 236u + ux * (uy + 17u);
    const uint32_t g = 13u * uy + 246u + ux * (uy + 11u);
    const uint32_t t = f * g * 51379u - S * 12727479u;
    const int v = (int32_t(t) >> 16) & 32767;
    return int16_t(((v * 2 * a) >> 15) - a);
}

// The grain amplitude of the added grain: grows with the image's long side.
inline int addGrainAmplitude(int width, int height, float p0)
{
    const float a = float(std::max(width, height)) * (p0 * 32766.0f) / 4000.0f + 1.0f;
    return a >= 32767.0f ? 32767 : int(a);
}

// The luminance index of the grain weights (16383-scaled weights, low 16 bits).
MP_BLUR_INLINE int grainIndex(const uint16_t* px, const int w[3])
{
    return (int(px[0]) * w[0] + int(px[1]) * w[1] + int(px[2]) * w[2]) >> 14 & 0xFFFF;
}

inline void grainWeights(const MP_Params* p, int w[3])
{
    w[0] = int(p->lumr * 16383.0f);
    w[1] = int(p->lumg * 16383.0f);
    w[2] = int(p->lumb * 16383.0f);
}

MP_BLUR_INLINE int clamp16(int v) { return v < 0 ? 0 : (v > 65535 ? 65535 : v); }

// The fixed-point mix of the grained channel g with the channel c by the
// 14-bit weight w.
MP_BLUR_INLINE uint16_t weightedGrain(int g, int c, int w)
{
    return uint16_t((int64_t(g) * w + int64_t(c) * (16384 - w)) >> 14);
}

// Grain added to red, green and blue alike (n per channel, the same n for the
// added and fractal grain): the plain and the blending effect.
MP_BLUR_INLINE void rgbGrainPlain(const uint16_t* src, const int n[3], int L, uint16_t* out)
{
    const int w = MP_GrainWeightTable[L];
    for (int k = 0; k < 3; ++k)
        out[k] = weightedGrain(clamp16(int(src[k]) + n[k]), src[k], w);
}

MP_BLUR_INLINE void rgbGrainEffect(const uint16_t* src, const int n[3], int L, float e[3])
{
    const float w = MP_SharedLUT[L];
    for (int k = 0; k < 3; ++k)
        e[k] = float(clamp16(int(src[k]) + n[k])) * w * MP_INV65535 + (1.0f - w) * float(src[k]) * MP_INV65535;
}

// The HSV and HSL forms: the grain moves the value (lightness) and, through
// `tint`, a mix of the new and the old colour; the weight index is the value
// before the grain.
enum class GrainSpace { HSV, HSL };

template <GrainSpace space, class Shift>
MP_BLUR_INLINE int spaceGrain(const uint16_t* src, Shift&& shift, float out[3])
{
    const float r = float(src[0]) / 65535.0f, g = float(src[1]) / 65535.0f, b = float(src[2]) / 65535.0f;
    float h, s, v;
    if constexpr (space == GrainSpace::HSV)
        MP_RGBtoHSV(r, g, b, &h, &s, &v);
    else
        MP_RGBtoHSL(r, g, b, &h, &s, &v);
    const float v2 = std::clamp(shift(v), 0.0f, 1.0f);
    if constexpr (space == GrainSpace::HSV)
        MP_HSVtoRGB(h, s, v2, &out[0], &out[1], &out[2]);
    else
        MP_HSLtoRGB(h, s, v2, &out[0], &out[1], &out[2]);
    return int(v * 65535.0f) & 0xFFFF;
}

MP_BLUR_INLINE void spaceGrainPlain(const uint16_t* src, const float c2[3], int i, uint16_t* out)
{
    const int w = MP_GrainWeightTable[i];
    for (int k = 0; k < 3; ++k)
        out[k] = uint16_t((int64_t(16384 - w) * src[k] + int64_t(w) * int(c2[k] * 65535.0f)) >> 14);
}

MP_BLUR_INLINE void spaceGrainEffect(const float c0[3], const float c2[3], int i, float e[3])
{
    const float w = MP_SharedLUT[i];
    for (int k = 0; k < 3; ++k)
        e[k] = (1.0f - w) * c0[k] + w * c2[k];
}

// The grain tables of one slice from a spline slot: MP_SharedLUT, then
// MP_GrainWeightTable as its 14-bit truncation.
inline void grainTableSlice(int first, int end, const float* slot)
{
    MP_calcSplineLUTFromSlot(first, end, MP_SharedLUT, slot);
    for (int i = first; i < end; ++i)
        MP_GrainWeightTable[i] = int32_t(MP_SharedLUT[i] * 16384.0f);
}

// A plain and a blending worker of a grain kernel over rows [ystart, yend):
// plain(i, src, out) writes pixel i, effect(i, src, c0, e) forms its effect.
template <class Plain, class Effect>
MP_BLUR_INLINE void grainRows(const MP_KernelContext& c, int ystart, int yend, bool blend, Plain&& plain,
                              Effect&& effect)
{
    if (!blend) {
        const size_t end = size_t(yend) * size_t(c.width);
        for (size_t i = size_t(ystart) * size_t(c.width); i < end; ++i)
            plain(i, c.source + i * 3, c.destination + i * 3);
        return;
    }
    effectBlendRows(c, ystart, yend,
                    [&](size_t i, const float c0[3], float e[3]) { effect(i, c.source + i * 3, c0, e); });
}

} // namespace mp_blur

// The plain and blending workers MP_calcPixel<Name>_Plain and _Blend of a
// grain kernel whose rows function takes (context, ystart, yend, blend).
#define MP_GRAIN_WORKER_PAIR(Name, rows, contextOf)                                                           \
    void MP_calcPixel##Name##_Plain(TaskFuncParams t) { rows(contextOf(t), t.ystart, t.yend, false); }        \
    void MP_calcPixel##Name##_Blend(TaskFuncParams t) { rows(contextOf(t), t.ystart, t.yend, true); }
