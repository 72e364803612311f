#pragma once
// Per-pixel helpers of the selective painter's float effects: channels as
// fractions with the constant 1/65535, and the truncating store.

#include "engine/core/MP_Types.h"

#include <algorithm>
#include <cstdint>

// The mask-and-strength fraction s = float((m x e) >> 14) x (1/65535).
inline float MP_SPFraction(uint32_t m, int e)
{
    return float((uint64_t(m) * uint64_t(e)) >> 14) * MP_INV65535;
}

// The 14-bit weight w = (m x e) >> 16.
inline int MP_SPWeight(uint32_t m, int e)
{
    return int((uint64_t(m) * uint64_t(e)) >> 16);
}

// A fraction in 0..1 written as trunc(x x 65535); values outside are limited.
inline uint16_t MP_SPStore(float x)
{
    return uint16_t(std::clamp(x, 0.0f, 1.0f) * 65535.0f);
}
