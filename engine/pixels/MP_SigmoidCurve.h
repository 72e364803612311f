#pragma once
// The picture of the HDR dynamics curve: a logistic curve whose steepness and
// midpoint follow the dynamics value, drawn as a grey area over a dotted grid.
#include <cstdint>

// Draws the curve of value v (0..1, 0.5 neutral) into the first w pixels of h
// rows of stride pixels each (ARGB32): the interface background, a dotted
// 4 x 4 grid, and the area under the curve shading from black at the left to
// near white at the right. Returns MP_SUCCESS; MP_ZEROPOINTER for a null
// buffer and MP_NORESOLUTION when w or h is not positive or the stride is
// shorter than w; nothing is drawn then.
int MP_DrawSigmoidCurve(uint32_t* buffer, int w, int h, int stride, float v);
