#pragma once
// The exact median of nine values without a general sort (private to this
// folder), in the two forms the median and gap-fill kernels use: three
// sorted window rows and the median of three, and the fixed 19-exchange
// network. Both take nine values in row order (row above left to right,
// own row, row below) and give the same median; neither branches per value.
// The vector forms run sixteen 16-bit samples at once with AVX2.

#include "MP_DNFrame.h"

#include <algorithm>
#include <cstdint>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define MP_DN_MEDIAN_AVX2 1
#endif

namespace mp_denoise {

// The network's exchanges, each leaving the smaller value in the first position.
#define MP_DN_MEDIAN_NETWORK(X)                                                                              \
    X(1, 2) X(4, 5) X(7, 8) X(0, 1) X(3, 4) X(6, 7) X(1, 2) X(4, 5) X(7, 8) X(0, 3) X(5, 8) X(4, 7) X(3, 6)    \
        X(1, 4) X(2, 5) X(4, 7) X(4, 2) X(6, 4) X(4, 2)

MP_DN_INLINE int median3(int a, int b, int c) { return std::max(std::min(a, b), std::min(std::max(a, b), c)); }

// Sorts each window row, then: the largest row minimum, the median of the
// row medians and the smallest row maximum; their median is the median.
MP_DN_INLINE int median9Rows(const int v[9])
{
    int lo[3], mid[3], hi[3];
    for (int r = 0; r < 3; ++r) {
        const int a = v[3 * r], b = v[3 * r + 1], c = v[3 * r + 2];
        const int x = std::min(a, b), y = std::max(a, b);
        const int y2 = std::min(y, c);
        hi[r] = std::max(y, c);
        lo[r] = std::min(x, y2);
        mid[r] = std::max(x, y2);
    }
    return median3(std::max(std::max(lo[0], lo[1]), lo[2]), median3(mid[0], mid[1], mid[2]),
                   std::min(std::min(hi[0], hi[1]), hi[2]));
}

MP_DN_INLINE int median9Network(const int in[9])
{
    int v[9];
    std::copy(in, in + 9, v);
#define MP_DN_EXCHANGE(i, j)                                                                                 \
    {                                                                                                        \
        const int t = std::min(v[i], v[j]);                                                                  \
        v[j] = std::max(v[i], v[j]);                                                                         \
        v[i] = t;                                                                                            \
    }
    MP_DN_MEDIAN_NETWORK(MP_DN_EXCHANGE)
#undef MP_DN_EXCHANGE
    return v[4];
}

// ---- sample runs ----------------------------------------------------------------------------
// A run of n samples whose windows are the three rows a, b, c at the
// offsets -step, 0, +step around each sample (step 3 for interleaved RGB):
// out[i] is the median of a[i - step .. i + step], b[...], c[...] taken at
// every step. a, b and c are read from i - step to i + step + 15.

#ifdef MP_DN_MEDIAN_AVX2
#define MP_DN_MEDIAN_AVX2_FN __attribute__((target("avx2")))

MP_DN_MEDIAN_AVX2_FN inline void medianRunRows16(const uint16_t* a, const uint16_t* b, const uint16_t* c, int step,
                                                 uint16_t* out)
{
    // Each window column sorted (column sorts serve as well as row sorts:
    // the median of three sorted triples' extremes and middles is exact).
    __m256i lo[3], mid[3], hi[3];
    for (int k = 0; k < 3; ++k) {
        const int o = (k - 1) * step;
        const __m256i x0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + o));
        const __m256i x1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + o));
        const __m256i x2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c + o));
        const __m256i x = _mm256_min_epu16(x0, x1), y = _mm256_max_epu16(x0, x1);
        const __m256i y2 = _mm256_min_epu16(y, x2);
        hi[k] = _mm256_max_epu16(y, x2);
        lo[k] = _mm256_min_epu16(x, y2);
        mid[k] = _mm256_max_epu16(x, y2);
    }
    const __m256i l = _mm256_max_epu16(_mm256_max_epu16(lo[0], lo[1]), lo[2]);
    const __m256i h = _mm256_min_epu16(_mm256_min_epu16(hi[0], hi[1]), hi[2]);
    const __m256i m = _mm256_max_epu16(_mm256_min_epu16(mid[0], mid[1]),
                                       _mm256_min_epu16(_mm256_max_epu16(mid[0], mid[1]), mid[2]));
    const __m256i r = _mm256_max_epu16(_mm256_min_epu16(l, m), _mm256_min_epu16(_mm256_max_epu16(l, m), h));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), r);
}

MP_DN_MEDIAN_AVX2_FN inline void medianRunNetwork16(const uint16_t* a, const uint16_t* b, const uint16_t* c,
                                                    int step, uint16_t* out)
{
    __m256i v[9];
    const uint16_t* rows[3] = {a, b, c};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            v[3 * r + k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[r] + (k - 1) * step));
#define MP_DN_EXCHANGE16(i, j)                                                                               \
    {                                                                                                        \
        const __m256i t = _mm256_min_epu16(v[i], v[j]);                                                      \
        v[j] = _mm256_max_epu16(v[i], v[j]);                                                                 \
        v[i] = t;                                                                                            \
    }
    MP_DN_MEDIAN_NETWORK(MP_DN_EXCHANGE16)
#undef MP_DN_EXCHANGE16
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), v[4]);
}

