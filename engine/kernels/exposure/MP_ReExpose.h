#pragma once
// Re-exposure kernels: a power curve from one exposure setting to another, and
// a synthetic exposure from one slider value. Both have OpenCL twins of the
// same name in the kernel program.

#include "engine/core/MP_Kernel.h"

// p[0][0] current setting a, p[1][0] target setting b: every channel value x
// becomes trunc((x / 65535)^k x 65535) with k = ((1.5 - b) / (1.5 - a))^1.3.
int MP_calcPixelReExposePicture(int width, int height, const uint16_t* source, uint16_t* destination,
                                int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
// p[0][0] slider s, lumr/lumg/lumb: a luminance-dependent gain and an offset,
// brightening above 0.5 and darkening at or below it.
int MP_calcPixelSyntheticExposePicture(int width, int height, const uint16_t* source, uint16_t* destination,
                                       int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);

// The exponent of the re-exposure from setting a to setting b, as the driver
// forms it in single precision.
float MP_reExposeExponent(float a, float b);

// The constants of the synthetic exposure for slider s.
struct MP_SyntheticExposeConstants
{
    bool brighten;
    float v0;
    float vex;
    float vadd;
};
MP_SyntheticExposeConstants MP_syntheticExposeConstants(float s);
