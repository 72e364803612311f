#pragma once
// The two CPU kernels that prepare a freshly loaded image: the combined
// pre-pass (noise reduction, dark areas, white balance, colour conversion in
// one pass) and the RAW geometry resampling. Both work through the engine's
// scratch buffer, so source and destination may be the same buffer, and treat
// both images as RGB48 whatever the byte counts say.

#include "engine/core/MP_Kernel.h"

// p[0][0] noise reduction 0..1 (negative: off), p[1][0] dark-area strength,
// p[2][0..2] white values, p[3][0..8] and p[4][0..8] two row-major 3 x 3
// matrices applied one after the other; lumr/lumg/lumb.
int MP_calcPixelCombinedPrePass(int width, int height, const uint16_t* source, uint16_t* destination,
                                int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
// p[0][0] lens distortion, p[1][0]/p[2][0] perspective, p[3][0] rotation,
// p[4][0] zoom offset, p[5][0] aspect, p[6][0..1] shift, p[7][0..1] centre,
// p[8][0] automatic zoom, p[9][0..3] edge warps. Output pixels whose source
// lies outside the image are black. Reports progress after every pass.
int MP_calcPixelRAWGeometry(int width, int height, const uint16_t* source, uint16_t* destination,
                            int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);

