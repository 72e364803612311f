#pragma once
// HDR weight maps: how much one exposure of a series should count at each
// pixel of a merge. Each kernel reads an RGB48 exposure and writes a Grey16
// map of the same size holding trunc(v x 65534 + 1) for a weight v in 0..1
// (1 no weight .. 65535 full weight, never 0). Source and destination must
// differ; the byte counts are not read.
//
// Parameters: p[2][0] the weight (weight = (2 p[2][0])^3; the average kernel
// takes p[2][0] itself), p[3][0] the day/night luminance the weight favours,
// p[5][0] an exponent applied to the luminance, p[1][0] a difference exponent
// ((1 - p[1][0]) x 1.99 + 0.001); lumr, lumg, lumb the luminance weights.
// Results: MP_SUCCESS, MP_OUTOFMEMORY when the look-up table cannot be had
// (nothing written), MP_ABORTED when the engine's abort flag stopped it. All
// run on the CPU only.

#include "engine/core/MP_Kernel.h"

// A constant map from p[2][0]; the source is not read.
int MP_calcPixelHDRaverage(int width, int height, const uint16_t* source, uint16_t* destination,
                           int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
// Luminance: distance from white.
int MP_calcPixelFastHDRentropy(int width, int height, const uint16_t* source, uint16_t* destination,
                               int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
// Brightest channel: the entropy term -g log2 g.
int MP_calcPixelFastHDRmaxentropy(int width, int height, const uint16_t* source, uint16_t* destination,
                                  int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
// Luminance (brightest channel for rgbabsdist): distance from a white shifted
// by the day/night value.
int MP_calcPixelFastHDRabsdist(int width, int height, const uint16_t* source, uint16_t* destination,
                               int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
int MP_calcPixelFastHDRrgbabsdist(int width, int height, const uint16_t* source, uint16_t* destination,
                                  int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
// Luminance: distance from mid-grey.
int MP_calcPixelFastHDRdistance(int width, int height, const uint16_t* source, uint16_t* destination,
                                int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
// Differences between the colour channels, through MP_SharedLUT and
// MP_CurveLUT; needs no buffer.
int MP_calcPixelFastHDRrgrbgb(int width, int height, const uint16_t* source, uint16_t* destination,
                              int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);

// The neighbourhood kernels: radius trunc(p[0][0] x 50 x previewscalingfactor
// x unit_kernel_multiplier) (at most 500), sampled every loop step over the
// footprint lx of the record, or the four direct neighbours when the radius
// after the step is 1 or less. MP_OUTOFMEMORY without the scratch planes or a
// heap plane (nothing written).
// Local gradient energy of the luminance / of the colour channels.
int MP_calcPixelHDRdetail(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,
                          int bytesPerPixelOut, const MP_Params* params);
int MP_calcPixelHDRrgbdetail(int width, int height, const uint16_t* source, uint16_t* destination,
                             int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
// Mean powered luminance difference to the neighbourhood.
int MP_calcPixelHDRlinear(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,
                          int bytesPerPixelOut, const MP_Params* params);
// Colourfulness relative to luminance.
int MP_calcPixelHDRlumrgb(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,
                          int bytesPerPixelOut, const MP_Params* params);
// Powered squared log-luminance differences (fourth root).
int MP_calcPixelHDRloglinear(int width, int height, const uint16_t* source, uint16_t* destination,
                             int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
// Fourth powers of luminance differences (eighth root).
int MP_calcPixelHDRquadriclinear(int width, int height, const uint16_t* source, uint16_t* destination,
                                 int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
// Saturation and brightness differences (square root).
int MP_calcPixelHDRsatlig(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,
                          int bytesPerPixelOut, const MP_Params* params);
// Entropy plus luminance differences.
int MP_calcPixelHDRlumentropy(int width, int height, const uint16_t* source, uint16_t* destination,
                              int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);

// The encoding of a weight: trunc(clamp(v, 0, 1) x 65534 + 1); not a number
// counts as 0.
inline uint16_t MP_encodeHDRWeight(float v)
{
    const float c = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
    return uint16_t(int(c * 65534.0f + 1.0f));
}
