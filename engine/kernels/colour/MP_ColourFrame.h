#pragma once
// The frame shared by the colour and tone kernels (private to this folder):
// the job context, the layer settings and blend decision, the table and row
// passes with their progress cadence, the per-pixel blending order that every
// blending worker runs, the plain workers' arithmetic and the final blend pass.
// A kernel brings its table and row workers; its driver is a few frame calls.

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_Blend.h"

#include <cstdint>
#include <type_traits>

namespace mp_colour {

// The values a kernel's driver stores for its workers, one block per kernel
// (one driver runs at a time, so the blocks share their storage).
union MP_KernelValues
{
    struct
    {
        int32_t i[8];
        float f[8];
    } generic;
    // The gradation curves: the six control points (x, y) the table is built from.
    struct
    {
        float points[12];
    } gradation;
    // The point kernels: the black and white point the table stretches
    // between, and the percentile points shadow, mid-tone and highlight.
    struct
    {
        float lummin, lummax;
        float shadow, mid, highlight;
    } points;
    // Light and shadow: clip levels and curve exponents; the colouring
    // variant uses the two exponents only.
    struct
    {
        float highlightClip, shadowClip;
        float highlightExponent, shadowExponent;
    } lightShadow;
    // Colour intensity and vibrance: the exponent, its normalising factor and
    // the strength slider the vibrance weight reads.
    struct
    {
        float exponent, factor, strength;
    } intensity;
    // Channel gradation: the six control points of the red, green and blue
    // curves (squared for the logarithmic variant).
    struct
    {
        float points[3][12];
    } channels;
    // The weighed stretch's opacity mix: the opacity x 16384.
    struct
    {
        int32_t opacity14;
    } opacityMix;
    // Per-channel levels (red, green, blue): the RGB transform's black, white
    // and gamma; the weighed channels' channel, low value and factor; the
    // normalisation's strengths and measured levels.
    struct
    {
        float black[3], white[3], gamma[3];
    } rgbTransform;
    struct
    {
        int32_t channel;
        float low, factor;
    } weighedRGB;
    struct
    {
        float shadowStrength[3], lightStrength[3];
        float black[3], white[3];
    } balance;
    // The channel curves: one power per channel for the three power tables.
    struct
    {
        float power[3];
    } channelPowers;
    // The channel sigmoid: per channel the exponent that shifts the curve
    // and its steepness.
    struct
    {
        float exponent[3], steepness[3];
    } sigmoid;
    // Brightness and contrast of the basic corrections.
    struct
    {
        float brightness, contrast;
    } basic;
    // The white balance's reference colour.
    struct
    {
        float r, g, b;
    } reference;
    // The channel exchange's three mixing amounts (red-green, red-blue, green-blue).
    struct
    {
        float a, b, c;
    } exchange;
    // The exposure value: gain and exponent of the exposure table, then the
    // stretch's lower and upper level and strength.
    struct
    {
        float gain, exponent;
        float lo, hi, strength;
    } exposure;
    // Highlight recovery: the 14-bit strength, the mask exponent, and the
    // image one iteration reads and the image it writes.
    struct
    {
        int32_t strength;
        float maskExponent;
        const uint16_t* input;
        uint16_t* output;
    } recover;
    // Chroma balance: the strength, the iteration count, the tone curve's
    // exponent and its normalising factor.
    struct
    {
        float strength;
        int32_t iterations;
        float exponent, factor;
    } chroma;
    // Hue, saturation and value: the hue offset in turns, the saturation and
    // value offsets; the picked colour's tolerance and colour.
    struct
    {
        float hue, saturation, value;
        float tolerance;
        float picked[3];
    } hsl;
    // The hue bands: per band (red, yellow, green, cyan, blue, violet) the
    // shift in degrees or the exposure amount.
    struct
    {
        float amount[6];
    } hueBands;
    // The palette: the amounts of the eight reference colours.
    struct
    {
        float amount[8];
    } palette;
    // The vignette: strength, sharpness factor q, aspect, position and tint.
    struct
    {
        float strength, sharpness, aspect;
        float px, py;
        float tint[3];
    } vignette;
    // The centre light: centre and edge amounts, aspect and position.
    struct
    {
        float centre, edge, aspect;
        float px, py;
    } centerLight;
    // The gradients along a line: the line (x1, y1, x2, y2); the colour
    // gradient's width factor, intensity and tint; the brightness gradient's
    // gamma and softness exponent.
    struct
    {
        float line[4];
        float width, intensity;
        float tint[3];
        float gamma, softness;
    } tilt;
    // The chromatic zoom: the channel factors, the zoom and the centre in pixels.
    struct
    {
        float red, green, blue;
        float zoom;
        float cx, cy;
    } zoom;
    // The local white balance: kernel size, grid step and strength.
    struct
    {
        int32_t ks, step;
        float strength;
    } localWB;
    // The chromatic aberration: the window radius and the measure's power.
    struct
    {
        int32_t radius;
        float power;
    } aberration;
    // The luminance contrast: the strength, the screen weight and whether
    // the plane is inverted.
    struct
    {
        float strength, screen;
        int32_t inverted;
    } lumContrast;
    // The relief kernels (light tuner, reflector): the footprint's rows K,
    // the light vector and its length, the light exponent and the
    // reflector's normalised colour.
    struct
    {
        int32_t K;
        float Lx, Ly, Lz, length;
        float exponent;
        float colour[3];
    } relief;
};

struct MP_KernelJobContext
{
    int32_t width = 0;
    int32_t height = 0;
    MP_KernelValues values{};
    float opacity = 1.0f;
    int32_t blendMode = 0;
    const uint16_t* source = nullptr;
    uint16_t* destination = nullptr;
    void* work = nullptr; // the work image of the final blend pass, or a kernel's table
    void* further[2] = {};
    // The frame's own: area masks prepared for the layer (blend pass reads them)
    // and the outcome of the blend decision.
    int32_t masks = 0;
    int32_t blend = 0;
};

inline const MP_KernelJobContext& contextOf(const TaskFuncParams& t)
{
    return *static_cast<const MP_KernelJobContext*>(t.context);
}

// ---- driver steps ------------------------------------------------------------

// Starts a driver call: clears the static context and job template, stores
// the image and the record, and returns the context. Call it only for images
// with pixels (see hasPixels).
MP_KernelJobContext& beginJob(int width, int height, const uint16_t* source, uint16_t* destination,
                              const MP_Params* params);

// An image without pixels needs no work: drivers return MP_SUCCESS at once,
// write nothing and report nothing.
inline bool hasPixels(int width, int height) { return width > 0 && height > 0; }

// The blend mode of a layer slot: p[k][0] truncated toward zero (0 where it is
// not a number or out of range).
inline int blendModeOf(float v) { return (v > -2147483648.0f && v < 2147483648.0f) ? int(v) : 0; }

// Prepares the area masks of slot k + 1, then takes the blend decision for
// the layer of slot k into the context: blend = mode > 0, opacity below 1, or
// prepared sets. The masks are those the slot holds (the record's
// geometry_needed is not trusted). Returns MP_SUCCESS, or the preparation's
// MP_OUTOFMEMORY / MP_ABORTED before anything is written.
int prepareLayer(MP_KernelJobContext& c, int k, const MP_Params* params);

// Table passes over the 65536 entries: min(16, T) bands or T bands.
enum class TableBands { UpTo16, PerThread };
void runTablePass(MP_TaskFunc worker, TableBands bands);
// The same for an engine table worker that reads its own job from the
// task's context instead of the kernel's context.
void runTablePass(MP_TaskFunc worker, TableBands bands, void* job);

// The row passes: rounds of about T x 64 rows, progress after the rounds the
// cadence names. MP_ABORTED when the abort flag stopped them.
int runRowPasses(MP_TaskFunc worker, MP_ProgressCadence cadence = MP_ProgressCadence::Every8th);

// One round of `bands` bands over all rows, then one progress report (the
// last band ends at the height: scale + offset) unless report is off.
// MP_ABORTED when stopped.
int runSingleRound(MP_TaskFunc worker, int bands, bool report = true);
// The bands of a round: jobs per thread times the thread count.
int roundBands();
// A plane pass: one round of roundBands() bands over all rows for an engine
// worker that reads its own job from the task's context; no progress.
// MP_ABORTED when the abort flag stopped it.
int runPlanePass(MP_TaskFunc worker, void* job);
// How many bands the last single round started (empty bands are not).
int lastRoundBands();

// The blending or the plain worker, by the blend decision.
inline MP_TaskFunc workerFor(const MP_KernelJobContext& c, MP_TaskFunc plain, MP_TaskFunc blending)
{
    return c.blend ? blending : plain;
}

// The final blend pass of a kernel with a work image: the context's work
// image (RGB48) over its source into its destination, by the layer of slot
// g - 1 and the area masks of slot g. Source samples are copied where the
// masks leave a pixel alone, work samples where the layer shows them whole.
int MP_calcEffectBlendSlice(const MP_KernelJobContext& c, const MP_Params* params, int g);

// ---- per-pixel arithmetic ----------------------------------------------------

#define MP_COLOUR_INLINE __attribute__((always_inline)) inline

MP_COLOUR_INLINE void copyPixel(const uint16_t* src, uint16_t* dst)
{
    dst[0] = src[0];
    dst[1] = src[1];
    dst[2] = src[2];
}

MP_COLOUR_INLINE void unitPixel(const uint16_t* src, float s[3])
{
    s[0] = float(src[0]) * MP_INV65535;
    s[1] = float(src[1]) * MP_INV65535;
    s[2] = float(src[2]) * MP_INV65535;
}

// The three forms of the plain workers' stores. A value that is not a
// number keeps the source sample.
// Float on 0..1: clamp, then (int)(v x 65535).
MP_COLOUR_INLINE uint16_t storeUnit(float v, uint16_t source)
{
    if (!(v == v))
        return source;
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return uint16_t(int(v * 65535.0f));
}
// Float on raw values: clamp to 0..65535, then (int)v.
MP_COLOUR_INLINE uint16_t storeRaw(float v, uint16_t source)
{
    if (!(v == v))
        return source;
    v = v < 0.0f ? 0.0f : (v > 65535.0f ? 65535.0f : v);
    return uint16_t(int(v));
}
// 14-bit fixed point: the luminance weights x 16384 (truncated), the weighted
// sum shifted right by 14, results clamped to 0..65535.
struct FixedWeights
{
    int32_t r = 0, g = 0, b = 0;
};
inline FixedWeights fixedWeightsOf(const MP_Params* params)
{
    auto w = [](float v) { return (v > -131072.0f && v < 131072.0f) ? int32_t(v * 16384.0f) : 0; };
    return {w(params->lumr), w(params->lumg), w(params->lumb)};
}
MP_COLOUR_INLINE int32_t fixedLuminance(const uint16_t* px, const FixedWeights& w)
{
    return int32_t((int64_t(px[0]) * w.r + int64_t(px[1]) * w.g + int64_t(px[2]) * w.b) >> 14);
}
MP_COLOUR_INLINE uint16_t storeFixed(int64_t v)
{
    return uint16_t(v < 0 ? 0 : (v > 65535 ? 65535 : v));
}

// The index of a 65536-entry table from a value on the 0..65535 scale: the
// integer part, kept to its low 16 bits (0 where it is not a number or out of
// the int range).
MP_COLOUR_INLINE int lowBitsIndex(float v)
{
    return (v > -2147483648.0f && v < 2147483648.0f) ? (int(v) & 0xffff) : 0;
}

// The exponent of the logarithmic power curves of the intensity and the
// colouring kernels from a strength g: below 0.5 the strength is quartered
// first; then 10 (g - 0.375) from 0.5 on, else 10 g.
inline float strengthExponent(float g)
{
    if (g < 0.5f)
        g *= 0.25f;
    return g >= 0.5f ? (g - 0.375f) * 10.0f : g * 10.0f;
}

// ---- the blending order ------------------------------------------------------

// Steps 4 to 8 of one pixel whose effect e is computed from s: layer mode,
// opacity and clamp, the area-mask mix by a, and the store. A channel that
// the steps leave as its source value (an effect equal to the source at the
// normal mode, or a layer result equal to it before the mask mix) is written
// as the source sample, not through the float round trip.
MP_COLOUR_INLINE void blendAndStore(const MP_KernelJobContext& c, const float s[3], float e[3], float a,
                                    const uint16_t* src, uint16_t* dst)
{
    bool keep[3];
    for (int i = 0; i < 3; ++i)
        keep[i] = c.blendMode <= 0 && e[i] == s[i];
    MP_calcLayerMethodOpacity(s, e, c.blendMode, c.opacity);
    if (a < 1.0f) {
        for (int i = 0; i < 3; ++i)
            keep[i] = keep[i] || e[i] == s[i];
        MP_calcGeometryMethodBlend(s, e, a);
    }
    for (int i = 0; i < 3; ++i)
        dst[i] = keep[i] || e[i] == s[i] ? src[i] : storeUnit(e[i], src[i]);
}

// Steps 4 to 8 over a base pixel b that is not the source read as it is (a
// kernel that lifts its input first): every channel is stored from the float
// result, since even an effect equal to the base differs from the source.
MP_COLOUR_INLINE void blendOverBaseAndStore(const MP_KernelJobContext& c, const float b[3], float e[3], float a,
                                            const uint16_t* src, uint16_t* dst)
{
    MP_calcLayerMethodOpacity(b, e, c.blendMode, c.opacity);
    if (a < 1.0f)
        MP_calcGeometryMethodBlend(b, e, a);
    for (int i = 0; i < 3; ++i)
        dst[i] = storeUnit(e[i], src[i]);
}

// The effect of step 3: effect(s, e), or effect(s, e, src) for kernels that
// also read the 16-bit samples (table indices by the raw value).
template <class Effect>
MP_COLOUR_INLINE void effectOf(Effect& effect, const float s[3], float e[3], const uint16_t* src)
{
    if constexpr (std::is_invocable_v<Effect&, const float*, float*, const uint16_t*>)
        effect(s, e, src);
    else
        effect(s, e);
}

// Step 2: the area-mask opacity of column x of a prepared row (1 without
// masks). Where it is 0 or less the source samples are copied and false is
// returned: the pixel needs no effect.
MP_COLOUR_INLINE bool maskOpacityOrCopy(const MP_KernelJobContext& c, const MP_GeometryRow& row, int x,
                                        const uint16_t* src, uint16_t* dst, float& a)
{
    a = 1.0f;
    if (!c.masks)
        return true;
    a = MP_geometryOpacity(x, row);
    if (a > 0.0f)
        return true;
    copyPixel(src, dst);
    return false;
}

// Steps 1 to 8 of one pixel at column x of a prepared mask row: where the
// area masks leave the pixel alone its source samples are copied and the
// effect is not computed; otherwise effect(s, e) gives the effect (step 3).
template <class Effect>
MP_COLOUR_INLINE void blendPixel(const MP_KernelJobContext& c, const MP_GeometryRow& row, int x, const uint16_t* src,
                                 uint16_t* dst, Effect&& effect)
{
    float a;
    if (!maskOpacityOrCopy(c, row, x, src, dst, a))
        return;
    float s[3];
    unitPixel(src, s);
    float e[3];
    effectOf(effect, s, e, src);
    blendAndStore(c, s, e, a, src, dst);
}

// The rows [ystart, yend) of a blending worker, source to destination of the
// context: pixel(c, row, x, src, dst) per pixel.
template <class Pixel>
inline void blendRowWalk(const TaskFuncParams& t, Pixel&& pixel)
{
    const MP_KernelJobContext& c = contextOf(t);
    const size_t w = size_t(c.width);
    for (int y = t.ystart; y < t.yend; ++y) {
        const MP_GeometryRow row = c.masks ? MP_geometryRow(y) : MP_GeometryRow{};
        const uint16_t* src = c.source + size_t(y) * w * 3;
        uint16_t* dst = c.destination + size_t(y) * w * 3;
        for (int x = 0; x < c.width; ++x, src += 3, dst += 3)
            pixel(c, row, x, src, dst);
    }
}

// The rows of a blending worker with effect(s, e) per pixel.
template <class Effect>
inline void blendRows(const TaskFuncParams& t, Effect&& effect)
{
    blendRowWalk(t, [&effect](const MP_KernelJobContext& c, const MP_GeometryRow& row, int x, const uint16_t* src,
                              uint16_t* dst) { blendPixel(c, row, x, src, dst, effect); });
}

// The rows of a blending worker whose base pixel is base(src, b) instead of
// the source read as it is; effect(b, e) gives the effect from that base.
// Where the area masks leave a pixel alone its source samples are copied.
template <class Base, class Effect>
inline void blendRowsOverBase(const TaskFuncParams& t, Base&& base, Effect&& effect)
{
    blendRowWalk(t, [&base, &effect](const MP_KernelJobContext& c, const MP_GeometryRow& row, int x,
                                     const uint16_t* src, uint16_t* dst) {
        float a;
        if (!maskOpacityOrCopy(c, row, x, src, dst, a))
            return;
        float b[3];
        base(src, b);
        float e[3];
        effect(b, e);
        blendOverBaseAndStore(c, b, e, a, src, dst);
    });
}

// The rows [ystart, yend) of a plain worker: pixel(src, dst) per pixel.
template <class Pixel>
inline void plainRows(const TaskFuncParams& t, Pixel&& pixel)
{
    const MP_KernelJobContext& c = contextOf(t);
    const size_t first = size_t(t.ystart) * size_t(c.width);
    const size_t pixels = size_t(t.yend - t.ystart) * size_t(c.width);
    const uint16_t* src = c.source + first * 3;
    uint16_t* dst = c.destination + first * 3;
    for (size_t i = 0; i < pixels; ++i, src += 3, dst += 3)
        pixel(src, dst);
}

// The rows [ystart, yend) of a plain worker for kernels whose effect depends
// on where a pixel lies: pixel(x, y, src, dst) per pixel.
template <class Pixel>
inline void plainRowsAt(const TaskFuncParams& t, Pixel&& pixel)
{
    const MP_KernelJobContext& c = contextOf(t);
    for (int y = t.ystart; y < t.yend; ++y) {
        const uint16_t* src = c.source + size_t(y) * size_t(c.width) * 3;
        uint16_t* dst = c.destination + size_t(y) * size_t(c.width) * 3;
        for (int x = 0; x < c.width; ++x, src += 3, dst += 3)
            pixel(x, y, src, dst);
    }
}

// The rows of a blending worker whose effect depends on where a pixel lies:
// effect(x, y, s, e) per pixel the area masks do not leave alone.
template <class EffectAt>
inline void blendRowsAt(const TaskFuncParams& t, EffectAt&& effect)
{
    const MP_KernelJobContext& c = contextOf(t);
    for (int y = t.ystart; y < t.yend; ++y) {
        const MP_GeometryRow row = c.masks ? MP_geometryRow(y) : MP_GeometryRow{};
        const uint16_t* src = c.source + size_t(y) * size_t(c.width) * 3;
        uint16_t* dst = c.destination + size_t(y) * size_t(c.width) * 3;
        for (int x = 0; x < c.width; ++x, src += 3, dst += 3)
            blendPixel(c, row, x, src, dst, [&effect, x, y](const float s[3], float e[3]) { effect(x, y, s, e); });
    }
}

// A table index from a value on the 0..65535 scale, clamped to the table
// (0 where it is not a number): for indices a direct caller's weights may
// push outside the table.
MP_COLOUR_INLINE int clampedIndex(float v)
{
    return v > 0.0f ? (v < 65535.0f ? int(v) : 65535) : 0;
}

} // namespace mp_colour
