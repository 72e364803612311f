// The line drawings: for every pixel the mean difference weight of its
// footprint's luminances against its own becomes a line value. The pencil
// draws dark lines on white through a masking curve, the coloured pencil the
// same lines in the pixel's colour, the comic outlines in a chosen colour over
// a solarised, posterised mean colour of every second row and column.
// Difference weights come from one table addressed by the centre luminance,
// so a sample costs one look-up and one addition.
#include "MP_ArtFrame.h"
#include "MP_ArtHelpers.h"
#include "MP_ArtisticKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_LuminancePlanes.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace {

// Context and task of both pencil drivers; at namespace scope they outlive the tasks that receive
// their addresses.
mp_artistic::KernelJobContext pencilContext;
TaskFuncParams pencilTask;
mp_artistic::KernelJobContext comicContext;
TaskFuncParams comicTask;
// Luminance plane of the comic driver, allocated by comicPrepare and released when
// MP_calcPixelComicPaint returns.
std::unique_ptr<uint16_t[]> comicPlane;

// Slots of c.values; LineSteps and the outline colour are set only by comicPrepare.
enum LineValue { LinePower, LineStrength, LineSteps, LineOutlineR, LineOutlineG, LineOutlineB };
// Slots of c.ints: the footprint radius, and 1 when panorama mode wraps columns.
enum LineInt { LineRadius, LinePanorama };
enum LinePointer { LinePlane };

// The footprint of every line kernel: rows clamped, columns clamped or (in
// panorama mode) wrapped round for any offset. Step 1 visits every sample,
// step 2 every second row and column from the start of each range.
// sample(row, column) sees each visited position; returns their count.
template <int Step, class Sample>
MP_ART_INLINE int lineWalk(const mp_artistic::KernelJobContext& c, int x, int y, Sample&& sample)
{
    const int K = c.ints[LineRadius];
    const int w = c.width;
    // lx is centred, so lx[ky] holds the half-width of footprint row ky for any offset from
    // -MP_MAX_KERNEL_HEIGHT to MP_MAX_KERNEL_HEIGHT.
    const int16_t* lx = c.params->lx + MP_MAX_KERNEL_HEIGHT;
    // Footprint rows are cut to the image with k0 <= k1. Row k0 is always visited with at least
    // one column, so n is at least 1 for the callers' divisions.
    const int k0 = std::max(-K, -y), k1 = std::min(K, c.height - 1 - y);
    int n = 0;
    for (int ky = k0; ky <= k1; ky += Step) {
        // Half-widths outside 0..MP_MAX_KERNEL_HEIGHT are clamped.
        const int half = std::clamp(int(lx[ky]), 0, MP_MAX_KERNEL_HEIGHT);
        const int row = y + ky;
        if (c.ints[LinePanorama]) {
            for (int kx = -half; kx <= half; kx += Step) {
                // Wrapped offsets repeat columns when the row is wider than the image, and each
                // repeat counts in n.
                const int col = mp_artistic::wrapColumn(x + kx, w);
                sample(row, col);
                ++n;
            }
        } else {
            // Columns are cut to the image: x = 1, half = 3 and w = 10 give columns 0..4.
            const int x0 = x + std::max(-half, -x), x1 = x + std::min(half, w - 1 - x);
            for (int col = x0; col <= x1; col += Step) {
                sample(row, col);
                ++n;
            }
        }
    }
    return n;
}

// Mean difference weight of the footprint around a centre of luminance lum0.
template <int Step>
MP_ART_INLINE float lineEdge(const mp_artistic::KernelJobContext& c, int x, int y, int lum0)
{
    const uint16_t* plane = static_cast<const uint16_t*>(c.pointers[LinePlane]);
    // Shifted so that weights[lum] is the table entry for the difference lum - lum0.
    const float* weights = MP_SharedLUT + (MP_LUT_SIZE - lum0);
    float sum = 0.0f;
    const int n = lineWalk<Step>(c, x, y, [&](int row, int col) {
        sum += weights[plane[size_t(row) * size_t(c.width) + size_t(col)]];
    });
    return sum / float(n);
}

