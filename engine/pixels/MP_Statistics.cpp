/*
 * Computes whole-image statistics over 16-bit RGB or ARGB32 pixels, with per-channel luminance
 * weights read from the engine on each call. The threaded variants split rows into bands with
 * MP_RunRowBands and merge the bands so that results do not depend on the thread count. The
 * average uses per-row shares summed in row order, and the extremes use an atomic minimum and
 * maximum. The preview-size helper also stores its scale in the engine.
 */
#include "MP_Statistics.h"

#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

namespace {
// Image size from the float arguments; 0 for anything not a positive size.
int sizeOf(float v) { return v >= 1.0f && v < 1.0e9f ? int(v) : 0; }

struct Weights
{
    float r, g, b;
};

Weights luminanceWeights()
{
    Weights w;
    MP_UI_GetLuminanceWeights(&w.r, &w.g, &w.b);
    return w;
}

// NaN fails the comparison and so becomes 0, like negatives.
float clampUnit(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }

// ---- border colour --------------------------------------------------------------

struct BorderSum
{
    // Channels come from bits 16-23, 8-15 and 0-7 of each ARGB pixel, and alpha is ignored. Corner
    // pixels can be counted by both the row strips and the column strips.
    int64_t r = 0, g = 0, b = 0, n = 0;
    void add(uint32_t p)
    {
        r += (p >> 16) & 0xFF;
        g += (p >> 8) & 0xFF;
        b += p & 0xFF;
        ++n;
    }
};

// Samples every 4th pixel of `count` lines from each end of `lines` lines of
// `length` pixels (rows of the top and bottom strips, or columns of the left
// and right ones); lines outside the image are skipped.
template <typename At>
void addStrips(BorderSum& s, int count, int lines, int length, At at)
{
    for (int k = 0; k < count; ++k)
        for (int line : {k, lines - 1 - k})
            if (line >= 0 && line < lines)
                for (int i = 0; i < length; i += 4)
                    s.add(at(line, i));
}

// ---- full-image luminance ----------------------------------------------------------

constexpr int FLOAT_ROW_WIDTH = 30000; // from here on integer row sums could overflow

// One row's share of the luminance total: on the 0..1 scale from integer
// channel sums for rows narrower than 30000 pixels, on the 0..65535 scale from
// a float sum otherwise.
float rowLuminance(const uint16_t* row, int width, const Weights& w)
{
    // The result's scale depends on width: narrow rows give the sum of per-pixel luminances on
    // 0..1, wide rows the sum on 0..65535. Every caller must rescale by the same FLOAT_ROW_WIDTH
    // test, as finishLuminance and MP_GetAverageLuminanceFull do.
    if (width < FLOAT_ROW_WIDTH) {
        int64_t r = 0, g = 0, b = 0;
        for (int x = 0; x < width; ++x, row += 3) {
            r += row[0];
            g += row[1];
            b += row[2];
        }
        return float(r) * MP_INV65535 * w.r + float(g) * MP_INV65535 * w.g + float(b) * MP_INV65535 * w.b;
    }
    float sum = 0.0f;
    for (int x = 0; x < width; ++x, row += 3)
        sum += w.g * float(row[1]) + w.r * float(row[0]) + w.b * float(row[2]);
    return sum;
}

// The rows' shares added in row order, whichever thread computed them.
float finishLuminance(const float* rows, int width, int height)
{
    // Adding in row order fixes the float rounding, so a different band split cannot change the
    // result.
    float total = 0.0f;
    for (int y = 0; y < height; ++y)
        total += rows[y];
    if (width >= FLOAT_ROW_WIDTH)
        total *= MP_INV65535;
    // A 2 x 1 white image with weights summing to 1 adds up to 2, and dividing by 2 pixels gives
    // 1.
    return clampUnit(total / (float(width) * float(height)));
}

// Each band writes only rows[y0..y1), so bands share the array without locking; rows must hold
// height floats.
struct LuminanceJob
{
    const uint16_t* pixels;
    int width;
    Weights w;
    float* rows;
};

void luminanceRows(const LuminanceJob& j, int y0, int y1)
{
    for (int y = y0; y < y1; ++y)
        j.rows[y] = rowLuminance(j.pixels + size_t(y) * size_t(j.width) * 3, j.width, j.w);
}

// ---- extremes ----------------------------------------------------------------------------

constexpr float MINMAX_SCALE = 1073725440.0f; // 65535 x 16384

struct IntWeights
{
    int64_t r, g, b;
};

// Weights become 14-bit fixed point, which MINMAX_SCALE undoes. Truncation drops a fraction:
// 0.2126 x 16384 = 3483.2 becomes 3483, so extremes can sit slightly below the float luminance.
IntWeights minMaxWeights()
{
    const Weights w = luminanceWeights();
    return {int64_t(w.r * 16384.0f), int64_t(w.g * 16384.0f), int64_t(w.b * 16384.0f)};
}

void minMaxRows(const uint16_t* pixels, int width, int y0, int y1, const IntWeights& w, int64_t* lo, int64_t* hi)
{
    const uint16_t* p = pixels + size_t(y0) * size_t(width) * 3;
    for (size_t i = 0, n = size_t(y1 - y0) * size_t(width); i < n; ++i, p += 3) {
        const int64_t v = p[0] * w.r + p[1] * w.g + p[2] * w.b;
        *lo = std::min(*lo, v);
        *hi = std::max(*hi, v);
    }
}

struct MinMaxJob
{
    const uint16_t* pixels;
    int width;
    IntWeights w;
    // Extremes over the bands; min and max do not depend on the band order.
    mutable std::atomic<int64_t> lo{INT64_MAX};
    // These are start values that any band's result replaces, and bands counts the bands that
    // finished.
    mutable std::atomic<int64_t> hi{-1};
    mutable std::atomic<int> bands{0};
};

void minMaxBand(const MinMaxJob& j, int y0, int y1)
{
    int64_t lo = INT_MAX, hi = 0;
    minMaxRows(j.pixels, j.width, y0, y1, j.w, &lo, &hi);
    int64_t cur = j.lo.load();
    // On failure compare_exchange_weak reloads cur, so the loop retries until the smaller value is
    // stored or another band has stored one at least as small.
    while (lo < cur && !j.lo.compare_exchange_weak(cur, lo)) {
    }
    cur = j.hi.load();
    while (hi > cur && !j.hi.compare_exchange_weak(cur, hi)) {
    }
    j.bands.fetch_add(1);
}

void writeIf(float* out, float v)
{
    if (out)
        *out = v;
}
} // namespace

