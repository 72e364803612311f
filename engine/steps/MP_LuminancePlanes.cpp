/*
 * Fills the radial weight table and luminance planes in row bands. The fixed-point planes go
 * through lumRows. On x86-64 GCC-style builds whose CPU reports AVX2, lumRows handles whole groups
 * of eight pixels with vector code and leaves the tail to the scalar weightedSum; both paths store
 * the same 16 bits. The colour-map plane and the float plane use the scalar sum only.
 * MP_MT_RunInclusiveRows cuts an inclusive row range into disjoint bands and waits, and
 * MP_MT_CalcRadialWeightTable builds the context for the radial worker and runs it that way.
 */
#include "MP_LuminancePlanes.h"

#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Tables.h"

#include <algorithm>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

// The table holds 1001 x 1001 floats, one per (dy, dx) offset pair.
float MP_RadialWeightTable[MP_RADIAL_TABLE_SIZE * MP_RADIAL_TABLE_SIZE];

namespace {
struct FixedWeights
{
    int32_t r, g, b;
};

FixedWeights fixedWeights(const MP_Params* params)
{
    // A null record gives zero weights, so the plane comes out all zero.
    if (!params)
        return {0, 0, 0};
    // Weights are converted to 14-bit fixed point by truncation: a weight of 0.25 becomes 4096.
    return {int32_t(params->lumr * 16384.0f), int32_t(params->lumg * 16384.0f), int32_t(params->lumb * 16384.0f)};
}

// The weighted sum in 32-bit two's complement (products of at most 65535 by a
// weight; out-of-range weights wrap instead of being undefined), shifted
// arithmetically.
inline int32_t weightedSum(const uint16_t* p, uint32_t wr, uint32_t wg, uint32_t wb, int shift)
{
    // For example, a grey pixel of 65535 with weights summing to 16384 gives 65535 * 16384 >> 14 =
    // 65535.
    return int32_t(uint32_t(p[0]) * wr + uint32_t(p[1]) * wg + uint32_t(p[2]) * wb) >> shift;
}

#if defined(__x86_64__) && defined(__GNUC__)
// A byte shuffle that moves 16-bit words (-1: zero) to the eight positions.
__m128i wordShuffle(int a0, int a1, int a2, int a3, int a4, int a5, int a6, int a7)
{
    const int words[8] = {a0, a1, a2, a3, a4, a5, a6, a7};
    alignas(16) int8_t bytes[16];
    for (int k = 0; k < 8; ++k) {
        // Word k occupies bytes 2k and 2k + 1 (little-endian). A control byte with its top bit set
        // (-128) makes the byte shuffle write zero there.
        bytes[2 * k] = int8_t(words[k] < 0 ? -128 : 2 * words[k]);
        bytes[2 * k + 1] = int8_t(words[k] < 0 ? -128 : 2 * words[k] + 1);
    }
    return _mm_load_si128(reinterpret_cast<const __m128i*>(bytes));
}

// One channel of eight pixels from their 24 samples in a, b and d, widened.
__attribute__((target("avx2"), always_inline)) inline __m256i channel8(__m128i a, __m128i b, __m128i d, __m128i ma,
                                                                       __m128i mb, __m128i md)
{
    // Each mask picks its channel's words from one of the three loads and zeros the rest, so
    // OR-ing the three shuffles merges them. The eight words are then zero-extended to 32 bits.
    return _mm256_cvtepu16_epi32(
        _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(a, ma), _mm_shuffle_epi8(b, mb)), _mm_shuffle_epi8(d, md)));
}

