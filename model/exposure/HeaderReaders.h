#pragma once
// Our own readers of the size a PNG's IHDR and a TIFF's first IFD declare,
// so the size check never has a decoder allocate for a header it reads.

#include "ImageHeaderCheck.h"

#include <cstddef>
#include <cstdint>

// Bits per pixel of a PNG by its colour type and bit depth; 0 for an unknown type.
int PngBitsPerPixel(int colourType, int depth);
// False when the bytes do not hold a readable header of that kind.
bool ReadPngDeclared(const uint8_t* data, size_t size, DeclaredPicture* out);
// The first image of an icon file, which FreeImage loads: its PNG header, or
// its bitmap header (whose height counts the picture and its mask).
bool ReadIcoDeclared(const uint8_t* data, size_t size, DeclaredPicture* out);
// The first IFD of a classic or a big TIFF: ImageWidth, ImageLength,
// BitsPerSample and SamplesPerPixel.
bool ReadTiffDeclared(const uint8_t* data, size_t size, DeclaredPicture* out);
