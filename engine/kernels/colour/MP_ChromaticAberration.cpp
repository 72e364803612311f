// Chromatic aberration: a pixel loses its colour towards its own luminance
// in proportion to how far the colours of a small window differ from it,
// weighted by distance and by likeness of luminance. Even areas keep their
// colour; fringes between areas of like brightness turn grey.
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"
#include "MP_ColourWindow.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_LuminancePlanes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace mp_colour;

namespace {

// The range weights of a luminance difference d at entry 65536 + d.
float* const rangeTable = MP_SharedLUT;

// 0.3333 / 65535 as one float.
constexpr float differenceScale = float(0.3333 / 65535.0);

// Each row worker builds its own copy from the shared context, and measure is then called once per
// pixel.
struct AberrationWindow
{
    int height, radius;
    float power;
    WindowWalk walk;
    const uint16_t* source;
    // The luminance plane holds one 16-bit value per pixel, in the pixel order of the source.
    const uint16_t* plane;

    AberrationWindow(const MP_KernelJobContext& c, const MP_Params* p)
        : height(c.height), radius(c.values.aberration.radius), power(c.values.aberration.power),
          walk{c.width, 1, MP_UI_GetPanoramaMode() != 0, p}, source(c.source),
          plane(static_cast<const uint16_t*>(c.work))
    {
    }

    // The share 0..1 by which pixel (x, y) turns grey.
    MP_COLOUR_INLINE float measure(int x, int y, int lum0) const
    {
        const uint16_t* c = source + (size_t(y) * size_t(walk.width) + size_t(x)) * 3;
        const int r0 = c[0], g0 = c[1], b0 = c[2];
        // Offsetting by -lum0 makes range[plane[n]] read entry MP_LUT_SIZE + (plane[n] - lum0),
        // the weight of that neighbour's luminance difference.
        const float* range = rangeTable + MP_LUT_SIZE - lum0;
        // Rows are clipped to the image, also in panorama mode.
        const int ky0 = std::max(-radius, -y);
        // Both ends of the window are cut at the image's first and last rows.
        const int ky1 = y + radius >= height - 1 ? height - 1 - y : radius;
        float sumw = 0.0f, sumd = 0.0f;
        walk(x, y, ky0, ky1, [&](size_t n, float spatial) {
            const uint16_t* q = source + n * 3;
            const float w = range[plane[n]] * spatial;
            sumw += w;
            // The colour difference is the sum of the three absolute channel differences, scaled
            // by the neighbour's weight.
            sumd += float(std::abs(r0 - q[0]) + std::abs(g0 - q[1]) + std::abs(b0 - q[2])) * w;
        });
        // With no weight there is no measure, and the pixel keeps its colour.
        if (!(sumw > 0.0f))
            return 0.0f;
        // The weighted mean difference times 0.3333 / 65535 gives the mean per-channel difference
        // on 0..1. A threshold of 0.02 is subtracted and the rest scaled by power. For example, a
        // mean sum of 6553.5 gives about 0.0333, minus 0.02 is 0.0133, and with power 10 the share
        // is 0.133.
        const float s = ((sumd * differenceScale) / sumw - 0.02f) * power;
        return s > 0.0f ? (s < 1.0f ? s : 1.0f) : 0.0f;
    }

    MP_COLOUR_INLINE int luminance(int x, int y) const { return plane[size_t(y) * size_t(walk.width) + size_t(x)]; }
};

} // namespace

int MP_chromaticAberrationRadius(const MP_Params* params)
{
    // A slider of 0.5 with both factors at 1 gives 15. The result is truncated and kept between 1
    // and MP_MAX_KERNEL_HEIGHT.
    const float r = params->p[0][0] * 30.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    return r >= 1.0f ? (r < float(MP_MAX_KERNEL_HEIGHT) ? int(r) : MP_MAX_KERNEL_HEIGHT) : 1;
}

