// Soft contour, soft RGB contrast and the border light: the overlay gain of
// the soft kernels against differently built planes, each blurred far into
// the image: where a pixel is brighter or darker than its 7 x 7 surroundings,
// each channel's own plane (a glow), or four light levels along the borders.
// They work on the image in the destination; a caller with separate buffers
// has its source read instead, which gives the in-place result and leaves the
// destination untouched on every refusal.
#include "MP_BlurFrame.h"
#include "MP_BlurKernels.h"
#include "MP_SoftGain.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace mp_blur {
namespace {

MP_KernelContext softContourContext;

const MP_KernelContext& softContourContextOf(const TaskFuncParams& t)
{
    return *static_cast<const MP_KernelContext*>(t.context);
}

MP_BLUR_INLINE int quarterGrey(const uint16_t* px) { return (int(px[0]) + 2 * int(px[1]) + int(px[2])) >> 2; }

MP_BLUR_INLINE float planeValue(const int16_t* plane, size_t i) { return float(plane[i]) * (1.0f / 32767.0f); }

// The channel mix of the soft kernels: the gain A on each channel, clipped at
// 1, weighted by the mask W.
MP_BLUR_INLINE void softMix(const float c0[3], float A, float W, float e[3])
{
    for (int k = 0; k < 3; ++k)
        e[k] = (1.0f - W) * c0[k] + W * std::min(A * c0[k], 1.0f);
}

template <class Effect>
MP_BLUR_INLINE void softRows(const MP_KernelContext& c, int ystart, int yend, bool blend, Effect&& effect)
{
    if (blend)
        effectBlendRows(c, ystart, yend, effect);
    else
        effectPlainRows(c, ystart, yend, effect);
}

void softContourRows(const TaskFuncParams& t, bool blend)
{
    const MP_KernelContext& c = softContourContextOf(t);
    const float a = std::fabs(c.strength);
    softRows(c, t.ystart, t.yend, blend, [&c, a](size_t i, const float c0[3], float e[3]) {
        const float L = (c0[0] + 2.0f * c0[1] + c0[2]) * 0.25f;
        softMix(c0, softOverlayGain(L, planeValue(c.softPlane, i), a), softMaskWeight(L), e);
    });
}

void softRGBContrastRows(const TaskFuncParams& t, bool blend)
{
    const MP_KernelContext& c = softContourContextOf(t);
    const float a = std::fabs(c.strength);
    const size_t n = size_t(c.width) * size_t(c.height);
    softRows(c, t.ystart, t.yend, blend, [&c, a, n](size_t i, const float c0[3], float e[3]) {
        const float W = softMaskWeight((c0[0] + c0[1] + c0[2]) * 0.3333f);
        for (int k = 0; k < 3; ++k) {
            const float g = std::min(softOverlayGain(c0[k], planeValue(c.softPlane, size_t(k) * n + i), a) * c0[k], 1.0f);
            e[k] = (1.0f - W) * c0[k] + W * g;
        }
    });
}

void softBorderlightRows(const TaskFuncParams& t, bool blend)
{
    const MP_KernelContext& c = softContourContextOf(t);
    const float a = std::fabs(c.strength);
    if (blend) {
        softRows(c, t.ystart, t.yend, true, [&c, a](size_t i, const float c0[3], float e[3]) {
            const float L = (c0[0] + c0[1] + c0[2]) * 0.33333f;
            softMix(c0, softOverlayGain(L, planeValue(c.softPlane, i), a), softMaskWeight(L), e);
        });
        return;
    }
    // The plain worker scales the 16-bit channels directly.
    const size_t end = size_t(t.yend) * size_t(c.width);
    for (size_t i = size_t(t.ystart) * size_t(c.width); i < end; ++i) {
        const uint16_t* src = c.source + i * 3;
        float c0[3];
        unitColour(src, c0);
        const float L = (c0[0] + c0[1] + c0[2]) * 0.33333f;
        const float W = softMaskWeight(L);
        const float f = W * softOverlayGain(L, planeValue(c.softPlane, i), a) + 1.0f - W;
        uint16_t* out = c.destination + i * 3;
        for (int k = 0; k < 3; ++k)
            out[k] = uint16_t(int(std::min(f * float(src[k]), 65535.0f)));
    }
}

// What differs between the three drivers.
struct SoftContourSpec
{
    int planes;          // planes of width x height values
    bool scratchPlane;   // the plane lives in the scratch block (else malloc)
    int geometrySlot, comboSlot;
    MP_TaskFunc table, plane, plain, blend;
    bool singlePlaneTask; // the plane is written by one task
    bool wrap;            // the blur wraps in panorama mode
    float strength, share; // s and the blur share f
};

int runSoftContour(const SoftContourSpec& spec, int width, int height, const uint16_t* image, uint16_t* destination,
                   const MP_Params* params)
{
    size_t bytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), uint64_t(2 * spec.planes), &bytes))
        return MP_OUTOFMEMORY;
    std::unique_ptr<void, decltype(&std::free)> owned(nullptr, &std::free);
    int16_t* plane = nullptr;
    if (spec.scratchPlane) {
        plane = static_cast<int16_t*>(MP_GetBuffer(bytes));
    } else {
        owned.reset(std::malloc(bytes));
        plane = static_cast<int16_t*>(owned.get());
    }
    if (!plane || MP_prepareGeometry(width, height, spec.geometrySlot, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_KernelContext& c = softContourContext;
    beginContext(c, width, height, image, destination, params, spec.comboSlot);
    c.softPlane = plane;
    c.strength = spec.strength;
    for (int k = 0; k < 4; ++k)
        c.borders[k] = 1.0f - params->p[2 + k][0];
    TaskFuncParams job = jobFor(c, params);
    const int threads = std::max(1, MP_UI_GetThreadCount());
    runTableSlices(spec.table, job, threads);
    if (spec.singlePlaneTask) {
        job.ystart = 0;
        job.yend = height;
        MP_MT_RunTask(spec.plane, &job);
        MP_MT_WaitAll();
    } else {
        const int r = runWaves(spec.plane, job, height, MP_ProgressCadence::Never);
        if (r != MP_SUCCESS)
            return r;
    }
    if (MP_UI_GetAbort())
        return MP_ABORTED;

    const int ks = int(float(std::max(width, height)) * spec.share * 0.5f) * 2;
    const bool wrap = spec.wrap && c.panorama;
    for (int k = 0; k < spec.planes; ++k) {
        const int r = blurPlane16(plane + size_t(k) * size_t(width) * size_t(height), width, height, ks, 2, wrap);
        if (r != MP_SUCCESS)
            return r;
    }
    const bool blend = needsBlend(c.blendMode, c.opacity, c.geometry ? 1 : 0);
    return runWaves(blend ? spec.blend : spec.plain, job, height, MP_ProgressCadence::Every8th);
}

// The border level b as a plane value: b, or its inverse for s < 0.
int borderValue(float b, float s)
{
    const int v = int(b * 32767.0f);
    return s >= 0.0f ? v : 32767 - v;
}

} // namespace
} // namespace mp_blur

