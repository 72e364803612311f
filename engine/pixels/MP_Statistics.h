#pragma once
// Whole-image statistics: border colour, luminance averages and extremes with
// the engine luminance weights, colour temperature and white value, and the
// preview size for a megapixel limit. Sizes are floats, truncated inside.

#include <cstdint>

// Mean colour of the border strips (1/25 of the size, at most 10 pixels) of an
// ARGB32 image. Without any sampled pixel (a null image, or one below 25
// pixels in both directions) it gives the engine's background colour.
void MP_UI_GetBorderAverageColor(int width, int height, const uint32_t* pixels, uint8_t* red, uint8_t* green,
                                 uint8_t* blue);

// Luminance 0..1 of every 4th pixel of every 4th row, in 8-bit fixed point.
float MP_UI_GetAverageLuminance(float width, float height, const uint16_t* pixels);
// Luminance 0..1 of every pixel.
float MP_GetAverageLuminanceFull(float width, float height, const uint16_t* pixels);
// As MP_GetAverageLuminanceFull, in row bands; 0 when its row sums cannot be allocated.
float MP_MT_GetAverageLuminance(float width, float height, const uint16_t* pixels);
// Mean luminance weighted towards the mid-tones.
float MP_GetWeightedAverageLuminance(float width, float height, const uint16_t* pixels);
// Least and greatest luminance 0..1 (an empty image gives about 2.00003 and 0).
void MP_GetLuminanceMinMax(float width, float height, const uint16_t* pixels, float* minimum, float* maximum);
void MP_MT_GetLuminanceMinMax(float width, float height, const uint16_t* pixels, float* minimum, float* maximum);
// Band count of MP_MT_GetLuminanceMinMax: small images use fewer bands.
int MP_MinMaxBandCount(int threads, float pixels);

// Channel multipliers 0..1 of a colour temperature in kelvin.
void MP_calcColorTemperatureRGB(float kelvin, float* red, float* green, float* blue);
// Mean red, green and blue 0..1 of a sample grid of the picture (every 4th
// pixel of every 4th row, the last four columns left out). Without any sample
// (a null image or one 4 pixels wide or less) the means are 1.
void MP_GetWhiteValueFromPicture(float width, float height, const uint16_t* pixels, float* red, float* green,
                                 float* blue);
// Below 0 K: the squared picture means; otherwise the colour temperature.
void MP_GetWhiteValue(float kelvin, float width, float height, const uint16_t* pixels, float* red, float* green,
                      float* blue);

// The largest size of the picture's aspect within `megapixel` million pixels
// (shrunk in steps of 0.0001); sets the engine's preview scaling factor.
void MP_UI_CalcPreviewSize(float width, float height, float megapixel, float* previewWidth, float* previewHeight,
                           float* scale);
