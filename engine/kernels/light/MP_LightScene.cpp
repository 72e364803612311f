// The scene kernels' file: its job context and band template, and the time of
// day kernel, which recolours an image for an hour through three tables.
#include "MP_LightFrame.h"
#include "MP_LightKernels.h"

#include "engine/catalogue/MP_KernelTable.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Statistics.h"
#include "engine/steps/MP_EffectBlend.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace mp_light {

KernelFile& sceneFile()
{
    static KernelFile file;
    return file;
}

namespace {

// Hour tables, entries 0..24 (24 only as the upper entry of hour 23).
constexpr float daytimeLight[25] = {0.25f, 0.25f, 0.26f, 0.28f, 0.32f, 0.38f, 0.43f, 0.42f, 0.41f,
                                    0.38f, 0.36f, 0.3538f, 0.3538f, 0.36f, 0.38f, 0.41f, 0.43f, 0.45f,
                                    0.35f, 0.31f, 0.28f, 0.26f, 0.25f, 0.25f, 0.25f};
constexpr float daytimeBrightness[25] = {0.00f, 0.08f, 0.15f, 0.30f, 0.55f, 0.70f, 0.80f, 0.86f, 0.92f,
                                         0.95f, 0.98f, 1.01f, 1.00f, 0.98f, 0.95f, 0.91f, 0.86f, 0.80f,
                                         0.70f, 0.55f, 0.30f, 0.15f, 0.08f, 0.00f, 0.00f};

// The kernel's own tables; the contrast curve lives in the engine's shared
// table. Every entry fits in 16 bits, so the row workers read 16-bit forms
// (the contrast entries truncated as the pixel steps truncate them): three
// tables of 128 KB stay in the cache where 256 KB ones would not.
uint16_t daytimeMask[MP_LUT_SIZE];
uint16_t daytimeBright[MP_LUT_SIZE];
uint16_t daytimeContrast[MP_LUT_SIZE];

// The mask spline, solved once per call for the table bands.
struct DaytimeSpline
{
    MP_SplineSegments segments;
    bool constant = false;
    float value = 0.0f;
};
DaytimeSpline daytimeSpline;

void solveDaytimeSpline(const float* slot)
{
    const float ys[6] = {slot[1], slot[3], slot[5], slot[7], slot[9], slot[11]};
    const float xs[4] = {slot[2], slot[4], slot[6], slot[8]};
    // The same steps as MP_cubicSpline, with the solution kept for all entries.
    daytimeSpline.constant = ys[0] == ys[1] && ys[0] == ys[2] && ys[0] == ys[3] && ys[0] == ys[4] && ys[0] == ys[5];
    daytimeSpline.value = ys[0];
    if (!daytimeSpline.constant)
        MP_solveSpline(xs, ys, &daytimeSpline.segments);
}

inline float daytimeSplineAt(float x)
{
    if (daytimeSpline.constant)
        return daytimeSpline.value;
    const float v = MP_evalSpline(daytimeSpline.segments, x);
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// The per-pixel constants of a band, in 14-bit fixed point.
struct DaytimeFixed
{
    int32_t lr, lg, lb;
    int32_t cr, cg, cb;
    int32_t a;
};

DaytimeFixed daytimeFixed(const MP_KernelJobContext& c, const MP_Params* p)
{
    DaytimeFixed f;
    f.lr = int32_t(p->lumr * 16384.0f);
    f.lg = int32_t(p->lumg * 16384.0f);
    f.lb = int32_t(p->lumb * 16384.0f);
    f.cr = int32_t(c.lightR * 16384.0f);
    f.cg = int32_t(c.lightG * 16384.0f);
    f.cb = int32_t(c.lightB * 16384.0f);
    f.a = int32_t((c.lightR + c.lightG + c.lightB) / 3.0f * 16384.0f);
    return f;
}

inline int32_t clamp16(int32_t v) { return v < 0 ? 0 : (v > 65535 ? 65535 : v); }

// One pixel: contrast curve, light colour, then the brightness curve mixed in
// by the mask spline over the curved luminance.
inline void daytimePixel(const DaytimeFixed& f, const uint16_t* src, uint16_t out[3])
{
    const int32_t vr = daytimeContrast[src[0]];
    const int32_t vg = daytimeContrast[src[1]];
    const int32_t vb = daytimeContrast[src[2]];
    const int32_t rr = clamp16(((f.a - f.cr + 16384) * vr) >> 14);
    const int32_t rg = clamp16(((f.a - f.cg + 16384) * vg) >> 14);
    const int32_t rb = clamp16(((f.a - f.cb + 16384) * vb) >> 14);
    // Weights above 1 in sum would leave the table: the index is clamped.
    const int64_t l = (int64_t(vr) * f.lr + int64_t(vg) * f.lg + int64_t(vb) * f.lb) >> 14;
    const int32_t k = daytimeMask[l < 0 ? 0 : (l > 65535 ? 65535 : l)];
    out[0] = uint16_t((int32_t(daytimeBright[rr]) * k + (32767 - k) * vr) >> 15);
    out[1] = uint16_t((int32_t(daytimeBright[rg]) * k + (32767 - k) * vg) >> 15);
    out[2] = uint16_t((int32_t(daytimeBright[rb]) * k + (32767 - k) * vb) >> 15);
}

} // namespace

DaytimeSettings daytimeSettings(float slider)
{
    DaytimeSettings s;
    // A slider outside 0..1 (or not a number) is held to the table's hours.
    const float top = 24.0f * 0.9999f;
    const float hour = slider * 24.0f * 0.9999f;
    s.hour = hour >= 0.0f ? std::min(hour, top) : 0.0f;
    s.lower = std::clamp(int(s.hour), 0, 23);
    const int i = s.lower;
    const float f = s.hour - float(i);
    s.brightness = f * daytimeBrightness[i + 1] + (1.0f - f) * daytimeBrightness[i];
    float g = (1.0f - s.brightness * 0.5f) * 1.99f + 0.005f;
    if (g >= 1.0f)
        g = g * g;
    s.brightnessExponent = g;
    s.light = f * daytimeLight[i + 1] + (1.0f - f) * daytimeLight[i];
    s.kelvin = s.light * 15500.0f + 1000.0f;
    MP_calcColorTemperatureRGB(s.kelvin, &s.r, &s.g, &s.b);
    return s;
}

float daytimeContrastExponent(float averageLuminance) { return (averageLuminance - 0.5f) * 1.7f + 1.0f; }

} // namespace mp_light

