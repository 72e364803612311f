// Tilt-shift: a band along a line stays sharp, the blur (a plain footprint
// mean) grows with the distance from the line, and a colour curve reshapes the
// channels while keeping their sum (the miniature look). The footprint is
// clipped at all four edges, also in panorama mode.
#include "MP_BlurFrame.h"
#include "MP_BlurKernels.h"
#include "MP_LocalContrastWalkAvx2.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"

#include <cmath>
#include <cstring>

namespace mp_blur {
namespace tilt_shift_kernel {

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

// The blur amount v of pixel (x, y): V at twice its distance from the line.
MP_BLUR_INLINE float blurAmount(const MP_KernelContext& c, int x, int y)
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
    return MP_CurveLUT[int(std::min(2.0f * r, 1.0f) * 65535.0f)];
}

// The channel sums and the sample count of the footprint of (x, y).
struct FootprintSums
{
    uint64_t sums[3] = {0, 0, 0};
    uint32_t count = 0;
};

MP_BLUR_INLINE FootprintSums footprintSums(const MP_KernelContext& c, int x, int y)
{
    FootprintSums f;
    const uint16_t* src = c.source;
    const size_t w = size_t(c.width);
    walkFootprint(c, x, y, [&](int, int ky, int column) {
        const uint16_t* px = src + (size_t(y + ky) * w + size_t(column)) * 3;
        f.sums[0] += px[0];
        f.sums[1] += px[1];
        f.sums[2] += px[2];
        ++f.count;
    });
    return f;
}

// The effect colour of unit colour c0 with blur amount v and, where v >
// 0.025, its footprint's sums. A footprint with no sample (a row of one pixel
// whose half-width is off the loop-step grid) leaves the pixel unblurred.
MP_BLUR_INLINE void tiltShiftColour(const float c0[3], float v, const FootprintSums& f, float e[3])
{
    float m[3] = {c0[0], c0[1], c0[2]};
    if (v > 0.025f && f.count > 0) {
        const float keep = (1.0f - v) * (1.0f - v) * (1.0f - v);
        for (int k = 0; k < 3; ++k) {
            const float a = float(double(f.sums[k]) / double(f.count)) * MP_INV65535;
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

// The effect colour of pixel (x, y) of unit colour c0.
MP_BLUR_INLINE void tiltShiftEffect(const MP_KernelContext& c, int x, int y, const float c0[3], float e[3])
{
    const float v = blurAmount(c, x, y);
    tiltShiftColour(c0, v, v > 0.025f ? footprintSums(c, x, y) : FootprintSums{}, e);
}

MP_BLUR_INLINE void storePlain(const float e[3], uint16_t* out)
{
    for (int k = 0; k < 3; ++k)
        out[k] = uint16_t(int(std::clamp(e[k], 0.0f, 1.0f) * 65535.0f));
}

#ifdef MP_BLUR_AVX2_WALK
// The footprint sums of the interior pixels x .. x + 7 of row y in 32-bit
// lanes, kept in the source's interleaved order (R0, G0, B0, R1, ...): each
// sample adds 24 neighbouring values. Integer sums, so they equal the scalar
// walk's. The caller keeps the count below 65537 so no lane overflows.
__attribute__((target("avx2"))) void footprintSums8(const MP_KernelContext& c, int x, int y, uint32_t sums[24])
{
    const int s = c.loopstep;
    const OffsetRange rows = footprintRows(y, c.height, c.kernelSize, s, false);
    __m256i a0 = _mm256_setzero_si256(), a1 = _mm256_setzero_si256(), a2 = _mm256_setzero_si256();
    const size_t w = size_t(c.width);
    for (int ky = rows.first; ky <= rows.last; ky += s) {
        const int l = c.lx[MP_MAX_KERNEL_HEIGHT + ky];
        const uint16_t* row = c.source + (size_t(y + ky) * w + size_t(x)) * 3;
        for (int kx = -l; kx <= l; kx += s) {
            const uint16_t* p = row + ptrdiff_t(kx) * 3;
            a0 = _mm256_add_epi32(a0, _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
            a1 = _mm256_add_epi32(a1, _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8))));
            a2 = _mm256_add_epi32(a2,
                                  _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16))));
        }
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums), a0);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums + 8), a1);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums + 16), a2);
}
#endif

