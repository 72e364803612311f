/*
 * Turns RGB48 images into byte planes of luminance classes, box-smooths such planes and measures
 * how many bytes two planes share. MP_CalcMTB builds a 14-bit luminance histogram and places class
 * borders at percentiles taken from the variant that MP_UI_GetAlignMTBSize() selects. It then
 * fills a 16384-entry lookup table from those borders and maps every pixel through it in row
 * bands. MP_CalcMTBEquality chains the stages: it maps into mtb, smooths with radius 2 using
 * scratch, then compares every byte with the reference. The row kernels get their job structs
 * through MP_AlignRunBands or MP_MT_RunSinglePass, and each writes only its own rows or its own
 * pair of counts.
 */
#include "MP_AlignBitmaps.h"

#include "MP_AlignBands.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// One histogram bin and one table entry per 14-bit luminance value, 0..16383.
constexpr int kMtbBins = 16384;

struct MtbWeights
{
    int64_t r = 0, g = 0, b = 0;
};

// Scales the float weights by 16384 so that the shift by 16 in mtbIndex turns 16-bit channels into
// 14 bits. With weights summing to 1, a pixel of 65535 in every channel gives 65535 * 16384 >> 16
// = 16383.
MtbWeights mtbWeights()
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    return {int64_t(r * 16384.0f), int64_t(g * 16384.0f), int64_t(b * 16384.0f)};
}

// The 14-bit luminance index, clamped so that odd weights cannot reach past
// the histogram or the class table.
inline int mtbIndex(const MtbWeights& w, const uint16_t* p)
{
    const int64_t v = (w.r * p[0] + w.g * p[1] + w.b * p[2]) >> 16;
    return v < 0 ? 0 : (v >= kMtbBins ? kMtbBins - 1 : int(v));
}

// Per-size settings: whether the histogram samples a sparse grid, how many borders to place, their
// percentiles, the class written for each range between borders, and which borders are reported as
// low, mid and high.
struct MtbVariant
{
    bool grid;
    int borders;
    double percent[5];
    uint8_t classes[6];
    int low, mid, high; // border indices of the returned thresholds
};

// Size 2 makes only luminance at or above the 95th-percentile border into class 1, with all else
// 0. Size 6 places five borders and reports borders 0, 2 and 4 (17th, 50th and 83rd percentiles).
// Any other size uses the four-class variant.
const MtbVariant& mtbVariant(int size)
{
    static const MtbVariant two{false, 3, {17, 50, 95, 0, 0}, {0, 0, 0, 1, 0, 0}, 0, 1, 2};
    static const MtbVariant four{true, 3, {17, 50, 83, 0, 0}, {0, 1, 2, 3, 0, 0}, 0, 1, 2};
    static const MtbVariant six{true, 5, {17, 33, 50, 66, 83}, {0, 1, 2, 3, 4, 5}, 0, 2, 4};
    return size == 2 ? two : (size == 6 ? six : four);
}

struct MtbMapJob
{
    const uint16_t* src = nullptr;
    uint8_t* mtb = nullptr;
    const uint8_t* table = nullptr;
    MtbWeights w;
    int width = 0;
};

// Maps rows first..end-1 through the class table, one byte per pixel. The rows are independent, so
// bands can run at the same time.
void mtbMapRows(const MtbMapJob& j, int first, int end)
{
    const size_t width = size_t(j.width);
    // Usual weights (none negative, sum at most 16384) keep the weighted sum
    // inside 32 bits and the index inside the table: no clamp needed.
    const bool narrow = j.w.r >= 0 && j.w.g >= 0 && j.w.b >= 0 && j.w.r + j.w.g + j.w.b <= kMtbBins;
    // Worst case on the narrow path: 65535 * 16384 = 1073725440, which fits in uint32_t, and >> 16
    // gives 16383.
    const uint32_t wr = uint32_t(j.w.r), wg = uint32_t(j.w.g), wb = uint32_t(j.w.b);
    for (int y = first; y < end; ++y) {
        const uint16_t* s = j.src + size_t(y) * width * 3;
        uint8_t* d = j.mtb + size_t(y) * width;
        if (narrow) {
            for (size_t x = 0; x < width; ++x, s += 3)
                d[x] = j.table[(wr * s[0] + wg * s[1] + wb * s[2]) >> 16];
        } else {
            // Otherwise each pixel goes through mtbIndex, which sums in 64 bits and clamps.
            for (size_t x = 0; x < width; ++x, s += 3)
                d[x] = j.table[mtbIndex(j.w, s)];
        }
    }
}

