#pragma once
// Conversion of a FreeImage bitmap into the engine's top-down RGB48 layout.

#include <FreeImage.h>

#include <cstdint>

// Fills `out` (width x height x 3 values of the bitmap's size). FreeImage's
// bottom row becomes the last output row; B, G, R byte order becomes R, G, B.
// 8-bit samples become byte << 8, 16-bit samples are copied, float samples
// are normalised (FIT_RGBF on one thread saturates instead). Nothing is
// written for bitmaps without pixels or of an unsupported type. Float
// samples below 0 (and non-finite ones) are set to 0 in the bitmap itself.
// Returns whether a conversion took place.
bool FiBitmapToRGB48(FIBITMAP* bitmap, uint16_t* out, bool multiThreaded);
