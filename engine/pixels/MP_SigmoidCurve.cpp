/*
 * Renders the dynamics curve picture in three passes over the same buffer: a fill with the
 * interface background, dotted grid lines, then one shaded column per pixel for the area under a
 * logistic curve. The curve is normalised by its own end values, so the area rises from empty at
 * the left to full height at the right.
 */
#include "MP_SigmoidCurve.h"

#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace
{
constexpr uint32_t kSigmoidGridColour = 0xFF808080u;

uint32_t* SigmoidRow(uint32_t* buffer, int stride, int y)
{
    return buffer + size_t(y) * size_t(stride);
}
} // namespace

int MP_DrawSigmoidCurve(uint32_t* buffer, int w, int h, int stride, float v)
{
    if (!buffer)
        return MP_ZEROPOINTER;
    if (w <= 0 || h <= 0 || stride < w)
        return MP_NORESOLUTION;

    // For v = 0.5: s = 0.1, k = 0.871, a ≈ 0.41 and b ≈ 0.65; a and b are the curve's values at t
    // = -5 and t = 5, the ends of the plotted range.
    const float s = std::fabs(v - 0.5f) * 2.0f * 0.7f + 0.1f;
    const float k = 1.732f - 1.722f * v;
    const float a = 1.0f / (std::exp(5.0f * s) * k + 1.0f);
    const float b = 1.0f / (std::exp(-5.0f * s) * k + 1.0f);

    const uint32_t background = 0xFF000000u | (uint32_t(MP_UI_GetBackgroundColor()) & 0xFFFFFFu);
    for (int y = 0; y < h; ++y)
        std::fill_n(SigmoidRow(buffer, stride, y), w, background);

    for (int i = 0; i <= 4; ++i) {
        // Rows run from the bottom (i = 0) to the top (i = 4) in quarters, and the x loop skips
        // every other pixel to dot them.
        const int y = int(float(h - 1) - float(i) * float(h - 1) * 0.25f);
        if (y < 0 || y >= h)
            continue;
        uint32_t* row = SigmoidRow(buffer, stride, y);
        for (int x = 0; x < w; x += 2)
            row[x] = kSigmoidGridColour;
    }
    for (int i = 0; i <= 4; ++i) {
        const int x = int(float(i) * float(w - 1) * 0.25f);
        if (x < 0 || x >= w)
            continue;
        for (int y = 0; y < h; y += 2)
            SigmoidRow(buffer, stride, y)[x] = kSigmoidGridColour;
    }

    // A single column would divide by zero; it shows the curve's left end.
    const float span = float(std::max(1, w - 1));
    for (int x = 0; x < w; ++x) {
        const float t = float(x) / span * 10.0f - 5.0f;
        const float y = 1.0f / (std::exp(-t * s) * k + 1.0f);
        const int n = std::min(h, int((y - a) / (b - a) * float(h)));
        if (n <= 0)
            continue;
        const uint32_t grey = uint32_t(float(x) / float(w) * 255.0f);
        const uint32_t colour = 0xFF000000u + grey * 0x010101u;
        for (int row = h - n; row < h; ++row)
            SigmoidRow(buffer, stride, row)[x] = colour;
    }
    return MP_SUCCESS;
}
