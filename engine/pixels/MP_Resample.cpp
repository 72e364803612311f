// Crop-and-scale of RGB48 images, resampling of Grey16 planes and the banded copy.
#include "MP_Resample.h"

#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"

#include <algorithm>
#include <bit>
#include <cmath>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif
#include <cstring>
#include <memory>
#include <new>

namespace {
constexpr int ONE = 16384;

// Truncation toward zero of a float already known to be finite and in range.
int truncInt(float v) { return int(v); }

bool intRange(float v) { return std::isfinite(v) && std::fabs(v) < 1.0e9f; }

// The arguments of one crop-and-scale call, validated once.
struct Crop
{
    int tw, th, tpitch, sw, sh;
    float x0, y0, sx, sy;
    const uint16_t* src;
    uint16_t* dst;
};

// False when the call must write nothing: a null image, an empty target or
// source, a target pitch below the target width, or coordinates that are not
// finite numbers.
bool makeCrop(float tw, float th, float tpitch, float sw, float sh, float x0, float y0, float x1, float y1,
              const uint16_t* src, uint16_t* dst, Crop* c)
{
    for (float v : {tw, th, tpitch, sw, sh, x0, y0, x1, y1})
        if (!intRange(v))
            return false;
    if (!src || !dst || truncInt(tw) <= 0 || truncInt(th) <= 0 || truncInt(sw) <= 0 || truncInt(sh) <= 0)
        return false;
    // Target rows shorter than the target width would overlap and run past
    // the target's last row.
    if (truncInt(tpitch) < truncInt(tw))
        return false;
    *c = {truncInt(tw), truncInt(th), truncInt(tpitch), truncInt(sw), truncInt(sh),
          x0, y0, (x1 - x0) / tw, (y1 - y0) / th, src, dst};
    return true;
}

// ---- plain copy ------------------------------------------------------------------

void copyRows(const Crop& c)
{
    const int64_t col0 = truncInt(c.x0);
    const int64_t row0 = truncInt(c.y0);
    // The target columns whose source column lies inside the source.
    const int64_t inFirst = std::clamp<int64_t>(-col0, 0, c.tw);
    const int64_t inEnd = std::clamp<int64_t>(c.sw - col0, inFirst, c.tw);
    for (int j = 0; j < c.th; ++j) {
        uint16_t* out = c.dst + size_t(j) * size_t(c.tpitch) * 3;
        const int64_t sr = row0 + j;
        if (sr < 0 || sr >= c.sh) {
            std::memset(out, 0, size_t(c.tw) * 6);
            continue;
        }
        std::memset(out, 0, size_t(inFirst) * 6);
        const uint16_t* in = c.src + (size_t(sr) * size_t(c.sw) + size_t(col0 + inFirst)) * 3;
        std::memcpy(out + inFirst * 3, in, size_t(inEnd - inFirst) * 6);
        std::memset(out + inEnd * 3, 0, size_t(c.tw - inEnd) * 6);
    }
}

// ---- bilinear ----------------------------------------------------------------------

// Neighbours and 14-bit weight of sample position v along an axis of `size`
// pixels. Positions left of (or above) the source read the first pixel.
struct Tap
{
    int i0, i1, w;
};

Tap bilinearTap(float v, int size)
{
    if (!(v >= 0.0f))
        v = 0.0f;
    v = std::min(v, float(size));
    const int vi = truncInt(v);
    int i0 = std::max(vi, 0);
    if (i0 >= size)
        i0 = size - 1;
    int i1 = std::max(i0 + 1, 0);
    if (i1 >= size)
        i1 = size - 1;
    return {i0, i1, truncInt((v - float(vi)) * float(ONE))};
}

// Target rows j0..j1-1 of a bilinear resample of a C-channel image. Builds its
// own column table; writes nothing when the table cannot be allocated.
template <int C>
void bilinearRows(const Crop& c, int j0, int j1)
{
    std::unique_ptr<Tap[]> cols(new (std::nothrow) Tap[size_t(c.tw)]);
    if (!cols)
        return;
    for (int i = 0; i < c.tw; ++i) {
        Tap t = bilinearTap(float(i) * c.sx + c.x0, c.sw);
        t.i0 *= C;
        t.i1 *= C;
        cols[i] = t;
    }
    for (int j = j0; j < j1; ++j) {
        const Tap r = bilinearTap(float(j) * c.sy + c.y0, c.sh);
        const uint16_t* top = c.src + size_t(r.i0) * size_t(c.sw) * C;
        const uint16_t* bottom = c.src + size_t(r.i1) * size_t(c.sw) * C;
        uint16_t* out = c.dst + size_t(j) * size_t(c.tpitch) * C;
        const int wy = r.w;
        for (int i = 0; i < c.tw; ++i) {
            const Tap& t = cols[i];
            for (int ch = 0; ch < C; ++ch) {
                const int v0 = (int(top[t.i0 + ch]) * (ONE - wy) + int(bottom[t.i0 + ch]) * wy) >> 14;
                const int v1 = (int(top[t.i1 + ch]) * (ONE - wy) + int(bottom[t.i1 + ch]) * wy) >> 14;
                out[ch] = uint16_t((v0 * (ONE - t.w) + v1 * t.w) >> 14);
            }
            out += C;
        }
    }
}

// ---- box average --------------------------------------------------------------------

// One target pixel of the box average: every tap of the box weighed by the
// covered part of its row and column, in float, rows outer and columns inner.
void boxPixel(const Crop& c, const MP_BoxSpan& rows, int i, uint16_t* out)
{
    const MP_BoxSpan cols = MP_calcBoxSpan(i, c.sx, c.x0, c.sw);
    if (rows.first > rows.last || cols.first > cols.last) {
        out[0] = out[1] = out[2] = 0;
        return;
    }
    float sum[3] = {0.0f, 0.0f, 0.0f};
    float weightSum = 0.0f;
    for (int k = rows.first; k <= rows.last; ++k) {
        const float rw = MP_BoxWeight(rows, k);
        const uint16_t* p = c.src + (size_t(k) * size_t(c.sw) + size_t(cols.first)) * 3;
        for (int m = cols.first; m <= cols.last; ++m, p += 3) {
            const float cw = MP_BoxWeight(cols, m);
            sum[0] += float(p[0]) * rw * cw;
            sum[1] += float(p[1]) * rw * cw;
            sum[2] += float(p[2]) * rw * cw;
            weightSum += rw * cw;
        }
    }
    if (!(weightSum > 0.0f)) {
        out[0] = out[1] = out[2] = 0;
        return;
    }
    const float inv = 1.0f / weightSum;
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = uint16_t(std::clamp(sum[ch] * inv, 0.0f, 65535.0f));
}

void boxRowsGeneral(const Crop& c, int j0, int j1)
{
    for (int j = j0; j < j1; ++j) {
        const MP_BoxSpan rows = MP_calcBoxSpan(j, c.sy, c.y0, c.sh);
        uint16_t* out = c.dst + size_t(j) * size_t(c.tpitch) * 3;
        for (int i = 0; i < c.tw; ++i, out += 3)
            boxPixel(c, rows, i, out);
    }
}

// The integer-factor box: both scales whole numbers of source pixels, the
// rectangle starting on a whole source pixel. A box that lies inside the
// source then has weight 1 on each of its nx x ny taps (the tap after it
// weighs 0), every product and partial sum is a whole number below 2^24 and
// so exact in float, and the general path's result is
// (uint16_t)clamp(sum x (1 / (nx ny))) of the integer sum. This path forms
// that sum in integers, down the rows first (vectorised) and then across,
// and leaves the boxes at the source's right and bottom edge to the general
// path.
struct IntegerBox
{
    int nx = 0, ny = 0;
    int col0 = 0, row0 = 0;
    int fullColumns = 0; // target columns whose box lies inside the source
};

// Off only for comparisons with the general path.
bool g_integerBoxEnabled = true;

bool wholeNumber(float v, int lo, int hi, int* out)
{
    if (!(v >= float(lo) && v <= float(hi)) || v != std::floor(v))
        return false;
    *out = int(v);
    return true;
}

bool integerBoxOf(const Crop& c, IntegerBox* b)
{
    if (!g_integerBoxEnabled)
        return false;
    if (!wholeNumber(c.sx, 2, 256, &b->nx) || !wholeNumber(c.sy, 1, 256, &b->ny) || b->nx * b->ny > 256)
        return false;
    // Box positions i x n + origin must be exact: origins and ends below 2^24.
    if (!wholeNumber(c.x0, 0, 1 << 23, &b->col0) || !wholeNumber(c.y0, 0, 1 << 23, &b->row0))
        return false;
    if (int64_t(c.tw) * b->nx + b->col0 >= (int64_t(1) << 24) || int64_t(c.th) * b->ny + b->row0 >= (int64_t(1) << 24))
        return false;
    const int64_t full = (int64_t(c.sw) - b->col0) / b->nx;
    b->fullColumns = int(std::clamp<int64_t>(full, 0, c.tw));
    return true;
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) void addRowAvx2(const uint16_t* row, uint32_t* acc, int n, bool first)
{
    int k = 0;
    for (; k + 16 <= n; k += 16) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + k));
        __m256i lo = _mm256_cvtepu16_epi32(_mm256_castsi256_si128(v));
        __m256i hi = _mm256_cvtepu16_epi32(_mm256_extracti128_si256(v, 1));
        if (!first) {
            lo = _mm256_add_epi32(lo, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(acc + k)));
            hi = _mm256_add_epi32(hi, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(acc + k + 8)));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(acc + k), lo);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(acc + k + 8), hi);
    }
    for (; k < n; ++k)
        acc[k] = first ? row[k] : acc[k] + row[k];
}
const bool hasAvx2 = __builtin_cpu_supports("avx2");
#endif

