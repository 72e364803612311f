#pragma once
// Median-threshold bitmaps: each RGB48 image becomes a plane of luminance
// classes whose borders lie at percentiles of its own histogram, so exposures
// of one scene give nearly the same classes whatever their brightness. The
// alignment searches compare such planes by their share of equal bytes.
//
// group: -1 runs in the calling thread; 0..63 cuts the rows into bands of that
// task group (one call per group at a time); other values run inline.

#include <cstdint>

// Fills mtb (width x height bytes) from the image with the variant of
// MP_UI_GetAlignMTBSize() (2, 6, else 4) and writes the low, mid and high
// class borders (fractions of the 14-bit luminance range) through the
// pointers that are not null. The caller checks src and mtb.
void MP_CalcMTB(int group, const uint16_t* src, uint8_t* mtb, int width, int height, float* low, float* mid,
                float* high);
// Box-smooths the bitmap in place over the 2 x radius window that reaches one
// pixel further towards the higher indices; scratch holds width x height bytes.
void MP_SmoothMTB(int group, int radius, int width, int height, uint8_t* mtb, uint8_t* scratch);
// Share of equal bytes on every 4th row and column; 0 for null or empty input.
float MP_CalcBitmapEquality(const uint8_t* a, const uint8_t* b, int width, int height);
// Share of equal bytes over all pixels; 0 for null or empty input.
float MP_CalcBitmapEqualityFull(const uint8_t* a, const uint8_t* b, int width, int height);
// The smoothed bitmap of src (into mtb, using scratch) compared in full with
// reference.
float MP_CalcMTBEquality(int group, const uint8_t* reference, uint8_t* scratch, uint8_t* mtb, const uint16_t* src,
                         int width, int height);
// straight: share of a(x, y) == b(x, y); rotated: share of a(x, y) ==
// b(width-1-x, height-1-y). Runs in task group 0. Outputs left alone for null
// input.
void MP_MT_CompareBitmapsRotated180(const uint8_t* a, const uint8_t* b, int width, int height, float* straight,
                                    float* rotated);
