#pragma once
// Whether the family's AVX2 lanes run (private to this folder): on machines
// with AVX2 unless switched off for comparisons with the scalar pixels.
#include "MP_DNFrame.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define MP_DN_AVX2 1

namespace mp_denoise {

inline bool vectorLanesEnabled = true;

inline bool useAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has && vectorLanesEnabled;
}

#define MP_DN_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline

// The three channels of eight RGB48 pixels as floats on 0..1 (v x kUnit).
MP_DN_AVX2_INLINE void unitChannels8(const uint16_t* src, __m256 v[3])
{
    alignas(16) uint16_t ch[3][8];
    for (int k = 0; k < 8; ++k) {
        ch[0][k] = src[3 * k];
        ch[1][k] = src[3 * k + 1];
        ch[2][k] = src[3 * k + 2];
    }
    for (int j = 0; j < 3; ++j)
        v[j] = _mm256_mul_ps(
            _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm_load_si128(reinterpret_cast<const __m128i*>(ch[j])))),
            _mm256_set1_ps(kUnit));
}

// Eight results per channel clamped to 0..1 and stored as (int)(r x 65535),
// interleaved into RGB48.
MP_DN_AVX2_INLINE void storeUnit8(const __m256 r[3], uint16_t* out)
{
    alignas(32) int32_t res[3][8];
    for (int j = 0; j < 3; ++j) {
        const __m256 v = _mm256_min_ps(_mm256_max_ps(r[j], _mm256_setzero_ps()), _mm256_set1_ps(1.0f));
        _mm256_store_si256(reinterpret_cast<__m256i*>(res[j]),
                           _mm256_cvttps_epi32(_mm256_mul_ps(v, _mm256_set1_ps(65535.0f))));
    }
    for (int k = 0; k < 8; ++k) {
        out[3 * k] = uint16_t(res[0][k]);
        out[3 * k + 1] = uint16_t(res[1][k]);
        out[3 * k + 2] = uint16_t(res[2][k]);
    }
}

} // namespace mp_denoise
#endif
