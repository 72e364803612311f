#pragma once
// The colour and tone kernels: drivers with the common driver arguments and
// their band workers.

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Kernel.h"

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
