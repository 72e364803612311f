// The turn's eight-pixel lanes. atan2 is approximated in double precision
// (error below 1e-9 of it: series, quotient and roundings together) and
// widened to an interval of 2^-20 of its size on either side, which holds the
// C library's single-precision atan2 (measured within 1.5 units in the last
// place over every half-pixel offset of a 12000 x 8000 grid and 4e8 random
// pairs; the interval allows at least 4). Everything after the angle is the
// scalar map's float arithmetic, lane by lane, in the same order.
#include "MP_GeometryTurn.h"

#include "engine/pixels/MP_SamplerSpan.h"

#include <cmath>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define MP_TURN_AVX2 1
#endif

namespace mp_geometry {

#ifdef MP_TURN_AVX2
namespace {
#define MP_TURN_TARGET __attribute__((target("avx2")))

// atan(u) for |u| <= tan(pi / 16) (a little beyond at the reduction's
// edges) by its series to u^11: the first term left out, u^13 / 13, is below
// 3e-10 of the result. The polynomial in z = u^2 is evaluated in pairs of
// terms (short chains of dependent operations; the result need not be any
// particular rounding).
MP_TURN_TARGET inline __m256d turnTermPair(__m256d a, __m256d b, __m256d x)
{
    return _mm256_add_pd(a, _mm256_mul_pd(b, x));
}
MP_TURN_TARGET inline __m256d turnTermPair(double a, double b, __m256d x)
{
    return turnTermPair(_mm256_set1_pd(a), _mm256_set1_pd(b), x);
}

MP_TURN_TARGET inline __m256d turnAtanSeries(__m256d u)
{
    const __m256d z = _mm256_mul_pd(u, u);
    const __m256d z2 = _mm256_mul_pd(z, z);
    const __m256d z4 = _mm256_mul_pd(z2, z2);
    const __m256d q0 = turnTermPair(1.0, -1.0 / 3.0, z), q1 = turnTermPair(1.0 / 5.0, -1.0 / 7.0, z);
    const __m256d q2 = turnTermPair(1.0 / 9.0, -1.0 / 11.0, z);
    return _mm256_mul_pd(u, turnTermPair(turnTermPair(q0, q1, z2), q2, z4));
}

// atan2(y, x) for four lanes of x and one y (all finite; x = y = 0 gives NaN).
MP_TURN_TARGET inline __m256d turnAtan2(double y, __m256d x)
{
    const __m256d signBit = _mm256_set1_pd(-0.0);
    const __m256d ax = _mm256_andnot_pd(signBit, x);
    const __m256d ay = _mm256_set1_pd(std::fabs(y));
    const __m256d lo = _mm256_min_pd(ax, ay), hi = _mm256_max_pd(ax, ay);
    // t = lo / hi in [0, 1] about the nearest of c = 0, tan(pi / 8), 1:
    // atan(t) = atan(c) + atan(u), u = (t - c) / (1 + t c) = (lo - c hi) / (hi + c lo),
    // |u| <= tan(pi / 16).
    const __m256d mid = _mm256_cmp_pd(lo, _mm256_mul_pd(hi, _mm256_set1_pd(0.19891236737965800691)), _CMP_GT_OQ);
    const __m256d top = _mm256_cmp_pd(lo, _mm256_mul_pd(hi, _mm256_set1_pd(0.66817863791929891999)), _CMP_GT_OQ);
    const __m256d c = _mm256_blendv_pd(_mm256_and_pd(mid, _mm256_set1_pd(0.41421356237309504880)),
                                       _mm256_set1_pd(1.0), top);
    const __m256d atanC = _mm256_blendv_pd(_mm256_and_pd(mid, _mm256_set1_pd(0.39269908169872415481)),
                                           _mm256_set1_pd(0.78539816339744830962), top);
    const __m256d u = _mm256_div_pd(_mm256_sub_pd(lo, _mm256_mul_pd(c, hi)), _mm256_add_pd(hi, _mm256_mul_pd(c, lo)));
    const __m256d pi = _mm256_set1_pd(3.14159265358979323846);
    __m256d a = _mm256_add_pd(atanC, turnAtanSeries(u));
    a = _mm256_blendv_pd(a, _mm256_sub_pd(_mm256_set1_pd(1.57079632679489662), a), _mm256_cmp_pd(ay, ax, _CMP_GT_OQ));
    a = _mm256_blendv_pd(a, _mm256_sub_pd(pi, a), _mm256_cmp_pd(x, _mm256_setzero_pd(), _CMP_LT_OQ));
    return std::signbit(y) ? _mm256_xor_pd(a, signBit) : a;
}

// The interval [lo, hi] around eight approximated angles.
MP_TURN_TARGET void turnAngleInterval(double y, __m256 dx, __m256& lo, __m256& hi)
{
    const __m256d wide = _mm256_set1_pd(0x1p-20);
    const __m256d signBit = _mm256_set1_pd(-0.0);
    __m128 l[2], h[2];
    for (int half = 0; half < 2; ++half) {
        const __m128 part = half ? _mm256_extractf128_ps(dx, 1) : _mm256_castps256_ps128(dx);
        const __m256d a = turnAtan2(y, _mm256_cvtps_pd(part));
        const __m256d e = _mm256_mul_pd(_mm256_andnot_pd(signBit, a), wide);
        l[half] = _mm256_cvtpd_ps(_mm256_sub_pd(a, e));
        h[half] = _mm256_cvtpd_ps(_mm256_add_pd(a, e));
    }
    lo = _mm256_set_m128(l[1], l[0]);
    hi = _mm256_set_m128(h[1], h[0]);
}

// The same interval for eight angles at once in 512-bit registers (the same
// reduction, series and widening; half the instructions of the two halves
// above, which is what limits the pass).
#define MP_TURN_WIDE __attribute__((target("avx512f,avx512dq,avx2")))
MP_TURN_WIDE inline __m512d turnWideTermPair(__m512d a, __m512d b, __m512d x)
{
    return _mm512_add_pd(a, _mm512_mul_pd(b, x));
}
MP_TURN_WIDE inline __m512d turnWideTermPair(double a, double b, __m512d x)
{
    return turnWideTermPair(_mm512_set1_pd(a), _mm512_set1_pd(b), x);
}

// The masked forms with all lanes set and a defined source stand for the
// plain ones, which trip the compiler's uninitialised-value warning.
MP_TURN_WIDE void turnAngleIntervalWide(double y, __m256 dx, __m256& lo8, __m256& hi8)
{
    const __m512d none = _mm512_setzero_pd();
    const __m512d x = _mm512_mask_cvtps_pd(none, 0xff, dx);
    const __m512d ax = _mm512_abs_pd(x);
    const __m512d ay = _mm512_set1_pd(std::fabs(y));
    const __m512d lo = _mm512_mask_min_pd(none, 0xff, ax, ay), hi = _mm512_mask_max_pd(none, 0xff, ax, ay);
    const __mmask8 mid = _mm512_cmp_pd_mask(lo, _mm512_mul_pd(hi, _mm512_set1_pd(0.19891236737965800691)), _CMP_GT_OQ);
    const __mmask8 top = _mm512_cmp_pd_mask(lo, _mm512_mul_pd(hi, _mm512_set1_pd(0.66817863791929891999)), _CMP_GT_OQ);
    const __m512d c = _mm512_mask_mov_pd(_mm512_maskz_mov_pd(mid, _mm512_set1_pd(0.41421356237309504880)), top,
                                         _mm512_set1_pd(1.0));
    const __m512d atanC = _mm512_mask_mov_pd(_mm512_maskz_mov_pd(mid, _mm512_set1_pd(0.39269908169872415481)), top,
                                             _mm512_set1_pd(0.78539816339744830962));
    const __m512d u = _mm512_div_pd(_mm512_sub_pd(lo, _mm512_mul_pd(c, hi)), _mm512_add_pd(hi, _mm512_mul_pd(c, lo)));
    const __m512d z = _mm512_mul_pd(u, u);
    const __m512d z2 = _mm512_mul_pd(z, z);
    const __m512d z4 = _mm512_mul_pd(z2, z2);
    const __m512d q0 = turnWideTermPair(1.0, -1.0 / 3.0, z), q1 = turnWideTermPair(1.0 / 5.0, -1.0 / 7.0, z);
    const __m512d q2 = turnWideTermPair(1.0 / 9.0, -1.0 / 11.0, z);
    __m512d a = _mm512_add_pd(atanC, _mm512_mul_pd(u, turnWideTermPair(turnWideTermPair(q0, q1, z2), q2, z4)));
    a = _mm512_mask_sub_pd(a, _mm512_cmp_pd_mask(ay, ax, _CMP_GT_OQ), _mm512_set1_pd(1.57079632679489662), a);
    a = _mm512_mask_sub_pd(a, _mm512_cmp_pd_mask(x, _mm512_setzero_pd(), _CMP_LT_OQ),
                           _mm512_set1_pd(3.14159265358979323846), a);
    if (std::signbit(y))
        a = _mm512_xor_pd(a, _mm512_set1_pd(-0.0));
    const __m512d e = _mm512_mul_pd(_mm512_abs_pd(a), _mm512_set1_pd(0x1p-20));
    lo8 = _mm512_mask_cvtpd_ps(_mm256_setzero_ps(), 0xff, _mm512_sub_pd(a, e));
    hi8 = _mm512_mask_cvtpd_ps(_mm256_setzero_ps(), 0xff, _mm512_add_pd(a, e));
}

// The first pass: the angle intervals of pixels x0 .. x0 + full - 1 (full a
// multiple of 8) by either form (one call per eight pixels).
using TurnIntervalForm = void (*)(double y, __m256 dx, __m256& lo, __m256& hi);

MP_TURN_TARGET void turnIntervals(const TurnRow& row, int x0, int full, TurnIntervalForm form, float* angleLo,
                                  float* angleHi)
{
    const __m256 cx = _mm256_set1_ps(row.turn.cx);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    for (int j = 0; j < full; j += 8) {
        const __m256 xf = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x0 + j), lane));
        __m256 lo, hi;
        form(double(row.dy), _mm256_sub_ps(xf, cx), lo, hi);
        _mm256_store_ps(angleLo + j, lo);
        _mm256_store_ps(angleHi + j, hi);
    }
}

