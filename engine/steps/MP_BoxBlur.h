#pragma once
// The engine's separable box blurs: a window of 2r + 1 samples along the rows,
// then along the columns, repeated over passes. Forms for signed and unsigned
// 16-bit planes, RGB48 images and float images; the MP_MT_ forms run in bands
// on the band runner, the others in the calling thread.
//
// Common rules of every form:
// - the radius of a pass is limited to width - 1 (for both directions);
// - pass 0 reads the source, later passes read the target, so source and
//   target may be one buffer and separate buffers give the same result;
// - when no pass has a radius above 0 the target becomes a copy of the source;
// - a pass count below 1 returns -99; the RGB48 forms (but the glow form) also
//   return -99 for an empty image, the others do nothing for it;
// - every buffer a form needs is allocated before anything is written: on
//   failure, or when the caller's temporary buffer is null, it returns
//   MP_OUTOFMEMORY with the target unchanged;
// - a banded form stopped by the abort flag returns MP_ABORTED.
// The bytes-per-pixel arguments are accepted for the callers' sake; every form
// knows its own pixel size.

#include "engine/core/MP_Params.h"

#include <cstdint>

constexpr int MP_EMPTYIMAGE = -99;

// Frees the temporary image the blurs keep between calls (engine release).
void MP_FreeBlurTemporary();

// Signed 16-bit planes, single-threaded: radius trunc(p[0][0] / p[1][0]) for
// trunc(p[1][0]) passes; the seamless form wraps around at all four edges.
int MP_BlurShortParams(int w, int h, const int16_t* source, int16_t* target, int bppIn, int bppOut,
                       const MP_Params* params);
int MP_BlurShortSeamless(int w, int h, const int16_t* source, int16_t* target, int bppIn, int bppOut,
                         const MP_Params* params);
// Unsigned 16-bit plane, single-threaded, wrapping around: size s = trunc(p[0][0])
// spread over n = trunc(p[1][0]) passes as min(remaining, (s + 1) / n) each.
int MP_BlurUnsignedShortSeamless(int w, int h, const uint16_t* source, uint16_t* target, int bppIn,
                                 int bppOut, const MP_Params* params);

// Signed 16-bit planes, banded, radius s / n.
int MP_MT_BlurShortBuffer(int s, int n, int w, int h, const int16_t* source, int16_t* target, int bppIn,
                          int bppOut);
int MP_MT_BlurShortBufferTmp(int s, int n, int w, int h, const int16_t* source, int16_t* target, int bppIn,
                             int bppOut, int16_t* tmp);
// Unsigned 16-bit planes, banded. The first form spreads s as ceil(s / n) per
// pass and then the remainder (passes of radius 0 are skipped), the Tmp form
// uses s / n for every pass.
int MP_MT_BlurUnsignedShortBufferKernelSize(int s, int n, int w, int h, const uint16_t* source,
                                            uint16_t* target, int bppIn, int bppOut);
int MP_MT_BlurUnsignedShortBufferKernelSizeTmp(int s, int n, int w, int h, const uint16_t* source,
                                               uint16_t* target, int bppIn, int bppOut, uint16_t* tmp);

// RGB48 images, banded, radius s / n.
int MP_MT_BlurRGB48Buffer(int s, int n, int w, int h, const uint16_t* source, uint16_t* target, int bppIn,
                          int bppOut);
int MP_MT_BlurRGB48BufferTmp(int s, int n, int w, int h, const uint16_t* source, uint16_t* target, int bppIn,
                             int bppOut, uint16_t* tmp);
// One horizontal or vertical pass of radius r; source and target must differ.
int MP_MT_BlurRGB48Horizontal(int r, int w, int h, const uint16_t* source, uint16_t* target);
int MP_MT_BlurRGB48Vertical(int r, int w, int h, const uint16_t* source, uint16_t* target);
// Red and blue only: the green value of every target pixel is neither read
// nor written, so the glow kernels may keep other data in it.
int MP_MT_BlurRGB48BufferGlow(int s, int n, int w, int h, const uint16_t* source, uint16_t* target,
                              int bppIn, int bppOut);

// Float plane, single-threaded; never stores a negative value.
int MP_BlurFloatPlaneSmoke(int s, int n, int w, int h, const float* source, float* target, int bppIn,
                           int bppOut);
// RGBFloat image, banded, float sums without a clamp.
int MP_MT_BlurFloatRGBBuffer(int s, int n, int w, int h, const float* source, float* target, int bppIn,
                             int bppOut);
