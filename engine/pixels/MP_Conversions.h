#pragma once
// In-place flips of RGB48 images and conversions between RGB48 and the 32-bit
// display format (ARGB32: 0xFF000000 | R << 16 | G << 8 | B) and packed RGB24.
// All run in row bands; a null image or an empty size does nothing.

#include <cstdint>

// Mirror every row left-right / the rows top-bottom. A band that starts while
// the abort flag is set does nothing.
void MP_MT_FlipHorizontalRGB48(uint16_t* image, int width, int height);
void MP_MT_FlipVerticalRGB48(uint16_t* image, int width, int height);

void MP_MT_ConvertRGB48ToARGB32(int width, int height, const uint16_t* src, uint32_t* dst);
// The top-left width x height pixels of a source whose rows are sourceWidth
// pixels long (sourceWidth below width does nothing).
void MP_MT_ConvertRGB48ToRGB24(int width, int height, int sourceWidth, int sourceHeight, const uint16_t* src,
                               uint8_t* dst);
// Each byte becomes byte x 257; mirror swaps left and right, flip top and bottom.
void MP_MT_ConvertRGB24ToRGB48(int width, int height, uint16_t* dst, const uint8_t* src, int mirror, int flip);
// Band count of the RGB24 conversions: small images use fewer bands.
int MP_RGB24BandCount(int threads, int64_t pixels);
