#pragma once
// The common TIFFs (8- or 16-bit grey, RGB or RGBA in one plane, in strips or
// tiles, uncompressed or with a lossless codec) read with libtiff straight
// into an exposure's RGB48 buffer, in bands over the engine's threads: the
// road through FreeImage zeroes a new bitmap, copies every strip into it and
// then copies the bitmap once more into the exposure.

#include <QString>

#include <cstdint>

// Whether the file's first directory is one the direct read takes, and whole:
// every strip or tile lies inside the file. Damaged files and every other
// kind of TIFF go through FreeImage as before.
bool TiffReadsDirectly(const QString& path);

// Reads the file's picture into `out` (width x height x 3 values, top row
// first) with the values FiBitmapToRGB48 gives for FreeImage's bitmap of the
// file: 8-bit samples << 8, grey copied into R, G and B, alpha dropped.
// libtiff's messages reach the calling thread's DecoderMessageScope. False
// (nothing promised about `out`) when the file no longer reads directly or no
// longer has this size, or a strip or tile does not decode: what FreeImage
// makes of such damage, only FreeImage's road gives.
bool ReadTiffIntoRGB48(const QString& path, int width, int height, uint16_t* out);
