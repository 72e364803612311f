// Hatching: short slanted strokes drawn from the engine generator in chunks,
// each painted in the picture's colour at its middle with a soft start and
// end. Strokes that lie wholly inside one of four fixed row bands are drawn
// by that band; the rest by one task after the bands, so the picture does not
// depend on the thread count.
#include "MP_ArtFrame.h"
#include "MP_ArtisticKernels.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Strokes are made this many at a time; a stroke still to be drawn carries
// the pending flag; the rows are cut into a fixed number of stroke bands.
constexpr int HATCHING_CHUNK = 65536;
constexpr int32_t HATCHING_PENDING = 0xffff;
constexpr int HATCHING_BANDS = 4;

struct HatchingValues
{
    int strokes = 0;          // N
    float lengthScale = 0.0f; // Lmax
    float slope = 0.0f;       // columns per row
    float intensity = 0.0f;
};

HatchingValues hatchingValues(int width, int height, const MP_Params& p)
{
    HatchingValues v;
    v.strokes = int(float(height + width) * 250.0f * (p.p[0][0] * 0.99f + 0.01f));
    v.lengthScale = powf(float(height), 0.6f) * (p.p[1][0] * 0.99f + 0.01f) * sqrtf(p.previewscalingfactor);
    v.slope = (p.p[2][0] - 0.5f) * 4.0f;
    v.intensity = p.p[3][0];
    return v;
}

int hatchingChunk(int offset, int strokes, const HatchingValues& v, int width, int height)
{
    const int end = offset + HATCHING_CHUNK < strokes ? offset + HATCHING_CHUNK : strokes - 1;
    const int count = end - offset;
    for (int i = 0; i < count; ++i) {
        MP_CurveLUT[i] = (float(i) / float(count + 1) * 1.4f - 0.2f) * float(height);
        const int r1 = MP_Random() & 0x7fff;
        const int r2 = MP_Random() & 0x7fff;
        const int r3 = MP_Random() & 0x7fff;
        MP_SharedLUT[i] = (float(r1) * (1.0f / 32768.0f) * 1.2f - 0.1f) * float(width);
        MP_SharedFloatTable3[i] = float(r2) * (1.0f / 32768.0f) * 0.4f * v.intensity;
        float L = (float(r3) * (1.0f / 32768.0f) * 0.5f + 0.5f) * v.lengthScale;
        if (L < 1.0f)
            L = 1.0f;
        MP_SharedFloatTable2[i] = L;
        MP_SharedIntTable[i] = HATCHING_PENDING;
    }
    return count;
}

MP_ART_INLINE void hatchPixel(uint16_t* px, const uint16_t colour[3], int Q)
{
    for (int k = 0; k < 3; ++k)
        px[k] = uint16_t((int(px[k]) * (16383 - Q) + int(colour[k]) * Q) >> 14);
}

void hatchingStrokes(uint16_t* image, int width, int height, float slope, int count, int first, int end)
{
    for (int i = 0; i < count; ++i) {
        if (MP_SharedIntTable[i] != HATCHING_PENDING)
            continue;
        const float Y = MP_CurveLUT[i], X = MP_SharedLUT[i];
        const int y0 = int(Y);
        const float t = 2.0f * MP_SharedFloatTable2[i];
        const int u = int(t);
        if (!(y0 >= first && int64_t(y0) + u < end))
            continue;
        MP_SharedIntTable[i] = 0;
        if (!(y0 < height && int64_t(y0) + u >= 0))
            continue;
        const int mx = std::clamp(int(t * slope * 0.5f + X), 0, width - 1);
        const int my = std::clamp(int(t * 0.5f + Y), 0, height - 1);
        const uint16_t* m = image + (size_t(my) * size_t(width) + size_t(mx)) * 3;
        const uint16_t colour[3] = {m[0], m[1], m[2]};
        const float Iw = MP_SharedFloatTable3[i];
        const int yEnd = std::min(y0 + u, height - 1);
        float x = X;
        for (int y = y0, k = 0; y < yEnd; ++y, ++k, x += slope) {
            const int xi = int(x);
            if (xi < 0 || xi > width - 1 || y < 0)
                continue;
            const float q = float(k) * (1.0f / t);
            const float taper = q < 0.8f ? q * 1.25f : 1.0f - (q - 0.8f) * 5.0f;
            const float a = (1.0f - (x - float(xi))) * Iw * taper;
            uint16_t* px = image + (size_t(y) * size_t(width) + size_t(xi)) * 3;
            hatchPixel(px, colour, int(a * 16383.0f));
            if (xi + 1 < width)
                hatchPixel(px + 3, colour, int((1.0f - a) * Iw * taper * 16383.0f));
        }
    }
}

struct StrokeJob
{
    uint16_t* image = nullptr;
    int width = 0, height = 0, count = 0;
    float slope = 0.0f;
};

StrokeJob strokeJob;
TaskFuncParams strokeTask;

void hatchingBand(TaskFuncParams t)
{
    const StrokeJob& j = *static_cast<const StrokeJob*>(t.context);
    hatchingStrokes(j.image, j.width, j.height, j.slope, j.count, t.ystart, t.yend);
}

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelHatching)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    int started = MP_SUCCESS;
    if (!mp_artistic::callStarts(width, height, source, destination, params, &started))
        return started;
    mp_artistic::BlendChoice choice;
    int r = mp_artistic::decideBlend(width, height, 4, 5, *params, choice);
    if (r != MP_SUCCESS)
        return r;

    // The strokes are painted into the target. With separate buffers the
    // caller's source stays the unpainted picture; in place a copy of it is
    // kept for the blend, and without that copy the blend cannot be honoured.
    const uint16_t* unpainted = source;
    if (source == destination) {
        if (choice.blend) {
            uint16_t* copy = static_cast<uint16_t*>(MP_GetBuffer(uint64_t(width) * uint64_t(height) * 6));
            if (!copy)
                return MP_OUTOFMEMORY;
            MP_MT_CopyRGB48(source, copy, width, height);
            unpainted = copy;
        }
    } else {
        MP_MT_CopyRGB48(source, destination, width, height);
    }

    const HatchingValues v = hatchingValues(width, height, *params);
    strokeJob = StrokeJob{destination, width, height, 0, v.slope};
    strokeTask = TaskFuncParams{};
    strokeTask.xend = width;
    strokeTask.params = params;
    strokeTask.context = &strokeJob;
    MP_SetRandomSeed(305419896u);
    for (int off = 0; off < v.strokes; off += HATCHING_CHUNK) {
        strokeJob.count = hatchingChunk(off, v.strokes, v, width, height);
        for (int j = 0; j < HATCHING_BANDS; ++j) {
            strokeTask.ystart = int(int64_t(j) * height / HATCHING_BANDS);
            strokeTask.yend = int(int64_t(j + 1) * height / HATCHING_BANDS);
            MP_MT_RunTask(hatchingBand, &strokeTask);
        }
        MP_MT_WaitAll();
        strokeTask.ystart = -height;
        strokeTask.yend = 2 * height;
        MP_MT_RunTask(hatchingBand, &strokeTask);
        MP_MT_WaitAll();
        MP_ReportKernelProgress(float(off) / float(v.strokes));
        if (MP_UI_GetAbort())
            return MP_ABORTED;
    }
    if (!choice.blend)
        return MP_SUCCESS;
    MP_Params local = *params;
    local.geometry_needed = choice.masks;
    MP_BlendImages images;
    images.source = unpainted;
    images.effect = destination;
    images.destination = destination;
    return MP_calcEffectBlendSlice5b(width, height, images, &local, 4);
}
