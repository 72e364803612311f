/*
 * Measures and renders interleaved 16-bit RGB images with three values per pixel: luminance and
 * noise statistics, a preview scale, box-averaged crops, border colours, display pixels and
 * histograms. The functions read the luminance weights and set the preview scaling factor through
 * the engine's MP_UI calls; beyond that, each works only on its arguments. The 32-bit display
 * words carry 0xFF in the top byte and red, green and blue below it. Functions given a null or
 * empty image return early, or report zeros.
 */
#include "MP_ExposureServiceStandIns.h"

#include "MP_Maths.h"
#include "MP_State.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
float luminanceOver(int w, int h, const uint16_t* image, int every)
{
    if (!image || w <= 0 || h <= 0)
        return 0.0f;
    float lr = 0, lg = 0, lb = 0;
    MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
    double sum = 0.0;
    size_t n = 0;
    // every is the grid step in both directions, so 4 samples one pixel in sixteen. The weights
    // multiply raw 0..65535 values, so each sample is scaled back to 0..1. The clamp catches
    // weights that sum above 1.
    for (int y = 0; y < h; y += every) {
        const uint16_t* p = image + size_t(y) * size_t(w) * 3;
        for (int x = 0; x < w; x += every, ++n) {
            const uint16_t* q = p + size_t(x) * 3;
            sum += double(lr * q[0] + lg * q[1] + lb * q[2]) / 65535.0;
        }
    }
    return n ? MP_clampf(float(sum / double(n)), 0.0f, 1.0f) : 0.0f;
}

// This truncates toward zero and clamps into 0..size - 1; size 0 yields 0.
int clampIndex(float v, int size) { return std::clamp(int(v), 0, std::max(0, size - 1)); }
} // namespace

float MP_UI_GetAverageLuminance(float width, float height, const uint16_t* image)
{
    return luminanceOver(int(width), int(height), image, 4);
}

float MP_GetAverageLuminanceFull(float width, float height, const uint16_t* image)
{
    return luminanceOver(int(width), int(height), image, 1);
}

void MP_UI_CalcPreviewSize(float width, float height, float megapixel, float* previewWidth, float* previewHeight,
                           float* scale)
{
    float s = 1.0f;
    const float limit = megapixel * 1000000.0f;
    // The scale shrinks in steps of 0.0001 until the scaled area fits within megapixel million
    // pixels. At 6000 x 4000 with 2 megapixels it must reach about 0.2887, which takes about 7,100
    // steps. At 0.0001 the loop stops even if the area still does not fit.
    while (s > 0.0001f && (width * s) * (height * s) > limit)
        s -= 0.0001f;
    if (previewWidth)
        *previewWidth = width * s;
    if (previewHeight)
        *previewHeight = height * s;
    if (scale)
        *scale = s;
    // Besides being returned, the scale is handed to the engine.
    MP_UI_SetPreviewScalingFactor(s);
}

float MP_EstimateNoise(int width, int height, const uint16_t* image, int step)
{
    step = std::max(1, step);
    // Images under 3 pixels high or wide have no interior pixel for the 3x3 filter.
    if (!image || width < 3 || height < 3)
        return 0.0f;
    auto mean = [&](int x, int y) {
        const uint16_t* q = image + (size_t(y) * size_t(width) + size_t(x)) * 3;
        return (float(q[0]) + float(q[1]) + float(q[2])) / (3.0f * 65535.0f);
    };
    double sum = 0.0;
    size_t n = 0;
    for (int y = 1; y < height - 1; y += step)
        for (int x = 1; x < width - 1; x += step, ++n) {
            // The kernel 1 -2 1 / -2 4 -2 / 1 -2 1 on each pixel's channel mean cancels flat areas
            // and linear gradients, so its response follows the noise.
            const float v = 4.0f * mean(x, y) - 2.0f * (mean(x - 1, y) + mean(x + 1, y) + mean(x, y - 1) +
                                                         mean(x, y + 1)) +
                            mean(x - 1, y - 1) + mean(x + 1, y - 1) + mean(x - 1, y + 1) + mean(x + 1, y + 1);
            sum += std::fabs(v);
        }
    if (n == 0)
        return 0.0f;
    // Gaussian noise of deviation s gives responses of deviation 6s, whose mean absolute value is
    // 6s times sqrt(2 / pi); the factor undoes that before the scaling by 10.
    return float(10.0 * std::sqrt(M_PI / 2.0) / 6.0 * sum / double(n));
}