// The samples of an interior footprint of row y.
MP_BLUR_INLINE uint32_t interiorCount(const MP_KernelContext& c, int y)
{
    const int s = c.loopstep;
    const OffsetRange rows = footprintRows(y, c.height, c.kernelSize, s, false);
    uint32_t n = 0;
    for (int ky = rows.first; ky <= rows.last; ky += s) {
        const int l = c.lx[MP_MAX_KERNEL_HEIGHT + ky];
        n += uint32_t(2 * l / s + 1);
    }
    return n;
}

// Eight interior pixels from x on of a plain row through the vector sums;
// false where they cannot serve.
MP_BLUR_INLINE bool plain8(const MP_KernelContext& c, int x, int y, uint32_t count)
{
#ifdef MP_BLUR_AVX2_WALK
    if (x < c.widest || x + 7 + c.widest > c.width - 1 || count > 65537 || !cpuHasAvx2())
        return false;
    float v[8];
    bool any = false;
    for (int k = 0; k < 8; ++k) {
        v[k] = blurAmount(c, x + k, y);
        any |= v[k] > 0.025f;
    }
    uint32_t sums[24] = {};
    if (any)
        footprintSums8(c, x, y, sums);
    const size_t i = size_t(y) * size_t(c.width) + size_t(x);
    for (int k = 0; k < 8; ++k) {
        FootprintSums f;
        f.count = count;
        for (int ch = 0; ch < 3; ++ch)
            f.sums[ch] = sums[3 * k + ch];
        float c0[3], e[3];
        unitColour(c.source + (i + size_t(k)) * 3, c0);
        tiltShiftColour(c0, v[k], f, e);
        storePlain(e, c.destination + (i + size_t(k)) * 3);
    }
    return true;
#else
    (void)c, (void)x, (void)y, (void)count;
    return false;
#endif
}

} // namespace tilt_shift_kernel
} // namespace mp_blur

void MP_calcPixelTiltShift_LUTSlice(TaskFuncParams t)
{
    const auto& job = *static_cast<const mp_blur::tilt_shift_kernel::TiltShiftTables*>(t.context);
    const float norm = std::pow(std::log(2.0f), job.colour);
    for (int i = t.ystart; i < t.yend; ++i) {
        const float x = float(i) / 65535.0f;
        MP_SharedLUT[i] = std::pow(std::log(1.0f + x), job.colour) / norm;
        MP_CurveLUT[i] = std::pow(x, job.sharpness);
    }
}

// Eight interior pixels at a time through the AVX2 sums where the machine has
// them (the same integer sums as the scalar walk).
void MP_calcPixelTiltShift_Plain(TaskFuncParams t)
{
    using namespace mp_blur;
    using namespace mp_blur::tilt_shift_kernel;
    const auto& c = tiltShiftContextOf(t);
    for (int y = t.ystart; y < t.yend; ++y) {
        const uint32_t count = interiorCount(c, y);
        for (int x = 0; x < c.width;) {
            if (plain8(c, x, y, count)) {
                x += 8;
                continue;
            }
            const size_t i = size_t(y) * size_t(c.width) + size_t(x);
            float c0[3], e[3];
            unitColour(c.source + i * 3, c0);
            tiltShiftEffect(c, x, y, c0, e);
            storePlain(e, c.destination + i * 3);
            ++x;
        }
    }
}

void MP_calcPixelTiltShift_Blend(TaskFuncParams t)
{
    const auto& c = mp_blur::tilt_shift_kernel::tiltShiftContextOf(t);
    mp_blur::effectBlendRows(c, t.ystart, t.yend, [&c](size_t i, const float c0[3], float e[3]) {
        mp_blur::tilt_shift_kernel::tiltShiftEffect(c, int(i % size_t(c.width)), int(i / size_t(c.width)), c0, e);
    });
}

int MP_calcPixelTiltShift(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          const MP_Params* params)
{
    using namespace mp_blur;
    using namespace mp_blur::tilt_shift_kernel;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const KernelSize ks = kernelSize(params, params->p[0][0]);
    tilt_shift_kernel::TiltShiftTables tables;
    tables.sharpness = params->p[1][0] * 3.99f + 0.001f;
    const float f = params->p[2][0];
    tables.colour = f < 0.5f ? f * 0.25f * 10.0f : (f - 0.375f) * 10.0f;
    size_t imageBytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &imageBytes))
        return MP_OUTOFMEMORY;
    auto* scratch = static_cast<uint16_t*>(MP_GetBuffer(imageBytes));
    if (!scratch || MP_prepareGeometry(width, height, 5, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_KernelContext& c = tilt_shift_kernel::tiltShiftContext;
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
