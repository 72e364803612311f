// Local white balance: a bilateral mean of the colours around each pixel
// (weighted by distance and by likeness of luminance), squared and set
// against its largest channel, gives a factor per channel that lifts what the
// surroundings lack and lowers what they hold too much of.
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"
#include "MP_ColourWindow.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_LuminancePlanes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

using namespace mp_colour;

namespace {

// The square table Q lives in the shared float table, the range weights of a
// luminance difference d at entry 65536 + d of the second one.
float* const squareTable = MP_SharedLUT;
float* const rangeTable = MP_SharedFloatTable2;

// The bilateral sums of one pixel's neighbourhood on the grid of step.
struct WhitebalanceWindow
{
    int height, ks;
    WindowWalk walk;
    const uint16_t* source;
    const uint16_t* plane;

    WhitebalanceWindow(const MP_KernelJobContext& c, const MP_Params* p)
        : height(c.height), ks(c.values.localWB.ks),
          walk{c.width, c.values.localWB.step, MP_UI_GetPanoramaMode() != 0, p}, source(c.source),
          plane(static_cast<const uint16_t*>(c.work))
    {
    }

    // s[0] the weights, s[1..3] the weighted channels; false where the grid
    // visits no neighbour.
    MP_COLOUR_INLINE bool sums(int x, int y, float s[4]) const
    {
        const float* range = rangeTable + MP_LUT_SIZE - plane[size_t(y) * size_t(walk.width) + size_t(x)];
        // In panorama mode the rows start at the first image row, off the grid.
        const int dy0 = walk.panorama ? (y - ks < 0 ? -y : -ks) : firstOnGrid(ks, y, walk.step);
        const int dy1 = y + ks >= height - 1 ? height - 1 - y : ks;
        float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
        walk(x, y, dy0, dy1, [&](size_t n, float radial) {
            const float w = range[plane[n]] * radial;
            const uint16_t* q = source + n * 3;
            sw += w;
            sr += float(q[0]) * w;
            sg += float(q[1]) * w;
            sb += float(q[2]) * w;
        });
        s[0] = sw;
        s[1] = sr;
        s[2] = sg;
        s[3] = sb;
        return sw > 0.0f;
    }
};

// The corrected pixel e from c0 (0..1) and the squared local colour a.
MP_COLOUR_INLINE void balanced(const float a[3], const float c0[3], float strength, float e[3])
{
    const float v = std::max(a[0], std::max(a[1], a[2]));
    const float inv = v > 0.0f ? 1.0f / v : 0.0f;
    const float m = (a[1] * inv + a[0] * inv + a[2] * inv) * 0.33333f + 1.0f;
    for (int i = 0; i < 3; ++i) {
        const float d = m - a[i] * inv;
        e[i] = (d * d * strength + (1.0f - strength)) * c0[i];
    }
}

} // namespace

MP_WhitebalanceSize MP_localWhitebalanceSize(const MP_Params* params)
{
    const float k = params->p[0][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    int ks = k >= 1.0f ? (k < float(MP_MAX_KERNEL_HEIGHT) ? int(k) : MP_MAX_KERNEL_HEIGHT) : 0;
    // A record without a loop step would give step 0: the grid needs 1 at least.
    const int step = std::max(1, MP_calcLoopstep(params->loopstep, ks, params->cpu_loopstep_mulitplier));
    ks -= ks % step;
    return {std::max(ks, 1), step};
}

void MP_calcLocalWhitebalanceTableSlice(TaskFuncParams t)
{
    const int end = std::min(t.yend, MP_LUT_SIZE);
    for (int i = t.ystart; i < end; ++i) {
        const float x = float(i) * MP_INV65535;
        squareTable[i] = std::pow(x, 2.0f);
        const float r = 1.0f / (x + 0.001f);
        rangeTable[MP_LUT_SIZE + i] = r;
        rangeTable[MP_LUT_SIZE - 1 - i] = r;
    }
}

void MP_calcLocalWhitebalanceSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const WhitebalanceWindow win(c, t.params);
    const float strength = c.values.localWB.strength;
    plainRowsAt(t, [&](int x, int y, const uint16_t* src, uint16_t* dst) {
        float s[4];
        if (!win.sums(x, y, s)) {
            copyPixel(src, dst);
            return;
        }
        const float inv = 1.0f / s[0];
        const float a[3] = {squareTable[clampedIndex(s[1] * inv)], squareTable[clampedIndex(s[2] * inv)],
                            squareTable[clampedIndex(s[3] * inv)]};
        float c0[3], e[3];
        unitPixel(src, c0);
        balanced(a, c0, strength, e);
        for (int i = 0; i < 3; ++i)
            dst[i] = storeUnit(e[i], src[i]);
    });
}

void MP_calcLocalWhitebalanceBlendSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const WhitebalanceWindow win(c, t.params);
    const float strength = c.values.localWB.strength;
    blendRowsAt(t, [&](int x, int y, const float c0[3], float e[3]) {
        float s[4];
        if (!win.sums(x, y, s)) {
            std::copy(c0, c0 + 3, e);
            return;
        }
        const float scale = MP_INV65535 / s[0];
        const float a[3] = {squareTable[clampedIndex(s[1] * scale * 65535.0f)],
                            squareTable[clampedIndex(s[2] * scale * 65535.0f)],
                            squareTable[clampedIndex(s[3] * scale * 65535.0f)]};
        balanced(a, c0, strength, e);
    });
}

int MP_calcPixelLocalWhitebalance(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                  const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    const MP_WhitebalanceSize size = MP_localWhitebalanceSize(params);
    // The rows are written as RGB48 whatever the pixel sizes say.
    size_t bytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes))
        return MP_OUTOFMEMORY;
    auto* scratch = static_cast<uint16_t*>(MP_GetBuffer(bytes));
    if (!scratch)
        return MP_OUTOFMEMORY;
    std::unique_ptr<uint16_t[]> plane(new (std::nothrow) uint16_t[size_t(width) * size_t(height)]);
    if (!plane)
        return MP_OUTOFMEMORY;

    MP_KernelJobContext& c = beginJob(width, height, source, scratch, params);
    c.values.localWB.ks = size.ks;
    c.values.localWB.step = size.step;
    c.values.localWB.strength = params->p[1][0] * 0.45f;
    c.work = plane.get();
    if (const int r = prepareLayer(c, 2, params); r != MP_SUCCESS)
        return r;
    MP_LumPlaneContext lum;
    lum.width = width;
    lum.source = source;
    lum.lumPlane16 = plane.get();
    if (const int r = runPlanePass(MP_calcLumPlane16, &lum); r != MP_SUCCESS)
        return r;
    const float radial = 65535.0f / (float(size.ks) * 2.0f * float(size.ks));
    MP_MT_CalcRadialWeightTable(size.ks, radial, std::max(1, MP_UI_GetThreadCount()), widestRow(params, size.ks));
    runTablePass(MP_calcLocalWhitebalanceTableSlice, TableBands::PerThread);
    if (const int r = runRowPasses(workerFor(c, MP_calcLocalWhitebalanceSlice, MP_calcLocalWhitebalanceBlendSlice),
                                   MP_ProgressCadence::EveryPass);
        r != MP_SUCCESS)
        return r;
    std::memcpy(destination, scratch, bytes);
    return MP_SUCCESS;
}