void MP_UI_GetBorderAverageColor(int width, int height, const uint32_t* pixels, uint8_t* red, uint8_t* green,
                                 uint8_t* blue)
{
    BorderSum s;
    if (pixels && width > 0 && height > 0) {
        // Strip depth is 1/25 of the side, capped at 10: a width of 100 gives 4 columns per side,
        // 250 or more gives 10, and below 25 gives none.
        const int sx = std::clamp(width / 25, 0, 10);
        const int sy = std::clamp(height / 25, 0, 10);
        auto at = [&](int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; };
        // addStrips passes (line, position), and for the top and bottom strips the line is y, so
        // the arguments are swapped before calling at.
        addStrips(s, sy, height, width, [&](int y, int x) { return at(x, y); });
        addStrips(s, sx, width, height, at);
    }
    int r, g, b;
    if (s.n > 0) {
        r = int(s.r / s.n);
        g = int(s.g / s.n);
        b = int(s.b / s.n);
    } else {
        const int bg = MP_UI_GetBackgroundColor();
        r = (bg >> 16) & 0xFF;
        g = (bg >> 8) & 0xFF;
        b = bg & 0xFF;
    }
    if (red)
        *red = uint8_t(r);
    if (green)
        *green = uint8_t(g);
    if (blue)
        *blue = uint8_t(b);
}

float MP_UI_GetAverageLuminance(float width, float height, const uint16_t* pixels)
{
    const int w = sizeOf(width), h = sizeOf(height);
    if (!pixels || w == 0 || h == 0)
        return 0.0f;
    const Weights lum = luminanceWeights();
    // Weights are in 8-bit fixed point, and each pixel's weighted sum is shifted back to 0..65535.
    // Dividing by 65536 puts a row on about the 0..1 scale: white gives at most about 0.99998 per
    // sample.
    const int64_t wr = int64_t(lum.r * 256.0f), wg = int64_t(lum.g * 256.0f), wb = int64_t(lum.b * 256.0f);
    float total = 0.0f;
    for (int y = 0; y < h; y += 4) {
        const uint16_t* p = pixels + size_t(y) * size_t(w) * 3;
        int64_t rowSum = 0;
        for (int x = 0; x < w; x += 4, p += 12)
            rowSum += (p[0] * wr + p[1] * wg + p[2] * wb) >> 8;
        total += float(rowSum) * (1.0f / 65536.0f);
    }
    // The count matches the stepped loops: h = 10 visits rows 0, 4 and 8, and (10 + 3) / 4 = 3.
    const float samples = float((h + 3) / 4) * float((w + 3) / 4);
    return clampUnit(total / samples);
}

