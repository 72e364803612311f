/*
 * Flips RGB48 images in place and converts between RGB48, ARGB32 and packed RGB24, all by row
 * bands. Each public function checks its inputs, packs pointers and sizes into a small job struct,
 * and hands a worker to MP_RunRowBands with a band count. Each worker then handles only rows
 * y0..y1. The RGB24 paths use SSE2 where it is available, with a scalar tail.
 */
#include "MP_Conversions.h"

#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"

#include <algorithm>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
struct FlipJob
{
    uint16_t* image;
    int width;
    int height;
};

void swapPixels(uint16_t* a, uint16_t* b)
{
    std::swap(a[0], b[0]);
    std::swap(a[1], b[1]);
    std::swap(a[2], b[2]);
}

void flipRowsLeftRight(const FlipJob& j, int y0, int y1)
{
    // The abort flag is checked once, at the start of the band.
    if (MP_UI_GetAbort())
        return;
    for (int y = y0; y < y1; ++y) {
        uint16_t* row = j.image + size_t(y) * size_t(j.width) * 3;
        // Only width / 2 pairs are swapped, so the middle pixel of an odd width stays in place.
        for (int i = 0, k = j.width - 1; i < j.width / 2; ++i, --k)
            swapPixels(row + size_t(i) * 3, row + size_t(k) * 3);
    }
}

void flipRowsTopBottom(const FlipJob& j, int y0, int y1)
{
    if (MP_UI_GetAbort())
        return;
    for (int y = y0; y < y1; ++y) {
        uint16_t* a = j.image + size_t(y) * size_t(j.width) * 3;
        // Only the upper height / 2 rows are handed out, so each pair is swapped exactly once and
        // an odd middle row stays.
        uint16_t* b = j.image + size_t(j.height - 1 - y) * size_t(j.width) * 3;
        std::swap_ranges(a, a + size_t(j.width) * 3, b);
    }
}

struct ArgbJob
{
    const uint16_t* src;
    uint32_t* dst;
    int width;
};

void argbRows(const ArgbJob& j, int y0, int y1)
{
    const uint16_t* s = j.src + size_t(y0) * size_t(j.width) * 3;
    uint32_t* d = j.dst + size_t(y0) * size_t(j.width);
    // Rows are contiguous with no stride, so the band is converted as one run of pixels.
    for (size_t i = 0, n = size_t(y1 - y0) * size_t(j.width); i < n; ++i, s += 3)
        d[i] = 0xFF000000u | uint32_t(s[0] >> 8) << 16 | uint32_t(s[1] >> 8) << 8 | uint32_t(s[2] >> 8);
}

struct To24Job
{
    const uint16_t* src;
    uint8_t* dst;
    int width;
    int sourceWidth;
};

// The high bytes of n samples; sixteen at a time where SSE2 is there (the
// compiler leaves the plain loop scalar, as the byte target may alias).
void highBytesOfRow(const uint16_t* s, uint8_t* d, size_t n)
{
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= n; i += 16) {
        // After the shift each lane holds 0..255, so the saturating pack never clips. Each
        // iteration handles 16 samples as two 8-lane vectors.
        const __m128i lo = _mm_srli_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)), 8);
        const __m128i hi = _mm_srli_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 8)), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i)
        d[i] = uint8_t(s[i] >> 8);
}

// n samples widened by 257 (the byte repeated in both halves).
void widenedRow(const uint8_t* s, uint16_t* d, size_t n)
{
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        // Unpacking a vector with itself puts each byte into both halves of a 16-bit lane, which
        // equals byte * 257. For example, 0xAB becomes 0xABAB.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_unpacklo_epi8(v, v));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 8), _mm_unpackhi_epi8(v, v));
    }
#endif
    for (; i < n; ++i)
        d[i] = uint16_t(s[i] * 257);
}

void to24Rows(const To24Job& j, int y0, int y1)
{
    for (int y = y0; y < y1; ++y) {
        // The source is read with its own row length sourceWidth, while the destination is packed
        // at width.
        const uint16_t* s = j.src + size_t(y) * size_t(j.sourceWidth) * 3;
        uint8_t* d = j.dst + size_t(y) * size_t(j.width) * 3;
        highBytesOfRow(s, d, size_t(j.width) * 3);
    }
}

struct From24Job
{
    const uint8_t* src;
    uint16_t* dst;
    int width;
    int height;
    bool mirror;
    bool flip;
};

void from24Rows(const From24Job& j, int y0, int y1)
{
    for (int y = y0; y < y1; ++y) {
        const uint8_t* s = j.src + size_t(y) * size_t(j.width) * 3;
        // With flip set, source row y is written to row height - 1 - y.
        uint16_t* d = j.dst + size_t(j.flip ? j.height - 1 - y : y) * size_t(j.width) * 3;
        if (!j.mirror) {
            widenedRow(s, d, size_t(j.width) * 3);
            continue;
        }
        for (int x = 0; x < j.width; ++x) {
            // The source pixels are read right to left.
            const uint8_t* p = s + size_t(j.mirror ? j.width - 1 - x : x) * 3;
            d[0] = uint16_t(p[0] * 257);
            d[1] = uint16_t(p[1] * 257);
            d[2] = uint16_t(p[2] * 257);
            d += 3;
        }
    }
}
} // namespace

void MP_MT_FlipHorizontalRGB48(uint16_t* image, int width, int height)
{
    if (!image || width <= 0 || height <= 0)
        return;
    MP_RunRowBands<FlipJob, flipRowsLeftRight>({image, width, height}, height, MP_UI_GetThreadCount());
}

void MP_MT_FlipVerticalRGB48(uint16_t* image, int width, int height)
{
    if (!image || width <= 0 || height <= 0)
        return;
    // Only height / 2 rows are banded, since each worker row also swaps its mirror row.
    MP_RunRowBands<FlipJob, flipRowsTopBottom>({image, width, height}, height / 2, MP_UI_GetThreadCount());
}

void MP_MT_ConvertRGB48ToARGB32(int width, int height, const uint16_t* src, uint32_t* dst)
{
    if (!src || !dst || width <= 0 || height <= 0)
        return;
    MP_RunRowBands<ArgbJob, argbRows>({src, dst, width}, height, MP_UI_GetThreadCount());
}

int MP_RGB24BandCount(int threads, int64_t pixels)
{
    return MP_LimitBands(threads, double(pixels), {{8, 250000}, {16, 1000000}, {32, 1500000}});
}

void MP_MT_ConvertRGB48ToRGB24(int width, int height, int sourceWidth, int /*sourceHeight*/, const uint16_t* src,
                               uint8_t* dst)
{
    // sourceHeight is not read.
    if (!src || !dst || width <= 0 || height <= 0 || sourceWidth < width)
        return;
    MP_RunRowBands<To24Job, to24Rows>({src, dst, width, sourceWidth}, height,
                                      MP_RGB24BandCount(MP_UI_GetThreadCount(), int64_t(width) * height));
}

void MP_MT_ConvertRGB24ToRGB48(int width, int height, uint16_t* dst, const uint8_t* src, int mirror, int flip)
{
    if (!src || !dst || width <= 0 || height <= 0)
        return;
    MP_RunRowBands<From24Job, from24Rows>({src, dst, width, height, mirror != 0, flip != 0}, height,
                                          MP_RGB24BandCount(MP_UI_GetThreadCount(), int64_t(width) * height));
}