void MP_GetWhiteValue(float, float, float, const uint16_t*, float* r, float* g, float* b)
{
    // The image is ignored; each non-null output reports 1.
    if (r)
        *r = 1.0f;
    if (g)
        *g = 1.0f;
    if (b)
        *b = 1.0f;
}

void MP_CropAndScaleRGB48(float tw, float th, float tpitch, float sw, float sh, float x0, float y0, float x1,
                          float y1, const uint16_t* src, uint16_t* dst)
{
    const int w = int(tw), h = int(th), pitch = int(tpitch), iw = int(sw), ih = int(sh);
    if (!src || !dst || w <= 0 || h <= 0 || iw <= 0 || ih <= 0)
        return;
    // Each target pixel averages the source box from its own mapped start up to the next pixel's
    // start, and the box is at least one pixel. With a 0..400 crop into 100 pixels, sx = 4, so
    // target x 2 averages columns 8..11.
    const float sx = (x1 - x0) / tw, sy = (y1 - y0) / th;
    for (int y = 0; y < h; ++y) {
        const int yy0 = clampIndex(y0 + float(y) * sy, ih);
        const int yy1 = std::max(yy0 + 1, std::min(ih, int(y0 + float(y + 1) * sy)));
        for (int x = 0; x < w; ++x) {
            const int xx0 = clampIndex(x0 + float(x) * sx, iw);
            const int xx1 = std::max(xx0 + 1, std::min(iw, int(x0 + float(x + 1) * sx)));
            uint64_t acc[3] = {0, 0, 0};
            for (int v = yy0; v < yy1; ++v)
                for (int u = xx0; u < xx1; ++u)
                    for (int k = 0; k < 3; ++k)
                        acc[k] += src[(size_t(v) * size_t(iw) + size_t(u)) * 3 + size_t(k)];
            // Both ranges hold at least one pixel, so n is never 0.
            const uint64_t n = uint64_t(yy1 - yy0) * uint64_t(xx1 - xx0);
            for (int k = 0; k < 3; ++k)
                dst[(size_t(y) * size_t(pitch) + size_t(x)) * 3 + size_t(k)] = uint16_t(acc[k] / n);
        }
    }
}

void MP_MT_CropAndScaleRGB48(float tw, float th, float tpitch, float sw, float sh, float x0, float y0, float x1,
                             float y1, const uint16_t* src, uint16_t* dst)
{
    // The multithreaded entry runs the same loop in the calling thread.
    MP_CropAndScaleRGB48(tw, th, tpitch, sw, sh, x0, y0, x1, y1, src, dst);
}

void MP_UI_GetBorderAverageColor(int width, int height, const uint32_t* image, uint8_t* r, uint8_t* g, uint8_t* b)
{
    uint64_t acc[3] = {0, 0, 0};
    uint64_t n = 0;
    if (image && width > 0 && height > 0) {
        // The border is a 25th of each side, at most 10: width 100 gives 4 and width 500 gives 10.
        // Below 25 pixels a side gets no border, and if both do, nothing is sampled and the
        // outputs are 0.
        const int bx = std::min(10, width / 25), by = std::min(10, height / 25);
        for (int y = 0; y < height; y += 4)
            for (int x = 0; x < width; x += 4) {
                // Interior pixels are skipped; only every fourth row and column of the border is
                // read.
                if (x >= bx && x < width - bx && y >= by && y < height - by)
                    continue;
                const uint32_t c = image[size_t(y) * size_t(width) + size_t(x)];
                acc[0] += (c >> 16) & 0xFF;
                acc[1] += (c >> 8) & 0xFF;
                acc[2] += c & 0xFF;
                ++n;
            }
    }
    const auto avg = [&](int k) { return uint8_t(n ? acc[k] / n : 0); };
    if (r)
        *r = avg(0);
    if (g)
        *g = avg(1);
    if (b)
        *b = avg(2);
}

