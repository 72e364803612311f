#pragma once
// Resampling and geometric transforms of RGB48 images and Grey16 planes.
//
// The crop-and-scale family copies the source rectangle (x0, y0)-(x1, y1)
// (exclusive bottom-right, fractional allowed) into a target of any size:
//  - a plain copy when the target is exactly as large as the rectangle;
//  - a bilinear resample when either direction shrinks by less than 2 (or grows);
//  - a box average when both directions shrink by 2 or more.
// Sample positions are the top-left corners of the target pixels. All nine
// numeric arguments are floats, in this order: target width, target height,
// target row pitch (pixels), source width (= source row pitch), source height,
// x0, y0, x1, y1. A null image, an empty target or source, or a target pitch
// below the target width writes nothing. Bilinear sample positions left of or
// above the source read its first column or row.

#include "engine/core/MP_BandRunner.h"

#include <cstdint>

void MP_CropAndScaleRGB48(float tw, float th, float tpitch, float sw, float sh, float x0, float y0, float x1,
                          float y1, const uint16_t* src, uint16_t* dst);
// The same dispatch; the bilinear and box paths run in row bands.
void MP_MT_CropAndScaleRGB48(float tw, float th, float tpitch, float sw, float sh, float x0, float y0, float x1,
                             float y1, const uint16_t* src, uint16_t* dst);
// Copies the rectangle's pixels; target pixels whose source pixel lies
// outside the source are set to black.
void MP_CopyCropRGB48(float tw, float th, float tpitch, float sw, float sh, float x0, float y0, float x1, float y1,
                      const uint16_t* src, uint16_t* dst);
void MP_ScaleBilinearRGB48(float tw, float th, float tpitch, float sw, float sh, float x0, float y0, float x1,
                           float y1, const uint16_t* src, uint16_t* dst);
void MP_MT_ScaleBilinearRGB48(float tw, float th, float tpitch, float sw, float sh, float x0, float y0, float x1,
                              float y1, const uint16_t* src, uint16_t* dst);
void MP_ScaleBoxAverageRGB48(float tw, float th, float tpitch, float sw, float sh, float x0, float y0, float x1,
                             float y1, const uint16_t* src, uint16_t* dst);
void MP_MT_ScaleBoxAverageRGB48(float tw, float th, float tpitch, float sw, float sh, float x0, float y0, float x1,
                                float y1, const uint16_t* src, uint16_t* dst);
// The box path takes whole-number scales (2:1, 3:1, ...) on a rectangle that
// starts on a whole pixel as integer sums, with the general path's results;
// off only for comparisons with the general path.
void MP_SetIntegerBoxPath(bool on);
// Bilinear resampling of a Grey16 plane (always bilinear, also at 1:1).
void MP_MT_ResampleGrey16(float tw, float th, float tpitch, float sw, float sh, float x0, float y0, float x1,
                          float y1, const uint16_t* src, uint16_t* dst);

// The source rows (or columns) that box i of `scale` source pixels starting at
// `origin` covers, clipped to 0..size-1; empty when first > last.
struct MP_BoxSpan
{
    int first;
    int last;
    float lo; // origin + i * scale
    float hi; // origin + (i + 1) * scale
};
MP_BoxSpan MP_calcBoxSpan(int i, float scale, float origin, int size);
// Weight of source index k (first..last) in its box: the covered part of the
// first and last pixel, 1 in between.
inline float MP_BoxWeight(const MP_BoxSpan& s, int k)
{
    if (k == s.first)
        return float(k + 1) - s.lo;
    if (k == s.last)
        return s.hi - float(k);
    return 1.0f;
}

// Copies width x height RGB48 pixels in row bands.
void MP_MT_CopyRGB48(const uint16_t* src, uint16_t* dst, int width, int height);
// Band count of MP_MT_CopyRGB48: small images use fewer bands.
int MP_CopyBandCount(int threads, int pixels);

// Turns, twists and zooms an RGB48 image about a centre (given as a fraction of
// the size). angle 0.5, twist 0.5, zoom 0 leave the image as it is (up to a
// 0.05 % zoom and the resampling); one unit of angle is a full turn. With
// seamless set the source wraps round its edges, otherwise pixels from outside
// are black. src and dst may be the same buffer. Returns MP_SUCCESS,
// MP_OUTOFMEMORY (target unchanged) or MP_ABORTED (target unchanged).
int MP_MT_RotateZoomRGB48(int width, int height, const uint16_t* src, uint16_t* dst, float angle, float twist,
                          float zoom, float centerX, float centerY, int seamless);
// Band worker: MP_SharedLUT[k] = sin(k / 65535 * 2 pi) for k in [ystart, yend).
// The table's period is 65535 entries while its readers step 65536 entries per
// turn; the rotate transform was tuned with that table and keeps it.
void MP_calcSinTableSlice(TaskFuncParams t);
// Band worker: MP_SharedLUT[k] = sinf(k x 9.5875264e-05), the float nearest
// 2 pi / 65535, for k in [ystart, yend).
void MP_calcSinTableSliceB(TaskFuncParams t);

// Natural cubic spline through n control points (2..503, x strictly
// increasing), sampled at count + 1 positions from x0 to x1 into table;
// negative samples are stored as 0. Leaves the table untouched when n or
// count is out of range.
void MP_calcCurveTable(float x0, float x1, int count, float* table, int n, const float* controlX,
                       const float* controlY);