// The 16-bit table index of v in 0..1 (not a number: 0).
MP_ART_INLINE int lineIndex(float v)
{
    const float s = v * 65535.0f;
    // 0.5 gives int(32767.5) = 32767; 1 and above give 65535; negatives and NaN give 0.
    return s >= 65535.0f ? 65535 : (s > 0.0f ? int(s) : 0);
}

// ---- pencils ------------------------------------------------------------------------------

// Line value f and masking value v of a pixel.
MP_ART_INLINE void pencilValues(const mp_artistic::KernelJobContext& c, int x, int y, float& f, float& v)
{
    const int lum0 = static_cast<const uint16_t*>(c.pointers[LinePlane])[size_t(y) * size_t(c.width) + size_t(x)];
    const float e = lineEdge<1>(c, x, y, lum0);
    // Edge means up to 0.4 give no line; means from 0.4 to 1 map to 0..~1.
    const float F = (e - 0.4f) * 1.66666f;
    // Line value from the strength table; F above 1 reads the last entry through lineIndex.
    f = F < 0.0f ? 0.0f : MP_SharedFloatTable3[lineIndex(F)];
    // Masking value taken from the spline curve at the pixel's luminance.
    v = MP_CurveLUT[lum0];
}

void pencilPlain(TaskFuncParams t)
{
    mp_artistic::plainRows(t, [](const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t* src,
                                 uint16_t* dst) {
        float f, v;
        pencilValues(c, x, y, f, v);
        // v = 0 keeps the source, while v = 1 gives a grey of 1 - f, which is white where there is
        // no line.
        const float white = (1.0f - f) * 65535.0f * v;
        for (int k = 0; k < 3; ++k)
            dst[k] = uint16_t(std::min(65535, int(float(src[k]) * (1.0f - v) + white)));
    });
}

void pencilBlend(TaskFuncParams t)
{
    mp_artistic::blendRows(t, [](const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t* src,
                                 float E[3]) {
        float f, v;
        pencilValues(c, x, y, f, v);
        for (int k = 0; k < 3; ++k)
            E[k] = float(src[k]) * MP_INV65535 * (1.0f - v) + (1.0f - f) * v;
    });
}

MP_ART_INLINE void colorPencilEffect(const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t* src,
                                     float E[3])
{
    float f, v;
    pencilValues(c, x, y, f, v);
    for (int k = 0; k < 3; ++k) {
        const float s = float(src[k]) * MP_INV65535;
        // f = 1 keeps the source colour and f = 0 gives white. The line colour is then mixed with
        // the source by v and clamped to 0..1.
        E[k] = MP_clampf((s * f + (1.0f - f)) * v + s * (1.0f - v), 0.0f, 1.0f);
    }
}

void colorPencilPlain(TaskFuncParams t)
{
    mp_artistic::plainRows(t, [](const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t* src,
                                 uint16_t* dst) {
        float E[3];
        colorPencilEffect(c, x, y, src, E);
        for (int k = 0; k < 3; ++k)
            dst[k] = uint16_t(int(E[k] * 65535.0f));
    });
}

void colorPencilBlend(TaskFuncParams t)
{
    mp_artistic::blendRows(t, [](const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t* src,
                                 float E[3]) { colorPencilEffect(c, x, y, src, E); });
}

// ---- tables ---------------------------------------------------------------------------------

// Entry 65536 + d of the difference table, |d| <= 65535: (|d| / 65535)^power.
// Entry 0 (d = -65536) is never read; it holds 1.
void lineDifferenceEntries(int first, int end, float power)
{
    // Both halves are filled together, so the entries for d and -d are equal. With power 0.261, a
    // difference of 655 weighs about 0.30.
    for (int i = first; i < end; ++i) {
        const float w = std::pow(float(i) * MP_INV65535, power);
        MP_SharedLUT[MP_LUT_SIZE + i] = w;
        MP_SharedLUT[MP_LUT_SIZE - i] = w;
    }
    // Only the task whose range starts at 0 writes entry 0.
    if (first == 0 && end > 0)
        MP_SharedLUT[0] = 1.0f;
}