float MP_GetAverageLuminanceFull(float width, float height, const uint16_t* pixels)
{
    const int w = sizeOf(width), h = sizeOf(height);
    if (!pixels || w == 0 || h == 0)
        return 0.0f;
    const Weights lum = luminanceWeights();
    float total = 0.0f;
    for (int y = 0; y < h; ++y)
        total += rowLuminance(pixels + size_t(y) * size_t(w) * 3, w, lum);
    if (w >= FLOAT_ROW_WIDTH)
        total *= MP_INV65535;
    return clampUnit(total / (float(w) * float(h)));
}

float MP_MT_GetAverageLuminance(float width, float height, const uint16_t* pixels)
{
    const int w = sizeOf(width), h = sizeOf(height);
    if (!pixels || w == 0 || h == 0)
        return 0.0f;
    // One share per row, added in row order afterwards, so that the result is
    // the single-threaded one for every thread count.
    std::unique_ptr<float[]> rows(new (std::nothrow) float[size_t(h)]());
    // The row shares start at zero, and nothrow new gives null instead of throwing, which returns
    // 0 here.
    if (!rows)
        return 0.0f;
    MP_RunRowBands<LuminanceJob, luminanceRows>({pixels, w, luminanceWeights(), rows.get()}, h,
                                                MP_UI_GetThreadCount());
    return finishLuminance(rows.get(), w, h);
}

float MP_GetWeightedAverageLuminance(float width, float height, const uint16_t* pixels)
{
    const int w = sizeOf(width), h = sizeOf(height);
    if (!pixels || w == 0 || h == 0)
        return 0.0f;
    const Weights lum = luminanceWeights();
    double sum = 0.0, weightSum = 0.0;
    const uint16_t* p = pixels;
    for (size_t i = 0, n = size_t(w) * size_t(h); i < n; ++i, p += 3) {
        // With weights summing to 1, l lies in 0..1. The weight below is 1 at l = 0.5, sqrt(0.5) ≈
        // 0.71 at 0.25 or 0.75, and 0 at 0 and at 1.
        const float l = (lum.g * float(p[1]) + lum.r * float(p[0]) + lum.b * float(p[2])) * MP_INV65535;
        // Luminances beyond 0..1 (weights summing above 1) get no weight.
        const float weight = std::sqrt(std::max(0.0f, 1.0f - std::fabs(0.5f - l) * 2.0f));
        sum += double(weight * l);
        weightSum += double(weight);
    }
    // An image whose luminances are all 0 or all 1 has neither weight nor weighted sum. The floor
    // avoids dividing by zero and gives 0.
    if (weightSum <= 0.001)
        weightSum = 0.001;
    return clampUnit(float(sum / weightSum));
}

void MP_GetLuminanceMinMax(float width, float height, const uint16_t* pixels, float* minimum, float* maximum)
{
    const int w = sizeOf(width), h = sizeOf(height);
    int64_t lo = INT_MAX, hi = 0;
    if (pixels && w > 0 && h > 0)
        minMaxRows(pixels, w, 0, h, minMaxWeights(), &lo, &hi);
    writeIf(minimum, float(lo) / MINMAX_SCALE);
    writeIf(maximum, float(hi) / MINMAX_SCALE);
}

int MP_MinMaxBandCount(int threads, float pixels)
{
    // Threads are clamped to 1..64 before MP_LimitBands applies the pixel-count table.
    return MP_LimitBands(std::clamp(threads, 1, 64), pixels, {{1, 125000}, {2, 250000}, {4, 500000}, {8, 1000000}});
}

void MP_MT_GetLuminanceMinMax(float width, float height, const uint16_t* pixels, float* minimum, float* maximum)
{
    const int w = sizeOf(width), h = sizeOf(height);
    if (!pixels || w == 0 || h == 0) {
        // An empty image goes through the single-threaded version, so both versions report the
        // same empty extremes.
        MP_GetLuminanceMinMax(width, height, nullptr, minimum, maximum);
        return;
    }
    MinMaxJob job;
    job.pixels = pixels;
    job.width = w;
    job.w = minMaxWeights();
    MP_RunRowBands<MinMaxJob, minMaxBand>(job, h, MP_MinMaxBandCount(MP_UI_GetThreadCount(), float(w) * float(h)));
    // Without any band (an abort stopped them) the start values remain.
    const bool ran = job.bands.load() > 0;
    writeIf(minimum, ran ? float(job.lo.load()) / MINMAX_SCALE : 1000000000.0f);
    writeIf(maximum, ran ? float(job.hi.load()) / MINMAX_SCALE : 0.0f);
}

