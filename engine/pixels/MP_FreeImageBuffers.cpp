/*
 * Moves pixels between FreeImage bitmaps and the engine's interleaved, top-down 16-bit RGB
 * buffers, plus two helpers that work on whole engine buffers. Each public routine checks its
 * pointers and the bitmap's type and size, packs what its rows need into a small job struct and
 * hands it, with a row-range function, to MP_RunRowBands; each function touches only the rows of
 * its band. The float reader first makes a serial pass that clears bad values in the bitmap and
 * finds its range, and only then converts in bands. The noise estimate gathers per-band sums in an
 * atomic and reads the total once MP_RunRowBands has returned.
 */
#include "MP_FreeImageBuffers.h"

#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
// The bitmap holds at least width x height pixels of the given type.
bool fits(FIBITMAP* bitmap, FREE_IMAGE_TYPE type, int width, int height)
{
    // Width and height are tested positive before the unsigned casts, so a negative size cannot
    // wrap into a huge one that passes.
    return bitmap && width > 0 && height > 0 && FreeImage_GetImageType(bitmap) == type &&
           unsigned(width) <= FreeImage_GetWidth(bitmap) && unsigned(height) <= FreeImage_GetHeight(bitmap);
}

// A caller's pitch must cover the row and stay within the bitmap's own.
bool pitchFits(FIBITMAP* bitmap, int pitch, int rowBytes)
{
    // The readers step from line to line by this pitch, so one above the bitmap's own would run
    // past its memory and one below the row would overlap lines.
    return pitch >= rowBytes && unsigned(pitch) <= FreeImage_GetPitch(bitmap);
}

// The band count derived from the engine's thread setting.
int bands() { return MP_MT_BandCount(MP_UI_GetThreadCount()); }

// Float to 16 bit: truncated, limited to 0..65535, NaN as 0.
uint16_t store16(float v) { return uint16_t(v > 0.0f ? std::min(v, 65535.0f) : 0.0f); }

// ---- bitmap to engine -----------------------------------------------------------

struct ReadJob
{
    const uint8_t* bits;
    int pitch;
    int width;
    int height;
    uint16_t* dst;
    // Only floatRows uses minimum, range and exponent; the RGB16 copy passes 0, 1 and 1.
    float minimum, range, exponent;
};

// Steps by the caller's pitch from the first stored line, bottom-up: engine row y is stored line
// height - 1 - y.
const uint8_t* scanLine(const ReadJob& j, int y) { return j.bits + size_t(j.height - 1 - y) * size_t(j.pitch); }
uint16_t* engineRow(uint16_t* buffer, int width, int y) { return buffer + size_t(y) * size_t(width) * 3; }

void copy48Rows(const ReadJob& j, int y0, int y1)
{
    // Six bytes per pixel are copied as they are, so the bitmap's channel and byte order pass
    // straight into the buffer.
    for (int y = y0; y < y1; ++y)
        std::memcpy(engineRow(j.dst, j.width, y), scanLine(j, y), size_t(j.width) * 6);
}

// 8 bits per channel, blue, green and red bytes first in each pixel.
struct BytesJob
{
    FIBITMAP* bitmap;
    int width;
    int height;
    int bytesPerPixel;
    uint16_t* dst;
};

void bytesRows(const BytesJob& j, int y0, int y1)
{
    for (int y = y0; y < y1; ++y) {
        // Lines come from FreeImage_GetScanLine, so the pitch argument of the public routine plays
        // no part here.
        const uint8_t* s = FreeImage_GetScanLine(j.bitmap, j.height - 1 - y);
        uint16_t* d = engineRow(j.dst, j.width, y);
        for (int x = 0; x < j.width; ++x, s += j.bytesPerPixel, d += 3) {
            // Red is byte 2; the shift puts 0xFF at 0xFF00, so white reads as 0xFF00, not 0xFFFF.
            d[0] = uint16_t(s[2] << 8);
            d[1] = uint16_t(s[1] << 8);
            d[2] = uint16_t(s[0] << 8);
        }
    }
}

void floatRows(const ReadJob& j, int y0, int y1)
{
    for (int y = y0; y < y1; ++y) {
        const float* s = reinterpret_cast<const float*>(scanLine(j, y));
        uint16_t* d = engineRow(j.dst, j.width, y);
        // Example: minimum 0, range 4 and a value of 1 give 0.25 raised to the exponent, times
        // 65535; after the cleanup the ratio lies in 0..1.
        for (size_t i = 0, n = size_t(j.width) * 3; i < n; ++i)
            d[i] = store16(std::pow((s[i] - j.minimum) / j.range, j.exponent) * 65535.0f);
    }
}

// ---- engine to bitmap -------------------------------------------------------------

template <typename T>
struct WriteJob
{
    FIBITMAP* bitmap;
    int width;
    int height;
    const T* src;
    float gamma;
};

