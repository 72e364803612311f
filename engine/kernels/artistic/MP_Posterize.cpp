// Posterize, Pop-Art and Psychedelic: luminance steps through a staircase
// table (Posterize, Pop-Art) and one hue rotation through HSV (Pop-Art,
// Psychedelic). Posterize writes the target directly; the other two work
// through the scratch buffer.
#include "MP_ArtFrame.h"
#include "MP_ArtisticKernels.h"

#include "engine/pixels/MP_Samplers.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>

namespace {

using mp_artistic::KernelJobContext;

// The Posterize, Pop-Art and Psychedelic drivers all pass this one context and task to runDriver;
// each prepare step writes its slider values here before the row workers read them back through
// t.context.
KernelJobContext posterContext;
TaskFuncParams posterTask;

// Slots of c.values and c.ints: PosterStep feeds only the staircase pass, HueOffset, Saturation
// and Distance the Pop-Art and Psychedelic pixels, Cells Pop-Art alone.
enum PosterValue { PosterStep, HueOffset, Saturation, Distance };
enum PosterInt { Cells };

// Entry i: the factor a pixel of luminance index i is scaled by, 0.99 x (the
// multiple of the step at or below i / 65535) / (i / 65535) + 0.005.
void staircaseSlice(TaskFuncParams t)
{
    const KernelJobContext& c = *static_cast<const KernelJobContext*>(t.context);
    const float s = c.values[PosterStep];
    for (int i = t.ystart; i < t.yend; ++i) {
        // Entry 0 is set directly, since b would be 0 and the formula would divide by it.
        if (i == 0) {
            MP_SharedLUT[0] = 0.0f;
            continue;
        }
        const float b = float(i) * MP_INV65535;
        // Example with s = 0.25, i = 40000: b = 0.6104, the step below is 0.5, 0.5 / 0.6104 =
        // 0.819, times 0.99 plus 0.005 gives 0.816, so the luminance lands near 0.498. Below the
        // first step the factor is only 0.005.
        MP_SharedLUT[i] = ((b - fmodf(b, s)) / b) * 0.99f + 0.005f;
    }
}

int fillStaircase(KernelJobContext& c, TaskFuncParams& task, float step)
{
    // The step must be stored before the pass, because each slice reads it from the context it is
    // handed.
    c.values[PosterStep] = step;
    mp_artistic::runTablePass(staircaseSlice, task);
    return MP_SUCCESS;
}

// The hue rotation of Pop-Art and Psychedelic: the colour to HSV, the
// saturation moved by sigma (held to 0.001..1), the hue turned by phi
// degrees, and back. A grey counts as saturation 0.001 / V, so a positive
// offset colours it with hue 0 plus the turn.
MP_ART_INLINE void rotateHue(const float c[3], float sigma, float phi, float out[3])
{
    const float mx = std::max(c[0], std::max(c[1], c[2]));
    const float mn = std::min(c[0], std::min(c[1], c[2]));
    float d = mx - mn;
    if (d <= 0.0f)
        d = 0.001f;
    float h = 0.0f, s = 0.0f, v = 0.0f;
    // Black (max 0) skips the conversion and keeps h, s and v at 0, so the output stays black
    // whatever the turn.
    if (mx != 0.0f) {
        s = d / mx;
        if (c[0] == mx)
            h = (c[1] - c[2]) / d;
        else if (c[1] == mx)
            h = (c[2] - c[0]) / d + 2.0f;
        else
            h = (c[0] - c[1]) / d + 4.0f;
        h = h * 60.0f;
        if (h < 0.0f)
            h += 360.0f;
        v = std::clamp(mx, 0.0f, 1.0f);
    }
    s = s + sigma;
    if (s > 1.0f)
        s = 1.0f;
    if (s < 0.001f)
        s = 0.001f;
    h = h + phi;
    // Turns far beyond a circle (damaged sliders) are first brought near it.
    if (std::fabs(h) > 3600.0f)
        h = fmodf(h, 360.0f);
    // After the fmod these loops run only a few times: 500 becomes 140, -30 becomes 330.
    while (h < 0.0f)
        h += 360.0f;
    while (h >= 360.0f)
        h -= 360.0f;
    // The factor is 1/60, giving the hue in sextants. Example h = 200: hs = 3.33, sector 3, f =
    // 0.33, so the output is (p, q, v), blue strongest.
    const float hs = h * 0.016666666f;
    const float sector = std::floor(hs);
    const float f = hs - sector;
    const float p = (1.0f - s) * v;
    const float q = (1.0f - f * s) * v;
    const float t = (1.0f - (1.0f - f) * s) * v;
    // A sector outside 0..5 from float rounding is held to the nearest end.
    switch (std::clamp(int(sector), 0, 5)) {
    case 0: out[0] = v; out[1] = t; out[2] = p; break;
    case 1: out[0] = q; out[1] = v; out[2] = p; break;
    case 2: out[0] = p; out[1] = v; out[2] = t; break;
    case 3: out[0] = p; out[1] = q; out[2] = v; break;
    case 4: out[0] = t; out[1] = p; out[2] = v; break;
    default: out[0] = v; out[1] = p; out[2] = q; break;
    }
}

// ---- Posterize -------------------------------------------------------------------

// The 14-bit luminance index; weights that sum above 1 (or below 0) would
// leave the table, so the sum is formed wide enough and the index held to it.
MP_ART_INLINE int posterIndex(const MP_Params& p, const uint16_t* s)
{
    // With weights 0.299, 0.587, 0.114 the truncated integers are 4898, 9617 and 1867, and white
    // (65535 in all three) gives index 65527.
    const int64_t idx = (int64_t(int(p.lumr * 16384.0f)) * s[0] + int64_t(int(p.lumg * 16384.0f)) * s[1]
                         + int64_t(int(p.lumb * 16384.0f)) * s[2])
                        >> 14;
    return int(std::clamp<int64_t>(idx, 0, MP_LUT_SIZE - 1));
}

int posterizePrepare(KernelJobContext& c, TaskFuncParams& task)
{
    // Slider 0 gives a step of 0.302, 0.5 gives 0.1535, 1 gives 0.005: a higher slider means more,
    // finer bands.
    const float s = (0.3f - 0.3f * c.params->p[0][0]) * 0.99f + 0.005f;
    return fillStaircase(c, task, s);
}

void posterizePlain(TaskFuncParams t)
{
    mp_artistic::plainRows(t, [](const KernelJobContext& c, int, int, const uint16_t* src, uint16_t* dst) {
        // One factor scales all three channels, so their ratios are kept and only the brightness
        // is stepped; the min caps the product at 65535.
        const float f = MP_SharedLUT[posterIndex(*c.params, src)];
        for (int k = 0; k < 3; ++k)
            dst[k] = uint16_t(int(std::min(float(src[k]) * f, 65535.0f)));
    });
}

void posterizeBlend(TaskFuncParams t)
{
    mp_artistic::blendRows(t, [](const KernelJobContext& c, int, int, const uint16_t* src, float E[3]) {
        const float f = MP_SharedLUT[posterIndex(*c.params, src)] * MP_INV65535;
        for (int k = 0; k < 3; ++k)
            E[k] = std::min(float(src[k]) * f, 1.0f);
    });
}

// ---- Pop-Art -----------------------------------------------------------------------

int popartCells(float slider)
{
    // Cells per axis: slider 0 gives 1, 0.5 gives 5, 1 gives 10.01 and so 10. A NaN fails the test
    // and yields 1.
    const float n = slider * 9.01f + 1.0f;
    if (!(n >= 1.0f))
        return 1;
    return n >= 10.0f ? 10 : int(n);
}

int popartPrepare(KernelJobContext& c, TaskFuncParams& task)
{
    const MP_Params& p = *c.params;
    c.ints[Cells] = popartCells(p.p[0][0]);
    // Hue offset in turns from -0.5 to 0.5, saturation shift -1..1, hue distance 1..11; the
    // staircase step runs from 0.5 down to 0.005, coarser than Posterize's.
    c.values[HueOffset] = p.p[1][0] - 0.5f;
    c.values[Saturation] = p.p[2][0] * 2.0f - 1.0f;
    c.values[Distance] = p.p[3][0] * 10.0f + 1.0f;
    return fillStaircase(c, task, (0.5f - 0.5f * p.p[4][0]) * 0.99f + 0.005f);
}

// The cell of a pixel along one axis: how many of the borders k·size/N (k =
// 1..9) lie at or before it, counted by float comparisons.
MP_ART_INLINE int popartCell(int at, int n, int size)
{
    // A pixel at 0..size-1 can pass only borders below size, so the result stays below n. Example
    // n = 3, size = 300, at = 150: 450 reaches k = 1 (300) but not k = 2 (600), so cell 1.
    int cell = 0;
    for (int k = 1; k <= 9; ++k)
        if (float(at) * float(n) >= float(k) * float(size))
            ++cell;
    return cell;
}

// The hue shift per cell number, formed once per band.
float popartCellStep(const KernelJobContext& c)
{
    const int n = c.ints[Cells];
    // Example n = 3 with Distance 1: 1/9 x 0.8 = 0.089 of a turn per cell.
    return (1.0f / float(n * n)) * c.values[Distance] * 0.8f;
}

MP_ART_INLINE void popartEffect(const KernelJobContext& c, float cellStep, int x, int y, float E[3])
{
    const MP_Params& p = *c.params;
    const int n = c.ints[Cells];
    const int a = popartCell(x, n, c.width) + n * popartCell(y, n, c.height);
    // Cells are numbered row by row, 0..n²-1. Example n = 2, Distance 1, no offset: cellStep 0.2,
    // so cell 0 turns by -144 degrees and cell 3 by (0.6 - 0.4) x 360 = 72.
    const float phi = (float(a) * cellStep - 0.4f) * 360.0f + c.values[HueOffset] * 360.0f;
    float s[3];
    // Each tile shows the whole image shrunk by n: x·n modulo the width, formed in 64 bits so the
    // product cannot overflow.
    MP_sampleBilinearRGB16SeamlessFloat(float(int((int64_t(x) * n) % c.width)), float(int((int64_t(y) * n) % c.height)),
                                        c.width, c.height, c.source, &s[0], &s[1], &s[2]);
    const float l = p.lumr * s[0] + p.lumg * s[1] + p.lumb * s[2];
    rotateHue(s, c.values[Saturation], phi, E);
    // The staircase is looked up with the luminance of the sample before the turn, and its factor
    // scales the turned colour.
    const float f = MP_SharedLUT[int(l * 65535.0f) & 0xFFFF];
    for (int k = 0; k < 3; ++k)
        E[k] = std::min(f * E[k], 1.0f);
}

void popartPlain(TaskFuncParams t)
{
    // The hue step depends only on the context, so it is formed once per band outside the pixel
    // lambda.
    const float cellStep = popartCellStep(*static_cast<const KernelJobContext*>(t.context));
    mp_artistic::plainRows(t, [cellStep](const KernelJobContext& c, int x, int y, const uint16_t*, uint16_t* dst) {
        float e[3];
        popartEffect(c, cellStep, x, y, e);
        for (int k = 0; k < 3; ++k)
            dst[k] = uint16_t(int(e[k] * 65535.0f));
    });
}

void popartBlend(TaskFuncParams t)
{
    const float cellStep = popartCellStep(*static_cast<const KernelJobContext*>(t.context));
    mp_artistic::blendRows(t, [cellStep](const KernelJobContext& c, int x, int y, const uint16_t*, float E[3]) {
        popartEffect(c, cellStep, x, y, E);
    });
}

// ---- Psychedelic ---------------------------------------------------------------------

int psychoPrepare(KernelJobContext& c, TaskFuncParams& task)
{
    const MP_Params& p = *c.params;
    c.values[HueOffset] = p.p[0][0] - 0.5f;
    c.values[Saturation] = p.p[1][0] * 2.0f - 1.0f;
    // Unlike Pop-Art the distance starts at 0, so slider 0 gives every pixel the same turn.
    c.values[Distance] = p.p[2][0] * 10.0f;
    // Fills MP_CurveLUT, which psychoEffect reads as the weight between the source and the turned
    // colour.
    mp_artistic::runTablePass(MP_calcCurveLUTSliceP3, task);
    return MP_SUCCESS;
}

MP_ART_INLINE void psychoEffect(const KernelJobContext& c, const uint16_t* src, float E[3])
{
    const MP_Params& p = *c.params;
    const float s[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535, float(src[2]) * MP_INV65535};
    const float l = p.lumr * s[0] + p.lumg * s[1] + p.lumb * s[2];
    // The turn grows with luminance away from 0.5: with Distance 2, l = 0.75 turns by 0.25 x 2 x
    // 360 = 180 degrees plus the offset, and l = 0.5 by the offset alone.
    const float phi = (l - 0.5f) * c.values[Distance] * 360.0f + c.values[HueOffset] * 360.0f;
    float turned[3];
    rotateHue(s, c.values[Saturation], phi, turned);
    const float m = MP_CurveLUT[int(l * 65535.0f) & 0xFFFF];
    // m = 0 keeps the source colour, m = 1 gives the turned colour.
    for (int k = 0; k < 3; ++k)
        E[k] = (1.0f - m) * s[k] + m * turned[k];
}

void psychoPlain(TaskFuncParams t)
{
    mp_artistic::plainRows(t, [](const KernelJobContext& c, int, int, const uint16_t* src, uint16_t* dst) {
        float e[3];
        psychoEffect(c, src, e);
        for (int k = 0; k < 3; ++k)
            dst[k] = uint16_t(int(e[k] * 65535.0f));
    });
}

void psychoBlend(TaskFuncParams t)
{
    mp_artistic::blendRows(t, [](const KernelJobContext& c, int, int, const uint16_t* src, float E[3]) {
        psychoEffect(c, src, E);
    });
}

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelPosterize)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    mp_artistic::DriverSpec spec;
    // Only Posterize sets a progress cadence here; the other two drivers keep the DriverSpec
    // default.
    spec.comboSlot = 1;
    spec.geometrySlot = 2;
    spec.output = mp_artistic::Output::Direct;
    spec.cadence = MP_ProgressCadence::Every4th;
    spec.plain = posterizePlain;
    spec.blend = posterizeBlend;
    spec.prepare = posterizePrepare;
    return mp_artistic::runDriver(spec, posterContext, posterTask, width, height, source, destination, params);
}

MP_ARTISTIC_DRIVER(MP_calcPixelPopart)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    mp_artistic::DriverSpec spec;
    spec.comboSlot = 5;
    spec.geometrySlot = 6;
    spec.output = mp_artistic::Output::Scratch;
    spec.plain = popartPlain;
    spec.blend = popartBlend;
    spec.prepare = popartPrepare;
    return mp_artistic::runDriver(spec, posterContext, posterTask, width, height, source, destination, params);
}

MP_ARTISTIC_DRIVER(MP_calcPixelPsycho)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    mp_artistic::DriverSpec spec;
    spec.comboSlot = 4;
    spec.geometrySlot = 5;
    spec.output = mp_artistic::Output::Scratch;
    spec.plain = psychoPlain;
    spec.blend = psychoBlend;
    spec.prepare = psychoPrepare;
    return mp_artistic::runDriver(spec, posterContext, posterTask, width, height, source, destination, params);
}
