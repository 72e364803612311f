#pragma once
// Mask stages shared by the mask kernels and other families (the colour-map
// step among them): the mask plane of an image, the detail and block masks,
// normalisation, blur, inversion, intersection, the show-mask overlay and two
// 3 x 3 filters of a 16-bit mask. Masks are Grey16 planes, 0 closed, 65535
// open. The stages share tables (detail curve, normalisation), so one stage
// runs at a time.

#include "engine/core/MP_Params.h"

#include <algorithm>
#include <cstdint>

// The luminance term of the mask passes: plane value e (0..65535) and amount
// a (-1..1) add trunc(T x a) to base, T = 2 max(0, e - 32768) for a > 0 and
// 2 min(e, 32767) - 65534 for a < 0, limited to 65535; a negative sign then
// inverts. A positive amount opens bright areas, a negative one dark areas.
inline int MP_MaskLuminanceTerm(int base, int e, float amount, float sign)
{
    int v = base;
    if (amount > 0.0f)
        v = std::min(base + int(float(2 * std::max(0, e - 32768)) * amount), 65535);
    else if (amount < 0.0f)
        v = std::min(base + int(float(2 * std::min(e, 32767) - 65534) * amount), 65535);
    return sign < 0.0f ? 65535 - v : v;
}

// Bands for a mask stage: n, reduced for small images (fewer than 250000,
// 500000, 1000000, 1500000 pixels allow at most 8, 12, 16, 32 bands).
int MP_MaskBandCount(int n, int64_t pixels);
// The bands of the per-pixel stages: jobs per thread x threads, then the band
// rule for width x height pixels.
int MP_MaskStageBands(int width, int height);

// 16-bit plane of the source: with a colour map and an option word above 0,
// (R * cR + G * cG + B * cB) >> 15 with the map's weights at the pixel,
// otherwise the luminance with the record's weights in 14-bit fixed point.
// The sum is limited to 0..65535 (weights that sum above 1, or a negative one,
// would otherwise wrap a pixel to the wrong end).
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

// accumulated = min(accumulated, mask) per pixel.
void MP_MT_IntersectMask(uint16_t* accumulated, const uint16_t* mask, int width, int height, const MP_Params* params);

// Mixes the mask as grey into the RGB48 image: t = (x (16384 - c) + c m) >> 14
// per channel, stored through the float round trip trunc(t / 65535 x 65535).
// Nothing below c = 3; c above 16384 counts as 16384 (the plain grey mask).
void MP_MT_RenderMaskOverlay(uint16_t* destination, const uint16_t* mask, int width, int height, int strength,
                             const MP_Params* params);

// Block mask of the 8 x 8 grid: d^P x 65535 with d the distance from the
// block centre (1 at its corners) and P = (1 - s) x 7 + 1, then the luminance
// term of the plane as in the detail mask. Nothing when a plane is missing.
void MP_MT_CalcArtifactMask(float strength, float amount, float sign, int bands, int width, int height,
                            const uint16_t* plane, uint16_t* out, const MP_Params* params);

// 3 x 3 filters of a mask (borders repeated), n passes through the engine
// scratch buffer. The dark mean pulls a value towards its darker neighbours
// (edges weigh 16, corners 8; dark values never change); the median takes the
// exact median of the nine. MP_SUCCESS, MP_ZEROPOINTER for a null mask,
// MP_NORESOLUTION for a size not above 0, MP_OUTOFMEMORY without a scratch
// buffer (the mask unchanged).
int MP_MT_DarkMeanFilter3x3(int passes, int width, int height, uint16_t* mask);
int MP_MT_MedianFilter3x3(int passes, int width, int height, uint16_t* mask);
