// Tilt-shift: a band along a line stays sharp, the blur (a plain footprint
// mean) grows with the distance from the line, and a colour curve reshapes the
// channels while keeping their sum (the miniature look). The footprint is
// clipped at all four edges, also in panorama mode.
#include "MP_BlurFrame.h"
#include "MP_BlurKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"

#include <cmath>
#include <cstring>

namespace mp_blur {
namespace {

MP_KernelContext tiltShiftContext;

// The job of the table pass: the colour exponent c and the sharpness
// exponent e.
struct TiltShiftTables
{
    float colour = 1.25f;
    float sharpness = 2.0f;
};

const MP_KernelContext& tiltShiftContextOf(const TaskFuncParams& t)
{
    return *static_cast<const MP_KernelContext*>(t.context);
}

// The effect colour of pixel (x, y) of unit colour c0.
MP_BLUR_INLINE void tiltShiftEffect(const MP_KernelContext& c, int x, int y, const float c0[3], float e[3])
{
    const float ux = float(x) / float(c.width), uy = float(y) / float(c.height);
    const float P1x = c.sharpLine[0], P1y = c.sharpLine[1];
    const float dx = c.sharpLine[2] - P1x, dy = c.sharpLine[3] - P1y;
    float L2 = dx * dx + dy * dy;
    if (!(L2 > 0.0f))
        L2 = 0.001f;
    const float lambda = ((ux - P1x) * dx + (uy - P1y) * dy) / L2;
    const float fx = ux - (P1x + lambda * dx), fy = uy - (P1y + lambda * dy);
    const float r = std::sqrt(fx * fx + fy * fy);
    const float v = MP_CurveLUT[int(std::min(2.0f * r, 1.0f) * 65535.0f)];

    float m[3] = {c0[0], c0[1], c0[2]};
    // A footprint with no sample (a row of one pixel whose half-width is off
    // the loop-step grid) leaves the pixel unblurred.
    if (v > 0.025f) {
        uint64_t sums[3] = {0, 0, 0};
        uint32_t count = 0;
        const uint16_t* src = c.source;
        const size_t w = size_t(c.width);
        walkFootprint(c, x, y, [&](int, int ky, int column) {
            const uint16_t* px = src + (size_t(y + ky) * w + size_t(column)) * 3;
            sums[0] += px[0];
            sums[1] += px[1];
            sums[2] += px[2];
            ++count;
        });
        const float keep = (1.0f - v) * (1.0f - v) * (1.0f - v);
        for (int k = 0; k < 3 && count > 0; ++k) {
            const float a = float(double(sums[k]) / double(count)) * MP_INV65535;
            m[k] = a + (c0[k] - a) * keep;
        }
    }
    float u[3];
    for (int k = 0; k < 3; ++k)
        u[k] = MP_SharedLUT[std::clamp(int(m[k] * 65535.0f), 0, 65535)];
    const float curveSum = u[0] + u[1] + u[2];
    const float K = curveSum > 0.0f ? (m[0] + m[1] + m[2]) / curveSum : 1.0f;
    for (int k = 0; k < 3; ++k)
        e[k] = std::min(u[k] * K, 1.0f);
}

} // namespace
} // namespace mp_blur

void MP_calcPixelTiltShift_LUTSlice(TaskFuncParams t)
{
    const auto& job = *static_cast<const mp_blur::TiltShiftTables*>(t.context);
    const float norm = std::pow(std::log(2.0f), job.colour);
    for (int i = t.ystart; i < t.yend; ++i) {
        const float x = float(i) / 65535.0f;
        MP_SharedLUT[i] = std::pow(std::log(1.0f + x), job.colour) / norm;
        MP_CurveLUT[i] = std::pow(x, job.sharpness);
    }
}

void MP_calcPixelTiltShift_Plain(TaskFuncParams t)
{
    const auto& c = mp_blur::tiltShiftContextOf(t);
    mp_blur::effectPlainRows(c, t.ystart, t.yend, [&c](size_t i, const float c0[3], float e[3]) {
        mp_blur::tiltShiftEffect(c, int(i % size_t(c.width)), int(i / size_t(c.width)), c0, e);
    });
}

void MP_calcPixelTiltShift_Blend(TaskFuncParams t)
{
    const auto& c = mp_blur::tiltShiftContextOf(t);
    mp_blur::effectBlendRows(c, t.ystart, t.yend, [&c](size_t i, const float c0[3], float e[3]) {
        mp_blur::tiltShiftEffect(c, int(i % size_t(c.width)), int(i / size_t(c.width)), c0, e);
    });
}

int MP_calcPixelTiltShift(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          const MP_Params* params)
{
    using namespace mp_blur;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const KernelSize ks = kernelSize(params, params->p[0][0]);
    TiltShiftTables tables;
    tables.sharpness = params->p[1][0] * 3.99f + 0.001f;
    const float f = params->p[2][0];
    tables.colour = f < 0.5f ? f * 0.25f * 10.0f : (f - 0.375f) * 10.0f;
    size_t imageBytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &imageBytes))
        return MP_OUTOFMEMORY;
    auto* scratch = static_cast<uint16_t*>(MP_GetBuffer(imageBytes));
    if (!scratch || MP_prepareGeometry(width, height, 5, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_KernelContext& c = tiltShiftContext;
    beginContext(c, width, height, source, scratch, params, 4);
    c.panorama = false; // this kernel never wraps
    setFootprint(c, ks, params);
    std::copy(params->p[3], params->p[3] + 4, c.sharpLine);

    TaskFuncParams tableJob = jobFor(c, params);
    tableJob.context = &tables;
    runTableSlices(MP_calcPixelTiltShift_LUTSlice, tableJob, std::max(1, MP_UI_GetThreadCount()));
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    const bool blend = needsBlend(c.blendMode, c.opacity, c.geometry ? 1 : 0);
    const int r = runWaves(blend ? MP_calcPixelTiltShift_Blend : MP_calcPixelTiltShift_Plain, jobFor(c, params),
                           height, MP_ProgressCadence::EveryPass);
    if (r != MP_SUCCESS)
        return r;
    std::memcpy(destination, scratch, imageBytes);
    return MP_SUCCESS;
}
