#pragma once
// Focus-stacking weight maps: each kernel reads one RGB48 exposure and writes
// a Grey16 map in which sharp, detailed neighbourhoods weigh high, encoded as
// the HDR weight maps are (1 .. 65535, never 0). The footprint is the
// record's lx of radius m = trunc(p[0][0] x 50 x previewscalingfactor x
// unit_kernel_multiplier), lowered to a multiple of the loop step and at
// least 1; p[2][0] sets the weight (2 p[2][0])^3, p[3][0] the threshold.
// Results: MP_SUCCESS, MP_OUTOFMEMORY without work memory (destination
// untouched), MP_ABORTED when the abort flag stopped the run. CPU only.

#include "engine/core/MP_Kernel.h"

// |own luminance - footprint mean| and the footprint mean of |own - other|.
int MP_calcPixelHDRfocusstacklin(int width, int height, const uint16_t* source, uint16_t* destination,
                                 int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
int MP_calcPixelHDRfocusstacklum(int width, int height, const uint16_t* source, uint16_t* destination,
                                 int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
// The footprint mean of a local contrast measure: cubed differences of the
// channel sums to the 8 neighbours (mce), squared (mse) or absolute (var)
// channel differences to the 4 neighbours, or the spread of the 5 luminances
// (rgb); on the full image, or averaged over the scales 1, 1/2 and 1/4.
int MP_calcPixelHDRfocusstackmce(int width, int height, const uint16_t* source, uint16_t* destination,
                                 int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
int MP_calcPixelHDRfocusstackmse(int width, int height, const uint16_t* source, uint16_t* destination,
                                 int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
int MP_calcPixelHDRfocusstackvar(int width, int height, const uint16_t* source, uint16_t* destination,
                                 int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
int MP_calcPixelHDRfocusstackrgb(int width, int height, const uint16_t* source, uint16_t* destination,
                                 int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
int MP_calcPixelHDRfocusstackpyramidmce(int width, int height, const uint16_t* source, uint16_t* destination,
                                        int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
int MP_calcPixelHDRfocusstackpyramidmse(int width, int height, const uint16_t* source, uint16_t* destination,
                                        int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
int MP_calcPixelHDRfocusstackpyramidvar(int width, int height, const uint16_t* source, uint16_t* destination,
                                        int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
int MP_calcPixelHDRfocusstackpyramidrgb(int width, int height, const uint16_t* source, uint16_t* destination,
                                        int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);

// Separable box blur of a one-channel 16-bit plane: int(p[1][0]) passes of
// radius int(p[0][0] / p[1][0]) (held below the width), window x - r + 1 ..
// x + r, edges repeated (the horizontal window wraps in panorama mode). Each
// pass reads the source, so passes compound only in place. A radius or pass
// count below 1 writes nothing in place and copies into another buffer.
int MP_calcPixelHDRlinBlurHorVer(int width, int height, const uint16_t* source, uint16_t* destination,
                                 int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
