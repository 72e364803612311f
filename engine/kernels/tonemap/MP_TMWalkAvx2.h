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

// The sums of eight lanes.
struct Sums8
{
    __m256 w, d, y, q, s, r, g, b;
};

#define MP_TM_AVX2 __attribute__((target("avx2"), always_inline)) inline

// Every lane starts as Op::startSums starts one pixel.
template <class Op>
MP_TM_AVX2 void startSums8(Sums8& a, bool is3x3)
{
    Sums one;
    Op::startSums(one, is3x3);
    a.w = _mm256_set1_ps(one.w);
    a.d = _mm256_set1_ps(one.d);
    a.y = _mm256_set1_ps(one.y);
    a.q = _mm256_set1_ps(one.q);
    a.s = _mm256_set1_ps(one.s);
    a.r = _mm256_set1_ps(one.r);
    a.g = _mm256_set1_ps(one.g);
    a.b = _mm256_set1_ps(one.b);
}

// Channel ch of the eight pixels from `colour` on (RGB48): 32-bit reads of
// which the low half is the sample; the high half belongs to the next
// sample, which the callers keep inside the image row.
MP_TM_AVX2 __m256 channel8(const uint16_t* colour, int ch)
{
    const __m256i idx = _mm256_setr_epi32(ch, 3 + ch, 6 + ch, 9 + ch, 12 + ch, 15 + ch, 18 + ch, 21 + ch);
    const __m256i v = _mm256_i32gather_epi32(reinterpret_cast<const int*>(colour), idx, 2);
    return _mm256_cvtepi32_ps(_mm256_and_si256(v, _mm256_set1_epi32(0xffff)));
}

// One neighbour per lane, with the operations and order of addNeighbour.
template <class Op>
MP_TM_AVX2 void addNeighbours(Sums8& a, __m256 wt, __m256i y0, __m256i yn, const uint16_t* colour)
{
    const __m256i diff = _mm256_sub_epi32(y0, yn);
    const __m256i d = _mm256_abs_epi32(diff);
    a.w = _mm256_add_ps(a.w, wt);
    a.d = _mm256_add_ps(a.d, _mm256_mul_ps(wt, _mm256_cvtepi32_ps(d)));
    if constexpr (Op::sumsY)
        a.y = _mm256_add_ps(a.y, _mm256_mul_ps(wt, _mm256_cvtepi32_ps(yn)));
    if constexpr (Op::sumsColour) {
        a.r = _mm256_add_ps(a.r, _mm256_mul_ps(wt, channel8(colour, 0)));
        a.g = _mm256_add_ps(a.g, _mm256_mul_ps(wt, channel8(colour, 1)));
        a.b = _mm256_add_ps(a.b, _mm256_mul_ps(wt, channel8(colour, 2)));
    } else {
        (void)colour;
    }
    if constexpr (Op::sumsQ) {
        const __m256 negative = _mm256_castsi256_ps(_mm256_cmpgt_epi32(_mm256_setzero_si256(), diff));
        const __m256 signedW = _mm256_blendv_ps(wt, _mm256_sub_ps(_mm256_setzero_ps(), wt), negative);
        a.q = _mm256_add_ps(a.q, _mm256_mul_ps(signedW, _mm256_i32gather_ps(MP_CurveLUT, d, 4)));
    }
    if constexpr (Op::sumsSigned)
        a.s = _mm256_add_ps(a.s, _mm256_mul_ps(wt, _mm256_cvtepi32_ps(diff)));
}

MP_TM_AVX2 __m256i loadLuminance8(const uint16_t* p)
{
    return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

// The range weight of each lane's difference times a radial weight.
MP_TM_AVX2 __m256 rangeWeight8(__m256i y0, __m256i yn, float radial)
{
    const __m256i d = _mm256_abs_epi32(_mm256_sub_epi32(y0, yn));
    return _mm256_mul_ps(_mm256_i32gather_ps(MP_SharedLUT, d, 4), _mm256_set1_ps(radial));
}

MP_TM_AVX2 void storeSums(const Sums8& a, Sums* s)
{
    alignas(32) float v[8][8];
    _mm256_store_ps(v[0], a.w);
    _mm256_store_ps(v[1], a.d);
    _mm256_store_ps(v[2], a.y);
    _mm256_store_ps(v[3], a.q);
    _mm256_store_ps(v[4], a.s);
    _mm256_store_ps(v[5], a.r);
    _mm256_store_ps(v[6], a.g);
    _mm256_store_ps(v[7], a.b);
    for (int k = 0; k < 8; ++k) {
        s[k].w = v[0][k];
        s[k].d = v[1][k];
        s[k].y = v[2][k];
        s[k].q = v[3][k];
        s[k].s = v[4][k];
        s[k].r = v[5][k];
        s[k].g = v[6][k];
        s[k].b = v[7][k];
    }
}

template <class Op>
__attribute__((target("avx2"))) void walkInterior8(const TMJobContext& c, int x, int y, const int* Y0, Sums* s)
{
    const __m256i y0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(Y0));
    Sums8 a;
    startSums8<Op>(a, false);
    const FootprintRows rows = footprintRows(c, y);
    for (int ky = rows.first; ky <= rows.last; ky += c.loopStep) {
        const int lx = c.lx[MP_MAX_KERNEL_HEIGHT + ky];
        const float* rw = radialRow(ky);
        const size_t row = size_t(y + ky) * size_t(c.width) + size_t(x);
        const uint16_t* ln = c.luminance + row;
        const uint16_t* cn = c.source + row * 3;
        for (int kx = -lx; kx <= lx; kx += c.loopStep) {
            const __m256i yn = loadLuminance8(ln + kx);
            addNeighbours<Op>(a, rangeWeight8(y0, yn, rw[kx]), y0, yn, cn + ptrdiff_t(kx) * 3);
        }
    }
    storeSums(a, s);
}

// The 3 x 3 walk of eight pixels x .. x + 7 with x >= 1 and x + 9 <= width - 1,
// in the order and with the weights of walk3x3.
template <class Op>
__attribute__((target("avx2"))) void walk3x3Interior8(const TMJobContext& c, int x, int y, const int* Y0, Sums* s)
{
    const int w = c.width;
    const int ys[3] = {std::max(0, y - 1), y, std::min(c.height - 1, y + 1)};
    const float* rw = MP_RadialWeightTable + size_t(MP_MAX_KERNEL_HEIGHT) * MP_RADIAL_TABLE_SIZE + MP_MAX_KERNEL_HEIGHT;
    const float wo = rw[-MP_RADIAL_TABLE_SIZE];
    const float wd = rw[-MP_RADIAL_TABLE_SIZE - 1];
    const __m256 wc = _mm256_set1_ps(rw[0] * MP_SharedLUT[0]);
    const __m256i y0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(Y0));
    Sums8 a;
    startSums8<Op>(a, true);
    for (int j = 0; j < 3; ++j) {
        const size_t row = size_t(ys[j]) * size_t(w) + size_t(x);
        const uint16_t* ln = c.luminance + row;
        const uint16_t* cn = c.source + row * 3;
        for (int k = 0; k < 3; ++k) {
            const __m256i yn = loadLuminance8(ln + (k - 1));
            const __m256 wt = (j == 1 && k == 1) ? wc : rangeWeight8(y0, yn, (j == 1 || k == 1) ? wo : wd);
            addNeighbours<Op>(a, wt, y0, yn, cn + ptrdiff_t(k - 1) * 3);
        }
    }
    storeSums(a, s);
}

#undef MP_TM_AVX2

} // namespace mp_tonemap
#endif