// The overload picks the scale by source type: 16-bit values map to 0..1 and floats pass
// unchanged, so writeRows serves both public writers.
float unitOf(uint16_t c) { return float(c) / 65535.0f; }
float unitOf(float v) { return v; }

template <typename T>
void writeRows(const WriteJob<T>& j, int y0, int y1)
{
    for (int y = y0; y < y1; ++y) {
        // Source row y goes to scan line height - 1 - y, matching the readers.
        float* d = reinterpret_cast<float*>(FreeImage_GetScanLine(j.bitmap, j.height - 1 - y));
        const T* s = j.src + size_t(y) * size_t(j.width) * 3;
        for (size_t i = 0, n = size_t(j.width) * 3; i < n; ++i)
            d[i] = std::pow(unitOf(s[i]), j.gamma);
    }
}

template <typename T>
void writeFloatBitmap(int width, int height, FIBITMAP* bitmap, const T* src)
{
    // A null source or an unfit bitmap leaves the bitmap untouched; the gamma is read once per
    // call, so every band uses the same value.
    if (!src || !fits(bitmap, FIT_RGBF, width, height))
        return;
    MP_RunRowBands<WriteJob<T>, writeRows<T>>({bitmap, width, height, src, MP_UI_GetGamma()}, height, bands());
}

// ---- noise estimate and accumulation -------------------------------------------------

struct NoiseJob
{
    const uint16_t* image;
    int width;
    int height;
    int step;
    // Mutable and atomic because the bands get the job by const reference and each adds its
    // partial sum once.
    mutable std::atomic<int64_t> sum{0};
};

int64_t channelSum(const uint16_t* p) { return int64_t(p[0]) + p[1] + p[2]; }

void noiseRows(const NoiseJob& j, int y0, int y1)
{
    const size_t stride = size_t(j.width) * 3;
    // Rows 1, 1 + step, ... counted from the image's first inner row, so that
    // the samples do not depend on where the bands begin.
    int y = std::max(1, y0);
    // Moves y to the next row where (y - 1) is divisible by step; with step 4 and a band starting
    // at 10, y becomes 13.
    y += (j.step - (y - 1) % j.step) % j.step;
    // Stops before the last row so the row below always exists; x likewise stays within 1..width -
    // 2.
    const int end = std::min(y1, j.height - 1);
    int64_t sum = 0;
    for (; y < end; y += j.step) {
        const uint16_t* row = j.image + size_t(y) * stride;
        for (int x = 1; x < j.width - 1; x += j.step) {
            const uint16_t* up = row - stride + size_t(x) * 3;
            const uint16_t* mid = row + size_t(x) * 3;
            const uint16_t* down = row + stride + size_t(x) * 3;
            // The kernel 1 -2 1 / -2 4 -2 / 1 -2 1 on the channel sums gives 0 on flat areas and
            // on linear ramps along x or y, so mostly the noise remains.
            const int64_t v = channelSum(up - 3) - 2 * channelSum(up) + channelSum(up + 3) - 2 * channelSum(mid - 3) +
                              4 * channelSum(mid) - 2 * channelSum(mid + 3) + channelSum(down - 3) -
                              2 * channelSum(down) + channelSum(down + 3);
            sum += v < 0 ? -v : v;
        }
    }
    j.sum.fetch_add(sum);
}

struct AccumulateJob
{
    const uint16_t* image;
    // Running totals owned by the caller, with the same layout and length as the image.
    int32_t* sum;
    int width;
};

void accumulateRows(const AccumulateJob& j, int y0, int y1)
{
    const size_t first = size_t(y0) * size_t(j.width) * 3;
    const size_t end = size_t(y1) * size_t(j.width) * 3;
    // The addition is done in unsigned arithmetic, so a total past 2^31 wraps instead of
    // overflowing a signed int.
    for (size_t i = first; i < end; ++i)
        j.sum[i] = int32_t(uint32_t(j.sum[i]) + j.image[i]);
}
} // namespace

void MP_MT_ConvertFIRGB16ToRGB48(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* dst)
{
    // The caller's pitch, not the bitmap's, sets the line step, within the limits pitchFits
    // allows.
    if (!dst || !fits(bitmap, FIT_RGB16, width, height) || !pitchFits(bitmap, pitch, width * 6))
        return;
    ReadJob job{FreeImage_GetBits(bitmap), pitch, width, height, dst, 0.0f, 1.0f, 1.0f};
    // Here the thread count itself is passed as the band count.
    MP_RunRowBands<ReadJob, copy48Rows>(job, height, MP_UI_GetThreadCount());
}