// Pixels [i, end) of the plane in groups of eight with AVX2: the channels are
// separated with byte shuffles, and the products, sums and shift are those of
// weightedSum in the same 32-bit arithmetic, so the plane is the same bit for
// bit. Returns the first pixel it left.
__attribute__((target("avx2"))) size_t lumRowsAvx2(const MP_LumPlaneContext& c, size_t i, size_t end, FixedWeights w)
{
    const auto mask = wordShuffle;
    // Samples 0..7, 8..15 and 16..23 of eight pixels: red at 0, 3, .., 21.
    const __m128i rA = mask(0, 3, 6, -1, -1, -1, -1, -1), rB = mask(-1, -1, -1, 1, 4, 7, -1, -1),
                  rC = mask(-1, -1, -1, -1, -1, -1, 2, 5);
    // Green sits at samples 1, 4, .., 22: words 1, 4, 7 of a, 10 and 13 (words 2, 5) of b, and 16,
    // 19, 22 (words 0, 3, 6) of d.
    const __m128i gA = mask(1, 4, 7, -1, -1, -1, -1, -1), gB = mask(-1, -1, -1, 2, 5, -1, -1, -1),
                  gC = mask(-1, -1, -1, -1, -1, 0, 3, 6);
    const __m128i bA = mask(2, 5, -1, -1, -1, -1, -1, -1), bB = mask(-1, -1, 0, 3, 6, -1, -1, -1),
                  bC = mask(-1, -1, -1, -1, -1, 1, 4, 7);
    const __m256i wr = _mm256_set1_epi32(w.r), wg = _mm256_set1_epi32(w.g), wb = _mm256_set1_epi32(w.b);
    const __m256i low16 = _mm256_set1_epi32(0xFFFF);
    // Only whole groups of eight are done. The three loads cover exactly the 24 samples of pixels
    // i..i+7.
    for (; i + 8 <= end; i += 8) {
        const uint16_t* p = c.source + i * 3;
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
        const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(channel8(a, b, d, rA, rB, rC), wr),
                                                              _mm256_mullo_epi32(channel8(a, b, d, gA, gB, gC), wg)),
                                             _mm256_mullo_epi32(channel8(a, b, d, bA, bB, bC), wb));
        // The low 16 bits of the arithmetic shift, as the scalar store keeps them.
        const __m256i v = _mm256_and_si256(_mm256_srai_epi32(sum, 14), low16);
        // The pack works within 128-bit lanes. The 0x08 permute takes quadwords 0 and 2, which
        // puts pixels 0..3 and 4..7 in order in the low half. The values are already masked to 16
        // bits, so the saturation changes nothing.
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(v, v), 0x08);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(c.lumPlane16 + i), _mm256_castsi256_si128(packed));
    }
    // The scalar loop continues from this pixel.
    return i;
}
#endif

void lumRows(const MP_LumPlaneContext& c, int y0, int y1, FixedWeights w)
{
    // Rows are contiguous, so the band's rows map to the flat pixel range [y0 * width, y1 *
    // width).
    size_t i = size_t(y0) * size_t(c.width);
    const size_t end = size_t(y1) * size_t(c.width);
#if defined(__x86_64__) && defined(__GNUC__)
    // The CPU check runs once; the local static is initialised on first use.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        i = lumRowsAvx2(c, i, end, w);
#endif
    const uint16_t* p = c.source + i * 3;
    for (; i < end; ++i, p += 3)
        c.lumPlane16[i] = uint16_t(weightedSum(p, uint32_t(w.r), uint32_t(w.g), uint32_t(w.b), 14));
}
} // namespace

void MP_calcRadialWeightRows(TaskFuncParams t)
{
    const auto& c = *static_cast<const MP_LumPlaneContext*>(t.context);
    const int R = std::clamp(c.radius, 0, MP_MAX_KERNEL_HEIGHT);
    // Only rows inside -R..R are filled, with yend included.
    const int y0 = std::max(t.ystart, -R);
    const int y1 = std::min(t.yend, R);
    const int C = c.columns < 0 ? R : std::min(c.columns, MP_MAX_KERNEL_HEIGHT);
    for (int dy = y0; dy <= y1; ++dy) {
        // The pointer sits on column 0 of row dy, so row[dx] accepts negative dx.
        float* row = MP_RadialWeightTable + size_t(dy + MP_MAX_KERNEL_HEIGHT) * MP_RADIAL_TABLE_SIZE
                   + MP_MAX_KERNEL_HEIGHT;
        for (int dx = -C; dx <= C; ++dx) {
            // For dy = 3, dx = 4 and scale 100, v = 2500, and the element is MP_ExpTable[2500].
            const float v = float(dy * dy + dx * dx) * c.scale;
            // NaN and negative scales fall to entry 0; the top is limited to the table.
            const int i = v >= 65535.0f ? 65535 : (v > 0.0f ? int(v) : 0);
            row[dx] = MP_ExpTable[i];
        }
    }
}

