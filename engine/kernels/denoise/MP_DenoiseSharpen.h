#pragma once
// The denoise and sharpen kernels built so far: the edge-preserving 3 x 3
// average ("Entrauschen"), the classic luminance-stretch sharpen
// ("Schärfen") and the two integer sub-steps of the detail iterations after
// tone mapping. All take the common driver arguments, may run in place, and
// return MP_SUCCESS, MP_OUTOFMEMORY (nothing written to the destination) or
// MP_ABORTED (the abort flag stopped the row passes). Other kernels may call
// the drivers directly.

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Kernel.h"

#define MP_DENOISE_DRIVER(name)                                                                              \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,     \
             int bytesPerPixelOut, const MP_Params* params)

MP_DENOISE_DRIVER(MP_calcPixelDeNoiseAverage);
MP_DENOISE_DRIVER(MP_calcPixelSubDeNoiseAverage);
MP_DENOISE_DRIVER(MP_calcPixelSharpen);
MP_DENOISE_DRIVER(MP_calcPixelSubSharpen);

#undef MP_DENOISE_DRIVER

// Their band workers (TaskFuncParams::context is the driver's job context).
void MP_calcPixelDeNoiseAverage_LUTSlice(TaskFuncParams t);
void MP_calcPixelDeNoiseAverage_Rows(TaskFuncParams t);
void MP_calcPixelDeNoiseAverage_RowsBlend(TaskFuncParams t);
void MP_calcPixelSubDeNoiseAverage_Rows(TaskFuncParams t);
void MP_calcPixelSubDeNoiseAverage_RowsMasked(TaskFuncParams t);
void MP_calcPixelSharpen_Rows(TaskFuncParams t);
void MP_calcPixelSharpen_RowsBlend(TaskFuncParams t);
void MP_calcPixelSubSharpen_Rows(TaskFuncParams t);
void MP_calcPixelSubSharpen_RowsMasked(TaskFuncParams t);

// Whether the plain workers of Sharpen and the average denoise may take their
// AVX2 lanes on machines that have them (on by default). Both give the same
// images; off serves comparisons.
void MP_DNSetVectorLanes(bool on);