// The sign of the mean difference of the quarter grey (R + 2G + B) / 4 to the
// 7 x 7 window around each pixel, the window's bounds clamped into the image.
void MP_calcPixelSoftContour_Plane(TaskFuncParams t)
{
    const auto& c = mp_blur::softContourContextOf(t);
    auto* plane = const_cast<int16_t*>(c.softPlane);
    const int base = c.strength >= 0.0f ? 16384 : 16383;
    const int sign = c.strength >= 0.0f ? 1 : -1;
    for (int y = t.ystart; y < t.yend; ++y) {
        const int y0 = std::max(0, y - 3), y1 = std::min(c.height - 1, y + 3);
        for (int x = 0; x < c.width; ++x) {
            const int x0 = std::max(0, x - 3), x1 = std::min(c.width - 1, x + 3);
            const int q = mp_blur::quarterGrey(c.source + (size_t(y) * size_t(c.width) + size_t(x)) * 3);
            int sum = 0, count = 0;
            for (int yy = y0; yy <= y1; ++yy)
                for (int xx = x0; xx <= x1; ++xx)
                    if (xx != x || yy != y) {
                        sum += q - mp_blur::quarterGrey(c.source + (size_t(yy) * size_t(c.width) + size_t(xx)) * 3);
                        ++count;
                    }
            const int mean = count > 0 ? sum / count : 0;
            const int g = mean > 0 ? 16383 : (mean < 0 ? -16383 : 0);
            plane[size_t(y) * size_t(c.width) + size_t(x)] = int16_t(base + sign * g);
        }
    }
}

void MP_calcPixelSoftContour_Plain(TaskFuncParams t) { mp_blur::softContourRows(t, false); }
void MP_calcPixelSoftContour_Blend(TaskFuncParams t) { mp_blur::softContourRows(t, true); }

