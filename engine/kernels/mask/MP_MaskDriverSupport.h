#pragma once
// What the two mask-kernel sources share: the lookup of the mask state and
// the reading of the sliders every mask operator has (smoothing, invert,
// show). Private to the mask family.

#include "engine/core/MP_Params.h"

#include <cstdint>

namespace mp_mask {

struct MaskState
{
    uint16_t* work = nullptr;
    uint16_t* accumulated = nullptr;
};

// The working and accumulated masks when both exist and the state has the
// image's size; false otherwise (nothing may be written then).
bool stateFor(int width, int height, MaskState* state);

// The slider value of slot k, 0 for a slot outside the record.
inline float slider(const MP_Params* p, int k) { return k >= 0 && k < MP_MAX_PARAMETER ? p->p[k][0] : 0.0f; }
// Invert flag: set from 0.6 on.
inline int invertFlag(float v) { return v + 0.4f >= 1.0f ? 1 : 0; }
// Show strength c = trunc(v x 16384), 0 for a value that is not a number.
int showStrength(float v);
// Smoothing radius in pixels of the preview or full image.
inline float smoothingRadius(const MP_Params* p, float v) { return v * 50.0f * p->previewscalingfactor; }
// trunc(v) limited to 0..65535; a value that is not a number gives 0.
inline uint16_t toMask16(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 65535.0f ? uint16_t(65535) : uint16_t(int(v));
}

} // namespace mp_mask