void MP_MT_ConvertFIBitmapToRGB48(int width, int height, FIBITMAP* bitmap, int /*unused*/, uint16_t* dst)
{
    if (!dst || !fits(bitmap, FIT_BITMAP, width, height))
        return;
    // Bytes per pixel from the line length; palette and grey bitmaps have
    // fewer than three and are not read.
    const int bytesPerPixel = int(FreeImage_GetLine(bitmap) / FreeImage_GetWidth(bitmap));
    // Example: a 24-bit line of width 100 is 300 bytes, so 3 per pixel; a 32-bit bitmap gives 4,
    // and the fourth byte is skipped.
    if (bytesPerPixel < 3)
        return;
    MP_RunRowBands<BytesJob, bytesRows>({bitmap, width, height, bytesPerPixel, dst}, height, bands());
}

void MP_MT_ConvertFIRGBFToRGB48(int width, int height, FIBITMAP* bitmap, int pitch, uint16_t* dst)
{
    if (!dst || !fits(bitmap, FIT_RGBF, width, height) || !pitchFits(bitmap, pitch, width * 12))
        return;
    uint8_t* bits = FreeImage_GetBits(bitmap);
    // After the cleanup every value is at least 0, so any pixel pulls minimum below 1e8 and
    // maximum never stays below 0.
    float minimum = 1.0e8f, maximum = 0.0f;
    for (int line = 0; line < height; ++line) {
        // This pass steps by the caller's pitch and rewrites the caller's bitmap; the order of
        // lines does not matter for a minimum and a maximum.
        float* v = reinterpret_cast<float*>(bits + size_t(line) * size_t(pitch));
        for (size_t i = 0, n = size_t(width) * 3; i < n; ++i) {
            // NaN and infinities count as 0 like negative values: one of them
            // would otherwise spoil the range of the whole picture.
            if (!(v[i] >= 0.0f) || std::isinf(v[i]))
                v[i] = 0.0f;
            minimum = std::min(minimum, v[i]);
            maximum = std::max(maximum, v[i]);
        }
    }
    // An all-equal picture, such as one of all zeros, gets a range of 0.001, so floatRows never
    // divides by 0.
    if (!(maximum > minimum))
        maximum = minimum + 0.001f;
    const float range = maximum - minimum;
    // Example: a range of 100 gives ln(ln 100 + 1) = ln 5.61, about 1.72, so the exponent is 1 /
    // (gamma + 1.72); ranges up to 1 leave the gamma as it is.
    const float add = range <= 1.0f ? 0.0f : std::log(std::log(range) + 1.0f);
    // Printed on every call, whatever the verbose setting.
    std::printf("Min: %f | Max: %f -> add: %f\r\n", minimum, maximum, add);
    ReadJob job{bits, pitch, width, height, dst, minimum, range, 1.0f / (MP_UI_GetGamma() + add)};
    MP_RunRowBands<ReadJob, floatRows>(job, height, bands());
}

void MP_MT_ConvertRGB48ToFIRGBF(int width, int height, FIBITMAP* bitmap, const uint16_t* src)
{
    writeFloatBitmap(width, height, bitmap, src);
}

void MP_MT_ConvertRGBFloatToFIRGBF(int width, int height, FIBITMAP* bitmap, const float* src)
{
    writeFloatBitmap(width, height, bitmap, src);
}

float MP_MT_EstimateDeNoise(int width, int height, const uint16_t* image, int step)
{
    if (!image || width <= 0 || height <= 0)
        return 0.0f;
    // A step below 1 becomes 1, which noiseRows needs for its modulo and its loop steps.
    step = std::max(step, 1);
    const double started = MP_GetTimeStamp();
    NoiseJob job;
    job.image = image;
    job.width = width;
    job.height = height;
    job.step = step;
    // At most 64 bands.
    MP_RunRowBands<NoiseJob, noiseRows>(job, height, std::min(64, bands()));
    // Both factors must be positive: for images of 3 pixels two negative
    // factors would give a positive product.
    const int64_t across = (width - 2) / step - 2;
    const int64_t down = (height - 2) / step - 2;
    const int64_t denominator = across * down * 6;
    float estimate = 0.0f;
    // sqrt(pi/2) turns the mean absolute value of Gaussian noise into its standard deviation;
    // 0.33333 and 65535 bring the channel sum to one channel in unit range, and 6 is the root of
    // the sum of the squared kernel weights.
    if (across > 0 && down > 0)
        estimate = float(std::sqrt(3.14159265358979 / 2.0) * (double(job.sum.load()) * 0.33333 / 65535.0) /
                         double(denominator));
    if (MP_UI_GetVerbose() && MP_UI_GetRealtimePreview() != 1)
        std::printf("%11.4f ms Estimate DeNoise - %f\r\n", MP_GetElapsedMs(started), double(estimate));
    // Returns ten times the estimate, or 0 when the image is too small to sample.
    return estimate * 10.0f;
}

void MP_MT_AccumulateRGB48(int width, int height, const uint16_t* image, int32_t* sum)
{
    if (!image || !sum || width <= 0 || height <= 0)
        return;
    // Bands cover whole rows, so no two bands touch the same sum entry.
    MP_RunRowBands<AccumulateJob, accumulateRows>({image, sum, width}, height, MP_UI_GetThreadCount());
}
