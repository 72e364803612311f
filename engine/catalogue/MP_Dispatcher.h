#pragma once
// The CPU side of kernel naming: runs the driver of exactly the given kernel
// name on the CPU.

#include "engine/core/MP_Params.h"

#include <cstdint>

// Stores the progress settings for the driver (also when the call fails),
// then runs the named kernel's driver and returns its code. MP_ZEROPOINTER for
// a null image pointer (no driver runs); MP_UNKNOWNKERNEL, logged once per
// call, for a name without a driver. The 3-D effect names the animation savers
// request succeed and leave the image alone.
int MP_CalcKernelByName(const char* name, int width, int height, const uint16_t* source, uint16_t* destination,
                        int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params, int progressStepId,
                        float progressOffset, float progressScale);
