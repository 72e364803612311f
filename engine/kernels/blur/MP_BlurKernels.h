#pragma once
// The blur, local-contrast, grain and enhance kernels. The drivers take the
// common driver arguments and return MP_SUCCESS, MP_OUTOFMEMORY (nothing
// written to the destination) or MP_ABORTED (the abort flag stopped them).

#include "engine/core/MP_Kernel.h"

#define MP_BLUR_DRIVER(name)                                                                                 \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,     \
             int bytesPerPixelOut, const MP_Params* params)

MP_BLUR_DRIVER(MP_calcPixelLocalContrast);
MP_BLUR_DRIVER(MP_calcPixelMaskLocalContrast);

#undef MP_BLUR_DRIVER

// Local contrast for the iterative tone mapping, in buffers the caller owns
// (each width x height): the detail mask (out), the colour map (may be null)
// and the image of the noise pre-pass (out). Reports no progress. -1 when the
// mask or the pre-pass image is missing or the plane cannot be had.
int MP_calcPixelLocalContrast_TMiter(int width, int height, const uint16_t* source, uint16_t* destination,
                                     int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params,
                                     uint16_t* mask, uint16_t* colourMap, uint16_t* prePass);

// Which main pass the last call of the family ran.
enum class MP_BlurMainPass { None = 0, Plain = 1, Blend = 2 };
MP_BlurMainPass MP_BlurLastMainPass();

// Whether the main passes may take the AVX2 walk on machines that have it (on
// by default). Both walks give the same images; off serves comparisons.
void MP_BlurSetVectorWalk(bool on);