void pencilTables(TaskFuncParams t)
{
    const mp_artistic::KernelJobContext& c = *static_cast<const mp_artistic::KernelJobContext*>(t.context);
    // The added 0.001 keeps the exponent above 0 even when the stored power is 0.
    lineDifferenceEntries(t.ystart, t.yend, c.values[LinePower] + 0.001f);
    const float strength = c.values[LineStrength];
    for (int i = t.ystart; i < t.yend; ++i)
        MP_SharedFloatTable3[i] = std::pow(float(i) * MP_INV65535, strength);
    // Masking curve filled from the spline in slot p[2].
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, MP_CurveLUT, t.params->p[2]);
}

void comicTables(TaskFuncParams t)
{
    const mp_artistic::KernelJobContext& c = *static_cast<const mp_artistic::KernelJobContext*>(t.context);
    lineDifferenceEntries(t.ystart, t.yend, c.values[LinePower] + 0.001f);
    const float strength = c.values[LineStrength];
    const float steps = c.values[LineSteps];
    for (int i = t.ystart; i < t.yend; ++i) {
        const float x = float(i) * MP_INV65535;
        // Brightening curve: 0 stays 0, 0.5 becomes about 0.585, and 1 stays 1.
        MP_CurveLUT[i] = std::log2(1.0f + x);
        // Triangle wave of x * strength with period 2. For example, strength 2 turns x = 0.75 into
        // 1.5, which folds back to 0.5.
        float r = std::fmod(x * strength, 2.0f);
        if (r > 1.0f)
            r = 2.0f - r;
        MP_SharedFloatTable2[i] = r;
        // Posterising ratio: x rounded down to a multiple of steps, divided by x. Steps 0.1 and x
        // = 0.35 give 0.3 / 0.35, about 0.857. The 0.001 floors keep the division finite.
        MP_SharedFloatTable4[i] = std::max(0.001f, x - std::fmod(x, steps)) / std::max(0.001f, x);
    }
}

// ---- drivers ----------------------------------------------------------------------------------

// Radii from the record, limited to the footprint table's reach (the unit
// multiplier is stored unchecked); not a number counts as 0.
int lineRadius(float value, int least)
{
    // NaN and values below least give least, and values from MP_MAX_KERNEL_HEIGHT up give that
    // maximum. Everything else is truncated, so 37.9 gives 37.
    if (!(value >= float(least)))
        return least;
    return value >= float(MP_MAX_KERNEL_HEIGHT) ? MP_MAX_KERNEL_HEIGHT : int(value);
}

// The plane of the record's 14-bit luminance weights, one pass of bands.
void linePlane(const mp_artistic::KernelJobContext& c, const TaskFuncParams& task, MP_TaskFunc worker,
               uint16_t* plane)
{
    // Worker context on this frame, handed to the worker through a copy of the task.
    MP_LumPlaneContext lum;
    lum.width = c.width;
    lum.source = c.source;
    lum.lumPlane16 = plane;
    TaskFuncParams t = task;
    t.context = &lum;
    mp_artistic::runSinglePass(worker, t, c.height);
}

