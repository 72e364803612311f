// Colour space conversion: every pixel through two 3 x 3 matrices, RGB to
// XYZ and XYZ to the target RGB, in fixed point (coefficients in 1/1024
// steps). The exposure pre-pass passes the matrices of the loaded image's
// colour space; there is no layer, area mask or progress.
#include "MP_ColourAvx2.h"
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace mp_colour;

int32_t MP_colorSpaceCoefficient(float m)
{
    // (int)(m x 1024) truncated; a record may hold anything, so the value is
    // held to +-2^20 (NaN gives 0), which keeps every sum within 64 bits.
    const float v = m * 1024.0f;
    constexpr float limit = float(MP_COLOR_SPACE_COEFFICIENT_LIMIT);
    if (!(v == v))
        return 0;
    return int32_t(std::clamp(v, -limit, limit));
}

namespace {

// Whether every sum of the conversion stays within 32 bits for all 16-bit
// inputs (as for the colour spaces' matrices), so 32-bit lanes give the
// 64-bit results exactly.
bool sumsFit32(const int64_t a[9], const int64_t b[9])
{
    constexpr int64_t limit = int64_t(1) << 31;
    int64_t widest = 0;
    for (int i = 0; i < 3; ++i) {
        const int64_t s = (std::abs(a[3 * i]) + std::abs(a[3 * i + 1]) + std::abs(a[3 * i + 2])) * 65535;
        if (s >= limit)
            return false;
        widest = std::max(widest, s / 256 + 1);
    }
    for (int i = 0; i < 3; ++i)
        if ((std::abs(b[3 * i]) + std::abs(b[3 * i + 1]) + std::abs(b[3 * i + 2])) * widest >= limit)
            return false;
    return true;
}

#ifdef MP_COLOUR_AVX2_WALK
// One matrix row over eight pixels: (m0 x + m1 y + m2 z) >> shift.
MP_COLOUR_AVX2 __m256i conversionRow8(const __m256i* m, __m256i x, __m256i y, __m256i z, int shift)
{
    const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(m[0], x), _mm256_mullo_epi32(m[1], y)),
                                         _mm256_mullo_epi32(m[2], z));
    return _mm256_srai_epi32(sum, shift);
}

MP_COLOUR_AVX2 __m256i conversionClamp8(__m256i v)
{
    return _mm256_min_epi32(_mm256_max_epi32(v, _mm256_setzero_si256()), _mm256_set1_epi32(65535));
}

// The conversion of groups of eight pixels in 32-bit lanes (only where
// sumsFit32 holds); returns how many it did.
__attribute__((target("avx2"))) size_t convertPixels8(const int64_t a[9], const int64_t b[9], const uint16_t* src,
                                                       uint16_t* dst, size_t pixels)
{
    __m256i A[9], B[9];
    for (int i = 0; i < 9; ++i) {
        A[i] = _mm256_set1_epi32(int32_t(a[i]));
        B[i] = _mm256_set1_epi32(int32_t(b[i]));
    }
    size_t i = 0;
    for (; i + 8 <= pixels; i += 8) {
        const Pixels8 in = loadPixels8(src + 3 * i);
        const __m256i X = conversionRow8(A, in.r, in.g, in.b, 8), Y = conversionRow8(A + 3, in.r, in.g, in.b, 8),
                      Z = conversionRow8(A + 6, in.r, in.g, in.b, 8);
        storePixels8(dst + 3 * i, {conversionClamp8(conversionRow8(B, X, Y, Z, 12)),
                                   conversionClamp8(conversionRow8(B + 3, X, Y, Z, 12)),
                                   conversionClamp8(conversionRow8(B + 6, X, Y, Z, 12))});
    }
    return i;
}
#endif

} // namespace

void MP_calcColorSpaceConversionSlice(TaskFuncParams t)
{
    int64_t a[9], b[9];
    for (int i = 0; i < 9; ++i) {
        a[i] = MP_colorSpaceCoefficient(t.params->p[3][i]);
        b[i] = MP_colorSpaceCoefficient(t.params->p[4][i]);
    }
    plainRowsWalked(
        t,
        [&](const uint16_t* src, uint16_t* dst, size_t pixels) -> size_t {
#ifdef MP_COLOUR_AVX2_WALK
            if (useAvx2Walk() && sumsFit32(a, b))
                return convertPixels8(a, b, src, dst, pixels);
#endif
            (void)src, (void)dst, (void)pixels;
            return 0;
        },
        [&](size_t, const uint16_t* p, uint16_t* q) {
            const int64_t R = p[0], G = p[1], B = p[2];
            const int64_t X = (a[0] * R + a[1] * G + a[2] * B) >> 8;
            const int64_t Y = (a[3] * R + a[4] * G + a[5] * B) >> 8;
            const int64_t Z = (a[6] * R + a[7] * G + a[8] * B) >> 8;
            q[0] = storeFixed((b[0] * X + b[1] * Y + b[2] * Z) >> 12);
            q[1] = storeFixed((b[3] * X + b[4] * Y + b[5] * Z) >> 12);
            q[2] = storeFixed((b[6] * X + b[7] * Y + b[8] * Z) >> 12);
        });
}

int MP_calcPixelColorSpaceConversion(int width, int height, const uint16_t* source, uint16_t* destination, int,
                                     int, const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    beginJob(width, height, source, destination, params);
    return runRowPasses(MP_calcColorSpaceConversionSlice, MP_ProgressCadence::Never);
}
