// The radial (spin) blur: each pixel averages the samples along a circular
// arc about the image centre. Angles are held in fixed point of 1/256 table
// step and read from a sine table, so the arc's samples cost no trigonometry.
#include "MP_BlurFrame.h"
#include "MP_BlurKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/steps/MP_LUT.h"

#include <cmath>
#include <cstring>

namespace mp_blur {
namespace {

MP_KernelContext radialContext;
constexpr float MP_RADIAL_FIXED = 2670136.0f; // 256 x 65535 / (2 pi), whole
constexpr float MP_RADIAL_PI = 3.14159265358979f;

// The mean of the arc samples of pixel (x, y), unit scale; false when no
// sample lies inside the image.
MP_BLUR_INLINE bool arcMean(const MP_KernelContext& c, int x, int y, int step, float a[3])
{
    const float cx = float(c.width) * 0.5f, cy = float(c.height) * 0.5f;
    const float dx = float(x) - cx, dy = float(y) - cy;
    const float rho = std::sqrt(dx * dx + dy * dy);
    const int theta0 = int((std::atan2(dy, dx) - MP_RADIAL_PI / 2.0f) * MP_RADIAL_FIXED);
    const bool inside = rho < float(std::min(c.width - 10, c.height - 10)) * 0.5f;
    uint32_t sum[3] = {0, 0, 0};
    int taken = 0;
    for (int j = 0; j < c.sampleCount; ++j) {
        // The shift of a negative angle floors, and the mask wraps it onto
        // the table, as a full turn is 65536 steps.
        const int t = ((theta0 + j * step) >> 8) & 0xFFFF;
        const int sx = int(cx - rho * MP_SharedLUT[t]);
        const int sy = int(rho * MP_SharedLUT[(t + 16384) & 0xFFFF] + cy);
        if (!inside && (sx < 0 || sx >= c.width || sy < 0 || sy >= c.height))
            continue;
        const uint16_t* px = c.source + (size_t(sy) * size_t(c.width) + size_t(sx)) * 3;
        sum[0] += px[0];
        sum[1] += px[1];
        sum[2] += px[2];
        ++taken;
    }
    if (taken < 1)
        return false;
    for (int k = 0; k < 3; ++k)
        a[k] = float(sum[k]) / float(taken) * MP_INV65535;
    return true;
}

} // namespace
} // namespace mp_blur

void MP_calcPixelRadialBlur_Blend(TaskFuncParams t)
{
    const auto& c = *static_cast<const mp_blur::MP_KernelContext*>(t.context);
    const int step = int(c.angle * 0.002f / t.params->previewscalingfactor * mp_blur::MP_RADIAL_FIXED);
    mp_blur::effectBlendRows(c, t.ystart, t.yend, [&c, step](size_t i, const float c0[3], float e[3]) {
        if (!mp_blur::arcMean(c, int(i % size_t(c.width)), int(i / size_t(c.width)), step, e))
            std::copy(c0, c0 + 3, e);
    });
}

int MP_calcPixelRadialBlur(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                           const MP_Params* params)
{
    using namespace mp_blur;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    size_t bytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes))
        return MP_OUTOFMEMORY;
    auto* scratch = static_cast<uint16_t*>(MP_GetBuffer(bytes));
    if (!scratch || MP_prepareGeometry(width, height, 3, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_KernelContext& c = radialContext;
    beginContext(c, width, height, source, scratch, params, 2);
    c.sampleCount = int(params->p[0][0] * 200.0f * params->previewscalingfactor);
    c.angle = (1.0f - params->p[1][0] - 0.5f) * 2.0f * MP_RADIAL_PI;
    const TaskFuncParams job = jobFor(c, params);
    runTableSlices(MP_calcSinTableSlice, job, std::max(1, MP_UI_GetThreadCount()));
    const int r = runWaves(MP_calcPixelRadialBlur_Blend, job, height, MP_ProgressCadence::EveryPass);
    if (r != MP_SUCCESS)
        return r;
    std::memcpy(destination, scratch, bytes);
    return MP_SUCCESS;
}
