#pragma once
// Band workers that kernel drivers run before their main passes: the radial
// weight table (Gaussian weights by distance from the kernel centre, read
// instead of an exponential per neighbour) and luminance planes of an RGB48
// image with the call's luminance weights in 14-bit fixed point, or weighted
// per pixel by a colour map.

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Types.h"

#include <cstdint>

constexpr int MP_RADIAL_TABLE_SIZE = 2 * MP_MAX_KERNEL_HEIGHT + 1;
// Element (dy, dx), both -500..500, at (dy + 500) * 1001 + (dx + 500).
extern float MP_RadialWeightTable[MP_RADIAL_TABLE_SIZE * MP_RADIAL_TABLE_SIZE];

// The job context the workers read (TaskFuncParams::context).
struct MP_LumPlaneContext
{
    int width = 0;
    const uint16_t* source = nullptr;  // RGB48
    uint16_t* lumPlane16 = nullptr;    // width x height, output
    const uint16_t* colorMap = nullptr; // RGB48 of 15-bit channel weights, or null
    float* lumPlaneFloat = nullptr;    // width x height, output
    int radius = 0;                    // radial rows: kernel radius R, limited to 500
    float scale = 0.0f;                // radial rows: weight scale s
    int columns = -1;                  // radial rows: column extent C (below 0: R), limited to 500
};

// Rows dy = ystart .. yend (both included), columns -C..C:
// element = MP_ExpTable[min(trunc((dy^2 + dx^2) * s), 65535)].
void MP_calcRadialWeightRows(TaskFuncParams t);
// Workers whose rows run from ystart to yend with both ends included (the
// radial weight rows): rows first..last in at most `bands` bands that share no
// row, so that no two bands write the same row. Empty bands are not started. Waits.
void MP_MT_RunInclusiveRows(MP_TaskFunc worker, TaskFuncParams* task, int first, int last, int bands);
// Rows [ystart, yend): (R * wr + G * wg + B * wb) >> 14 with w = trunc(lum x 16384).
void MP_calcLumPlane16(TaskFuncParams t);
// As MP_calcLumPlane16, or (R * cR + G * cG + B * cB) >> 15 with the colour
// map's weights when there is a map and the engine option word is above 0.
void MP_calcLumPlane16Weighted(TaskFuncParams t);
// The enhancers' name for MP_calcLumPlane16: the same rows, weights and
// context (the plane goes to lumPlane16).
void MP_calcPixelColorEnhance_LumPlane(TaskFuncParams t);
// The 14-bit fixed-point luminance as a float on the scale 0..1.
void MP_calcLumPlaneFloat(TaskFuncParams t);
// The gradient kernels' name for MP_calcLumPlaneFloat: the same rows, weights
// and context (the plane goes to lumPlaneFloat).
void MP_calcPixelGradientHDSharpen_LumPlaneFloat(TaskFuncParams t);

// The drivers' side of the radial rows: rows -R..R cut into `bands` bands
// that share no row (band k ends at -R + trunc(k * (2R + 1) / bands) - 1),
// run and joined. R is limited to 0..500. The columns reach -C..C (C = columns, or R
// when columns is below 0, limited to 500): footprints whose row half-widths
// pass the radius read weights beyond it.
void MP_MT_CalcRadialWeightTable(int radius, float scale, int bands, int columns = -1);