void addRow(const uint16_t* row, uint32_t* acc, int n, bool first)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (hasAvx2) {
        addRowAvx2(row, acc, n, first);
        return;
    }
#endif
    for (int k = 0; k < n; ++k)
        acc[k] = first ? row[k] : acc[k] + row[k];
}

// The sums of box i across its nx columns of column sums.
void boxSums(const uint32_t* acc, int i, int nx, uint32_t sum[3])
{
    const uint32_t* a = acc + size_t(i) * size_t(nx) * 3;
    sum[0] = a[0];
    sum[1] = a[1];
    sum[2] = a[2];
    for (int m = 1; m < nx; ++m)
        for (int ch = 0; ch < 3; ++ch)
            sum[ch] += a[3 * m + ch];
}

// Target pixels [i0, i0 + n) of a row from their column sums (acc holds the
// sums of these boxes' columns only).
void integerBoxPixels(const IntegerBox& b, const uint32_t* acc, int n, uint16_t* out)
{
    const int area = b.nx * b.ny;
    // A power-of-two area: the factor is exact and no result exceeds 65535,
    // so the truncated product is the sum shifted right.
    if ((area & (area - 1)) == 0) {
        const int shift = std::countr_zero(unsigned(area));
        if (b.nx == 2) {
            for (int i = 0; i < n; ++i, out += 3) {
                const uint32_t* a = acc + size_t(i) * 6;
                out[0] = uint16_t((a[0] + a[3]) >> shift);
                out[1] = uint16_t((a[1] + a[4]) >> shift);
                out[2] = uint16_t((a[2] + a[5]) >> shift);
            }
            return;
        }
        for (int i = 0; i < n; ++i, out += 3) {
            uint32_t sum[3];
            boxSums(acc, i, b.nx, sum);
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = uint16_t(sum[ch] >> shift);
        }
        return;
    }
    const float inv = 1.0f / float(area);
    for (int i = 0; i < n; ++i, out += 3) {
        uint32_t sum[3];
        boxSums(acc, i, b.nx, sum);
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = uint16_t(std::clamp(float(sum[ch]) * inv, 0.0f, 65535.0f));
    }
}

