#pragma once
// Our own readers of what the simple raster formats declare (KOALA, WBMP, XBM,
// DDS, SGI, IFF), which FreeImage cannot read without decoding. Each walks the
// header as FreeImage's decoder does and answers false where that decoder
// would read past the file, loop at its end or write past its buffers, so
// such a file is refused before the decoder sees it.

#include "ImageHeaderCheck.h"

#include <cstddef>
#include <cstdint>

// Always 320 x 200; false when the file is shorter than the picture.
bool ReadKoalaDeclared(const uint8_t* data, size_t size, DeclaredPicture* out);
// Type 0, the extension headers, then width and height; false when the
// uncompressed raster does not fit in the file.
bool ReadWbmpDeclared(const uint8_t* data, size_t size, DeclaredPicture* out);
// The "#define ..._width" and "_height" lines before the array; false when
// the text after them is too short for the array's bytes.
bool ReadXbmDeclared(const uint8_t* data, size_t size, DeclaredPicture* out);
// Uncompressed RGB and DXT1, DXT3, DXT5 surfaces; false when their pixels do
// not fit in the file or the surface is of another kind.
bool ReadDdsDeclared(const uint8_t* data, size_t size, DeclaredPicture* out);
// One byte per channel, 1 to 4 channels; false when the raster or the RLE
// offset tables do not fit in the file.
bool ReadSgiDeclared(const uint8_t* data, size_t size, DeclaredPicture* out);
// ILBM and PBM: the single BMHD chunk before the BODY; for a run-length PBM
// the runs of every row are checked to fill the row exactly.
bool ReadIffDeclared(const uint8_t* data, size_t size, DeclaredPicture* out);
