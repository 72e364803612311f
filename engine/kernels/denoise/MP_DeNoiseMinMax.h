#pragma once
// Min-max denoise: pulls a pixel's luminance toward the mean of its 3 x 3
// window where the window's luminance range is small (flat, noisy areas) and
// leaves edges alone. Also the noise pre-pass of local contrast.
#include "engine/core/MP_Params.h"

#include <cstdint>

int MP_calcPixelDeNoiseMinMax(int width, int height, const uint16_t* source, uint16_t* destination,
                              int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);

// The per-pixel factor on the colour: f = 1 where the window range is large,
// toward mean / centre where it is small. k is the range gain, s the effect
// weight, reciprocal the centre's entry of the reciprocal table.
inline float MP_deNoiseMinMaxFactor(int centre, int mn, int mx, int sum, float k, float s, float reciprocal)
{
    if (centre <= 0 || mx - mn <= 0)
        return 1.0f;
    float Y = float(mx - mn) * (1.0f / 65535.0f) * k;
    if (Y > 1.0f)
        Y = 1.0f;
    return (float(sum) * reciprocal * (1.0f - Y) + Y) * s + (1.0f - s);
}
