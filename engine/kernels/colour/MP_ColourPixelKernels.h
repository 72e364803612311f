#pragma once
// The small per-pixel colour kernels: grey conversion, colour filter, bleach
// bypass, sepia, negative, original blend, colour mix, grey tint and red
// eyes. Each takes the common driver arguments (source and destination may
// be one buffer) and returns MP_SUCCESS, or MP_ABORTED when the abort flag
// stopped the row passes (the area-mask preparation may also give
// MP_OUTOFMEMORY before anything is written). An image without pixels
// returns MP_SUCCESS at once. None checks its settings beyond keeping every
// store inside 0..65535.

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Kernel.h"

#define MP_COLOUR_PIXEL_DRIVER(name)                                                                         \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,     \
             int bytesPerPixelOut, const MP_Params* params)

// Grey by six hue weights p[0..5] (x 2); layer p[6], area masks p[7].
MP_COLOUR_PIXEL_DRIVER(MP_calcPixelGreyscale);
// A colour filter of hue p[0], intensity p[1] and desaturation p[2]; layer
// p[3], area masks p[4].
MP_COLOUR_PIXEL_DRIVER(MP_calcPixelColorFilter);
// Contrast p[0] as a gain on the luminance, desaturation p[1], mask curve
// p[2]; layer p[3], area masks p[4].
MP_COLOUR_PIXEL_DRIVER(MP_calcPixelBleachBypass);
// Luminance times the tint of colour p[1], weighed by mask curve p[0];
// layer p[2], area masks p[3].
MP_COLOUR_PIXEL_DRIVER(MP_calcPixelSepia);
// 65535 - c per channel; layer p[0], area masks p[1].
MP_COLOUR_PIXEL_DRIVER(MP_calcPixelNegative);
// The original image (source) mixed into the current image (destination,
// read and overwritten) by intensity p[0] and mask curve p[1]; layer p[2],
// area masks p[3].
MP_COLOUR_PIXEL_DRIVER(MP_calcPixelOriginalBlend);
// The colour p[1] scaled to each pixel's luminance, mixed in by strength
// p[0]; layer p[2], area masks p[3].
MP_COLOUR_PIXEL_DRIVER(MP_calcPixelColorMix);
// Bleaching p[0] towards white, weighed by mask curve p[1]; layer p[2], area
// masks p[3].
MP_COLOUR_PIXEL_DRIVER(MP_calcPixelColorTint);
// Red pulled towards the mean of green and blue where it exceeds that mean
// by the threshold of correction p[0]; layer p[1], area masks p[2].
MP_COLOUR_PIXEL_DRIVER(MP_calcPixelRedEyes);

void MP_calcGreyscaleSlice(TaskFuncParams task);
void MP_calcGreyscaleBlendSlice(TaskFuncParams task);
void MP_calcColorFilterSlice(TaskFuncParams task);
void MP_calcColorFilterBlendSlice(TaskFuncParams task);
void MP_calcBleachBypassTableSlice(TaskFuncParams task);
void MP_calcBleachBypassSlice(TaskFuncParams task);
void MP_calcBleachBypassBlendSlice(TaskFuncParams task);
void MP_calcSepiaTableSlice(TaskFuncParams task);
void MP_calcSepiaSlice(TaskFuncParams task);
void MP_calcSepiaBlendSlice(TaskFuncParams task);
void MP_calcNegativeSlice(TaskFuncParams task);
void MP_calcNegativeBlendSlice(TaskFuncParams task);
void MP_calcOriginalBlendSlice(TaskFuncParams task);
void MP_calcOriginalBlendBlendSlice(TaskFuncParams task);
void MP_calcColorMixSlice(TaskFuncParams task);
void MP_calcColorMixBlendSlice(TaskFuncParams task);
void MP_calcColorTintTableSlice(TaskFuncParams task);
void MP_calcColorTintSlice(TaskFuncParams task);
void MP_calcColorTintBlendSlice(TaskFuncParams task);
void MP_calcRedEyesSlice(TaskFuncParams task);
void MP_calcRedEyesBlendSlice(TaskFuncParams task);

#undef MP_COLOUR_PIXEL_DRIVER