struct MtbSmoothJob
{
    const uint8_t* src = nullptr;
    uint8_t* dst = nullptr;
    int width = 0;
};

// h(x) = floor((b(x-1) + b(x) + b(x+1) + b(x+2)) / 4), columns clamped.
void mtbSmoothRows(const MtbSmoothJob& j, int first, int end)
{
    // The edge formulas need a width of at least 3, and MP_SmoothMTB calls this only with widths
    // above 4. Results are floored: bytes 1, 1, 1, 2 give 5 >> 2 = 1.
    const int w = j.width;
    for (int y = first; y < end; ++y) {
        const uint8_t* s = j.src + size_t(y) * size_t(w);
        uint8_t* d = j.dst + size_t(y) * size_t(w);
        // Column -1 clamps to 0, so the first pixel counts s[0] twice.
        d[0] = uint8_t((s[0] + s[0] + s[1] + s[2]) >> 2);
        for (int x = 1; x < w - 2; ++x)
            d[x] = uint8_t((s[x - 1] + s[x] + s[x + 1] + s[x + 2]) >> 2);
        // Columns w and w + 1 clamp to w - 1, which the last pixel therefore counts three times.
        d[w - 2] = uint8_t((s[w - 3] + s[w - 2] + s[w - 1] + s[w - 1]) >> 2);
        d[w - 1] = uint8_t((s[w - 2] + s[w - 1] + s[w - 1] + s[w - 1]) >> 2);
    }
}

// Separable box filter for any radius. Each output averages the 2r clamped bytes from x - r + 1 to
// x + r, first along rows into scratch, then along columns back into mtb. r is capped at width -
// 1, and a radius below 1 leaves mtb unchanged.
void mtbSmoothGeneral(int radius, int width, int height, uint8_t* mtb, uint8_t* scratch)
{
    const int r = std::min(radius, width - 1);
    if (r < 1)
        return;
    // Divides by 2r as a multiply by the truncated reciprocal of 2r in 20-bit fixed point. For r =
    // 3 the scale is 174762, and six bytes of 255 give 254.
    const int64_t scale = 1048576 / (2 * r);
    for (int y = 0; y < height; ++y) {
        const uint8_t* s = mtb + size_t(y) * size_t(width);
        uint8_t* d = scratch + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            int64_t sum = 0;
            for (int k = x - r + 1; k <= x + r; ++k)
                sum += s[MP_clamp(k, 0, width - 1)];
            d[x] = uint8_t((sum * scale) >> 20);
        }
    }
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            int64_t sum = 0;
            for (int k = y - r + 1; k <= y + r; ++k)
                sum += scratch[size_t(MP_clamp(k, 0, height - 1)) * size_t(width) + size_t(x)];
            mtb[size_t(y) * size_t(width) + size_t(x)] = uint8_t((sum * scale) >> 20);
        }
}

struct MtbCompareJob
{
    const uint8_t* a = nullptr;
    const uint8_t* b = nullptr;
    int width = 0;
    int height = 0;
    int64_t* counts = nullptr; // two per band
};

