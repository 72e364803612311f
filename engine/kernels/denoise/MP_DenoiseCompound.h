#pragma once
// The denoise and sharpen kernels that run other kernels inside: the
// iterative denoise (a variance denoise, then falling-strength min-max
// passes) and the gradient HD sharpen and soften (the local contrast mixed in
// by an edge mask). All take the common driver arguments, may run in place,
// never change the caller's record and return MP_SUCCESS, MP_OUTOFMEMORY
// (nothing written to the destination, nothing left allocated) or
// MP_ABORTED (the destination untouched).

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Kernel.h"

#define MP_DENOISE_COMPOUND_DRIVER(name)                                                                    \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,     \
             int bytesPerPixelOut, const MP_Params* params)

MP_DENOISE_COMPOUND_DRIVER(MP_calcPixelDeNoiseIterative);
MP_DENOISE_COMPOUND_DRIVER(MP_calcPixelGradientHDSharpen);
MP_DENOISE_COMPOUND_DRIVER(MP_calcPixelGradientSoften);

#undef MP_DENOISE_COMPOUND_DRIVER

// Their workers (TaskFuncParams::context is the driver's job context).
void MP_calcPixelDeNoiseIterative_Rows(TaskFuncParams t);
void MP_calcPixelDeNoiseIterative_FinalBlend(TaskFuncParams t);
void MP_calcPixelGradientHD_MixRows(TaskFuncParams t);
void MP_calcPixelGradientHD_MixRowsBlend(TaskFuncParams t);
