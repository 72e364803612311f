#pragma once
// Drivers whose kernel family is not built yet. Each copies the source to the
// destination, reports its progress as 0 and 1 and succeeds, so every kernel
// name runs; a family replaces its entries here (declaration and definition)
// when it arrives and declares its drivers in its own header, which the kernel
// table then includes.
#include "engine/core/MP_Kernel.h"

// True when the kernel of this name still runs a pass-through stand-in (also
// false for a null name or a name that no driver has).
bool MP_IsKernelStandIn(const char* name);

#define MP_KERNEL_DRIVER(name)                                                                    \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn, \
             int bytesPerPixelOut, const MP_Params* params)

// Exposure pre-passes

// Focus stacking
MP_KERNEL_DRIVER(MP_calcPixelHDRfocusstacklin);
MP_KERNEL_DRIVER(MP_calcPixelHDRfocusstacklum);
MP_KERNEL_DRIVER(MP_calcPixelHDRfocusstackrgb);
MP_KERNEL_DRIVER(MP_calcPixelHDRfocusstackvar);
MP_KERNEL_DRIVER(MP_calcPixelHDRfocusstackmse);
MP_KERNEL_DRIVER(MP_calcPixelHDRfocusstackmce);
MP_KERNEL_DRIVER(MP_calcPixelHDRfocusstackpyramidmse);
MP_KERNEL_DRIVER(MP_calcPixelHDRfocusstackpyramidmce);
MP_KERNEL_DRIVER(MP_calcPixelHDRfocusstackpyramidrgb);
MP_KERNEL_DRIVER(MP_calcPixelHDRfocusstackpyramidvar);
MP_KERNEL_DRIVER(MP_calcPixelHDRlinBlurHorVer);

// HDR weight maps, per-pixel
MP_KERNEL_DRIVER(MP_calcPixelHDRaverage);
MP_KERNEL_DRIVER(MP_calcPixelFastHDRentropy);
MP_KERNEL_DRIVER(MP_calcPixelFastHDRdistance);
MP_KERNEL_DRIVER(MP_calcPixelFastHDRrgrbgb);
MP_KERNEL_DRIVER(MP_calcPixelFastHDRabsdist);
MP_KERNEL_DRIVER(MP_calcPixelFastHDRrgbabsdist);
MP_KERNEL_DRIVER(MP_calcPixelFastHDRmaxentropy);

// HDR weight maps, neighbourhood
MP_KERNEL_DRIVER(MP_calcPixelHDRlumentropy);
MP_KERNEL_DRIVER(MP_calcPixelHDRlumrgb);
MP_KERNEL_DRIVER(MP_calcPixelHDRlinear);
MP_KERNEL_DRIVER(MP_calcPixelHDRloglinear);
MP_KERNEL_DRIVER(MP_calcPixelHDRquadriclinear);
MP_KERNEL_DRIVER(MP_calcPixelHDRsatlig);
MP_KERNEL_DRIVER(MP_calcPixelHDRdetail);
MP_KERNEL_DRIVER(MP_calcPixelHDRrgbdetail);

// Tone mapping
MP_KERNEL_DRIVER(MP_calcPixelTMitercontrast);
MP_KERNEL_DRIVER(MP_calcPixelTMiterbrillance);

// Colour and tone
MP_KERNEL_DRIVER(MP_calcPixelColorHarmonic);

// Artistic effects

// Light, scene and structure
