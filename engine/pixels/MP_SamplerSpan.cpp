// The bilinear span: the scalar run and its AVX2 twin, which forms every
// lane's cell, weights and blend with the integer operations of the scalar
// sampler in the same order.
#include "MP_SamplerSpan.h"

#include "MP_SamplerCore.h"

#include <cstddef>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define MP_SAMPLER_SPAN_AVX2 1
#endif

namespace mp_sampler {

namespace span_detail {
inline bool insideImage(float x, float y, float w, float h) { return x >= 0.0f && x < w && y >= 0.0f && y < h; }

inline void scalarPixel(float x, float y, int width, int height, float w, float h, const uint16_t* src,
                        uint16_t* out)
{
    if (!insideImage(x, y, w, h)) {
        out[0] = out[1] = out[2] = 0;
        return;
    }
    const Cell c = clampedCell(x, y, width, height);
    out[0] = uint16_t(blend16(src, c, 0));
    out[1] = uint16_t(blend16(src, c, 1));
    out[2] = uint16_t(blend16(src, c, 2));
}

#ifdef MP_SAMPLER_SPAN_AVX2
#define MP_SPAN_AVX2 __attribute__((target("avx2")))

// Channel pairs of the four corners: a 32-bit read at sample offset o holds
// samples o and o + 1. Reading at o for red/green and at o + 1 for green/blue
// never reaches past the pixel's own three samples.
MP_SPAN_AVX2 inline __m256i gather32(const uint16_t* src, __m256i offsets)
{
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(src), offsets, 2);
}

MP_SPAN_AVX2 inline __m256i low16(__m256i v) { return _mm256_and_si256(v, _mm256_set1_epi32(0xffff)); }
MP_SPAN_AVX2 inline __m256i high16(__m256i v) { return _mm256_srli_epi32(v, 16); }

// (a (ONE - w) + b w) >> 14 in every lane, as blend() does.
MP_SPAN_AVX2 inline __m256i mix14(__m256i a, __m256i b, __m256i w, __m256i rest)
{
    return _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(a, rest), _mm256_mullo_epi32(b, w)), 14);
}

