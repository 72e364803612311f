#pragma once
// Edge masks from the luminance gradient of a window: the gradient sharpen
// and soften kernels and the polygon mosaic run these workers with their own
// job record and power table. The window's offsets are weighted by the signed
// and absolute distance weights (MP_DistanceWeights, MP_DistanceWeightsAbs),
// which the caller fills first for every offset the window reaches.

#include "engine/core/MP_BandRunner.h"

#include <cstdint>

// The job record the workers read (TaskFuncParams::context).
struct MP_GradientMagnitudeJob
{
    int width = 0;
    int height = 0;
    int radius = 1;                  // rows -radius..radius; row dy spans the record's lx[dy]
    const uint16_t* source = nullptr; // RGB48: the centre luminance
    const float* plane = nullptr;    // luminance 0..1 per pixel (MP_calcLumPlaneFloat)
    uint16_t* mask = nullptr;        // Grey16 output
};

// Rows [ystart, yend): 65535 x the power table (MP_SharedLUT) at the gradient
// magnitude g = min(1, |Gx| + |Gy|), truncated.
void MP_calcGradientMagnitudeSlice(TaskFuncParams t);
// The complement: the power table at 1 - g.
void MP_calcPixelGradientSoften_MaskRows(TaskFuncParams t);

// The distance weights w(d) = sign(d) x radius / (|d| + 1) and |w(d)| for the
// offsets -reach..reach (limited to 500).
void MP_fillGradientWeights(int radius, int reach);