// Target pixels per pass of the column sums: the sums of a pass stay in the
// first-level cache between the row additions and the box sums.
constexpr int kIntegerBoxChunk = 256;

// The full boxes of target row j; false when the row's box leaves the source
// (the general path takes the whole row then). acc holds the column sums of
// kIntegerBoxChunk boxes.
bool integerBoxRow(const Crop& c, const IntegerBox& b, int j, uint32_t* acc, uint16_t* out)
{
    const int64_t top = int64_t(b.row0) + int64_t(j) * b.ny;
    if (top + b.ny > c.sh)
        return false;
    for (int i0 = 0; i0 < b.fullColumns; i0 += kIntegerBoxChunk) {
        const int n = std::min(kIntegerBoxChunk, b.fullColumns - i0);
        const size_t column = size_t(b.col0) + size_t(i0) * size_t(b.nx);
        for (int r = 0; r < b.ny; ++r)
            addRow(c.src + (size_t(top + r) * size_t(c.sw) + column) * 3, acc, n * b.nx * 3, r == 0);
        integerBoxPixels(b, acc, n, out + size_t(i0) * 3);
    }
    return true;
}

void boxRows(const Crop& c, int j0, int j1)
{
    IntegerBox b;
    std::unique_ptr<uint32_t[]> acc;
    if (integerBoxOf(c, &b) && b.fullColumns > 0)
        acc.reset(new (std::nothrow) uint32_t[size_t(kIntegerBoxChunk) * size_t(b.nx) * 3]);
    if (!acc) {
        boxRowsGeneral(c, j0, j1);
        return;
    }
    for (int j = j0; j < j1; ++j) {
        uint16_t* out = c.dst + size_t(j) * size_t(c.tpitch) * 3;
        const MP_BoxSpan rows = MP_calcBoxSpan(j, c.sy, c.y0, c.sh);
        const int first = integerBoxRow(c, b, j, acc.get(), out) ? b.fullColumns : 0;
        for (int i = first; i < c.tw; ++i)
            boxPixel(c, rows, i, out + size_t(i) * 3);
    }
}

// Four bands per thread: a band held up on a busy machine delays the whole
// call less. Every target row is computed on its own, so the bands change no
// result.
template <void (*Rows)(const Crop&, int, int)>
void runBanded(const Crop& c)
{
    MP_RunRowBands<Crop, Rows>(c, c.th, 4 * MP_UI_GetThreadCount());
}