// The three channel planes c >> 1 (or their inverse for s < 0), one after
// the other.
void MP_calcPixelSoftRGBContrast_Planes(TaskFuncParams t)
{
    const auto& c = mp_blur::softContourContextOf(t);
    auto* plane = const_cast<int16_t*>(c.softPlane);
    const size_t n = size_t(c.width) * size_t(c.height);
    const bool invert = c.strength < 0.0f;
    const size_t end = size_t(t.yend) * size_t(c.width);
    for (size_t i = size_t(t.ystart) * size_t(c.width); i < end; ++i)
        for (int k = 0; k < 3; ++k) {
            const int v = c.source[i * 3 + size_t(k)] >> 1;
            plane[size_t(k) * n + i] = int16_t(invert ? 32767 - v : v);
        }
}

void MP_calcPixelSoftRGBContrast_Plain(TaskFuncParams t) { mp_blur::softRGBContrastRows(t, false); }
void MP_calcPixelSoftRGBContrast_Blend(TaskFuncParams t) { mp_blur::softRGBContrastRows(t, true); }

void MP_calcPixelSoftBorderlight_LUTSlice(TaskFuncParams t)
{
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, MP_CurveLUT, t.params->p[6]);
}

// The frame plane: the top value along row 0, the bottom value along the last
// row, between them the left value in column 0, the right value in the last
// column and 16384 elsewhere. One task writes it all.
void MP_calcPixelSoftBorderlight_Frame(TaskFuncParams t)
{
    const auto& c = mp_blur::softContourContextOf(t);
    auto* plane = const_cast<int16_t*>(c.softPlane);
    const float s = c.strength;
    const int16_t left = int16_t(mp_blur::borderValue(c.borders[0], s));
    const int16_t right = int16_t(mp_blur::borderValue(c.borders[1], s));
    const int16_t top = int16_t(mp_blur::borderValue(c.borders[2], s));
    const int16_t bottom = int16_t(mp_blur::borderValue(c.borders[3], s));
    const size_t w = size_t(c.width);
    for (int y = 0; y < c.height; ++y) {
        int16_t* row = plane + size_t(y) * w;
        if (y == 0 || y == c.height - 1) {
            std::fill(row, row + w, y == 0 ? top : bottom);
            continue;
        }
        std::fill(row, row + w, int16_t(16384));
        row[0] = left;
        row[w - 1] = right;
    }
}

void MP_calcPixelSoftBorderlight_Plain(TaskFuncParams t) { mp_blur::softBorderlightRows(t, false); }
void MP_calcPixelSoftBorderlight_Blend(TaskFuncParams t) { mp_blur::softBorderlightRows(t, true); }

int MP_calcPixelSoftContour(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                            const MP_Params* params)
{
    if (!destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    return mp_blur::runSoftContour({1, false, 4, 3, MP_calcCurveLUTSliceP2, MP_calcPixelSoftContour_Plane,
                                    MP_calcPixelSoftContour_Plain, MP_calcPixelSoftContour_Blend, false, true,
                                    params->p[1][0] * 6.0f - 3.0f, params->p[0][0] * 0.05f + 0.05f},
                                   width, height, source ? source : destination, destination, params);
}

int MP_calcPixelSoftRGBContrast(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                const MP_Params* params)
{
    if (!destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    return mp_blur::runSoftContour({3, false, 4, 3, MP_calcCurveLUTSliceP2, MP_calcPixelSoftRGBContrast_Planes,
                                    MP_calcPixelSoftRGBContrast_Plain, MP_calcPixelSoftRGBContrast_Blend, false,
                                    true, params->p[1][0] * 2.0f, params->p[0][0] * 0.025f + 0.005f},
                                   width, height, source ? source : destination, destination, params);
}

int MP_calcPixelSoftBorderlight(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                const MP_Params* params)
{
    if (!destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    return mp_blur::runSoftContour({1, true, 8, 7, MP_calcPixelSoftBorderlight_LUTSlice,
                                    MP_calcPixelSoftBorderlight_Frame, MP_calcPixelSoftBorderlight_Plain,
                                    MP_calcPixelSoftBorderlight_Blend, true, false, params->p[1][0] * 8.0f - 4.0f,
                                    params->p[0][0] * 0.25f + 0.05f},
                                   width, height, source ? source : destination, destination, params);
}
