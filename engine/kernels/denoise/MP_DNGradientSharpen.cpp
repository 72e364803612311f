// Adaptive gradient sharpen ("adaptive Bildschärfe"): an unsharp mask whose
// average follows the structure. The gradient of a heavily blurred luminance
// around each pixel sets a cross of two short sample lines (along and across
// it); the pixel is pushed away from their average, less where the luminance
// varies little, less for large luminance changes, and optionally keeping its
// own colour direction. Nothing wraps in panorama mode.
#include "MP_DNShakeFrame.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Samplers.h"
#include "engine/steps/MP_BoxBlur.h"
#include "engine/steps/MP_LuminancePlanes.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace mp_denoise {
namespace {

// Steps 1 to 7 for pixel (x, y) with source channels s (0..1): the clamped
// result r.
MP_DN_INLINE void gradientPixel(const MP_ShakeJob& c, int x, int y, const float s[3], float r[3])
{
    const int w = c.width, h = c.height;
    // The gradient window's half-width is half the radius but at least 1, clipped at each border,
    // so a pixel near an edge has fewer columns or rows on one side than on the other.
    const int hw = std::max(1, c.radius / 2);
    const uint16_t* Yb = c.blurred;
    const int b0 = Yb[size_t(y) * size_t(w) + size_t(x)];
    const int xa = std::max(0, x - hw), xb = std::min(w - 1, x + hw);
    const int ya = std::max(0, y - hw), yb = std::min(h - 1, y + hw);
    // The differences are integers: exact sums, whatever the order.
    int64_t gx = 0, gy = 0;
    for (int v = ya; v <= yb; ++v) {
        const uint16_t* row = Yb + size_t(v) * size_t(w);
        int64_t rowSum = 0;
        // Columns left of the pixel add their difference from the centre and columns right of it
        // subtract theirs; likewise rows above add and rows below subtract, while the pixel's own
        // column and row add nothing.
        for (int u = xa; u < x; ++u)
            gx += b0 - int(row[u]);
        for (int u = x + 1; u <= xb; ++u)
            gx -= b0 - int(row[u]);
        for (int u = xa; u <= xb; ++u)
            rowSum += b0 - int(row[u]);
        if (v < y)
            gy += rowSum;
        else if (v > y)
            gy -= rowSum;
    }
    const int nc = xb - xa + 1, nr = yb - ya + 1;
    // Dividing by the clipped window's pixel count keeps border pixels on the same scale; the sums
    // grow with the radius and the strength.
    const float f = 0.0030518044f / float(nc * nr) * (float(c.radius) * c.strength);
    const float fx = f * float(gx), fy = f * float(gy);

    // The sample count m is the square root of the line length |(2fx, 2fy)|, at least 1. For
    // example fx = 8 and fy = 6 give a length of 20, so m = 4.
    const int m = std::max(1, int(std::sqrt(std::sqrt((2.0f * fx) * (2.0f * fx) + (2.0f * fy) * (2.0f * fy)))));
    int sum[3] = {0, 0, 0};
    const float sx = 2.0f * fx / float(m), sy = 2.0f * fy / float(m);
    // Line one runs from (x - fx, y - fy) to (x + fx, y + fy), and line two is the perpendicular
    // line through the pixel. Each takes m + 1 samples, so there are 2m + 2 in all, which is the
    // divisor used for the average.
    for (int k = 0; k <= m; ++k) {
        MP_sampleBilinearRGB16Accumulate(float(x) - fx + float(k) * sx, float(y) - fy + float(k) * sy, w, h, c.source,
                                         &sum[0], &sum[1], &sum[2]);
        MP_sampleBilinearRGB16Accumulate(float(x) - fy + float(k) * sy, float(y) + fx - float(k) * sx, w, h, c.source,
                                         &sum[0], &sum[1], &sum[2]);
    }

    // Noise: the mean absolute luminance difference over the clipped 5 x 5 window.
    const uint16_t* Y = c.plane;
    const int yc = Y[size_t(y) * size_t(w) + size_t(x)];
    // Count is never 0 because the window always holds the pixel itself.
    int sad = 0, count = 0;
    for (int v = std::max(0, y - 2); v <= std::min(h - 1, y + 2); ++v)
        for (int u = std::max(0, x - 2); u <= std::min(w - 1, x + 2); ++u) {
            sad += std::abs(yc - int(Y[size_t(v) * size_t(w) + size_t(u)]));
            ++count;
        }
    const float d = std::sqrt(float(sad) / float(count) * kUnit);
    // With noise 0, z is 1 and the full sharpening applies; with noise 1, z is d, so flat areas
    // get less.
    const float z = (d - 1.0f) * c.noise + 1.0f;

    float c1[3];
    for (int ch = 0; ch < 3; ++ch) {
        const float avg = float(sum[ch]) * kUnit / float(2 * m + 2);
        // The pixel is pushed away from the cross's average, scaled by the strength.
        const float cs = s[ch] - (avg - s[ch]) * c.strength;
        c1[ch] = (1.0f - z) * s[ch] + z * cs;
    }
    const float delta = c.lumg * c1[1] + c.lumr * c1[0] + c.lumb * c1[2] - float(yc) * kUnit;
    float e = float(1.0 - std::fabs(double(delta)));
    // With artefact 0, e is 1; with artefact 1, e is (1 - |delta|)^3. For example, a luminance
    // change of 0.5 keeps 0.125 of the sharpening.
    e = e * e * e * c.artefact + (1.0f - c.artefact);
    float c2[3];
    for (int ch = 0; ch < 3; ++ch)
        c2[ch] = (1.0f - e) * s[ch] + e * c1[ch];

    const float L2 = c.lumg * c2[1] + c.lumr * c2[0] + c.lumb * c2[2];
    const float len = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
    // A black source has no colour direction, so it takes the equal-channel unit vector.
    float u[3] = {0.57734996f, 0.57734996f, 0.57734996f};
    if (len > 0.0f)
        for (int ch = 0; ch < 3; ++ch)
            u[ch] = s[ch] / len;
    float Lu = c.lumg * u[1] + c.lumr * u[0] + c.lumb * u[2];
    // This also catches a NaN, so the division below stays finite.
    if (!(Lu > 0.0f))
        Lu = 0.001f;
    // q scales the source's direction so that its luminance equals L2, and colour mixes that with
    // c2. At colour 1 the result keeps the source's hue at the sharpened luminance.
    const float q = L2 / Lu * c.colour;
    for (int ch = 0; ch < 3; ++ch)
        r[ch] = clamp01((1.0f - c.colour) * c2[ch] + q * u[ch]);
}

} // namespace
} // namespace mp_denoise

