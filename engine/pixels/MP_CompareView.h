#pragma once
// The comparison view: two images of the same size in one fitted view, divided
// by a straight line, with an optional gamma per side, colour or grey display
// and a hatching of pixels whose luminance lies in or outside a range; and the
// luminance scale beside it on which the same range is hatched.
//
// Marking modes (lo <= hi as fractions 0..1): 0 none, 1 two narrow bands of
// +-1/22 around lo and hi, 2 inside [lo, hi], 3 outside.
#include <cstdint>

// The fitted rectangle of a w x h image in a W x H view as fractions of the
// view (each output optional). Always 1; an image or view without pixels gives
// an empty rectangle (all fractions 0).
int MP_CalcCompareViewRect(int W, int H, int w, int h, float* left, float* top, float* right, float* bottom);

// Renders the comparison into the W x H ARGB32 output. The line runs through
// (x1, y1) and (x2, y2), fractions of the fitted image; columns left of it show
// side A, from it on side B (the first image, or the second when swap is set,
// each with its own gamma flag). Returns 1; 0 when the output or an image is
// missing or the work table cannot be had. A missing image or one without
// pixels leaves only the background drawn.
int MP_RenderCompareView(int W, int H, uint32_t* output, int w, int h, const uint16_t* first,
                         const uint16_t* second, int gammaFirst, int gammaSecond, float x1, float y1, float x2,
                         float y2, int swap, float lo, float hi, int mode, int colour);

// The W x H luminance scale: a grey ramp with ten ticks, the marked levels
// hatched with the pattern shifted by phase. 1; 0 for a null output or a
// non-positive size.
int MP_DrawLuminanceScale(int W, int H, uint32_t* output, float lo, float hi, int mode, int phase);
