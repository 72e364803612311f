/*
 * Renders RGB48 images and weight maps into ARGB32 targets by nearest sampling, and draws a
 * three-channel histogram. Both renderers pass through renderNearest, which maps each target pixel
 * to one source pixel index and asks a per-format lambda for its RGB bytes; alpha is always forced
 * opaque. The histogram counts every source pixel into per-channel bins and paints each column as
 * bars scaled to the tallest bin over a dark grey background.
 */
#include "MP_ViewRenderStandIns.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {
int clampIndex(float v, int size) { return std::clamp(int(v), 0, std::max(0, size - 1)); }

// Nearest sampling of the source rectangle: colour(source index) per target pixel.
template <typename Colour>
void renderNearest(int tw, int th, int tpitch, int spitch, float x0, float y0, float x1, float y1, uint32_t* dst,
                   Colour colour)
{
    // Source step per target pixel: x0 = 0, x1 = 200, tw = 100 gives sx = 2, so target column 7
    // reads source column 14.
    const float sx = (x1 - x0) / float(tw), sy = (y1 - y0) / float(th);
    // Rows are clamped below int(y1) (at least one row) and columns below spitch, so each sample
    // stays within those bounds.
    const int ih = std::max(1, int(y1));
    for (int y = 0; y < th; ++y) {
        // The source row offset is computed once per target row and reused for every column.
        const size_t row = size_t(clampIndex(y0 + float(y) * sy, ih)) * size_t(spitch);
        for (int x = 0; x < tw; ++x)
            dst[size_t(y) * size_t(tpitch) + size_t(x)] =
                0xFF000000u | colour(row + size_t(clampIndex(x0 + float(x) * sx, spitch)));
    }
}
} // namespace

void MP_RenderRGB48ToDisplay(int tw, int th, int tpitch, int spitch, float x0, float y0, float x1, float y1,
                             const uint16_t* src, uint32_t* dst, int gamma)
{
    if (!src || !dst || tw <= 0 || th <= 0)
        return;
    renderNearest(tw, th, tpitch, spitch, x0, y0, x1, y1, dst, [&](size_t i) {
        uint32_t c[3];
        for (size_t k = 0; k < 3; ++k) {
            const uint16_t v = src[i * 3 + k];
            // With gamma, v = 32768 maps to 0.5^(1/2.2) * 255 ≈ 186; without it, the high byte
            // gives 128.
            c[k] = gamma ? uint32_t(std::pow(v / 65535.0f, 1.0f / 2.2f) * 255.0f) : uint32_t(v >> 8);
        }
        return (c[0] << 16) | (c[1] << 8) | c[2];
    });
}

void MP_RenderWeightMapsToDisplay(int tw, int th, int tpitch, int spitch, float x0, float y0, float x1, float y1,
                                  const uint16_t* weights, const uint16_t* ghosts, uint32_t* dst)
{
    if (!weights || !ghosts || !dst || tw <= 0 || th <= 0)
        return;
    renderNearest(tw, th, tpitch, spitch, x0, y0, x1, y1, dst, [&](size_t i) {
        // Weight plus twice the ghost value, scaled to 8 bits and capped at 255: weight 20000 and
        // ghost 10000 give 40000 >> 8 = 156.
        const uint32_t g = uint32_t(std::min(255, (int(weights[i]) + 2 * int(ghosts[i])) >> 8));
        return (g << 16) | (g << 8) | g;
    });
}

int MP_DrawHistogram(const uint16_t* src, uint32_t* dst, int pitch, int sw, int sh, int tw, int th, bool, bool,
                     bool, bool, bool, int)
{
    if (!src || !dst)
        return -2;
    if (tw <= 0 || th <= 0)
        return 0;
    // Three runs of tw bins, one per channel. A value v lands in bin v * tw / 65536, so with tw =
    // 256 the value 65535 goes to bin 255 and never reaches tw.
    std::vector<uint32_t> bins(size_t(tw) * 3, 0);
    for (size_t i = 0; i < size_t(sw) * size_t(sh); ++i)
        for (int k = 0; k < 3; ++k)
            ++bins[size_t(k) * size_t(tw) + size_t(src[i * 3 + size_t(k)]) * size_t(tw) / 65536];
    // Kept at least 1, so an all-empty histogram leaves only the background.
    const uint32_t top = std::max<uint32_t>(1, *std::max_element(bins.begin(), bins.end()));
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            // Each channel that reaches this row ORs its own byte in, so overlapping red and green
            // bars show as yellow.
            uint32_t c = 0xFF202020u;
            for (int k = 0; k < 3; ++k)
                if (uint64_t(bins[size_t(k) * size_t(tw) + size_t(x)]) * uint64_t(th) > uint64_t(th - 1 - y) * top)
                    c |= 0xFFu << (16 - 8 * k);
            dst[size_t(y) * size_t(pitch) + size_t(x)] = c;
        }
    return 0;
}
