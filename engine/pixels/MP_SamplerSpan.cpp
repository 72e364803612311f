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

MP_SPAN_AVX2 inline __m256i low16(__m256i v) { return _mm256_and_si256(v, _mm256_set1_epi32(0xffff)); }
MP_SPAN_AVX2 inline __m256i high16(__m256i v) { return _mm256_srli_epi32(v, 16); }

// (a (ONE - w) + b w) >> 14 in every lane, as blend() does.
MP_SPAN_AVX2 inline __m256i mix14(__m256i a, __m256i b, __m256i w, __m256i rest)
{
    return _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(a, rest), _mm256_mullo_epi32(b, w)), 14);
}

// The first (down the columns) blend step of one pixel per 128-bit half: the
// sixteen bytes read at a cell's top-left sample hold the left and the right
// pixel of the top row (samples 0..5), those at its bottom-left sample the
// bottom row. The weight pair per half is (ONE - wy) | wy << 16. The 16-bit
// multiply-add is signed, so both rows are read as t - 32768 and the sum
// t (ONE - wy) + b wy comes back by adding 32768 x ONE = 2^29: the same
// integers as blend() (no sum leaves the int range). Returns the column
// blends of samples 0..3 (lo) and 4..7 (hi).
MP_SPAN_AVX2 inline void downColumns(__m256i top, __m256i bottom, __m256i weightPair, __m256i& lo, __m256i& hi)
{
    const __m256i bias = _mm256_set1_epi16(short(0x8000));
    const __m256i back = _mm256_set1_epi32(1 << 29);
    top = _mm256_xor_si256(top, bias);
    bottom = _mm256_xor_si256(bottom, bias);
    lo = _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(top, bottom), weightPair), back), 14);
    hi = _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(top, bottom), weightPair), back), 14);
}

// Eight pixels, 24 samples, with two 16-byte reads per pixel. Returns false
// (nothing written) when a read would pass the image's end, i.e. when one of
// the pixels touches the image's last two pixels; the caller takes the
// scalar form for those eight.
MP_SPAN_AVX2 bool span8(const float* sxp, const float* syp, int width, int height, const uint16_t* src,
                        uint16_t* out)
{
    const __m256 x = _mm256_loadu_ps(sxp), y = _mm256_loadu_ps(syp);
    const __m256 zero = _mm256_setzero_ps();
    const __m256 w = _mm256_set1_ps(float(width)), h = _mm256_set1_ps(float(height));
    // Ordered comparisons: NaN positions are outside.
    const __m256 in = _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(x, zero, _CMP_GE_OQ), _mm256_cmp_ps(x, w, _CMP_LT_OQ)),
                                    _mm256_and_ps(_mm256_cmp_ps(y, zero, _CMP_GE_OQ), _mm256_cmp_ps(y, h, _CMP_LT_OQ)));
    // Eight black pixels (a frame's border, the corners of a turn) need no reads.
    if (_mm256_movemask_ps(in) == 0) {
        const __m256i zero16 = _mm256_setzero_si256();
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), zero16);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), _mm256_castsi256_si128(zero16));
        return true;
    }
    // Outside lanes take position 0 so every read stays in the image.
    const __m256 xs = _mm256_and_ps(x, in), ys = _mm256_and_ps(y, in);
    const __m256 fx = _mm256_floor_ps(xs), fy = _mm256_floor_ps(ys);
    const __m256i ix = _mm256_cvttps_epi32(fx), iy = _mm256_cvttps_epi32(fy);
    const __m256 one = _mm256_set1_ps(float(ONE));
    __m256i wx = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(xs, fx), one));
    const __m256i wy = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(ys, fy), one));
    // In the last column the right pixel is the left one again, and any
    // weight gives the left column's value; weight 0 gives it too while the
    // read's right half holds the next pixel.
    wx = _mm256_andnot_si256(_mm256_cmpeq_epi32(ix, _mm256_set1_epi32(width - 1)), wx);
    const __m256i iy1 = _mm256_min_epi32(_mm256_add_epi32(iy, _mm256_set1_epi32(1)), _mm256_set1_epi32(height - 1));
    const __m256i wv = _mm256_set1_epi32(width);
    const __m256i three = _mm256_set1_epi32(3);
    const __m256i p00 = _mm256_mullo_epi32(_mm256_add_epi32(_mm256_mullo_epi32(iy, wv), ix), three);
    const __m256i p01 = _mm256_mullo_epi32(_mm256_add_epi32(_mm256_mullo_epi32(iy1, wv), ix), three);
    // The sixteen-byte reads end at sample p + 7.
    const __m256i lastRead = _mm256_set1_epi32(3 * width * height - 8);
    if (_mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpgt_epi32(p00, lastRead), _mm256_cmpgt_epi32(p01, lastRead))))
        return false;
    const __m256i oneI = _mm256_set1_epi32(ONE);
    const __m256i pairY = _mm256_or_si256(_mm256_sub_epi32(oneI, wy), _mm256_slli_epi32(wy, 16));
    const __m256i restX = _mm256_sub_epi32(oneI, wx);
    const __m256i inside = _mm256_castps_si256(in);
    alignas(32) int32_t top[8], bottom[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(top), p00);
    _mm256_store_si256(reinterpret_cast<__m256i*>(bottom), p01);
    alignas(16) uint16_t last[8];
    for (int j = 0; j < 8; j += 2) {
        // Pixel j in the low half, j + 1 in the high one.
        const __m256i pick = _mm256_setr_epi32(j, j, j, j, j + 1, j + 1, j + 1, j + 1);
        const __m256i t = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(src + top[j + 1]),
                                              reinterpret_cast<const __m128i*>(src + top[j]));
        const __m256i b = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(src + bottom[j + 1]),
                                              reinterpret_cast<const __m128i*>(src + bottom[j]));
        __m256i lo, hi;
        downColumns(t, b, _mm256_permutevar8x32_epi32(pairY, pick), lo, hi);
        // Left column: samples 0..2 of lo; right column: samples 3..5.
        const __m256i right = _mm256_alignr_epi8(hi, lo, 12);
        __m256i v = mix14(lo, right, _mm256_permutevar8x32_epi32(wx, pick), _mm256_permutevar8x32_epi32(restX, pick));
        v = _mm256_and_si256(v, _mm256_permutevar8x32_epi32(inside, pick));
        const __m256i packed = _mm256_packus_epi32(v, v);
        // Eight-byte stores: the fourth sample is overwritten by the next pixel.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 3 * j), _mm256_castsi256_si128(packed));
        if (j < 6)
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 3 * j + 3), _mm256_extracti128_si256(packed, 1));
        else
            _mm_storel_epi64(reinterpret_cast<__m128i*>(last), _mm256_extracti128_si256(packed, 1));
    }
    out[21] = last[0];
    out[22] = last[1];
    out[23] = last[2];
    return true;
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
            if (!mp_sampler::span_detail::span8(sx + i, sy + i, width, height, src, dst + size_t(i) * 3))
                mp_sampler::bilinearSpanScalar(sx + i, sy + i, 8, width, height, src, dst + size_t(i) * 3);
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