bool turnWideLanesAvailable()
{
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq");
    return has;
}

// The table index the scalar map forms from an angle, as a full integer.
MP_TURN_TARGET inline __m256 turnIndexValue(const Turn& t, __m256 atan2Value, __m256 rs)
{
    __m256 theta = _mm256_add_ps(atan2Value, _mm256_set1_ps(t.angle));
    if (t.twisted)
        theta = _mm256_add_ps(theta, _mm256_mul_ps(rs, _mm256_set1_ps(t.twist)));
    return _mm256_mul_ps(theta, _mm256_set1_ps(10430.378f));
}

MP_TURN_TARGET uint64_t turnLanesAvx2(const TurnRow& row, int x0, int n, float* sx, float* sy)
{
    const Turn& t = row.turn;
    const __m256 cx = _mm256_set1_ps(t.cx), cy = _mm256_set1_ps(t.cy), zoom = _mm256_set1_ps(t.zoom);
    const __m256 dy2 = _mm256_set1_ps(row.dy2);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256 limit = _mm256_set1_ps(2147483648.0f);
    const __m256 absMask = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
    const __m256i low16 = _mm256_set1_epi32(0xffff), quarter = _mm256_set1_epi32(16384);
    // Three passes over the run: the angles' intervals, their indices, then
    // the table reads, so that each pass's chain of dependent operations
    // overlaps across many pixels.
    alignas(32) float angleLo[64], angleHi[64];
    alignas(32) int32_t index[64];
    alignas(32) float radius[64];
    const int full = n & ~7;
    turnIntervals(row, x0, full,
                  turnWideLanesEnabled && turnWideLanesAvailable() ? turnAngleIntervalWide : turnAngleInterval,
                  angleLo, angleHi);
    uint64_t rest = 0;
    int k = 0;
    for (; k < full; k += 8) {
        const __m256 xf = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x0 + k), lane));
        const __m256 dx = _mm256_sub_ps(xf, cx);
        const __m256 r = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), dy2));
        const __m256 rs = _mm256_mul_ps(zoom, r);
        const __m256 vlo = turnIndexValue(t, _mm256_load_ps(angleLo + k), rs);
        const __m256 vhi = turnIndexValue(t, _mm256_load_ps(angleHi + k), rs);
        const __m256i ilo = _mm256_cvttps_epi32(vlo), ihi = _mm256_cvttps_epi32(vhi);
        // Decided: both ends in the int range (ordered: no NaN) and on one index.
        const __m256 inRange = _mm256_and_ps(_mm256_cmp_ps(_mm256_and_ps(vlo, absMask), limit, _CMP_LT_OQ),
                                             _mm256_cmp_ps(_mm256_and_ps(vhi, absMask), limit, _CMP_LT_OQ));
        const __m256 decided = _mm256_and_ps(inRange, _mm256_castsi256_ps(_mm256_cmpeq_epi32(ilo, ihi)));
        _mm256_store_si256(reinterpret_cast<__m256i*>(index + k), ilo);
        _mm256_store_ps(radius + k, rs);
        rest |= uint64_t(~_mm256_movemask_ps(decided) & 0xff) << k;
    }
    for (int j = 0; j < k; j += 8) {
        const __m256i ilo = _mm256_load_si256(reinterpret_cast<const __m256i*>(index + j));
        const __m256 rs = _mm256_load_ps(radius + j);
        const __m256i sIndex = _mm256_and_si256(ilo, low16);
        const __m256i cIndex = _mm256_and_si256(_mm256_add_epi32(ilo, quarter), low16);
        const __m256 sine = _mm256_i32gather_ps(t.sine, sIndex, 4);
        const __m256 cosine = _mm256_i32gather_ps(t.sine, cIndex, 4);
        _mm256_storeu_ps(sx + j, _mm256_sub_ps(cx, _mm256_mul_ps(rs, sine)));
        _mm256_storeu_ps(sy + j, _mm256_add_ps(cy, _mm256_mul_ps(rs, cosine)));
    }
    for (; k < n; ++k)
        rest |= uint64_t(1) << k;
    return rest;
}
} // namespace
#endif

uint64_t turnPositionsLanes(const TurnRow& row, int x0, int n, float* sx, float* sy)
{
#ifdef MP_TURN_AVX2
    if (mp_sampler::spanLanes())
        return turnLanesAvx2(row, x0, n, sx, sy);
#else
    (void)sx;
    (void)sy;
    (void)x0;
    (void)row;
#endif
    return n >= 64 ? ~uint64_t(0) : (uint64_t(1) << n) - 1;
}

} // namespace mp_geometry

#undef MP_TURN_TARGET
#undef MP_TURN_WIDE
#undef MP_TURN_AVX2
