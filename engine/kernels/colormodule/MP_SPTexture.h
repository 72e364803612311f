#pragma once
// The selective painter's texture layers: a texture from the engine's texture
// slots repeats over the picture as a lit relief. The image's own relief (the
// slopes of its blurred luminance) and the texture's relief tilt a surface
// normal that a highlight curve lights; the texture's colour is tinted and
// mixed with the picture's, all through the layer's mask.

#include "MP_SPEffectJob.h"
#include "MP_SPFrame.h"

#include <cstdint>

// The slopes of the blurred luminance plane over the rectangle widened by
// margin: two values per pixel (horizontal, vertical), each
// (trunc(float(g) x scale) >> 4) + 32768. Neighbours beyond the image are
// clamped to its edge. slopes->data must hold the widened rectangle's pairs;
// slopes->x0.. receive the region.
void MP_CalcGradientFromLuminanceMap(const SSePa_EffectJob* job, const MP_SPRegion* plane, int X0, int Y0, int X1,
                                     int Y1, int margin, float scale, MP_SPRegion* slopes);

// The highlight table of layer n into MP_SharedLUT and its red, green and blue
// tint tables into MP_CurveLUT, MP_SharedFloatTable3 and MP_SharedFloatTable4.
void MP_CalcSPPhongTable(const SSePa_EffectJob* job, int n);

// A texture as the layers read it: 8-bit RGB texels (a 3-byte slot as it is,
// a 6-byte slot by the high byte of each channel) and its relief map.
struct MP_SPTexture
{
    const uint8_t* texels = nullptr; // the slot's pixels, or the 8-bit copy of a 6-byte slot
    uint8_t* relief = nullptr;       // horizontal slope + 128, grey, vertical slope + 128
    int width = 0;
    int height = 0;
};
// The slot's pixels and size; false for a slot outside 0..1279, an empty slot
// or a pixel size other than 3 or 6 bytes.
bool MP_SPTextureOfSlot(int slot, int* width, int* height, const void** pixels, int* bytesPerPixel);

// The texture's relief map in the engine's shared scratch buffer (followed by
// the 8-bit copy of a 6-byte slot); null when the slot has no pixels or the
// buffer cannot be had. texture receives the texels and sizes.
uint8_t* MP_CalcSPTextureUVMap(const SSePa_EffectJob* job, int n, MP_SPTexture* texture = nullptr);

// Layer n over the rectangle with the image's relief (plane and slopes) and
// the texture from MP_CalcSPTextureUVMap.
void MP_CalcSPTextureMask(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1, int W, int H,
                          const int32_t* colMap, const int32_t* rowMap, const MP_SPRegion* plane,
                          const MP_SPRegion* slopes, const MP_SPTexture* texture);

// The supersampling pattern of a quality level (0..4; others are limited):
// row half-extent, the half-width of each row -rows..rows, the sample count.
struct MP_SPQualityPattern
{
    int rows;
    int halfWidths[5];
    int samples;
};
MP_SPQualityPattern MP_SPQuality(int level);
