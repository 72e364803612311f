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

// Tone mapping

// Colour and tone

// Artistic effects

// Light, scene and structure
