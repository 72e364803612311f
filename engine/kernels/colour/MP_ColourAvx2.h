#pragma once
// The colour frame's eight-pixel walk with AVX2 (private to this folder):
// eight RGB48 pixels as three float vectors and back, with the operations of
// the scalar plain workers in the same order, so a vector worker gives the
// scalar worker's samples bit for bit. Built for AVX2, chosen at run time.
#include "MP_ColourFrame.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define MP_COLOUR_AVX2_WALK 1

namespace mp_colour {

// Off only for comparisons with the scalar walk.
inline bool vectorWalkEnabled = true;

inline bool useAvx2Walk()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has && vectorWalkEnabled;
}

#define MP_COLOUR_AVX2 __attribute__((target("avx2"), always_inline)) inline

struct Pixels8
{
    __m256i r, g, b; // samples as 32-bit integers
};

// One channel of three loads of eight samples, by byte masks per load.
MP_COLOUR_AVX2 __m256i channelOf(__m128i a, __m128i b, __m128i c, __m128i ma, __m128i mb, __m128i mc)
{
    const __m128i v =
        _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(a, ma), _mm_shuffle_epi8(b, mb)), _mm_shuffle_epi8(c, mc));
    return _mm256_cvtepu16_epi32(v);
}

// Eight pixels from 24 samples; reads exactly those 48 bytes.
MP_COLOUR_AVX2 Pixels8 loadPixels8(const uint16_t* p)
{
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
    // Byte pairs of samples k..k+7 of each load into lanes 0..7 (-1: zero).
    const __m128i rA = _mm_setr_epi8(0, 1, 6, 7, 12, 13, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i rB = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, 2, 3, 8, 9, 14, 15, -1, -1, -1, -1);
    const __m128i rC = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 4, 5, 10, 11);
    const __m128i gA = _mm_setr_epi8(2, 3, 8, 9, 14, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i gB = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, 4, 5, 10, 11, -1, -1, -1, -1, -1, -1);
    const __m128i gC = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 1, 6, 7, 12, 13);
    const __m128i bA = _mm_setr_epi8(4, 5, 10, 11, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i bB = _mm_setr_epi8(-1, -1, -1, -1, 0, 1, 6, 7, 12, 13, -1, -1, -1, -1, -1, -1);
    const __m128i bC = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 2, 3, 8, 9, 14, 15);
    return {channelOf(a, b, c, rA, rB, rC), channelOf(a, b, c, gA, gB, gC), channelOf(a, b, c, bA, bB, bC)};
}

MP_COLOUR_AVX2 __m128i packSamples(__m256i v)
{
    return _mm_packus_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
}

// Eight pixels back into 24 samples; writes exactly those 48 bytes. The
// integers must lie in 0..65535.
MP_COLOUR_AVX2 void storePixels8(uint16_t* p, const Pixels8& px)
{
    const __m128i r = packSamples(px.r), g = packSamples(px.g), b = packSamples(px.b);
    // Output sample k of each store from lane k/3 of channel k%3.
    const __m128i o0 = _mm_or_si128(
        _mm_or_si128(_mm_shuffle_epi8(r, _mm_setr_epi8(0, 1, -1, -1, -1, -1, 2, 3, -1, -1, -1, -1, 4, 5, -1, -1)),
                     _mm_shuffle_epi8(g, _mm_setr_epi8(-1, -1, 0, 1, -1, -1, -1, -1, 2, 3, -1, -1, -1, -1, 4, 5))),
        _mm_shuffle_epi8(b, _mm_setr_epi8(-1, -1, -1, -1, 0, 1, -1, -1, -1, -1, 2, 3, -1, -1, -1, -1)));
    const __m128i o1 = _mm_or_si128(
        _mm_or_si128(_mm_shuffle_epi8(r, _mm_setr_epi8(-1, -1, 6, 7, -1, -1, -1, -1, 8, 9, -1, -1, -1, -1, 10, 11)),
                     _mm_shuffle_epi8(g, _mm_setr_epi8(-1, -1, -1, -1, 6, 7, -1, -1, -1, -1, 8, 9, -1, -1, -1, -1))),
        _mm_shuffle_epi8(b, _mm_setr_epi8(4, 5, -1, -1, -1, -1, 6, 7, -1, -1, -1, -1, 8, 9, -1, -1)));
    const __m128i o2 = _mm_or_si128(
        _mm_or_si128(_mm_shuffle_epi8(r, _mm_setr_epi8(-1, -1, -1, -1, 12, 13, -1, -1, -1, -1, 14, 15, -1, -1, -1, -1)),
                     _mm_shuffle_epi8(g, _mm_setr_epi8(10, 11, -1, -1, -1, -1, 12, 13, -1, -1, -1, -1, 14, 15, -1, -1))),
        _mm_shuffle_epi8(b, _mm_setr_epi8(-1, -1, 10, 11, -1, -1, -1, -1, 12, 13, -1, -1, -1, -1, 14, 15)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), o0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 8), o1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 16), o2);
}

// storeRaw of eight values: clamp to 0..65535, truncate; a value that is not
// a number keeps the source sample.
MP_COLOUR_AVX2 __m256i storeRaw8(__m256 v, __m256i source)
{
    const __m256 ordered = _mm256_cmp_ps(v, v, _CMP_ORD_Q);
    const __m256 clamped = _mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f));
    return _mm256_blendv_epi8(source, _mm256_cvttps_epi32(clamped), _mm256_castps_si256(ordered));
}

// storeUnit of eight values on 0..1: clamp, (int)(v x 65535); a value that
// is not a number keeps the source sample.
MP_COLOUR_AVX2 __m256i storeUnit8(__m256 v, __m256i source)
{
    const __m256 ordered = _mm256_cmp_ps(v, v, _CMP_ORD_Q);
    const __m256 clamped = _mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(1.0f));
    const __m256i stored = _mm256_cvttps_epi32(_mm256_mul_ps(clamped, _mm256_set1_ps(65535.0f)));
    return _mm256_blendv_epi8(source, stored, _mm256_castps_si256(ordered));
}

// lowBitsIndex of eight values: the truncation gives 0x80000000 where the
// value is not a number or out of the int range, whose low bits are 0.
MP_COLOUR_AVX2 __m256i lowBitsIndex8(__m256 v)
{
    return _mm256_and_si256(_mm256_cvttps_epi32(v), _mm256_set1_epi32(0xffff));
}

} // namespace mp_colour
#endif