int pencilPrepare(mp_artistic::KernelJobContext& c, TaskFuncParams& task)
{
    size_t bytes = 0;
    // Two bytes per pixel; a size that cannot be computed fails with MP_OUTOFMEMORY.
    if (!MP_SafeBufferSize(uint64_t(c.width), uint64_t(c.height), 2, &bytes))
        return MP_OUTOFMEMORY;
    auto* plane = static_cast<uint16_t*>(MP_GetBuffer(bytes));
    if (!plane)
        return MP_OUTOFMEMORY;
    const MP_Params& p = *c.params;
    // The pencils build their plane with the colour-enhance worker, whereas the comic uses
    // MP_calcLumPlane16.
    linePlane(c, task, MP_calcPixelColorEnhance_LumPlane, plane);
    c.pointers[LinePlane] = plane;
    // Preview scale 1 and unit multiplier 1 give radius 25; the radius is never below 2.
    c.ints[LineRadius] = lineRadius(p.previewscalingfactor * 25.0f * p.unit_kernel_multiplier, 2);
    c.ints[LinePanorama] = MP_UI_GetPanoramaMode() ? 1 : 0;
    // Exponent 0.1..0.26: slider 1 gives 0.1 and slider 0 gives 0.26.
    c.values[LinePower] = 1.0f - (mp_artistic::unitSlider(p.p[0][0]) * 0.16f + 0.74f);
    // Exponent 0.4..0.9, falling as the slider rises.
    c.values[LineStrength] = (1.0f - mp_artistic::unitSlider(p.p[1][0])) * 0.5f + 0.4f;
    // Tables are filled only after the values they read have been set.
    mp_artistic::runTablePass(pencilTables, task);
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

int pencilDriver(MP_TaskFunc plain, MP_TaskFunc blend, int width, int height, const uint16_t* source,
                 uint16_t* destination, const MP_Params* params)
{
    mp_artistic::DriverSpec spec;
    spec.comboSlot = 3;
    spec.geometrySlot = 4;
    // Direct output for the pencils, whereas the comic uses Output::Scratch; both report progress
    // after every pass.
    spec.output = mp_artistic::Output::Direct;
    spec.cadence = MP_ProgressCadence::EveryPass;
    spec.plain = plain;
    spec.blend = blend;
    spec.prepare = pencilPrepare;
    // Both pencils share pencilContext and pencilTask and differ only in their row workers.
    return mp_artistic::runDriver(spec, pencilContext, pencilTask, width, height, source, destination, params);
}

// ---- comic ------------------------------------------------------------------------------------

MP_ART_INLINE void comicEffect(const mp_artistic::KernelJobContext& c, int x, int y, int lum0, float E[3])
{
    const uint16_t* plane = static_cast<const uint16_t*>(c.pointers[LinePlane]);
    const float* weights = MP_SharedLUT + (MP_LUT_SIZE - lum0);
    float sum = 0.0f;
    int64_t colour[3] = {};
    // Every second row and column, summing the difference weights and the source colours together.
    const int n = lineWalk<2>(c, x, y, [&](int row, int col) {
        const size_t i = size_t(row) * size_t(c.width) + size_t(col);
        sum += weights[plane[i]];
        const uint16_t* q = c.source + i * 3;
        colour[0] += q[0];
        colour[1] += q[1];
        colour[2] += q[2];
    });
    MP_Float3 m{float(colour[0]) / float(n) / 65535.0f, float(colour[1]) / float(n) / 65535.0f,
                float(colour[2]) / float(n) / 65535.0f};
    const float e = sum / float(n);
    const float S = MP_SharedFloatTable2[lum0];
    // Solarised tone: the direction of the mean colour, scaled so its largest channel equals S.
    // For example, m = (0.4, 0.2, 0.2) with S = 0.5 gives (0.5, 0.25, 0.25). When S is 0 or the
    // centre is black, the plain mean is kept.
    if (S > 0.0f && lum0 > 0) {
        MP_Float3 unit;
        MP_normalize3(&unit, &m);
        const float top = std::max(unit.x, std::max(unit.y, unit.z));
        m = MP_Float3{unit.x / top * S, unit.y / top * S, unit.z / top * S};
    }
    // Only edge means above 0.5 draw outline. e = 0.75 gives Ev = 0.5, o ≈ 0.841 and V ≈ 0.025,
    // which is almost all outline colour; e <= 0.5 gives V = 1.
    const float Ev = (e - 0.5f) * 2.0f;
    const float o = Ev < 0.0f ? 0.0f : std::pow(Ev, 0.25f);
    const float V = (1.0f - o) * (1.0f - o);
    const float ratio = MP_SharedFloatTable4[lum0];
    const float mean[3] = {m.x, m.y, m.z};
    // Brightened mean colour mixed with the outline colour by V, then scaled by the posterising
    // ratio of the centre luminance.
    for (int k = 0; k < 3; ++k)
        E[k] = (V * MP_CurveLUT[lineIndex(mean[k])] + (1.0f - V) * c.values[LineOutlineR + k]) * ratio;
}

void comicPlain(TaskFuncParams t)
{
    mp_artistic::plainRows(t, [](const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t*,
                                 uint16_t* dst) {
        // The plain path takes the centre luminance from the plane.
        const int lum0 =
            static_cast<const uint16_t*>(c.pointers[LinePlane])[size_t(y) * size_t(c.width) + size_t(x)];
        float E[3];
        comicEffect(c, x, y, lum0, E);
        for (int k = 0; k < 3; ++k)
            dst[k] = uint16_t(int(MP_clampf(E[k], 0.0f, 1.0f) * 65535.0f));
    });
}

void comicBlend(TaskFuncParams t)
{
    mp_artistic::blendRows(t, [](const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t* src,
                                 float E[3]) {
        const MP_Params& p = *c.params;
        // The blend path instead computes it from the source pixel with the record's luminance
        // weights, turned into a table index.
        const float lum = float(src[0]) * MP_INV65535 * p.lumr + float(src[1]) * MP_INV65535 * p.lumg +
                          float(src[2]) * MP_INV65535 * p.lumb;
        comicEffect(c, x, y, lineIndex(lum), E);
    });
}

int comicPrepare(mp_artistic::KernelJobContext& c, TaskFuncParams& task)
{
    size_t samples = 0;
    // One sample per pixel; the nothrow allocation turns failure into MP_OUTOFMEMORY.
    if (!MP_SafeBufferSize(uint64_t(c.width), uint64_t(c.height), 1, &samples))
        return MP_OUTOFMEMORY;
    comicPlane.reset(new (std::nothrow) uint16_t[samples]);
    if (!comicPlane)
        return MP_OUTOFMEMORY;
    const MP_Params& p = *c.params;
    linePlane(c, task, MP_calcLumPlane16, comicPlane.get());
    c.pointers[LinePlane] = comicPlane.get();
    // Slider p[0] times 50, the preview scale and the unit multiplier, with a minimum of 1.
    c.ints[LineRadius] =
        lineRadius(mp_artistic::unitSlider(p.p[0][0]) * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier, 1);
    c.ints[LinePanorama] = MP_UI_GetPanoramaMode() ? 1 : 0;
    // Exponent 0.1..0.18: slider 1 gives 0.1 and slider 0 gives 0.18.
    c.values[LinePower] = 1.0f - (mp_artistic::unitSlider(p.p[1][0]) * 0.08f + 0.82f);
    // Fold strength 1..3.
    c.values[LineStrength] = mp_artistic::unitSlider(p.p[2][0]) * 2.0f + 1.0f;
    // Posterise step from about 0.302 at slider 0 down to 0.005 at slider 1.
    c.values[LineSteps] = (0.3f - mp_artistic::unitSlider(p.p[3][0]) * 0.3f) * 0.99f + 0.005f;
    // Outline colour from p[4][2..4], each channel clamped to 0..1.
    for (int k = 0; k < 3; ++k)
        c.values[LineOutlineR + k] = MP_clampf(p.p[4][2 + k], 0.0f, 1.0f);
    mp_artistic::runTablePass(comicTables, task);
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelPencilPaint)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    return pencilDriver(pencilPlain, pencilBlend, width, height, source, destination, params);
}

MP_ARTISTIC_DRIVER(MP_calcPixelColorPencilPaint)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    return pencilDriver(colorPencilPlain, colorPencilBlend, width, height, source, destination, params);
}

MP_ARTISTIC_DRIVER(MP_calcPixelComicPaint)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    mp_artistic::DriverSpec spec;
    spec.comboSlot = 5;
    spec.geometrySlot = 6;
    spec.output = mp_artistic::Output::Scratch;
    spec.cadence = MP_ProgressCadence::EveryPass;
    spec.plain = comicPlain;
    spec.blend = comicBlend;
    spec.prepare = comicPrepare;
    const int r = mp_artistic::runDriver(spec, comicContext, comicTask, width, height, source, destination, params);
    // The plane is released whatever runDriver returned.
    comicPlane.reset();
    return r;
}
