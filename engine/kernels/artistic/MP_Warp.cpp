// The warp streaks: every pixel becomes the mean of the image along a ray
// towards a centre point, with a glow term, mixed with the source through a
// masking curve over the pixel's luminance. Rays are longer far from the
// centre, so the driver cuts the rows into eight times the frame's passes.
#include "MP_ArtFrame.h"
#include "MP_ArtisticKernels.h"

#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>

namespace {

mp_artistic::KernelJobContext warpContext;
TaskFuncParams warpTask;

enum WarpValue { WarpGlow, WarpCentreX, WarpCentreY, WarpDiagonal };
enum WarpInt { WarpRayLength };

// A centre coordinate inside 0..size - 1 (not a number counts as 0).
float warpCentre(int size, float fraction)
{
    const float c = float(size) * fraction;
    if (!(c > 0.0f))
        return 0.0f;
    return c >= float(size) ? float(size - 1) : c;
}

// The streak colour of pixel (x, y) on 0..1, the masking curve applied.
MP_ART_INLINE void warpEffect(const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t* src, float e[3])
{
    const float cx = c.values[WarpCentreX], cy = c.values[WarpCentreY];
    const int Lp = c.ints[WarpRayLength];
    const float dx = cx - float(x), dy = cy - float(y);
    const float dist = sqrtf(dx * dx + dy * dy);
    const int n = int(float(Lp) / c.values[WarpDiagonal] * dist);
    const int N = std::max(1, n);
    int sum[3] = {src[0], src[1], src[2]};
    if (n > 1) {
        const float f = float(Lp) * 0.0003f / float(N);
        float px = float(x), py = float(y);
        const size_t stride = size_t(c.width) * 3;
        for (int i = 1; i < n; ++i) {
            px += (cx - px) * f;
            py += (cy - py) * f;
            const uint16_t* q = c.source + size_t(int(py)) * stride + size_t(int(px)) * 3;
            sum[0] += q[0];
            sum[1] += q[1];
            sum[2] += q[2];
        }
    }
    const float g = c.values[WarpGlow];
    const float c0[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535, float(src[2]) * MP_INV65535};
    const MP_Params& p = *c.params;
    const float lum = p.lumr * c0[0] + p.lumg * c0[1] + p.lumb * c0[2];
    const float scaled = lum * 65535.0f;
    const int index = scaled >= 65535.0f ? 65535 : (scaled > 0.0f ? int(scaled) : 0);
    const float v = MP_SharedLUT[index];
    for (int k = 0; k < 3; ++k) {
        const float m = float(sum[k]) / float(N) / 65535.0f;
        const float q = std::min(1.0f, (m * m + c0[k] * c0[k]) * 0.707f);
        const float s = g * q + (1.0f - g) * m;
        e[k] = v * s + (1.0f - v) * c0[k];
    }
}

void warpPlain(TaskFuncParams t)
{
    mp_artistic::plainRows(t, [](const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t* src,
                                 uint16_t* dst) {
        float e[3];
        warpEffect(c, x, y, src, e);
        dst[0] = uint16_t(int(e[0] * 65535.0f));
        dst[1] = uint16_t(int(e[1] * 65535.0f));
        dst[2] = uint16_t(int(e[2] * 65535.0f));
    });
}

void warpBlend(TaskFuncParams t)
{
    mp_artistic::blendRows(t, [](const mp_artistic::KernelJobContext& c, int x, int y, const uint16_t* src,
                                 float E[3]) { warpEffect(c, x, y, src, E); });
}

// Sliders stay within 0..1; not a number counts as 0.
float warpSlider(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }

int warpPrepare(mp_artistic::KernelJobContext& c, TaskFuncParams& task)
{
    const MP_Params& p = *c.params;
    MP_MT_RunTableBands(MP_calcSplineTableSliceP3, &task, MP_LUT_SIZE, MP_UI_GetThreadCount());
    const float L0 = warpSlider(p.p[0][0]) * 500.0f + 1.0f;
    c.ints[WarpRayLength] = std::max(1, int(L0 * 10.0f));
    c.values[WarpGlow] = warpSlider(p.p[1][0]);
    c.values[WarpCentreX] = warpCentre(c.width, p.p[2][0]);
    c.values[WarpCentreY] = warpCentre(c.height, p.p[2][1]);
    const float w = float(c.width), h = float(c.height);
    c.values[WarpDiagonal] = sqrtf(w * w + h * h);
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

// Eight times the frame's passes, counted before truncation.
int warpPasses(int height, int threads)
{
    return std::max(1, int(float(height) / float(std::max(1, threads) * 64) * 8.0f));
}

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelWarp)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    mp_artistic::DriverSpec spec;
    spec.comboSlot = 4;
    spec.geometrySlot = 5;
    spec.output = mp_artistic::Output::Scratch;
    spec.cadence = MP_ProgressCadence::EveryPass;
    spec.plain = warpPlain;
    spec.blend = warpBlend;
    spec.prepare = warpPrepare;
    spec.passes = warpPasses;
    return mp_artistic::runDriver(spec, warpContext, warpTask, width, height, source, destination, params);
}
