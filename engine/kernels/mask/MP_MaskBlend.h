#pragma once
// The blend of an operator's result with its input by the accumulated mask of
// the mask operators: where the mask is open the result stays, where it is
// closed the input comes back.

#include <cstdint>

// Per pixel and channel: result = (m x result + (16384 - m) x saved) >> 14
// with m = mask >> 2; a mask of 0xFFFF keeps the result. Works in place on `result`, in row bands; nothing when
// a buffer is null or the size is not positive.
void MP_MT_BlendRGB48ByMask16(int width, int height, const uint16_t* saved, uint16_t* result, const uint16_t* mask);
