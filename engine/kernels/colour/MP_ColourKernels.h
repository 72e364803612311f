#pragma once
// The colour and tone kernels built so far. Each takes the common driver
// arguments (source and destination may be one buffer) and returns
// MP_SUCCESS, MP_OUTOFMEMORY (nothing written) or MP_ABORTED (the abort flag
// stopped the row passes). An image without pixels returns MP_SUCCESS at once.

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Kernel.h"

#define MP_COLOUR_DRIVER(name)                                                                               \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,     \
             int bytesPerPixelOut, const MP_Params* params)

// Gradation curves: the six-point curve of p[0] read at each pixel's
// luminance as a gain on all three channels; layer p[1], area masks p[2].
// The logarithmic variant draws the curve through the squared points.
MP_COLOUR_DRIVER(MP_calcPixelGradationLagrange);
MP_COLOUR_DRIVER(MP_calcPixelLogGradationLagrange);

#undef MP_COLOUR_DRIVER

// Whether the plain workers may take the AVX2 walk on machines that have it
// (on by default). Both walks give the same images; off serves comparisons.
void MP_ColourSetVectorWalk(bool on);

// The workers of the gradation curves.
void MP_calcGradationTableSlice(TaskFuncParams task);
void MP_calcGradationLagrangeSlice(TaskFuncParams task);
void MP_calcLogGradationLagrangeSlice(TaskFuncParams task);
void MP_calcGradationBlendSlice(TaskFuncParams task);

// The automatic black and white point.
// Stretches the luminance range lummin..lummax of the record to 0..65535 per
// channel through a point table (identity when lummax <= lummin). Blend mode
// and opacity from p[0], area masks from p[1]. MP_OUTOFMEMORY with nothing
// written when the table's scratch buffer cannot be had.
int MP_calcPixelautomaticbwpoint(int width, int height, const uint16_t* source, uint16_t* destination,
                                 int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);

// Band workers of the point-table kernels: the table entries [ystart, yend),
// the plain row pass (out = T[c]) and the blending row pass.
void MP_calcbwpointTableSlice(TaskFuncParams task);
void MP_calcbwpointSlice(TaskFuncParams task);
void MP_calcautomaticbwpointBlendSlice(TaskFuncParams task);