void MP_calcLumPlane16(TaskFuncParams t)
{
    const auto& c = *static_cast<const MP_LumPlaneContext*>(t.context);
    lumRows(c, t.ystart, t.yend, fixedWeights(t.params));
}

void MP_calcPixelColorEnhance_LumPlane(TaskFuncParams t) { MP_calcLumPlane16(t); }

void MP_calcLumPlane16Weighted(TaskFuncParams t)
{
    const auto& c = *static_cast<const MP_LumPlaneContext*>(t.context);
    // Without a map, or when the option word is 0 or below, the fixed weights are used.
    if (!c.colorMap || MP_UI_GetOptionBits() <= 0) {
        lumRows(c, t.ystart, t.yend, fixedWeights(t.params));
        return;
    }
    const size_t first = size_t(t.ystart) * size_t(c.width);
    const size_t end = size_t(t.yend) * size_t(c.width);
    const uint16_t* p = c.source + first * 3;
    const uint16_t* m = c.colorMap + first * 3;
    for (size_t i = first; i < end; ++i, p += 3, m += 3)
        c.lumPlane16[i] = uint16_t(weightedSum(p, m[0], m[1], m[2], 15));
}

void MP_calcLumPlaneFloat(TaskFuncParams t)
{
    const auto& c = *static_cast<const MP_LumPlaneContext*>(t.context);
    const FixedWeights w = fixedWeights(t.params);
    const size_t first = size_t(t.ystart) * size_t(c.width);
    const size_t end = size_t(t.yend) * size_t(c.width);
    const uint16_t* p = c.source + first * 3;
    for (size_t i = first; i < end; ++i, p += 3)
        c.lumPlaneFloat[i] =
            float(weightedSum(p, uint32_t(w.r), uint32_t(w.g), uint32_t(w.b), 14)) * MP_INV65535;
}

void MP_calcPixelGradientHDSharpen_LumPlaneFloat(TaskFuncParams t) { MP_calcLumPlaneFloat(t); }

void MP_MT_RunInclusiveRows(MP_TaskFunc worker, TaskFuncParams* task, int first, int last, int bands)
{
    bands = std::max(1, bands);
    // The row count is taken in 64 bits so extreme first and last values cannot overflow. last <
    // first gives no band at all.
    const int64_t rows = int64_t(last) - first + 1;
    int next = first;
    for (int k = 1; k <= bands && rows > 0; ++k) {
        // Band k ends at first + k * rows / bands - 1. For rows -2..2 and 2 bands the ends are -1
        // and 2, giving bands [-2, -1] and [0, 2].
        const int end = int(first + int64_t(k) * rows / bands - 1);
        // With more bands than rows, some ends fall before next. Those bands are skipped, so no
        // row is written twice.
        if (end >= next) {
            task->ystart = next;
            // Here yend is the last row of the band, included.
            task->yend = end;
            MP_MT_RunTask(worker, task);
            next = end + 1;
        }
    }
    // Returns only after every band has finished.
    MP_MT_WaitAll();
}

void MP_MT_CalcRadialWeightTable(int radius, float scale, int bands, int columns)
{
    MP_LumPlaneContext c;
    // The radius is limited to 0..500 before it sets the row range.
    c.radius = std::clamp(radius, 0, MP_MAX_KERNEL_HEIGHT);
    c.scale = scale;
    c.columns = columns;
    const int R = c.radius;
    TaskFuncParams task;
    task.context = &c;
    MP_MT_RunInclusiveRows(MP_calcRadialWeightRows, &task, -R, R, bands);
}
