/*
 * Converts between points of the unit square and colours of the colour wheel. MP_ColorWheelToRGB
 * evaluates the hexcone sector formula with saturation r and value 1 - r. MP_ColorWheelFromRGB
 * inverts it by search, calling it through Nearest on a coarse grid and then around the best
 * point.
 */
#include "MP_ColorWheel.h"

#include <algorithm>
#include <cmath>

void MP_ColorWheelToRGB(float x, float y, float* red, float* green, float* blue)
{
    const float X = (x - 0.5f) * 2.0f;
    const float Y = (y - 0.5f) * 2.0f;
    const float r = std::sqrt(X * X + Y * Y);
    const float v = 1.0f - r;
    // Written as !(v >= 0) so that a NaN input also gives black.
    if (!(v >= 0.0f)) {
        *red = *green = *blue = 0.0f;
        return;
    }
    if (r == 0.0f) {
        *red = *green = *blue = 1.0f;
        return;
    }
    // Example: x = 0.5, y = 0.25 gives X = 0, Y = -0.5, h = 0, sector 0, f = 0, v = 0.5 and p = t
    // = 0.25, so (0.5, 0.25, 0.25).
    float h = std::atan2(Y, X) * 180.0f / 3.1415927f + 90.0f;
    if (h < 0.0f)
        h += 360.0f;
    if (h >= 360.0f)
        h -= 360.0f;
    // The clamp keeps an h just below 360 from giving sector 6.
    const int s = std::clamp(int(std::floor(h / 60.0f)), 0, 5);
    const float f = h / 60.0f - float(s);
    const float p = (1.0f - r) * v;
    const float q = (1.0f - f * r) * v;
    const float t = (1.0f - (1.0f - f) * r) * v;
    const float rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    *red = rgb[s][0];
    *green = rgb[s][1];
    *blue = rgb[s][2];
}

namespace mp_color_wheel {
struct Nearest
{
    float red, green, blue;
    float best = 1e8f;
    int bx = 128, by = 128; // in 1/256 units; (0.5, 0.5) until something is nearer

    // Strict < keeps the first of equal distances.
    void consider(int j, int k)
    {
        float r, g, b;
        MP_ColorWheelToRGB(float(j) / 256.0f, float(k) / 256.0f, &r, &g, &b);
        const float d = (r - red) * (r - red) + (g - green) * (g - green) + (b - blue) * (b - blue);
        if (d < best) {
            best = d;
            bx = j;
            by = k;
        }
    }
};
} // namespace mp_color_wheel

void MP_ColorWheelFromRGB(float red, float green, float blue, float* x, float* y)
{
    mp_color_wheel::Nearest n{red, green, blue};
    // A coarse pass every 4 steps (64 x 64 points), then every point within 4 of the best one,
    // clipped to 0..255.
    for (int k = 0; k < 256; k += 4)
        for (int j = 0; j < 256; j += 4)
            n.consider(j, k);
    const int cx = n.bx, cy = n.by;
    for (int k = std::max(0, cy - 4); k <= std::min(255, cy + 4); ++k)
        for (int j = std::max(0, cx - 4); j <= std::min(255, cx + 4); ++j)
            n.consider(j, k);
    if (x)
        *x = float(n.bx) / 256.0f;
    if (y)
        *y = float(n.by) / 256.0f;
}
