#pragma once
// The stack sum of the stacking run: every 16-bit sample of a frame added to
// the unsigned 32-bit sample of a sum image of the same size, in row bands.
// Integer addition is exact and order-free, so the sum is the same for every
// thread count; 65537 frames of full white would be needed to overflow it.

#include <cstdint>

// Adds the 3 x width x height values of image to those of sum; returns 0.
// Null buffers or an empty size change nothing (and return MP_ZEROPOINTER
// for null buffers).
int MP_MT_AddRGB48ToSum(int width, int height, uint32_t* sum, const uint16_t* image);
