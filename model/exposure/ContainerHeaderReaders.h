#pragma once
// Our own readers of what the container formats declare (MNG, JPEG 2000
// code streams and JP2 files, PICT), which FreeImage cannot read without
// decoding: each follows the chunks, boxes or opcodes to the picture the
// decoder would allocate, and answers false where it finds none.

#include "ImageHeaderCheck.h"

#include <cstddef>
#include <cstdint>

// The first embedded PNG (its IHDR) or JNG (its JHDR and the frame of the
// JPEG its JDAT chunks hold), as FreeImage loads only that one.
bool ReadMngDeclared(const uint8_t* data, size_t size, DeclaredPicture* out);
// The SIZ segment of a code stream. The decoder holds every sample of every
// component as a 32-bit number while it decodes, and a flat picture of any
// size fits in a few hundred bytes, so only memory bounds it.
bool ReadJ2kDeclared(const uint8_t* data, size_t size, DeclaredPicture* out);
// The code stream of the first "jp2c" box.
bool ReadJp2Declared(const uint8_t* data, size_t size, DeclaredPicture* out);
// The opcodes of a version 1 or 2 picture up to its first bitmap, pixmap,
// direct-bits or QuickTime JPEG opcode, walked as FreeImage's decoder walks
// them; false for a walk that leaves the file, goes back or meets an opcode
// the decoder cannot take.
bool ReadPictDeclared(const uint8_t* data, size_t size, DeclaredPicture* out);