using namespace mp_denoise;

int MP_gradientSharpenRadius(const MP_Params* params)
{
    // A damaged record must not give a window wider than any image.
    const float r = 24.0f * params->p[0][0] * params->previewscalingfactor;
    // A non-positive slider gives 1. For example, 0.5 at scale 1 gives r = 12, so the radius is
    // 13.
    return 1 + (r > 0.0f ? (r < 100000.0f ? int(r) : 100000) : 0);
}

void MP_calcPixelGradientSharpen_Rows(TaskFuncParams t)
{
    const MP_ShakeJob& c = MP_shakeJobOf(t);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < c.width; ++x) {
            // Results go to c.destination, which the driver sets to scratch.
            const size_t i = (size_t(y) * size_t(c.width) + size_t(x)) * 3;
            const float s[3] = {toUnit(c.source[i]), toUnit(c.source[i + 1]), toUnit(c.source[i + 2])};
            float r[3];
            gradientPixel(c, x, y, s, r);
            c.destination[i] = fromUnit(r[0]);
            c.destination[i + 1] = fromUnit(r[1]);
            c.destination[i + 2] = fromUnit(r[2]);
        }
}

void MP_calcPixelGradientSharpen_RowsBlend(TaskFuncParams t)
{
    const MP_ShakeJob& j = MP_shakeJobOf(t);
    blendRows(blendContextOf(j), t.ystart, t.yend, [&](int x, int y, const float s[3], float r[3]) { gradientPixel(j, x, y, s, r); });
}

int MP_calcPixelGradientSharpen(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                const MP_Params* params)
{
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    // The abort flag is checked before anything is allocated.
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    size_t imageBytes = 0, planeBytes = 0;
    // An empty size, or one whose byte count cannot be formed, returns success without writing the
    // destination.
    if (width <= 0 || height <= 0 || !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &imageBytes) ||
        !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 2, &planeBytes))
        return MP_SUCCESS;
    const int threads = std::max(1, MP_UI_GetThreadCount());

    ShakePlanes planes; // Y and its blurred copy Yb
    const bool taken = planes.take(planeBytes, imageBytes, false);
    uint16_t* const Y = planes.first;
    uint16_t* const Yb = planes.second;
    // The scratch image is requested only when both planes were obtained.
    auto* scratch = taken ? static_cast<uint16_t*>(MP_GetBuffer(imageBytes)) : nullptr;
    if (!scratch)
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometry(width, height, 7, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_LumPlaneContext lum;
    lum.width = width;
    lum.source = source;
    lum.lumPlane16 = Y;
    TaskFuncParams plane;
    plane.params = params;
    plane.context = &lum;
    MP_MT_RunSinglePass(MP_calcLumPlane16, &plane, height, threads);
    std::memcpy(Yb, Y, planeBytes);
    // The slider is truncated to whole percent before use. For example, width 1000 and 0.5 give
    // 1000 · 0.75 · 50 / 100 = 375; the result is never below 3.
    const int size = std::max(3, int(float(width) * 0.75f * float(int(100.0f * params->p[2][0])) / 100.0f));
    // Sharpening against the unblurred plane would be a different operation.
    if (MP_MT_BlurUnsignedShortBufferKernelSize(size, 3, width, height, Yb, Yb, 2, 2) != 0)
        return MP_OUTOFMEMORY;

    MP_ShakeJob c;
    c.width = width;
    c.height = height;
    c.radius = MP_gradientSharpenRadius(params);
    // For example, p = 0.25 gives a strength of 2.
    c.strength = 4.0f * std::sqrt(params->p[1][0]);
    c.artefact = params->p[3][0];
    c.noise = params->p[4][0];
    c.colour = params->p[5][0];
    const Layer layer = layerOf(params, 6);
    c.blendMode = layer.mode;
    c.opacity = layer.opacity;
    c.masks = MP_preparedGeometryNeeded() > 0;
    c.source = source;
    // Workers sample the source around each pixel, so they write to scratch. The destination
    // receives the result only after every row is done, and an abort leaves it untouched.
    c.destination = scratch;
    c.plane = Y;
    c.blurred = Yb;
    c.lumr = params->lumr;
    c.lumg = params->lumg;
    c.lumb = params->lumb;
    TaskFuncParams task;
    task.params = params;
    task.context = &c;
    const MP_TaskFunc worker =
        blendCondition(layer, c.masks) ? MP_calcPixelGradientSharpen_RowsBlend : MP_calcPixelGradientSharpen_Rows;
    // Any failure of the passes is reported as MP_ABORTED.
    if (MP_MT_RunPasses(worker, &task, height, threads, MP_ProgressCadence::EveryPass) != MP_SUCCESS)
        return MP_ABORTED;
    std::memcpy(destination, scratch, imageBytes);
    return MP_SUCCESS;
}