using namespace mp_light;

void MP_calcPixelDaytime_LUTSlice(TaskFuncParams task)
{
    const MP_KernelJobContext& c = *static_cast<const MP_KernelJobContext*>(task.context);
    const float g = c.brightnessExponent;
    const float e = c.contrastExponent;
    for (int j = task.ystart; j < task.yend; ++j) {
        const float x = float(j) * MP_INV65535;
        // Clamped to 16 bits (x^g may round a hair above 1 for the top entry).
        daytimeMask[j] = uint16_t(std::clamp(int32_t(daytimeSplineAt(x) * 32767.0f), 0, 32767));
        daytimeBright[j] = uint16_t(std::clamp(int32_t(std::pow(x, g) * 65535.0f), 0, 65535));
        MP_SharedLUT[j] = std::pow(x, e) * 65535.0f;
        daytimeContrast[j] = uint16_t(std::clamp(int32_t(MP_SharedLUT[j]), 0, 65535));
    }
}

void MP_calcPixelDaytime_Slice(TaskFuncParams task)
{
    const MP_KernelJobContext& c = *static_cast<const MP_KernelJobContext*>(task.context);
    const DaytimeFixed f = daytimeFixed(c, task.params);
    const size_t first = size_t(task.ystart) * size_t(c.width);
    const size_t end = size_t(task.yend) * size_t(c.width);
    for (size_t i = first; i < end; ++i) {
        uint16_t out[3];
        daytimePixel(f, c.source + i * 3, out);
        uint16_t* d = c.dest + i * 3;
        d[0] = out[0];
        d[1] = out[1];
        d[2] = out[2];
    }
}

void MP_calcPixelDaytime_BlendSlice(TaskFuncParams task)
{
    const MP_KernelJobContext& c = *static_cast<const MP_KernelJobContext*>(task.context);
    const DaytimeFixed f = daytimeFixed(c, task.params);
    for (int y = task.ystart; y < task.yend; ++y) {
        const MP_GeometryRow row = c.geometry ? MP_geometryRow(y) : MP_GeometryRow();
        const size_t base = size_t(y) * size_t(c.width);
        for (int x = 0; x < c.width; ++x) {
            const uint16_t* src = c.source + (base + size_t(x)) * 3;
            uint16_t out[3];
            daytimePixel(f, src, out);
            blendPixel(c, row, x, src, out, c.dest + (base + size_t(x)) * 3);
        }
    }
}

