#pragma once
// The bilateral window kernels: colour-cloud removal ("Entrauschen
// Farbwolken"), banding removal ("Entrauschen (Banding)"), colour denoise
// ("Entrauschen (Farbe)") and variance denoise. Each averages the colour of
// a large window (subsampled by a loop step, except the variance denoise)
// with weights by distance and by luminance difference. All take the
// common driver arguments, may run in place and return MP_SUCCESS,
// MP_OUTOFMEMORY (nothing written, nothing left allocated) or MP_ABORTED
// (the destination keeps what it held).

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Kernel.h"

#define MP_DENOISE_WINDOW_DRIVER(name)                                                                      \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,     \
             int bytesPerPixelOut, const MP_Params* params)

MP_DENOISE_WINDOW_DRIVER(MP_calcPixelColorClouds);
MP_DENOISE_WINDOW_DRIVER(MP_calcPixelDeNoiseBanding);
MP_DENOISE_WINDOW_DRIVER(MP_calcPixelDeNoiseColor);
// Variance denoise ("Entrauschen (Varianz)"): the bilateral average of the
// whole window, mixed back toward the pixel by the window's weighted mean
// luminance-difference power.
MP_DENOISE_WINDOW_DRIVER(MP_calcPixelDeNoiseVariance);
// Hue smoothing ("Farbton Weichzeichnung") and sky denoise ("Himmel
// entrauschen"): the edge-aware mean of the window, taken where the window's
// mean colour has the chosen hue.
MP_DENOISE_WINDOW_DRIVER(MP_calcPixelColorSmooth);
MP_DENOISE_WINDOW_DRIVER(MP_calcPixelSkySmooth);
// Surface flattening ("Entrauschen (Flächen glätten)"): the pixel's
// luminance pulled to the window mean where the window deviates little; one
// gain for all three channels.
MP_DENOISE_WINDOW_DRIVER(MP_calcPixelDeNoiseFlatten);
// Detail recovery ("Details restaurieren"): the destination on entry is the
// reference; where it has structure, its pixels take on the source's
// luminance.
MP_DENOISE_WINDOW_DRIVER(MP_calcPixelDeNoiseRecover);

#undef MP_DENOISE_WINDOW_DRIVER

// Their workers (TaskFuncParams::context is the driver's job context).
void MP_calcPixelColorClouds_LUTSlice(TaskFuncParams t);
void MP_calcPixelColorClouds_Rows(TaskFuncParams t);
void MP_calcPixelColorClouds_RowsBlend(TaskFuncParams t);
void MP_calcPixelDeNoiseBanding_LUTSlice(TaskFuncParams t);
void MP_calcPixelDeNoiseBanding_Rows(TaskFuncParams t);
void MP_calcPixelDeNoiseBanding_RowsBlend(TaskFuncParams t);
void MP_calcPixelDeNoiseColor_LUTSlice(TaskFuncParams t);
void MP_calcPixelDeNoiseColor_Tiles(TaskFuncParams t);
void MP_calcPixelDeNoiseColor_TilesBlend(TaskFuncParams t);
void MP_calcPixelDeNoiseVariance_Rows(TaskFuncParams t);
void MP_calcPixelDeNoiseVariance_RowsBlend(TaskFuncParams t);
void MP_calcPixelColorSmooth_LUTSlice(TaskFuncParams t);
void MP_calcPixelColorSmooth_Rows(TaskFuncParams t);
void MP_calcPixelColorSmooth_RowsBlend(TaskFuncParams t);
void MP_calcPixelSkySmooth_Rows(TaskFuncParams t);
void MP_calcPixelDeNoiseFlatten_LUTSlice(TaskFuncParams t);
void MP_calcPixelDeNoiseFlatten_Rows(TaskFuncParams t);
void MP_calcPixelDeNoiseFlatten_RowsBlend(TaskFuncParams t);
void MP_calcPixelDeNoiseRecover_Rows(TaskFuncParams t);
void MP_calcPixelDeNoiseRecover_RowsBlend(TaskFuncParams t);

// The window sizes a record gives: kernel size (g, or f), loop step and the
// radial scale 65535 / (2 size^2).
struct MP_WindowSizes
{
    int g0 = 0;
    int step = 1;
    int size = 1;
    float radialScale = 0.0f;
};
// Colour clouds and banding: g0 from the radius slider, the CPU loop step, g
// a multiple of it (at least 1, at most 500).
MP_WindowSizes MP_colorCloudSizes(const MP_Params* params);
// Variance denoise: o from the radius slider (at least 1, at most 500), the
// whole window (loop step 1).
MP_WindowSizes MP_deNoiseVarianceSizes(const MP_Params* params);
// Surface flattening: r0 from the radius slider x 50, the CPU loop step, r a
// multiple of it (at least 1, at most 500).
MP_WindowSizes MP_deNoiseFlattenSizes(const MP_Params* params);
// Detail recovery: r0 from the radius slider x 50, r rounded down to a
// multiple of 4 (at least 1, at most 500), step 4.
MP_WindowSizes MP_deNoiseRecoverSizes(const MP_Params* params);
// Colour denoise: f0 from the radius slider, f rounded down to a multiple
// of 4 (at least 1, at most 500), step 1 for f = 1, else 4.
MP_WindowSizes MP_deNoiseColorSizes(const MP_Params* params);
