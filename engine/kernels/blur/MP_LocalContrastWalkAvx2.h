#pragma once
// The bilateral sums of eight neighbouring interior pixels with AVX2 (private
// to this folder; local contrast and focus): lane j is pixel x + j; every lane visits the offsets of the
// scalar walk in the same order with the same products and additions, so the
// sums are those of the scalar walk bit for bit. Chosen at run time.
#include "MP_BlurFrame.h"

#include "engine/steps/MP_LUT.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define MP_BLUR_AVX2_WALK 1

namespace mp_blur {

// Off only for comparisons with the scalar walk.
inline bool vectorWalkEnabled = true;

inline bool cpuHasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has && vectorWalkEnabled;
}

// Pixels x .. x + 7 of row y, all with footprints inside the image columns.
__attribute__((target("avx2"))) inline void bilateralSums8(const MP_KernelContext& c, int x, int y,
                                                           const int P0[8], float sum[8], float total[8])
{
    const int s = c.loopstep;
    const OffsetRange rows = footprintRows(y, c.height, c.kernelSize, s, c.panorama);
    const __m256i base =
        _mm256_sub_epi32(_mm256_set1_epi32(65536), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(P0)));
    __m256 vs = _mm256_setzero_ps();
    __m256 vt = _mm256_setzero_ps();
    const size_t w = size_t(c.width);
    for (int ky = rows.first; ky <= rows.last; ky += s) {
        const int l = c.lx[MP_MAX_KERNEL_HEIGHT + ky];
        const float* wr = radialRow(ky);
        const uint16_t* pr = c.plane + size_t(y + ky) * w + size_t(x);
        for (int kx = -l; kx <= l; kx += s) {
            const __m256i P =
                _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pr + kx)));
            const __m256 R = _mm256_i32gather_ps(MP_DiffTableA, _mm256_add_epi32(base, P), 4);
            const __m256 wt = _mm256_mul_ps(_mm256_set1_ps(wr[kx]), R);
            vs = _mm256_add_ps(vs, _mm256_mul_ps(_mm256_cvtepi32_ps(P), wt));
            vt = _mm256_add_ps(vt, wt);
        }
    }
    _mm256_storeu_ps(sum, vs);
    _mm256_storeu_ps(total, vt);
}

// The colour sums of the same walk for pixels x .. x + 7 of row y (focus):
// per lane the weight sum and the weighted red, green and blue of the RGB48
// source, in the scalar walk's order. Each lane reads only its own pixel's
// samples: red and green as one 32-bit word at the red sample, blue as the
// high half of the word at the green sample.
__attribute__((target("avx2"))) inline void colourSums8(const MP_KernelContext& c, int x, int y, const int P0[8],
                                                        float r[8], float g[8], float b[8], float total[8])
{
    const int s = c.loopstep;
    const OffsetRange rows = footprintRows(y, c.height, c.kernelSize, s, c.panorama);
    const __m256i base =
        _mm256_sub_epi32(_mm256_set1_epi32(65536), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(P0)));
    const __m256i lane3 = _mm256_setr_epi32(0, 3, 6, 9, 12, 15, 18, 21);
    const __m256i low16 = _mm256_set1_epi32(0xFFFF);
    __m256 vr = _mm256_setzero_ps(), vg = _mm256_setzero_ps(), vb = _mm256_setzero_ps();
    __m256 vt = _mm256_setzero_ps();
    const size_t w = size_t(c.width);
    for (int ky = rows.first; ky <= rows.last; ky += s) {
        const int l = c.lx[MP_MAX_KERNEL_HEIGHT + ky];
        const float* wr = radialRow(ky);
        const size_t row = size_t(y + ky) * w + size_t(x);
        const uint16_t* pr = c.plane + row;
        const uint16_t* cr = c.source + row * 3;
        for (int kx = -l; kx <= l; kx += s) {
            const __m256i P =
                _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pr + kx)));
            const __m256 R = _mm256_i32gather_ps(MP_DiffTableA, _mm256_add_epi32(base, P), 4);
            const __m256 wt = _mm256_mul_ps(_mm256_set1_ps(wr[kx]), R);
            const uint16_t* px = cr + ptrdiff_t(kx) * 3;
            const __m256i rg = _mm256_i32gather_epi32(reinterpret_cast<const int*>(px), lane3, 2);
            const __m256i gb = _mm256_i32gather_epi32(reinterpret_cast<const int*>(px + 1), lane3, 2);
            vr = _mm256_add_ps(vr, _mm256_mul_ps(wt, _mm256_cvtepi32_ps(_mm256_and_si256(rg, low16))));
            vg = _mm256_add_ps(vg, _mm256_mul_ps(wt, _mm256_cvtepi32_ps(_mm256_srli_epi32(rg, 16))));
            vb = _mm256_add_ps(vb, _mm256_mul_ps(wt, _mm256_cvtepi32_ps(_mm256_srli_epi32(gb, 16))));
            vt = _mm256_add_ps(vt, wt);
        }
    }
    _mm256_storeu_ps(r, vr);
    _mm256_storeu_ps(g, vg);
    _mm256_storeu_ps(b, vb);
    _mm256_storeu_ps(total, vt);
}

} // namespace mp_blur
#endif