// Counts equal bytes in its band of rows, both straight and against b turned by 180 degrees: row y
// of a is compared with row height - 1 - y of b read backwards. Each band writes only its own two
// slots.
void mtbCompareBand(TaskFuncParams t)
{
    const MtbCompareJob& j = *static_cast<const MtbCompareJob*>(t.context);
    int64_t straight = 0, rotated = 0;
    const size_t w = size_t(j.width);
    for (int y = t.ystart; y < t.yend; ++y) {
        const uint8_t* a = j.a + size_t(y) * w;
        const uint8_t* b = j.b + size_t(y) * w;
        const uint8_t* turned = j.b + size_t(j.height - 1 - y) * w;
        for (size_t x = 0; x < w; ++x) {
            straight += a[x] == b[x];
            rotated += a[x] == turned[w - 1 - x];
        }
    }
    j.counts[2 * t.band] = straight;
    j.counts[2 * t.band + 1] = rotated;
}

} // namespace

// With an empty size no histogram is built, mtb is not touched and each reported border is 0. The
// output pointers may be null.
void MP_CalcMTB(int group, const uint16_t* src, uint8_t* mtb, int width, int height, float* low, float* mid,
                float* high)
{
    const MtbVariant& v = mtbVariant(MP_UI_GetAlignMTBSize());
    const MtbWeights w = mtbWeights();
    float fraction[5] = {0, 0, 0, 0, 0};
    if (width > 0 && height > 0) {
        std::vector<int32_t> hist(kMtbBins, 0);
        // The grid variants step so that roughly 400 columns and rows are taken. For example, 4000
        // x 3000 steps by 10 and 7, giving 400 x 429 samples.
        const int stepX = v.grid ? std::max(1, width / 400) : 1;
        const int stepY = v.grid ? std::max(1, height / 400) : 1;
        int64_t count = 0;
        for (int y = 0; y < height; y += stepY) {
            const uint16_t* row = src + size_t(y) * size_t(width) * 3;
            for (int x = 0; x < width; x += stepX, ++count)
                ++hist[size_t(mtbIndex(w, row + size_t(x) * 3))];
        }
        // One running scan for all borders: the border is the first bin whose
        // cumulative count exceeds the target.
        int bin = 0;
        int64_t cumulative = hist[0];
        int boundary[5] = {0, 0, 0, 0, 0};
        // bin and cumulative carry over from one border to the next, so borders never decrease and
        // two borders may share a bin.
        for (int k = 0; k < v.borders; ++k) {
            // For example, 10000 samples at 17 % give a target of 1700, so the border is the first
            // bin past 1700 accumulated samples.
            const int64_t target = int64_t(double(count) * v.percent[k] / 100.0);
            while (bin < kMtbBins - 1 && cumulative <= target) {
                ++bin;
                cumulative += hist[size_t(bin)];
            }
            fraction[k] = float(bin) * (1.0f / 16383.0f);
            // The table uses the border as read back from the fraction, which
            // for some bins lies one below the bin itself.
            boundary[k] = int(fraction[k] * 16383.0f);
        }
        uint8_t table[kMtbBins];
        int start = 0;
        // Bins below boundary[0] get classes[0], and each border up to the next gets the next
        // class, so a border bin belongs to the higher class. When borders coincide, the class
        // between them gets no bins.
        for (int k = 0; k <= v.borders; ++k) {
            const int end = k < v.borders ? boundary[k] : kMtbBins;
            if (end > start)
                std::memset(table + start, v.classes[k], size_t(end - start));
            start = std::max(start, end);
        }
        MtbMapJob job;
        job.src = src;
        job.mtb = mtb;
        job.table = table;
        job.w = w;
        job.width = width;
        MP_AlignRunBands<MtbMapJob, mtbMapRows>(group, MP_UI_GetThreadCount(), job, height);
    }
    if (low)
        *low = fraction[v.low];
    if (mid)
        *mid = fraction[v.mid];
    if (high)
        *high = fraction[v.high];
}