template <void (*Rows)(const Crop&, int, int)>
void wholeTarget(const Crop& c)
{
    Rows(c, 0, c.th);
}

// Validates the arguments and runs Run on them; nothing for invalid ones.
template <void (*Run)(const Crop&)>
void withCrop(float tw, float th, float tpitch, float sw, float sh, float x0, float y0, float x1, float y1,
              const uint16_t* src, uint16_t* dst)
{
    Crop c;
    if (makeCrop(tw, th, tpitch, sw, sh, x0, y0, x1, y1, src, dst, &c))
        Run(c);
}

enum class Path { Copy, Bilinear, Box };

Path choosePath(float tw, float th, float x0, float y0, float x1, float y1)
{
    if (tw == x1 - x0 && th == y1 - y0)
        return Path::Copy;
    if ((x1 - x0) / tw < 2.0f || (y1 - y0) / th < 2.0f)
        return Path::Bilinear;
    return Path::Box;
}
} // namespace

MP_BoxSpan MP_calcBoxSpan(int i, float scale, float origin, int size)
{
    MP_BoxSpan s;
    s.lo = float(i) * scale + origin;
    s.hi = float(i + 1) * scale + origin;
    s.first = std::max(truncInt(s.lo), 0);
    s.last = std::min(truncInt(s.hi), size - 1);
    return s;
}

#define MP_CROP_ARGS float tw, float th, float tpitch, float sw, float sh, float x0, float y0, float x1, float y1, \
                     const uint16_t *src, uint16_t *dst
#define MP_CROP_PASS tw, th, tpitch, sw, sh, x0, y0, x1, y1, src, dst

void MP_CopyCropRGB48(MP_CROP_ARGS) { withCrop<copyRows>(MP_CROP_PASS); }
void MP_ScaleBilinearRGB48(MP_CROP_ARGS) { withCrop<wholeTarget<bilinearRows<3>>>(MP_CROP_PASS); }
void MP_MT_ScaleBilinearRGB48(MP_CROP_ARGS) { withCrop<runBanded<bilinearRows<3>>>(MP_CROP_PASS); }
void MP_ScaleBoxAverageRGB48(MP_CROP_ARGS) { withCrop<wholeTarget<boxRows>>(MP_CROP_PASS); }
void MP_MT_ScaleBoxAverageRGB48(MP_CROP_ARGS) { withCrop<runBanded<boxRows>>(MP_CROP_PASS); }
void MP_MT_ResampleGrey16(MP_CROP_ARGS) { withCrop<runBanded<bilinearRows<1>>>(MP_CROP_PASS); }

void MP_CropAndScaleRGB48(MP_CROP_ARGS)
{
    switch (choosePath(tw, th, x0, y0, x1, y1)) {
    case Path::Copy: MP_CopyCropRGB48(MP_CROP_PASS); break;
    case Path::Bilinear: MP_ScaleBilinearRGB48(MP_CROP_PASS); break;
    case Path::Box: MP_ScaleBoxAverageRGB48(MP_CROP_PASS); break;
    }
}

void MP_MT_CropAndScaleRGB48(MP_CROP_ARGS)
{
    switch (choosePath(tw, th, x0, y0, x1, y1)) {
    case Path::Copy: MP_CopyCropRGB48(MP_CROP_PASS); break;
    case Path::Bilinear: MP_MT_ScaleBilinearRGB48(MP_CROP_PASS); break;
    case Path::Box: MP_MT_ScaleBoxAverageRGB48(MP_CROP_PASS); break;
    }
}

#undef MP_CROP_ARGS
#undef MP_CROP_PASS

void MP_SetIntegerBoxPath(bool on) { g_integerBoxEnabled = on; }

// ---- banded copy ---------------------------------------------------------------------------

int MP_CopyBandCount(int threads, int pixels)
{
    return MP_LimitBands(threads, pixels, {{8, 250000}, {12, 500000}, {16, 1000000}, {32, 1500000}});
}

namespace {
struct CopyJob
{
    const uint16_t* src;
    uint16_t* dst;
    size_t rowSamples;
};

void copyBand(const CopyJob& j, int y0, int y1)
{
    const size_t first = size_t(y0) * j.rowSamples;
    std::memcpy(j.dst + first, j.src + first, size_t(y1 - y0) * j.rowSamples * 2);
}
} // namespace

void MP_MT_CopyRGB48(const uint16_t* src, uint16_t* dst, int width, int height)
{
    if (!src || !dst || src == dst || width <= 0 || height <= 0)
        return;
    const int64_t pixels = int64_t(width) * height;
    MP_RunRowBands<CopyJob, copyBand>({src, dst, size_t(width) * 3}, height,
                                      MP_CopyBandCount(MP_UI_GetThreadCount(), int(std::min<int64_t>(pixels, INT32_MAX))));
}
