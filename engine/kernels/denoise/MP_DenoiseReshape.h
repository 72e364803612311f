#pragma once
// The kernels that reshape the image rather than denoise it: erosion and
// dilation (a soft, luminance-ordered 3 x 3 morphology), the Doppler filter
// (a difference-weighted mean that doubles edges), motion-blur reduction
// (pushes each pixel away from the mean along a drawn direction) and
// artefact reduction (multi-scale flat-area smoothing with an error-spreading
// dither). All take the common driver arguments, may run in place and
// return MP_SUCCESS, MP_OUTOFMEMORY (nothing written, nothing left
// allocated) or MP_ABORTED (the destination untouched).

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Kernel.h"

#define MP_DENOISE_RESHAPE_DRIVER(name)                                                                     \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,     \
             int bytesPerPixelOut, const MP_Params* params)

MP_DENOISE_RESHAPE_DRIVER(MP_calcPixelErode);
MP_DENOISE_RESHAPE_DRIVER(MP_calcPixelDilate);
MP_DENOISE_RESHAPE_DRIVER(MP_calcPixelDoppler);
MP_DENOISE_RESHAPE_DRIVER(MP_calcPixelDirSharpen);
MP_DENOISE_RESHAPE_DRIVER(MP_calcPixelRemoveArtifacts);

#undef MP_DENOISE_RESHAPE_DRIVER

// Their workers (TaskFuncParams::context is the driver's job context).
void MP_calcPixelErode_Rows(TaskFuncParams t);
void MP_calcPixelDilate_Rows(TaskFuncParams t);
void MP_calcPixelErodeDilate_RowsBlend(TaskFuncParams t);
void MP_calcPixelDoppler_Rows(TaskFuncParams t);
void MP_calcPixelDoppler_RowsBlend(TaskFuncParams t);
void MP_calcPixelDirSharpen_LUTSlice(TaskFuncParams t);
void MP_calcPixelDirSharpen_Rows(TaskFuncParams t);
void MP_calcPixelRemoveArtifacts_Rows(TaskFuncParams t);

// The sampling of motion-blur reduction for an image of `width` pixels and a
// record: the start offset S, the step between samples I (pixels), the
// segment length L, the sample step k and the span n (samples j = 0, k, 2k,
// ... below n).
struct MP_DirSharpenSegment
{
    float sx = 0.0f, sy = 0.0f;
    float ix = 0.0f, iy = 0.0f;
    int length = 0;
    int step = 1;
    int span = 1;
    float meanFactor = 0.0f; // k / n / 65535
};
MP_DirSharpenSegment MP_dirSharpenSegment(int width, int height, const MP_Params* params);
