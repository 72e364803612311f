#pragma once
// The kernel runner of the exposure preparation: one kernel by name over a
// whole image, in place when source and destination are the same buffer.
// Tests install a recording runner; null restores the default.

#include "engine/core/MP_Params.h"

#include <cstdint>

using ExposureKernelRunner = int (*)(const char* kernel, int width, int height, uint16_t* source,
                                     uint16_t* destination, int bytesPerPixelIn, int bytesPerPixelOut,
                                     MP_Params* params, int stepId, float offset, float scale, bool upload,
                                     bool download);

void SetExposureKernelRunner(ExposureKernelRunner runner);
// One pass with every argument of the runner: the post-processing run chains
// passes with progress and keeps the image on the device between them.
int RunModelKernel(const char* kernel, int width, int height, uint16_t* source, uint16_t* destination,
                   MP_Params* params, int stepId, float offset, float scale, bool upload, bool download);
int RunExposureKernel(const char* kernel, int width, int height, uint16_t* source, uint16_t* destination,
                      MP_Params* params);

// A zeroed record with loop step 1, preview scaling 1, the engine's kernel
// exponent and luminance weights: the base of every preparation kernel call.
void PrepareExposureParams(MP_Params* params);
