#pragma once
// The frame shared by the blur, local-contrast, grain and enhance kernels
// (private to this folder): the job context, kernel size and loop step, the
// footprint walk with its border, interior and panorama columns, the blend
// decision and the blending tail, waves with progress, and the progress
// helpers of drivers that call another driver. Operators add their passes.

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_Blend.h"
#include "engine/steps/MP_LuminancePlanes.h"

#include <algorithm>
#include <cstdint>

namespace mp_blur {

#define MP_BLUR_INLINE __attribute__((always_inline)) inline

// The largest kernel size of the family (and the reach of the radial table).
constexpr int MP_MAX_BL_KERNELSIZE = 500;

// The job context of the family's passes. Each operator adds its own fields.
struct MP_KernelContext
{
    int width = 0;
    int height = 0;
    int kernelSize = 1; // k after the loop-step adjustment
    int loopstep = 1;   // s
    float weightScale = 0.0f;
    int blendMode = 0;
    float opacity = 1.0f;
    const uint16_t* source = nullptr;
    uint16_t* destination = nullptr;
    const uint16_t* plane = nullptr;
    const uint16_t* blurred = nullptr;
    // Read once per call rather than once per pixel.
    bool panorama = false;
    bool geometry = false; // area masks apply (prepared before the pass)
    int widest = 0;        // the widest row half-width of rows -k..k
    int16_t lx[2 * MP_MAX_KERNEL_HEIGHT + 1] = {}; // row half-widths, limited to 0..500
    // Local contrast.
    float strength = 0.0f;
    const uint16_t* mask = nullptr;
    const uint16_t* colourMap = nullptr;
    int splineSlot = 0;
    // Aura: the intensity a and the darkening exponent g.
    float auraIntensity = 0.0f;
    float auraExponent = 1.0f;
    // Soft contrast and soft detail: the blurred 15-bit grey plane.
    const int16_t* softPlane = nullptr;
    // Enhancers and bilateral smoothing.
    float detail = 0.0f;      // Enhance: macro detail
    float microdetail = 0.0f; // Enhance: micro detail; ColorEnhance: micro contrast
    float power = 1.0f;       // exponent of the power tables
    float tone[3] = {};       // ColorEnhance: the normalised tone colour
    float amounts[3] = {};    // ChannelSmooth: red, green, blue
    // Grain.
    int amplitude = 0;               // the grain amplitude
    uint32_t seed = 0;               // added grain: the generator state of the noise hash
    int grainWeights[3] = {};        // the 16383-scaled luminance weights
    int16_t* noise = nullptr;        // the noise plane
    uint16_t* accumulator = nullptr; // fractal grain: the field, 32639 its zero
    const uint32_t* bandStates = nullptr; // fractal and analog grain: the generators' states
    int layerWidth = 0;              // fractal grain: the grid of the layer
    int layerHeight = 0;
    uint16_t* layers = nullptr;      // analog grain: seven interleaved layers
    const uint16_t* grainTemplate = nullptr; // analog grain: the texture's green values
    int textureWidth = 0;
    int textureHeight = 0;
    float intensity = 0.0f;          // analog grain
    float grainSize = 1.0f;          // analog grain: the coarsest grain radius
    float tint[3] = {1.0f, 1.0f, 1.0f};
    // Line and radial blurs.
    float glow = 0.0f;                              // the glow share of the line blurs
    float line[4] = {};                             // directional blur: x1, y1, x2, y2 in pixels
    int sampleCount = 0;                            // radial blur: K
    float angle = 0.0f;                             // radial blur: alpha
    // Focus: the sharp zone's centre (fractions of width and height) and g.
    float focusCentre[2] = {};
    float focusG = 2.0f;
    // Tilt-shift: the sharp line P1, P2 in fractions of width and height.
    float sharpLine[4] = {};
    // Bokeh: the reduced images, the turned shape mask of textureWidth x
    // textureHeight with the first and last covered column of each row, the
    // weight image (R, G, B, weight per reduced pixel), the shape size factor
    // z and the saturation factor (the glow is `glow`).
    int reducedWidth = 0;
    int reducedHeight = 0;
    const uint16_t* reducedSource = nullptr;
    uint16_t* reducedResult = nullptr;
    const uint8_t* shapeMask = nullptr;
    const uint16_t* shapeFirst = nullptr;
    const uint16_t* shapeLast = nullptr;
    float* weightImage = nullptr;
    float shapeScale = 0.0f;
    float saturation = 0.0f;
    // Soft contour, soft RGB contrast and border light: the border levels
    // left, right, top, bottom.
    float borders[4] = {};
};

// ---- kernel size and loop step ------------------------------------------------

struct KernelSize
{
    int k = 1;     // kernel size after the adjustment, 1..500
    int s = 1;     // loop step, at least 1
    int lxMax = 0; // the runner's widest half-width, limited to 500
};

// k = trunc(p0 x 500 x previewscalingfactor x unit_kernel_multiplier), limited
// to 500 (a multiplier above 1 would reach past the radial table); s from
// MP_calcLoopstep; k lowered to a multiple of s, at least 1.
KernelSize kernelSize(const MP_Params* params, float p0);

// The context's size fields and row half-widths (limited to 0..500).
void setFootprint(MP_KernelContext& c, const KernelSize& ks, const MP_Params* params);

// A fresh context for a run over width x height from source into
// destination with the combo slot's blend mode and opacity, the panorama mode
// and whether the prepared area masks apply (prepare them first).
void beginContext(MP_KernelContext& c, int width, int height, const uint16_t* source, uint16_t* destination,
                  const MP_Params* params, int comboSlot);

// The luminance plane of an RGB48 source by a plane worker (the record's
// 14-bit weights), one wave of bands.
void runPlanePass(MP_TaskFunc worker, const MP_Params* params, const uint16_t* source, uint16_t* plane, int width,
                  int height);

// Blurs a signed 16-bit plane in place with kernel size ks in `passes`
// passes: wrapping around all four edges when `wrap` is set, else banded with
// the edges repeated. MP_SUCCESS, MP_ABORTED, or MP_OUTOFMEMORY when the
// blur's temporary cannot be had.
int blurPlane16(int16_t* plane, int width, int height, int ks, int passes, bool wrap);

// ---- the footprint walk -------------------------------------------------------

// The first offset -r + m s (m >= 0 smallest) with pos + offset >= 0.
MP_BLUR_INLINE int firstAligned(int r, int pos, int s)
{
    if (pos - r >= 0)
        return -r;
    const int m = (r - pos + s - 1) / s;
    return -r + m * s;
}

struct OffsetRange
{
    int first, last;
};

// Rows of the footprint of row y: on the loop-step grid inside the image, or
// in panorama mode from max(-k, -y). Rows never wrap.
MP_BLUR_INLINE OffsetRange footprintRows(int y, int height, int k, int s, bool panorama)
{
    return {panorama ? std::max(-k, -y) : firstAligned(k, y, s), std::min(k, height - 1 - y)};
}

// Columns of a row of half-width l at column x outside panorama mode.
MP_BLUR_INLINE OffsetRange footprintColumns(int x, int width, int l, int s)
{
    return {firstAligned(l, x, s), std::min(l, width - 1 - x)};
}

// Column x + kx wrapped around the image width (panorama mode).
MP_BLUR_INLINE int wrapColumn(int column, int width)
{
    column %= width;
    return column < 0 ? column + width : column;
}

// Row ky of the radial weights, indexed by kx.
MP_BLUR_INLINE const float* radialRow(int ky)
{
    return MP_RadialWeightTable + size_t(ky + MP_MAX_KERNEL_HEIGHT) * MP_RADIAL_TABLE_SIZE + MP_MAX_KERNEL_HEIGHT;
}

// True when the footprint of column x needs neither clipping nor wrapping.
MP_BLUR_INLINE bool interiorColumn(const MP_KernelContext& c, int x)
{
    return x >= c.widest && x + c.widest <= c.width - 1;
}

// Visits every sample of the footprint of (x, y) as visit(kx, ky, column):
// rows in ascending ky, columns in ascending kx, column the sampled image
// column. The interior, the clipped border and the wrapped border compute the
// same offsets; only their tests differ.
template <class Visit>
MP_BLUR_INLINE void walkFootprint(const MP_KernelContext& c, int x, int y, Visit&& visit)
{
    const int s = c.loopstep;
    const OffsetRange rows = footprintRows(y, c.height, c.kernelSize, s, c.panorama);
    if (interiorColumn(c, x)) {
        for (int ky = rows.first; ky <= rows.last; ky += s) {
            const int l = c.lx[MP_MAX_KERNEL_HEIGHT + ky];
            for (int kx = -l; kx <= l; kx += s)
                visit(kx, ky, x + kx);
        }
    } else if (c.panorama) {
        for (int ky = rows.first; ky <= rows.last; ky += s) {
            const int l = c.lx[MP_MAX_KERNEL_HEIGHT + ky];
            for (int kx = -l; kx <= l; kx += s)
                visit(kx, ky, wrapColumn(x + kx, c.width));
        }
    } else {
        for (int ky = rows.first; ky <= rows.last; ky += s) {
            const OffsetRange cols = footprintColumns(x, c.width, c.lx[MP_MAX_KERNEL_HEIGHT + ky], s);
            for (int kx = cols.first; kx <= cols.last; kx += s)
                visit(kx, ky, x + kx);
        }
    }
}

// Walks the footprint of (x, y) over the plane with the range weight
// rangeTable[65536 + P - centre] times the radial weight of each sample of
// plane value P, and calls visit(sampleIndex, P, weight) for each; returns
// the weight sum (0 for an empty footprint).
template <class Visit>
MP_BLUR_INLINE float rangeWeightedWalk(const MP_KernelContext& c, int x, int y, int centre, const float* rangeTable,
                                       Visit&& visit)
{
    const float* range = rangeTable + (65536 - centre);
    const uint16_t* plane = c.plane;
    const size_t w = size_t(c.width);
    float total = 0.0f;
    walkFootprint(c, x, y, [&](int kx, int ky, int column) {
        const size_t j = size_t(y + ky) * w + size_t(column);
        const int P = plane[j];
        const float wt = radialRow(ky)[kx] * range[P];
        visit(j, P, wt);
        total += wt;
    });
    return total;
}

// ---- blending ----------------------------------------------------------------

// The blending worker runs when a blend mode is set, the opacity is below 1
// or area masks apply.
MP_BLUR_INLINE bool needsBlend(int blendMode, float opacity, int geometryNeeded)
{
    return blendMode > 0 || opacity < 1.0f || geometryNeeded != 0;
}

MP_BLUR_INLINE void copyPixel(const uint16_t* src, uint16_t* out)
{
    out[0] = src[0];
    out[1] = src[1];
    out[2] = src[2];
}

MP_BLUR_INLINE void unitColour(const uint16_t* src, float c0[3])
{
    c0[0] = float(src[0]) * MP_INV65535;
    c0[1] = float(src[1]) * MP_INV65535;
    c0[2] = float(src[2]) * MP_INV65535;
}

// Steps 3 to 7 of the blending worker on the effect colour e of a pixel with
// area-mask opacity o (> 0): blend mode and opacity with the clamp, the area
// mix, the truncating store. A channel that comes back as its source value is
// written as the source sample, so what the blend leaves keeps its last unit.
MP_BLUR_INLINE void blendTail(const MP_KernelContext& c, const float c0[3], float e[3], float o, const uint16_t* src,
                              uint16_t* out)
{
    MP_calcLayerMethodOpacity(c0, e, c.blendMode, c.opacity);
    if (o < 1.0f)
        MP_calcGeometryMethodBlend(c0, e, o);
    for (int i = 0; i < 3; ++i)
        out[i] = e[i] == c0[i] ? src[i] : uint16_t(int(e[i] * 65535.0f));
}

// Rows [ystart, yend) of a blending worker whose effect is per pixel:
// effect(i, c0, e) turns the unit source colour c0 of pixel i into e, then the
// blending tail with the area masks. Pixels outside every mask keep the source.
template <class Effect>
MP_BLUR_INLINE void effectBlendRows(const MP_KernelContext& c, int ystart, int yend, Effect&& effect)
{
    for (int y = ystart; y < yend; ++y) {
        MP_GeometryRow areas;
        if (c.geometry)
            areas = MP_geometryRow(y);
        for (int x = 0; x < c.width; ++x) {
            const size_t i = size_t(y) * size_t(c.width) + size_t(x);
            const uint16_t* src = c.source + i * 3;
            uint16_t* out = c.destination + i * 3;
            const float o = c.geometry ? MP_geometryOpacity(x, areas) : 1.0f;
            if (o <= 0.0f) {
                copyPixel(src, out);
                continue;
            }
            float c0[3], e[3];
            unitColour(src, c0);
            effect(i, c0, e);
            blendTail(c, c0, e, o, src, out);
        }
    }
}

// Rows [ystart, yend) of a plain worker whose effect is per pixel: effect(i,
// c0, e) as for effectBlendRows, then e clamped to 0..1 and stored truncated.
template <class Effect>
MP_BLUR_INLINE void effectPlainRows(const MP_KernelContext& c, int ystart, int yend, Effect&& effect)
{
    const size_t first = size_t(ystart) * size_t(c.width);
    const size_t end = size_t(yend) * size_t(c.width);
    for (size_t i = first; i < end; ++i) {
        float c0[3], e[3];
        unitColour(c.source + i * 3, c0);
        effect(i, c0, e);
        uint16_t* out = c.destination + i * 3;
        for (int k = 0; k < 3; ++k)
            out[k] = uint16_t(int(std::clamp(e[k], 0.0f, 1.0f) * 65535.0f));
    }
}

// ---- passes and progress -----------------------------------------------------

// The job template of the family: a copy per band, its context pointer at the
// family's context and its record at the caller's.
TaskFuncParams jobFor(MP_KernelContext& c, const MP_Params* params);

// The main pass in waves of about threads x 64 rows, jobs x threads bands
// each, with progress at the given cadence. MP_ABORTED when the abort flag
// stopped it.
int runWaves(MP_TaskFunc worker, TaskFuncParams job, int height, MP_ProgressCadence cadence);

// Rounds of about threads x 64 rows over 0..height in which all jobs x
// threads jobs cover the round's rows and interleave the columns: job j
// (TaskFuncParams::band, of bandcount) takes the columns x with x mod
// bandcount = j. Progress after every round as its end row / height.
// MP_ABORTED when the abort flag stopped it.
int runInterleavedRounds(MP_TaskFunc worker, TaskFuncParams job, int height);

// The size-capped band count of drivers that name it: 2 bands below 125,000
// pixels, 4 below 250,000, 8 below 500,000, else jobs x threads. (Waves cut
// into this count need a band-count argument of MP_MT_RunPasses, which the
// first driver that uses the variant adds.)
int sizeCappedBands(int width, int height);

// A table pass: entries 0..65536 in `slices` slices, joined.
void runTableSlices(MP_TaskFunc worker, TaskFuncParams job, int slices);

// A fixed report between passes: offset + fraction x scale.
void reportAt(float fraction);

// Divides the stored progress scale for a direct call of another driver and
// restores scale and offset when it goes out of scope.
class ProgressScaleDivided
{
public:
    explicit ProgressScaleDivided(float divisor);
    ~ProgressScaleDivided();
    ProgressScaleDivided(const ProgressScaleDivided&) = delete;
    ProgressScaleDivided& operator=(const ProgressScaleDivided&) = delete;

private:
    float scale_;
    float offset_;
};

// Silences the step reports of a called driver (the stored step becomes -1)
// and restores the step when it goes out of scope.
class ProgressSilenced
{
public:
    ProgressSilenced();
    ~ProgressSilenced();
    ProgressSilenced(const ProgressSilenced&) = delete;
    ProgressSilenced& operator=(const ProgressSilenced&) = delete;

private:
    int step_;
};

// Maps the rest of a driver's run into the upper part of its span: the offset
// rises by `from` x scale and the scale shrinks to (1 - from) x scale.
void narrowProgressTo(float from);

} // namespace mp_blur
