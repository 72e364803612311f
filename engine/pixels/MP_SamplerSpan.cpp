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
// never reaches past the pixel's own three samples (the fallback of gather64).
MP_SPAN_AVX2 inline __m256i gather32(const uint16_t* src, __m256i offsets)
{
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(src), offsets, 2);
}

// The three samples from each of eight sample offsets with four 64-bit reads
// per half: per lane, rg holds red | green << 16 and b blue in its low half
// (the high half belongs to the next pixel).
MP_SPAN_AVX2 inline void gather64(const uint16_t* src, __m256i offsets, __m256i& rg, __m256i& b)
{
    const auto* base = reinterpret_cast<const long long*>(src);
    const __m256i lo = _mm256_i32gather_epi64(base, _mm256_castsi256_si128(offsets), 2);
    const __m256i hi = _mm256_i32gather_epi64(base, _mm256_extracti128_si256(offsets, 1), 2);
    const __m256i order = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
    const __m256i l = _mm256_permutevar8x32_epi32(lo, order);
    const __m256i h = _mm256_permutevar8x32_epi32(hi, order);
    rg = _mm256_permute2x128_si256(l, h, 0x20);
    b = _mm256_permute2x128_si256(l, h, 0x31);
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
    // Eight black pixels (a frame's border, the corners of a turn) need no reads.
    if (_mm256_movemask_ps(in) == 0) {
        const __m256i zero16 = _mm256_setzero_si256();
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), zero16);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), _mm256_castsi256_si128(zero16));
        return;
    }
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

    // Each corner's three samples as red/green pairs and blue in the low half.
    __m256i rg00, b00, rg10, b10, rg01, b01, rg11, b11;
    // The last pixel of the image is the only one whose 64-bit read would
    // pass the image's end; eight pixels that need it take 32-bit reads.
    const __m256i lastRead = _mm256_set1_epi32(3 * width * height - 4);
    if (_mm256_movemask_epi8(_mm256_cmpgt_epi32(p11, lastRead)) == 0) {
        gather64(src, p00, rg00, b00);
        gather64(src, p10, rg10, b10);
        gather64(src, p01, rg01, b01);
        gather64(src, p11, rg11, b11);
    } else {
        rg00 = gather32(src, p00), b00 = high16(gather32(src, _mm256_add_epi32(p00, step)));
        rg10 = gather32(src, p10), b10 = high16(gather32(src, _mm256_add_epi32(p10, step)));
        rg01 = gather32(src, p01), b01 = high16(gather32(src, _mm256_add_epi32(p01, step)));
        rg11 = gather32(src, p11), b11 = high16(gather32(src, _mm256_add_epi32(p11, step)));
    }

    __m256i ch[3];
    {
        const __m256i c0 = mix14(low16(rg00), low16(rg01), wy, restY);
        const __m256i c1 = mix14(low16(rg10), low16(rg11), wy, restY);
        ch[0] = mix14(c0, c1, wx, restX);
    }
    {
        const __m256i c0 = mix14(high16(rg00), high16(rg01), wy, restY);
        const __m256i c1 = mix14(high16(rg10), high16(rg11), wy, restY);
        ch[1] = mix14(c0, c1, wx, restX);
    }
    {
        const __m256i c0 = mix14(low16(b00), low16(b01), wy, restY);
        const __m256i c1 = mix14(low16(b10), low16(b11), wy, restY);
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

MP_SPAN_AVX2 int blendRowsAvx2(const uint16_t* top, const uint16_t* bottom, int n, int wy, int32_t* out)
{
    const __m256i w = _mm256_set1_epi32(wy), rest = _mm256_set1_epi32(ONE - wy);
    int k = 0;
    for (; k + 8 <= n; k += 8) {
        const __m256i a = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(top + k)));
        const __m256i b = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + k)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), mix14(a, b, w, rest));
    }
    return k;
}

// Two pixels a step, one in each 128-bit half; each store writes four
// samples, the fourth overwritten by the next pixel, so the run's last pixel
// is left to the caller. Returns the pixels done.
MP_SPAN_AVX2 int blendAcrossAvx2(const int32_t* rows, const MP_ColumnPair* cols, int n, uint16_t* dst)
{
    const __m256i oneI = _mm256_set1_epi32(ONE);
    int i = 0;
    for (; i + 2 < n; i += 2) {
        const MP_ColumnPair& a = cols[i];
        const MP_ColumnPair& b = cols[i + 1];
        const __m256i left = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(rows + b.left),
                                                 reinterpret_cast<const __m128i*>(rows + a.left));
        const __m256i right = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(rows + b.right),
                                                  reinterpret_cast<const __m128i*>(rows + a.right));
        const __m256i w = _mm256_set_m128i(_mm_set1_epi32(b.wx), _mm_set1_epi32(a.wx));
        const __m256i v = mix14(left, right, w, _mm256_sub_epi32(oneI, w));
        const __m256i packed = _mm256_packus_epi32(v, v);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + 3 * i), _mm256_castsi256_si128(packed));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + 3 * i + 3), _mm256_extracti128_si256(packed, 1));
    }
    return i;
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

void MP_blendSourceRows(const uint16_t* top, const uint16_t* bottom, int n, int wy, int32_t* out)
{
    int k = 0;
#ifdef MP_SAMPLER_SPAN_AVX2
    if (mp_sampler::spanLanes())
        k = mp_sampler::span_detail::blendRowsAvx2(top, bottom, n, wy, out);
#endif
    for (; k < n; ++k)
        out[k] = (int(top[k]) * (mp_sampler::ONE - wy) + int(bottom[k]) * wy) >> 14;
}

void MP_blendAcrossRGB16(const int32_t* rows, const MP_ColumnPair* cols, int n, uint16_t* dst)
{
    int i = 0;
#ifdef MP_SAMPLER_SPAN_AVX2
    if (mp_sampler::spanLanes())
        i = mp_sampler::span_detail::blendAcrossAvx2(rows, cols, n, dst);
#endif
    constexpr int ONE = mp_sampler::ONE;
    for (; i < n; ++i) {
        const MP_ColumnPair& k = cols[i];
        for (int ch = 0; ch < 3; ++ch)
            dst[3 * i + ch] = uint16_t((rows[k.left + ch] * (ONE - k.wx) + rows[k.right + ch] * k.wx) >> 14);
    }
}