void MP_calcChromaticAberrationTableSlice(TaskFuncParams t)
{
    const int end = std::min(t.yend, MP_LUT_SIZE);
    for (int i = t.ystart; i < end; ++i) {
        // For a difference d >= 0 the weight is 1 / (d / 65535 + 0.05): 20 at d = 0 and about 0.95
        // at d = 65535. The lower half mirrors the upper.
        const float r = 1.0f / (float(i) * MP_INV65535 + 0.05f);
        rangeTable[MP_LUT_SIZE + i] = r;
        rangeTable[MP_LUT_SIZE - 1 - i] = r;
    }
}

void MP_calcChromaticAberrationSlice(TaskFuncParams t)
{
    const AberrationWindow win(contextOf(t), t.params);
    plainRowsAt(t, [&](int x, int y, const uint16_t* src, uint16_t* dst) {
        const int lum0 = win.luminance(x, y);
        const float s = win.measure(x, y, lum0);
        for (int i = 0; i < 3; ++i)
            dst[i] = storeRaw(float(src[i]) * (1.0f - s) + float(lum0) * s, src[i]);
    });
}

void MP_calcChromaticAberrationBlendSlice(TaskFuncParams t)
{
    const AberrationWindow win(contextOf(t), t.params);
    blendRowsAt(t, [&](int x, int y, const float c[3], float e[3]) {
        const int lum0 = win.luminance(x, y);
        const float s = win.measure(x, y, lum0);
        // The blending form works on 0..1, so the luminance is scaled to match.
        const float l = float(lum0) * MP_INV65535;
        for (int i = 0; i < 3; ++i)
            e[i] = (1.0f - s) * c[i] + s * l;
    });
}

int MP_calcPixelChromaticAberration(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                    const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    // The luminance plane (2 bytes a pixel), then the RGB48 result.
    size_t bytes = 0;
    // Each pixel needs 8 bytes, 2 for the plane and 6 for the result; a size that cannot be formed
    // is reported as out of memory.
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 8, &bytes))
        return MP_OUTOFMEMORY;
    auto* scratch = static_cast<uint16_t*>(MP_GetBuffer(bytes));
    if (!scratch)
        return MP_OUTOFMEMORY;
    const size_t pixels = size_t(width) * size_t(height);
    uint16_t* plane = scratch;
    // The rows write here and not into the destination, so the destination is written only once
    // every row pass is done.
    uint16_t* result = scratch + pixels;

    const int r = MP_chromaticAberrationRadius(params);
    MP_KernelJobContext& c = beginJob(width, height, source, result, params);
    c.values.aberration.radius = r;
    c.values.aberration.power = params->p[1][0] * 20.0f;
    c.work = plane;
    if (const int e = prepareLayer(c, 2, params); e != MP_SUCCESS)
        return e;
    MP_LumPlaneContext lum;
    lum.width = width;
    lum.source = source;
    lum.lumPlane16 = plane;
    // The plane must be filled before the row passes, which read it through the context's work
    // pointer.
    if (const int e = runPlanePass(MP_calcPixelColorEnhance_LumPlane, &lum); e != MP_SUCCESS)
        return e;
    // The spatial weights for every column the window reaches.
    const int bands = std::min(16, std::max(1, MP_UI_GetThreadCount()));
    // The radial spatial weights are built for radius r with a fall-off scale of 65535 / r², on 1
    // to 16 bands depending on the thread count.
    MP_MT_CalcRadialWeightTable(r, 65535.0f / float(r * r), bands, widestRow(params, r));
    runTablePass(MP_calcChromaticAberrationTableSlice, TableBands::UpTo16);
    if (const int e = runRowPasses(workerFor(c, MP_calcChromaticAberrationSlice, MP_calcChromaticAberrationBlendSlice),
                                   MP_ProgressCadence::EveryPass);
        e != MP_SUCCESS)
        return e;
    // The finished RGB48 result, 6 bytes per pixel, is copied to the destination in one step.
    std::memcpy(destination, result, pixels * 6);
    return MP_SUCCESS;
}
