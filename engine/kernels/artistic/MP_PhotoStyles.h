#pragma once
// The sub-kernels the photo styles and ageing chain, reached through one table
// of driver pointers: the styles call nothing else, so a test can put a
// recorder in a slot and restore the driver afterwards.

#include "engine/core/MP_Params.h"

#include <cstdint>

enum class MP_StyleKernel {
    ChromaticMove,
    BasicTools,
    BleachBypass,
    CenterLight,
    ColorFilter,
    ColorGradation,
    ColorIntensity,
    ColorMix,
    ColorTint,
    DynamicLuminance,
    GammaColor,
    GradationLagrange,
    LightShadow,
    Sepia,
    WeighedBW,
    DeNoiseAverage,
    Sharpen,
    AddGrain,
    Enhance,
    Focus,
    FractalGrain,
    ImageBloom,
    ImageSmooth,
    LocalContrast,
    SoftBorderlight,
    SoftRGBContrast,
    Count
};

using MP_StyleDriver = int (*)(int width, int height, const uint16_t* source, uint16_t* destination,
                               int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);

// The table, indexed by MP_StyleKernel; filled with the real drivers.
MP_StyleDriver* MP_photoStyleDrivers();
// The real driver of a slot (to restore a replaced entry).
MP_StyleDriver MP_photoStyleDriver(MP_StyleKernel kernel);
// The area-mask parameter of a sub-kernel; its layer combo is the one before.
int MP_photoStyleMaskSlot(MP_StyleKernel kernel);