// Null buffers or an empty size leave mtb unchanged. Radius 2 on images larger than 4 x 4 uses the
// 4-tap path: a horizontal pass in bands from mtb into scratch, then a vertical pass back into
// mtb. Every other case uses the general filter. The result ends in mtb either way, and scratch is
// overwritten.
void MP_SmoothMTB(int group, int radius, int width, int height, uint8_t* mtb, uint8_t* scratch)
{
    if (!mtb || !scratch || width <= 0 || height <= 0)
        return;
    if (radius != 2 || width <= 4 || height <= 4) {
        mtbSmoothGeneral(radius, width, height, mtb, scratch);
        return;
    }
    MtbSmoothJob job;
    job.src = mtb;
    job.dst = scratch;
    job.width = width;
    MP_AlignRunBands<MtbSmoothJob, mtbSmoothRows>(group, MP_UI_GetThreadCount(), job, height);
    // Vertical pass in the calling thread.
    const size_t w = size_t(width);
    // Rows y - 1 .. y + 2, clamped at the top and bottom, matching the horizontal window.
    for (int y = 0; y < height; ++y) {
        const uint8_t* r0 = scratch + size_t(std::max(0, y - 1)) * w;
        const uint8_t* r1 = scratch + size_t(y) * w;
        const uint8_t* r2 = scratch + size_t(std::min(height - 1, y + 1)) * w;
        const uint8_t* r3 = scratch + size_t(std::min(height - 1, y + 2)) * w;
        uint8_t* d = mtb + size_t(y) * w;
        for (size_t x = 0; x < w; ++x)
            d[x] = uint8_t((r0[x] + r1[x] + r2[x] + r3[x]) >> 2);
    }
}

// Samples rows and columns 0, 4, 8 and so on: a 10 x 10 pair compares 3 x 3 = 9 bytes.
float MP_CalcBitmapEquality(const uint8_t* a, const uint8_t* b, int width, int height)
{
    if (!a || !b || width <= 0 || height <= 0)
        return 0.0f;
    int64_t equal = 0, compared = 0;
    for (int y = 0; y < height; y += 4) {
        const size_t row = size_t(y) * size_t(width);
        for (int x = 0; x < width; x += 4, ++compared)
            equal += a[row + size_t(x)] == b[row + size_t(x)];
    }
    return float(equal) / float(compared);
}

float MP_CalcBitmapEqualityFull(const uint8_t* a, const uint8_t* b, int width, int height)
{
    if (!a || !b || width <= 0 || height <= 0)
        return 0.0f;
    const size_t n = size_t(width) * size_t(height);
    int64_t equal = 0;
    for (size_t i = 0; i < n; ++i)
        equal += a[i] == b[i];
    return float(equal) / float(n);
}

// Overwrites mtb and scratch, and reports no MTB borders.
float MP_CalcMTBEquality(int group, const uint8_t* reference, uint8_t* scratch, uint8_t* mtb, const uint16_t* src,
                         int width, int height)
{
    if (!reference || !scratch || !mtb || !src || width <= 0 || height <= 0)
        return 0.0f;
    MP_CalcMTB(group, src, mtb, width, height, nullptr, nullptr, nullptr);
    MP_SmoothMTB(group, 2, width, height, mtb, scratch);
    return MP_CalcBitmapEqualityFull(reference, mtb, width, height);
}

void MP_MT_CompareBitmapsRotated180(const uint8_t* a, const uint8_t* b, int width, int height, float* straight,
                                    float* rotated)
{
    if (!a || !b || width <= 0 || height <= 0)
        return;
    // One band per thread, at least one. The counts are zero-filled, so a slot that no band writes
    // adds nothing.
    const int bands = std::max(1, MP_UI_GetThreadCount());
    std::vector<int64_t> counts(size_t(2 * bands), 0);
    MtbCompareJob job{a, b, width, height, counts.data()};
    TaskFuncParams task;
    task.context = &job;
    MP_MT_RunSinglePass(mtbCompareBand, &task, height, bands);
    int64_t s = 0, r = 0;
    for (int i = 0; i < bands; ++i) {
        s += counts[size_t(2 * i)];
        r += counts[size_t(2 * i + 1)];
    }
    // Both shares divide by the full pixel count: 9000 equal bytes in 100 x 100 give 0.9.
    const double n = double(width) * double(height);
    if (straight)
        *straight = float(double(s) / n);
    if (rotated)
        *rotated = float(double(r) / n);
}