void MP_calcColorTemperatureRGB(float kelvin, float* red, float* green, float* blue)
{
    const float p = float(std::pow(double(kelvin), -1.5));
    const float l = float(std::log(double(kelvin)));
    // Red uses a power law from 800 K up and a logarithm below, green switches at 6500 K, and blue
    // is always logarithmic. At 6500 K, red ≈ 255.05 and blue ≈ 256.2 clamp to 1, while green ≈
    // 254.7 gives (254.7 / 255)² ≈ 0.998.
    const float r = kelvin >= 800.0f ? p * 56100000.0f + 148.0f : l * 36.09f - 2204.0f;
    const float g = kelvin > 6500.0f ? p * 35200000.0f + 184.0f : l * 100.04f - 623.6f;
    const float b = l * 194.18f - 1448.6f;
    auto channel = [](float v) {
        // Each channel is clamped to 0..255, scaled to 0..1 and squared.
        const double c = double(v > 0.0f ? std::min(v, 255.0f) : 0.0f) / 255.0;
        return float(c * c);
    };
    writeIf(red, channel(r));
    writeIf(green, channel(g));
    writeIf(blue, channel(b));
}

void MP_GetWhiteValueFromPicture(float width, float height, const uint16_t* pixels, float* red, float* green,
                                 float* blue)
{
    const int w = sizeOf(width), h = sizeOf(height);
    float sr = 0.0f, sg = 0.0f, sb = 0.0f;
    int64_t samples = 0;
    if (pixels) {
        for (int y = 0; y < h; y += 4) {
            const uint16_t* p = pixels + size_t(y) * size_t(w) * 3;
            int64_t r = 0, g = 0, b = 0;
            // Stopping before w - 4 leaves the last columns out: w = 10 samples x = 0 and 4, and w
            // = 4 samples none.
            for (int x = 0; x < w - 4; x += 4, p += 12) {
                r += p[0];
                g += p[1];
                b += p[2];
                ++samples;
            }
            sr += float(r);
            sg += float(g);
            sb += float(b);
        }
    }
    float mr = 1.0f, mg = 1.0f, mb = 1.0f;
    if (samples > 0) {
        mr = sr * MP_INV65535 / float(samples);
        mg = sg * MP_INV65535 / float(samples);
        mb = sb * MP_INV65535 / float(samples);
    }
    std::printf("MP_GetWhiteValueFromPicture: %f - %f - %f \r\n", mr, mg, mb);
    writeIf(red, mr);
    writeIf(green, mg);
    writeIf(blue, mb);
}

void MP_GetWhiteValue(float kelvin, float width, float height, const uint16_t* pixels, float* red, float* green,
                      float* blue)
{
    // Negative kelvin selects the picture, whose means are squared just as the temperature path
    // squares its channels.
    if (kelvin >= 0.0f) {
        MP_calcColorTemperatureRGB(kelvin, red, green, blue);
        return;
    }
    float r, g, b;
    MP_GetWhiteValueFromPicture(width, height, pixels, &r, &g, &b);
    writeIf(red, r * r);
    writeIf(green, g * g);
    writeIf(blue, b * b);
}

void MP_UI_CalcPreviewSize(float width, float height, float megapixel, float* previewWidth, float* previewHeight,
                           float* scale)
{
    const float limit = megapixel * 1000000.0f;
    float pw = width, ph = height, f = 1.0f;
    // The first pass uses f = 1, and each pass lowers f by 0.0001 for the next, stopping at the
    // first size within the limit or when f drops below 0.0002. For 4000 x 3000 and 3 megapixels,
    // f reaches about 0.5, giving about 2000 x 1500.
    while (pw * ph > limit && f >= 0.0002f) {
        pw = f * width;
        ph = f * height;
        f -= 0.0001f;
    }
    writeIf(previewWidth, std::trunc(pw));
    writeIf(previewHeight, std::trunc(ph));
    // An empty picture needs no scaling.
    const float s = width > 0.0f ? pw / width : 1.0f;
    // The scale comes from the final width rather than from f, which has already been lowered once
    // more.
    writeIf(scale, s);
    // A non-finite ratio leaves the engine's factor unchanged.
    if (std::isfinite(s))
        MP_UI_SetPreviewScalingFactor(s);
}