void MP_RenderRGB48ToDisplay(int tw, int th, int tpitch, int spitch, float x0, float y0, float x1, float y1,
                             const uint16_t* src, uint32_t* dst, int gamma)
{
    if (!src || !dst || tw <= 0 || th <= 0)
        return;
    const float sx = (x1 - x0) / float(tw), sy = (y1 - y0) / float(th);
    // This is nearest-neighbour sampling. Rows clamp to y1 as the source height and columns to
    // spitch, so the source must hold y1 rows of spitch pixels.
    const int ih = std::max(1, int(y1));
    for (int y = 0; y < th; ++y) {
        const int v = clampIndex(y0 + float(y) * sy, ih);
        for (int x = 0; x < tw; ++x) {
            const int u = clampIndex(x0 + float(x) * sx, spitch);
            const uint16_t* q = src + (size_t(v) * size_t(spitch) + size_t(u)) * 3;
            uint32_t c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = gamma ? uint32_t(std::pow(q[k] / 65535.0f, 1.0f / 2.2f) * 255.0f) : uint32_t(q[k] >> 8);
            dst[size_t(y) * size_t(tpitch) + size_t(x)] = 0xFF000000u | (c[0] << 16) | (c[1] << 8) | c[2];
        }
    }
}

void MP_RenderWeightMapsToDisplay(int tw, int th, int tpitch, int spitch, float x0, float y0, float x1, float y1,
                                  const uint16_t* weights, const uint16_t* ghosts, uint32_t* dst)
{
    if (!weights || !ghosts || !dst || tw <= 0 || th <= 0)
        return;
    const float sx = (x1 - x0) / float(tw), sy = (y1 - y0) / float(th);
    const int ih = std::max(1, int(y1));
    for (int y = 0; y < th; ++y) {
        const int v = clampIndex(y0 + float(y) * sy, ih);
        for (int x = 0; x < tw; ++x) {
            const size_t i = size_t(v) * size_t(spitch) + size_t(clampIndex(x0 + float(x) * sx, spitch));
            // Weight 30000 and ghost 10000 give 50000 >> 8 = 195 grey; sums of 65536 and above cap
            // at 255.
            const uint32_t g = uint32_t(std::min(255, (int(weights[i]) + 2 * int(ghosts[i])) >> 8));
            dst[size_t(y) * size_t(tpitch) + size_t(x)] = 0xFF000000u | (g << 16) | (g << 8) | g;
        }
    }
}

int MP_DrawHistogram(const uint16_t* src, uint32_t* dst, int pitch, int sw, int sh, int tw, int th, bool, bool,
                     bool, bool, bool, int)
{
    // The trailing flags and count are ignored.
    if (!src || !dst)
        return -2;
    if (tw <= 0 || th <= 0)
        return 0;
    std::vector<uint32_t> bins(size_t(tw) * 3, 0);
    for (size_t i = 0; i < size_t(sw) * size_t(sh); ++i)
        for (int k = 0; k < 3; ++k)
            ++bins[size_t(k) * size_t(tw) + size_t(src[i * 3 + size_t(k)]) * size_t(tw) / 65536];
    // The fullest bin of any channel sets one shared height scale; the minimum of 1 covers an
    // empty image.
    const uint32_t top = std::max<uint32_t>(1, *std::max_element(bins.begin(), bins.end()));
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            uint32_t c = 0xFF202020u;
            for (int k = 0; k < 3; ++k)
                if (uint64_t(bins[size_t(k) * size_t(tw) + size_t(x)]) * uint64_t(th) > uint64_t(th - 1 - y) * top)
                    c |= 0xFFu << (16 - 8 * k);
            dst[size_t(y) * size_t(pitch) + size_t(x)] = c;
        }
    return 0;
}