// The longest run (in samples) whose window columns the rows form sorts once.
constexpr int kMedianSortedRun = 1024;

MP_DN_MEDIAN_AVX2_FN inline __m256i medianLoad16(const uint16_t* v, int k)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(v + k));
}

// The rows form with every window column sorted once instead of once for
// each of the three vectors that use it: column j (a[j], b[j], c[j]) goes
// sorted into lo, mid, hi at j + step for every j from -step to the last
// vector's j + step, then each sixteen samples take their columns at -step,
// 0 and +step from there. Reads as medianRunRows16 does; needs 16 <= n and
// step <= 8. Returns the first sample it left.
MP_DN_MEDIAN_AVX2_FN inline int medianRunRowsSorted(const uint16_t* a, const uint16_t* b, const uint16_t* c, int n,
                                                    int step, uint16_t* out)
{
    alignas(32) uint16_t lo[kMedianSortedRun + 16], mid[kMedianSortedRun + 16], hi[kMedianSortedRun + 16];
    const int vectors = n / 16 * 16;
    const int lastStart = vectors + step - 16;
    for (int s = -step; s < vectors + step; s += 16) {
        const int j = std::min(s, lastStart);
        const __m256i x0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + j));
        const __m256i x1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + j));
        const __m256i x2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c + j));
        const __m256i x = _mm256_min_epu16(x0, x1), y = _mm256_max_epu16(x0, x1);
        const __m256i y2 = _mm256_min_epu16(y, x2);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(hi + j + step), _mm256_max_epu16(y, x2));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(lo + j + step), _mm256_min_epu16(x, y2));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(mid + j + step), _mm256_max_epu16(x, y2));
    }
    for (int i = 0; i < vectors; i += 16) {
        const __m256i l = _mm256_max_epu16(_mm256_max_epu16(medianLoad16(lo, i), medianLoad16(lo, i + step)),
                                           medianLoad16(lo, i + 2 * step));
        const __m256i h = _mm256_min_epu16(_mm256_min_epu16(medianLoad16(hi, i), medianLoad16(hi, i + step)),
                                           medianLoad16(hi, i + 2 * step));
        const __m256i m0 = medianLoad16(mid, i), m1 = medianLoad16(mid, i + step);
        const __m256i m2 = medianLoad16(mid, i + 2 * step);
        const __m256i m =
            _mm256_max_epu16(_mm256_min_epu16(m0, m1), _mm256_min_epu16(_mm256_max_epu16(m0, m1), m2));
        const __m256i r = _mm256_max_epu16(_mm256_min_epu16(l, m), _mm256_min_epu16(_mm256_max_epu16(l, m), h));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), r);
    }
    return vectors;
}

// Off only for comparisons of the sorted columns with the per-vector sorts.
inline bool medianSortedColumnsEnabled = true;

// The run with AVX2, sixteen samples at a time; returns the first sample it left.
template <bool Network>
MP_DN_MEDIAN_AVX2_FN int medianRunAvx2(const uint16_t* a, const uint16_t* b, const uint16_t* c, int n, int step,
                                       uint16_t* out)
{
    if (!Network && medianSortedColumnsEnabled && n >= 16 && n <= kMedianSortedRun && step <= 8)
        return medianRunRowsSorted(a, b, c, n, step, out);
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        if (Network)
            medianRunNetwork16(a + i, b + i, c + i, step, out + i);
        else
            medianRunRows16(a + i, b + i, c + i, step, out + i);
    }
    return i;
}

// The strength mix of a run of samples where the curve is 1 everywhere:
// out = (int)(med S + (1 - S) v), as the per-pixel mix gives it with s = 1
// (s a + (1 - s) v is then a + 0, that is a). Returns the first sample it left.
MP_DN_MEDIAN_AVX2_FN inline int medianMixAvx2(const uint16_t* med, const uint16_t* v, int n, float S, uint16_t* out)
{
    const __m256 s = _mm256_set1_ps(S), rest = _mm256_set1_ps(1.0f - S);
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m256i m16 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(med + i));
        const __m256i v16 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(v + i));
        __m256i r[2];
        for (int h = 0; h < 2; ++h) {
            const __m256 m = _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(h ? _mm256_extracti128_si256(m16, 1)
                                                                        : _mm256_castsi256_si128(m16)));
            const __m256 c = _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(h ? _mm256_extracti128_si256(v16, 1)
                                                                        : _mm256_castsi256_si128(v16)));
            r[h] = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(m, s), _mm256_mul_ps(rest, c)));
        }
        // Both halves lie in 0..65535: pack without saturating anything, then restore the order.
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(r[0], r[1]), 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), packed);
    }
    return i;
}
#endif

// Whether the runs take their AVX2 lanes (MP_DNSetMedianLanes).
bool medianLanes();

template <bool Network>
inline void medianRun(const uint16_t* a, const uint16_t* b, const uint16_t* c, int n, int step, uint16_t* out)
{
    int i = 0;
#ifdef MP_DN_MEDIAN_AVX2
    if (medianLanes())
        i = medianRunAvx2<Network>(a, b, c, n, step, out);
#endif
    for (; i < n; ++i) {
        const int v[9] = {a[i - step], a[i], a[i + step], b[i - step], b[i], b[i + step],
                          c[i - step], c[i], c[i + step]};
        out[i] = uint16_t(Network ? median9Network(v) : median9Rows(v));
    }
}

} // namespace mp_denoise
