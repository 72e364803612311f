#pragma once
// Mask stages shared by the mask kernels and other families (the colour-map
// step among them): the mask plane of an image, the detail mask, normalisation
// and the blur of a 16-bit mask. Masks are Grey16 planes, 0 closed, 65535 open.
// The stages share tables (detail curve), so one stage runs at a time.

#include "engine/core/MP_Params.h"

#include <cstdint>

// Bands for a mask stage: n, reduced for small images (fewer than 250000,
// 500000, 1000000, 1500000 pixels allow at most 8, 12, 16, 32 bands).
int MP_MaskBandCount(int n, int64_t pixels);

// 16-bit plane of the source: with a colour map and an option word above 0,
// (R * cR + G * cG + B * cB) >> 15 with the map's weights at the pixel,
// otherwise the luminance with the record's weights in 14-bit fixed point.
void MP_MT_CalcMaskPlane(const uint16_t* source, const uint16_t* colorMap, uint16_t* out, int width, int height,
                         const MP_Params* params);

// Detail mask of a plane: a 1-2-1 weighted 3 x 3 variance mapped through a
// power curve of the strength s (rebuilt, when rebuild is set, only when s
// changed), then the luminance term of amount a (-1..1) and, for a negative
// sign, inverted. Nothing happens when a plane is missing. The plane should be
// at least 2 pixels wide.
void MP_MT_CalcDetailMask(float strength, float amount, float sign, int rebuild, int bands, int width, int height,
                          const uint16_t* plane, uint16_t* out, const MP_Params* params);

// Stretches the mask onto 0..65532 (a 14-bit ramp shifted left by 2); a flat
// mask is left unchanged.
void MP_MT_NormalizeMask(uint16_t* mask, int width, int height, const MP_Params* params);

// Box blur of the mask in place: nothing below radius 1, one pass at radius 1,
// two above; wraps around in panorama mode. tmp is a width x height Grey16 (or
// larger) work plane.
void MP_BlurMaskTo(uint16_t* mask, int width, int height, float radius, uint16_t* tmp);

// As MP_BlurMaskTo with a work plane of the blur's own (the size split over
// the passes differs: see MP_MT_BlurUnsignedShortBufferKernelSize).
void MP_BlurMask(uint16_t* mask, int width, int height, float radius);

// Replaces every value v by 65535 - v when flag is not 0; nothing otherwise.
void MP_MT_InvertMask(uint16_t* mask, int width, int height, int flag, const MP_Params* params);
