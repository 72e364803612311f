// Colouring a mask into a 32-bit ARGB display image through a 256-entry table.
#include "MP_SPBands.h"
#include "MP_SPMaskEngine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace {
struct SPColorizeJob
{
    std::array<uint32_t, 256> table;
    size_t maskWidth;
    size_t destinationWidth;
    int x0, x1, y0;
    const uint16_t* mask;
    uint32_t* destination;
};

// Processes mask rows first to end-1. Mask row `row` is written to destination row row - y0, and
// mask column x to destination column x - x0, so the destination's origin sits at (x0, y0) of the
// mask. Each band writes only its own rows.
void SPColorizeRows(const SPColorizeJob& job, int first, int end)
{
    for (int row = first; row < end; ++row) {
        const uint16_t* in = job.mask + size_t(row) * job.maskWidth;
        uint32_t* out = job.destination + size_t(row - job.y0) * job.destinationWidth;
        for (int x = job.x0; x < job.x1; ++x)
            out[x - job.x0] = job.table[in[x] >> 8];
    }
}

// Scales the clamped component by level / 256 rather than / 255. For example, level 255 with
// component 255 gives 65025 >> 8 = 254, so full white comes out as 254.
uint32_t SPColorizeChannel(int level, int component)
{
    return uint32_t((level * std::clamp(component, 0, 255)) >> 8);
}
} // namespace

void MP_MT_ColorizeGrey16ToARGB32(int width, int height, int x0, int y0, int x1, int y1, int destinationWidth,
                                  int destinationHeight, const uint16_t* mask, uint32_t* destination,
                                  int alphaFlag, float power, int red, int green, int blue)
{
    if (!mask || !destination || width <= 0 || height <= 0 || destinationWidth <= 0 || destinationHeight <= 0)
        return;
    // NaN takes the smallest power, as any value below the range does.
    power = power >= 0.001f ? std::min(power, 1e9f) : 0.001f;
    SPColorizeJob job;
    for (int i = 0; i < 256; ++i) {
        // Gamma curve v = trunc((i / 255)^power x 255). For example, power 0.5 and i = 64 give
        // 0.501 x 255 = 127.7, so v = 127.
        const int v = int(std::pow(float(i) / 255.0f, power) * 255.0f);
        // With alphaFlag set, alpha follows the same curve as the colour; otherwise every entry is
        // opaque.
        const uint32_t alpha = alphaFlag ? uint32_t(v) : 255u;
        job.table[size_t(i)] = alpha << 24 | SPColorizeChannel(v, red) << 16 | SPColorizeChannel(v, green) << 8 |
                               SPColorizeChannel(v, blue);
    }
    // The rectangle is first clamped into the mask, then shrunk so it fits the destination's size.
    x0 = std::clamp(x0, 0, width);
    x1 = std::clamp(x1, 0, width);
    y0 = std::clamp(y0, 0, height);
    y1 = std::clamp(y1, 0, height);
    // The destination holds destinationHeight rows of destinationWidth values.
    x1 = std::min(x1, x0 + destinationWidth);
    y1 = std::min(y1, y0 + destinationHeight);
    // An empty rectangle returns here and leaves the destination untouched.
    if (x1 <= x0 || y1 <= y0)
        return;
    job.maskWidth = size_t(width);
    job.destinationWidth = size_t(destinationWidth);
    job.x0 = x0;
    job.x1 = x1;
    job.y0 = y0;
    job.mask = mask;
    job.destination = destination;
    MP_SPRunBands<SPColorizeJob, SPColorizeRows>(job, y0, y1);
}