int MP_calcPixelDaytime(int width, int height, const uint16_t* source, uint16_t* destination,
                        int /*bytesPerPixelIn*/, int /*bytesPerPixelOut*/, const MP_Params* params)
{
    bool empty = false;
    if (const int r = enterDriver(width, height, source, destination, params, empty); r != MP_SUCCESS || empty)
        return r;

    const DaytimeSettings s = daytimeSettings(params->p[0][0]);
    KernelFile& file = sceneFile();
    beginJob(file, params, width, height);
    MP_KernelJobContext& c = file.context;
    c.source = source;
    c.dest = destination;
    c.brightnessExponent = s.brightnessExponent;
    c.lightR = s.r;
    c.lightG = s.g;
    c.lightB = s.b;
    bool blend = false;
    const int prepared = prepareBlend(c, params, 2, 3, blend);
    if (prepared != MP_SUCCESS)
        return prepared;
    c.contrastExponent = daytimeContrastExponent(MP_UI_GetAverageLuminance(float(width), float(height), source));

    solveDaytimeSpline(params->p[1]);
    const int tables = runTablePass(file, MP_calcPixelDaytime_LUTSlice);
    if (tables != MP_SUCCESS)
        return tables;
    return runRowPasses(file, blend ? MP_calcPixelDaytime_BlendSlice : MP_calcPixelDaytime_Slice,
                        MP_ProgressCadence::Every8th);
}

// ---- season ----------------------------------------------------------------------

namespace mp_light {

namespace {

// Season tables: q = 0 (January) .. 4 (end of December).
constexpr float seasonPalette[8][5] = {
    {0.25f, 0.50f, 0.50f, 0.95f, 0.25f}, // red
    {0.28f, 0.55f, 0.57f, 0.92f, 0.28f}, // orange
    {0.30f, 0.80f, 0.62f, 0.80f, 0.30f}, // yellow
    {0.40f, 0.85f, 0.58f, 0.65f, 0.40f}, // green
    {0.50f, 0.55f, 0.50f, 0.43f, 0.50f}, // sky blue
    {0.50f, 0.50f, 0.50f, 0.42f, 0.50f}, // royal blue
    {0.46f, 0.50f, 0.50f, 0.47f, 0.46f}, // purple
    {0.40f, 0.50f, 0.50f, 0.50f, 0.40f}, // magenta
};
constexpr float seasonTemperature[5] = {0.28f, 0.40f, 0.50f, 0.39f, 0.28f};
constexpr float seasonHighlights[5] = {0.10f, 0.45f, 0.50f, 0.25f, 0.10f};

int runByName(const char* name, int width, int height, const uint16_t* source, uint16_t* destination,
              int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    const MP_KernelInfo* info = MP_FindKernelInfo(name);
    if (!info || !info->driver)
        return MP_UNKNOWNKERNEL;
    return info->driver(width, height, source, destination, bytesPerPixelIn, bytesPerPixelOut, params);
}

int runPalette(int w, int h, const uint16_t* s, uint16_t* d, int bi, int bo, const MP_Params* p)
{
    return runByName("MP_calcPixelColorPalette", w, h, s, d, bi, bo, p);
}
int runTemperature(int w, int h, const uint16_t* s, uint16_t* d, int bi, int bo, const MP_Params* p)
{
    return runByName("MP_calcPixelColorTemperature", w, h, s, d, bi, bo, p);
}
int runLightShadow(int w, int h, const uint16_t* s, uint16_t* d, int bi, int bo, const MP_Params* p)
{
    return runByName("MP_calcPixelLightShadow", w, h, s, d, bi, bo, p);
}

void setAreaMasks(MP_Params& copy, int slot, const float* saved)
{
    std::copy(saved, saved + MP_MAX_PARAMETERSETS, copy.p[slot]);
}

void setPlainLayer(MP_Params& copy, int slot)
{
    copy.p[slot][0] = 0.0f;
    copy.p[slot][1] = 100.0f;
}

} // namespace

YeartimeSeason yeartimeSeason(float slider)
{
    // A slider outside 0..1 (or not a number) is held to the table's seasons.
    const float top = 4.0f * 0.9999f;
    const float s0 = slider * 4.0f * 0.9999f;
    const float s = s0 >= 0.0f ? std::min(s0, top) : 0.0f;
    const int q = std::clamp(int(s), 0, 3);
    const float f = s - float(q);
    auto mix = [q, f](const float* row) { return f * row[q + 1] + (1.0f - f) * row[q]; };
    YeartimeSeason season;
    for (int i = 0; i < 8; ++i)
        season.palette[i] = mix(seasonPalette[i]);
    season.temperature = mix(seasonTemperature);
    season.highlights = mix(seasonHighlights);
    return season;
}

YeartimeSteps defaultYeartimeSteps() { return {runPalette, runTemperature, runLightShadow}; }

YeartimeSteps& yeartimeSteps()
{
    static YeartimeSteps steps = defaultYeartimeSteps();
    return steps;
}

} // namespace mp_light

