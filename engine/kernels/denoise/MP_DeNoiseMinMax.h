#pragma once
// Min-max denoise: pulls a pixel's luminance toward the mean of its 3 x 3
// window where the window's luminance range is small (flat, noisy areas) and
// leaves edges alone. Also the noise pre-pass of local contrast.
#include "engine/core/MP_Params.h"

#include <cstdint>

int MP_calcPixelDeNoiseMinMax(int width, int height, const uint16_t* source, uint16_t* destination,
                              int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);

// The 3 x 3 window of a Grey16 plane around (x, y): rows clamped to the
// image, columns clamped or, in panorama mode, wrapped.
struct MP_MinMaxWindow
{
    int centre, mn, mx, sum;
};
inline MP_MinMaxWindow MP_minMaxWindow3x3(const uint16_t* plane, int width, int height, bool panorama, int x, int y)
{
    const size_t w = size_t(width);
    const uint16_t* rows[3] = {plane + size_t(y > 0 ? y - 1 : 0) * w, plane + size_t(y) * w,
                               plane + size_t(y + 1 < height ? y + 1 : height - 1) * w};
    int left = x - 1, right = x + 1;
    if (left < 0)
        left = panorama ? width - 1 : 0;
    if (right > width - 1)
        right = panorama ? 0 : width - 1;
    const int cols[3] = {left, x, right};
    MP_MinMaxWindow win{rows[1][x], 65535, 0, 0};
    for (const uint16_t* r : rows)
        for (int col : cols) {
            const int v = r[col];
            win.mn = v < win.mn ? v : win.mn;
            win.mx = v > win.mx ? v : win.mx;
            win.sum += v;
        }
    return win;
}

// The range gain k = (1 - q^4) x 10 + 1 and the effect weight s = q^0.25 of
// a strength q.
struct MP_MinMaxShaping
{
    float k, s;
};
MP_MinMaxShaping MP_minMaxShaping(float q);

// The per-pixel factor on the colour: f = 1 where the window range is large,
// toward mean / centre where it is small. `mean` is the window mean over the
// centre, sum x 0.111111 / (centre + 0.001), however the caller computes it.
inline float MP_deNoiseMinMaxMix(const MP_MinMaxWindow& win, float mean, const MP_MinMaxShaping& sh)
{
    if (win.centre <= 0 || win.mx - win.mn <= 0)
        return 1.0f;
    float Y = float(win.mx - win.mn) * (1.0f / 65535.0f) * sh.k;
    if (Y > 1.0f)
        Y = 1.0f;
    return (mean * (1.0f - Y) + Y) * sh.s + (1.0f - sh.s);
}
// The min-max denoise's factor, with the centre's entry of its reciprocal
// table.
inline float MP_deNoiseMinMaxFactor(const MP_MinMaxWindow& win, const MP_MinMaxShaping& sh, float reciprocal)
{
    return MP_deNoiseMinMaxMix(win, float(win.sum) * reciprocal, sh);
}
