#pragma once
// Layer blend modes: how an operator's result (the effect colour) is laid over
// the pixel it started from (the base colour), and the banded blend pass that
// every kernel driver runs after its main passes.

#include "engine/core/MP_Params.h"

#include <cstdint>

// Blends effect over base by mode; the result replaces effect (no clamp).
// Modes 0 and below, 48, 49, 59 and above 68 leave effect as it is. A channel
// whose result is not a number keeps the base value.
void MP_calcLayerMethod(const float base[3], float effect[3], int mode);

// Mode, then the opacity mix (opacity below 1), then a clamp of every channel
// to 0..1. The result replaces effect.
void MP_calcLayerMethodOpacity(const float base[3], float effect[3], int mode, float opacity);

// The images of a blend pass. Strides are in 16-bit samples per pixel (3 for
// RGB48); only the first three samples of a pixel are read and written.
// Any two of the three buffers may be the same.
struct MP_BlendImages
{
    const uint16_t* source = nullptr;
    int sourceStride = 3;
    const uint16_t* effect = nullptr;
    int effectStride = 3;
    uint16_t* destination = nullptr;
    int destinationStride = 3;
};

// The blend pass of a kernel driver: mode p[blendSlot][0], opacity
// p[blendSlot][1] percent, area masks of p[geometrySlot] when that slot holds
// sets in use (a negative slot disables the blend or the masks).
// Without blend and masks the effect is copied; pixels the blend leaves as the
// source (opacity 0, mask opacity 0) or as the effect get those samples
// verbatim. Returns MP_OUTOFMEMORY before writing anything when the mask tables
// cannot be had, MP_ABORTED when the abort flag stopped the pass.
int MP_calcBlendPass(int width, int height, const MP_BlendImages& images, const MP_Params* params,
                     int blendSlot, int geometrySlot);
