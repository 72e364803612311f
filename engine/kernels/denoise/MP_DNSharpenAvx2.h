#pragma once
// Sharpen's plain worker on eight neighbouring pixels at once with AVX2
// (private to this folder). Every lane takes the products, sums, quotient
// and conversions of the scalar pixel in the same order, so the images are
// those of the scalar worker bit for bit. Built for AVX2, chosen at run time.
#include "MP_DNFrame.h"

#include "MP_DNAvx2.h"

#include "engine/steps/MP_LUT.h"

#ifdef MP_DN_AVX2

namespace mp_denoise {

// The vertical range of columns [0, n) of three plane rows into hi and lo,
// sixteen columns at a time. Returns the first column it left.
__attribute__((target("avx2"))) inline int verticalRange16(const uint16_t* a, const uint16_t* m, const uint16_t* b,
                                                           uint16_t* hi, uint16_t* lo, int n)
{
    int k = 0;
    for (; k + 16 <= n; k += 16) {
        const __m256i va = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + k));
        const __m256i vm = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(m + k));
        const __m256i vb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + k));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(hi + k), _mm256_max_epu16(_mm256_max_epu16(va, vm), vb));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(lo + k), _mm256_min_epu16(_mm256_min_epu16(va, vm), vb));
    }
    return k;
}

// Pixels [x, xEnd) of one row in groups of eight: i0 is the index of pixel
// x, hi and lo hold the columns' vertical range with entry k for column
// x - 1 + k. Returns the first pixel it left for the scalar worker.
__attribute__((target("avx2"))) inline int sharpenPlain8(const DNJobContext& c, size_t i0, const uint16_t* hi,
                                                         const uint16_t* lo, int x, int xEnd)
{
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 zero = _mm256_setzero_ps();
    const __m256 unit = _mm256_set1_ps(kUnit);
    const __m256 fade = _mm256_set1_ps(0.00030518044f);
    const __m256 s = _mm256_set1_ps(c.strength);
    const __m256 oneMinusS = _mm256_set1_ps(1.0f - c.strength);
    const __m256i half = _mm256_set1_epi32(32768);
    int done = 0;
    for (; x + 8 <= xEnd; x += 8, done += 8) {
        const size_t i = i0 + size_t(done);
        // The window's range from the column ranges of x - 1, x and x + 1.
        const __m128i hl = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hi + done));
        const __m128i hm = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hi + done + 1));
        const __m128i hr = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hi + done + 2));
        const __m128i ll = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lo + done));
        const __m128i lm = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lo + done + 1));
        const __m128i lr = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lo + done + 2));
        const __m256i M = _mm256_cvtepu16_epi32(_mm_max_epu16(_mm_max_epu16(hl, hm), hr));
        const __m256i N = _mm256_cvtepu16_epi32(_mm_min_epu16(_mm_min_epu16(ll, lm), lr));
        const __m256i A = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(c.plane + i)));

        const __m256i range = _mm256_sub_epi32(M, N);
        const __m256i flat = _mm256_cmpgt_epi32(_mm256_set1_epi32(1), range);  // M - N <= 0
        const __m256i black = _mm256_andnot_si256(flat, _mm256_cmpeq_epi32(A, _mm256_setzero_si256()));

        const __m256 R = _mm256_min_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(range), fade), one);
        const __m256i hM = _mm256_srli_epi32(M, 1);
        const __m256i hN = _mm256_srli_epi32(N, 1);
        const __m256 num = _mm256_cvtepi32_ps(_mm256_sub_epi32(A, hN));
        const __m256 den = _mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(A), unit),
                                         _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_sub_epi32(hM, hN), half)));
        // Lanes that divide by 0 are replaced below; give them a harmless quotient.
        const __m256 t = _mm256_div_ps(num, _mm256_blendv_ps(den, one, _mm256_castsi256_ps(_mm256_or_si256(flat, black))));
        __m256 g = _mm256_add_ps(oneMinusS,
                                 _mm256_mul_ps(s, _mm256_add_ps(_mm256_sub_ps(one, R), _mm256_mul_ps(R, t))));
        g = _mm256_blendv_ps(g, one, _mm256_castsi256_ps(flat));
        const __m256 T = _mm256_i32gather_ps(MP_CurveLUT, A, 4);
        const __m256 keep = _mm256_sub_ps(one, T);

        __m256 v[3], r[3];
        unitChannels8(c.source + i * 3, v);
        for (int j = 0; j < 3; ++j) {
            r[j] = _mm256_add_ps(_mm256_mul_ps(T, _mm256_mul_ps(g, v[j])), _mm256_mul_ps(keep, v[j]));
            r[j] = _mm256_blendv_ps(r[j], zero, _mm256_castsi256_ps(black));
        }
        storeUnit8(r, c.output + i * 3);
    }
    return x;
}

} // namespace mp_denoise
#endif
