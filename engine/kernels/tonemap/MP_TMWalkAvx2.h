#pragma once
// The general walk of eight neighbouring interior pixels with AVX2 (private
// to this folder): each lane forms its pixel's sums with the products and
// additions of the single walk, in the same order, so the results are those
// of the scalar walk bit for bit. Built for AVX2 and chosen at run time.
#include "MP_TMFrame.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define MP_TM_AVX2_WALK 1

namespace mp_tonemap {

// Off only for comparisons with the scalar walk.
inline bool vectorWalkEnabled = true;

inline bool cpuHasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has && vectorWalkEnabled;
}

template <class Op>
__attribute__((target("avx2"))) void walkInterior8(const TMJobContext& c, int x, int y, const int* Y0, Sums* s)
{
    static_assert(!Op::sumsColour, "colour sums take the scalar lanes");
    const int B = c.radius;
    const int L = c.loopStep;
    const int w = c.width;
    const int y1 = firstAligned(B, y, L);
    const int y2 = (y + B >= c.height - 1) ? c.height - 1 - y : B;
    const __m256i y0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(Y0));
    const __m256i zero = _mm256_setzero_si256();
    __m256 sw = _mm256_setzero_ps(), sd = _mm256_setzero_ps(), sy = _mm256_setzero_ps();
    __m256 sq = _mm256_setzero_ps(), ss = _mm256_setzero_ps();
    for (int ky = y1; ky <= y2; ky += L) {
        const int lx = c.lx[MP_MAX_KERNEL_HEIGHT + ky];
        const float* rw =
            MP_RadialWeightTable + size_t(ky + MP_MAX_KERNEL_HEIGHT) * MP_RADIAL_TABLE_SIZE + MP_MAX_KERNEL_HEIGHT;
        const uint16_t* ln = c.luminance + size_t(y + ky) * size_t(w) + size_t(x);
        for (int kx = -lx; kx <= lx; kx += L) {
            const __m256 r = _mm256_set1_ps(rw[kx]);
            const __m256i yn =
                _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(ln + kx)));
            const __m256i diff = _mm256_sub_epi32(y0, yn);
            const __m256i d = _mm256_abs_epi32(diff);
            const __m256 wt = _mm256_mul_ps(_mm256_i32gather_ps(MP_SharedLUT, d, 4), r);
            sw = _mm256_add_ps(sw, wt);
            sd = _mm256_add_ps(sd, _mm256_mul_ps(wt, _mm256_cvtepi32_ps(d)));
            if constexpr (Op::sumsY)
                sy = _mm256_add_ps(sy, _mm256_mul_ps(wt, _mm256_cvtepi32_ps(yn)));
            if constexpr (Op::sumsQ) {
                const __m256 negative = _mm256_castsi256_ps(_mm256_cmpgt_epi32(zero, diff));
                const __m256 signedW = _mm256_blendv_ps(wt, _mm256_sub_ps(_mm256_setzero_ps(), wt), negative);
                sq = _mm256_add_ps(sq, _mm256_mul_ps(signedW, _mm256_i32gather_ps(MP_CurveLUT, d, 4)));
            }
            if constexpr (Op::sumsSigned)
                ss = _mm256_add_ps(ss, _mm256_mul_ps(wt, _mm256_cvtepi32_ps(diff)));
        }
    }
    alignas(32) float v[5][8];
    _mm256_store_ps(v[0], sw);
    _mm256_store_ps(v[1], sd);
    _mm256_store_ps(v[2], sy);
    _mm256_store_ps(v[3], sq);
    _mm256_store_ps(v[4], ss);
    for (int k = 0; k < 8; ++k) {
        s[k].w = v[0][k];
        s[k].d = v[1][k];
        s[k].y = v[2][k];
        s[k].q = v[3][k];
        s[k].s = v[4][k];
    }
}

} // namespace mp_tonemap
#endif
