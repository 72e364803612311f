/*
 * Draws engine images into opaque 32-bit ARGB targets: nearest-sample views of an RGB48 image or
 * of weight and ghost maps, and a three-channel histogram. The views step through the source
 * rectangle x0..x1, y0..y1 in equal increments per target pixel and clamp each index; all return
 * early on null buffers or an empty target.
 */
#include "MP_ViewRenderStandIns.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {
// Truncates toward zero, then clamps into 0..size-1; a size of 0 or less gives 0.
int clampIndex(float v, int size) { return std::clamp(int(v), 0, std::max(0, size - 1)); }
} // namespace

void MP_RenderRGB48ToDisplay(int tw, int th, int tpitch, int spitch, float x0, float y0, float x1, float y1,
                             const uint16_t* src, uint32_t* dst, int gamma)
{
    if (!src || !dst || tw <= 0 || th <= 0)
        return;
    // Example: x0 0, x1 400 and tw 200 give sx 2, so target column 10 reads source column 20.
    const float sx = (x1 - x0) / float(tw), sy = (y1 - y0) / float(th);
    // Rows are clamped below the integer part of y1; columns below spitch, which counts pixels of
    // three 16-bit channels.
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
            // Ghosts count double and the sum drops its low byte: weight 20000 with ghost 10000
            // gives 40000 >> 8 = 156; sums above 255 saturate.
            const uint32_t g = uint32_t(std::min(255, (int(weights[i]) + 2 * int(ghosts[i])) >> 8));
            dst[size_t(y) * size_t(tpitch) + size_t(x)] = 0xFF000000u | (g << 16) | (g << 8) | g;
        }
    }
}

int MP_DrawHistogram(const uint16_t* src, uint32_t* dst, int pitch, int sw, int sh, int tw, int th, bool, bool,
                     bool, bool, bool, int)
{
    if (!src || !dst)
        return -2;
    if (tw <= 0 || th <= 0)
        return 0;
    // One row of tw bins per channel; value v lands in bin v x tw / 65536, so with tw 256 the
    // value 65535 goes to bin 255.
    std::vector<uint32_t> bins(size_t(tw) * 3, 0);
    for (size_t i = 0; i < size_t(sw) * size_t(sh); ++i)
        for (int k = 0; k < 3; ++k)
            ++bins[size_t(k) * size_t(tw) + size_t(src[i * 3 + size_t(k)]) * size_t(tw) / 65536];
    // All three channels share the tallest bin as their scale; the floor of 1 avoids a zero scale
    // when the source is empty.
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