// Eight pixels; returns nothing, writes 24 samples.
MP_SPAN_AVX2 void span8(const float* sxp, const float* syp, int width, int height, const uint16_t* src,
                        uint16_t* out)
{
    const __m256 x = _mm256_loadu_ps(sxp), y = _mm256_loadu_ps(syp);
    const __m256 zero = _mm256_setzero_ps();
    const __m256 w = _mm256_set1_ps(float(width)), h = _mm256_set1_ps(float(height));
    // Ordered comparisons: NaN positions are outside.
    const __m256 in = _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(x, zero, _CMP_GE_OQ), _mm256_cmp_ps(x, w, _CMP_LT_OQ)),
                                    _mm256_and_ps(_mm256_cmp_ps(y, zero, _CMP_GE_OQ), _mm256_cmp_ps(y, h, _CMP_LT_OQ)));
    const __m256i inside = _mm256_castps_si256(in);
    // Outside lanes take position 0 so every read stays in the image.
    const __m256 xs = _mm256_and_ps(x, in), ys = _mm256_and_ps(y, in);
    const __m256 fx = _mm256_floor_ps(xs), fy = _mm256_floor_ps(ys);
    const __m256i ix = _mm256_cvttps_epi32(fx), iy = _mm256_cvttps_epi32(fy);
    const __m256 one = _mm256_set1_ps(float(ONE));
    const __m256i wx = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(xs, fx), one));
    const __m256i wy = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(ys, fy), one));
    const __m256i ix1 = _mm256_min_epi32(_mm256_add_epi32(ix, _mm256_set1_epi32(1)), _mm256_set1_epi32(width - 1));
    const __m256i iy1 = _mm256_min_epi32(_mm256_add_epi32(iy, _mm256_set1_epi32(1)), _mm256_set1_epi32(height - 1));
    const __m256i wv = _mm256_set1_epi32(width);
    const __m256i three = _mm256_set1_epi32(3);
    const __m256i r0 = _mm256_mullo_epi32(iy, wv), r1 = _mm256_mullo_epi32(iy1, wv);
    const __m256i p00 = _mm256_mullo_epi32(_mm256_add_epi32(r0, ix), three);
    const __m256i p10 = _mm256_mullo_epi32(_mm256_add_epi32(r0, ix1), three);
    const __m256i p01 = _mm256_mullo_epi32(_mm256_add_epi32(r1, ix), three);
    const __m256i p11 = _mm256_mullo_epi32(_mm256_add_epi32(r1, ix1), three);
    const __m256i oneI = _mm256_set1_epi32(ONE);
    const __m256i restY = _mm256_sub_epi32(oneI, wy), restX = _mm256_sub_epi32(oneI, wx);
    const __m256i step = _mm256_set1_epi32(1);

    const __m256i a00 = gather32(src, p00), b00 = gather32(src, _mm256_add_epi32(p00, step));
    const __m256i a10 = gather32(src, p10), b10 = gather32(src, _mm256_add_epi32(p10, step));
    const __m256i a01 = gather32(src, p01), b01 = gather32(src, _mm256_add_epi32(p01, step));
    const __m256i a11 = gather32(src, p11), b11 = gather32(src, _mm256_add_epi32(p11, step));

    __m256i ch[3];
    {
        const __m256i c0 = mix14(low16(a00), low16(a01), wy, restY);
        const __m256i c1 = mix14(low16(a10), low16(a11), wy, restY);
        ch[0] = mix14(c0, c1, wx, restX);
    }
    {
        const __m256i c0 = mix14(high16(a00), high16(a01), wy, restY);
        const __m256i c1 = mix14(high16(a10), high16(a11), wy, restY);
        ch[1] = mix14(c0, c1, wx, restX);
    }
    {
        const __m256i c0 = mix14(high16(b00), high16(b01), wy, restY);
        const __m256i c1 = mix14(high16(b10), high16(b11), wy, restY);
        ch[2] = mix14(c0, c1, wx, restX);
    }
    alignas(32) int32_t v[3][8];
    for (int k = 0; k < 3; ++k)
        _mm256_store_si256(reinterpret_cast<__m256i*>(v[k]), _mm256_and_si256(ch[k], inside));
    for (int i = 0; i < 8; ++i) {
        out[3 * i] = uint16_t(v[0][i]);
        out[3 * i + 1] = uint16_t(v[1][i]);
        out[3 * i + 2] = uint16_t(v[2][i]);
    }
}
#endif
} // namespace span_detail

bool spanLanes()
{
#ifdef MP_SAMPLER_SPAN_AVX2
    static const bool has = __builtin_cpu_supports("avx2");
    return has && spanLanesEnabled;
#else
    return false;
#endif
}

void bilinearSpanScalar(const float* sx, const float* sy, int n, int width, int height, const uint16_t* src,
                        uint16_t* dst)
{
    const float w = float(width), h = float(height);
    for (int i = 0; i < n; ++i)
        span_detail::scalarPixel(sx[i], sy[i], width, height, w, h, src, dst + size_t(i) * 3);
}

} // namespace mp_sampler

void MP_sampleBilinearSpanRGB16(const float* sx, const float* sy, int n, int width, int height, const uint16_t* src,
                                uint16_t* dst)
{
    int i = 0;
#ifdef MP_SAMPLER_SPAN_AVX2
    if (mp_sampler::spanLanes())
        for (; i + 8 <= n; i += 8)
            mp_sampler::span_detail::span8(sx + i, sy + i, width, height, src, dst + size_t(i) * 3);
#endif
    mp_sampler::bilinearSpanScalar(sx + i, sy + i, n - i, width, height, src, dst + size_t(i) * 3);
}