int MP_calcPixelYeartime(int width, int height, const uint16_t* source, uint16_t* destination,
                         int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    bool empty = false;
    if (const int r = enterDriver(width, height, source, destination, params, empty); r != MP_SUCCESS || empty)
        return r;

    const YeartimeSeason season = yeartimeSeason(params->p[0][0]);
    // The temporary image holds RGB48 pixels whatever the caller says.
    const size_t pixelBytes = size_t(std::max(bytesPerPixelOut, 6));
    const size_t pixels = size_t(width) * size_t(height);
    if (pixels > SIZE_MAX / pixelBytes)
        return MP_OUTOFMEMORY;
    std::unique_ptr<uint16_t, decltype(&std::free)> temporary(
        static_cast<uint16_t*>(std::malloc(pixels * pixelBytes)), &std::free);
    if (!temporary)
        return MP_OUTOFMEMORY;

    // The caller's record stays as it is: the kernels get a private copy.
    const auto copy = std::make_unique<MP_Params>(*params);
    const float* saved = params->p[2];
    const int prepared = MP_prepareGeometry(width, height, 2, params);
    if (prepared != MP_SUCCESS)
        return prepared;
    const bool masks = MP_preparedGeometryNeeded() > 0;

    const YeartimeSteps steps = yeartimeSteps();
    for (int i = 0; i < 8; ++i)
        copy->p[i][0] = season.palette[i];
    setPlainLayer(*copy, 8);
    setAreaMasks(*copy, 9, saved);
    // A failed or stopped step ends the run with its code, the destination untouched.
    int r = steps.palette(width, height, source, temporary.get(), bytesPerPixelIn, bytesPerPixelOut, copy.get());
    if (r != MP_SUCCESS)
        return r;

    // Full effect at every luminance.
    copy->p[0][0] = season.temperature;
    constexpr float knots[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        copy->p[1][2 * i] = knots[i];
        copy->p[1][2 * i + 1] = 1.0f;
    }
    setPlainLayer(*copy, 2);
    setAreaMasks(*copy, 3, saved);
    r = steps.temperature(width, height, temporary.get(), temporary.get(), bytesPerPixelOut, bytesPerPixelOut,
                          copy.get());
    if (r != MP_SUCCESS)
        return r;

    copy->p[0][0] = 1.0f; // no highlight clipping
    copy->p[1][0] = 0.0f; // no shadow clipping
    copy->p[2][0] = season.highlights;
    copy->p[3][0] = 0.5f; // shadows unchanged
    setPlainLayer(*copy, 4);
    setAreaMasks(*copy, 5, saved);
    r = steps.lightShadow(width, height, temporary.get(), temporary.get(), bytesPerPixelOut, bytesPerPixelOut,
                          copy.get());
    if (r != MP_SUCCESS)
        return r;
    if (MP_UI_GetAbort())
        return MP_ABORTED;

    const int mode = int(params->p[1][0]);
    const float opacity = params->p[1][1] * 0.01f;
    if (mode > 0 || opacity < 1.0f || masks) {
        MP_BlendImages images;
        images.source = source;
        images.effect = temporary.get();
        images.destination = destination;
        return MP_calcEffectBlendSlice2(width, height, images, params, 1);
    }
    std::memcpy(destination, temporary.get(), pixels * 6);
    return MP_SUCCESS;
}
