#pragma once
// The multi-scale retinex cores (private to this folder): the 16-bit retinex
// image of a source, per channel or on one shared luminance plane.
#include "engine/core/MP_Params.h"

#include <cstdint>

namespace mp_tonemap {

// Writes the stretched retinex image (RGB48) into result. colourMap (LumRetinex
// with the option word above 0) holds three 15-bit weights per pixel, else it
// is null. Returns MP_SUCCESS, MP_OUTOFMEMORY (result unwritten) or MP_ABORTED.
int multiScaleRetinex(const uint16_t* source, uint16_t* result, int width, int height, float stretch, int scales,
                      bool luminance, const MP_Params* params, const uint16_t* colourMap);

} // namespace mp_tonemap
