#pragma once
// Our bounds-checked walk over a PICT file, done before FreeImage's decoder
// sees it: the opcodes up to the picture, as that decoder walks them, and the
// picture's rows, unpacked in count only the way the decoder unpacks them
// into its rows, which it does without checking a single length.

#include <cstddef>
#include <cstdint>

enum class PictPicture { none, bitmap, pixmap, directBits, jpeg };

// Where the decoder's picture starts.
struct PictStart
{
    PictPicture kind = PictPicture::none;
    uint64_t rowBytes = 0; // a bitmap's or pixmap's, with its flag bit
    bool region = false;   // clipped by a region, whose record precedes the rows
    // The bounds of a bitmap, pixmap or direct-bits picture; the JPEG stream
    // of a QuickTime picture.
    size_t at = 0;
};

// The opcodes of a version 1 or 2 picture up to its first bitmap, pixmap,
// direct-bits or QuickTime JPEG opcode; false for a walk that leaves the
// file, goes back or meets an opcode the decoder cannot take.
bool FindPictPicture(const uint8_t* data, size_t size, PictStart* out);

// Whether the decoder can unpack every row of the picture within its own
// buffers: each row lies inside the file, its packed length is used up
// exactly by its runs, and it unpacks to exactly the row the picture
// declares (8-bit rows: the row bytes, which fit the decoder's row; 16-bit:
// the width in pixels; 32-bit: one plane of the width for each of the three
// or four components). A colour table of more than 256 entries (the decoder
// has room for 256) fails too. The forms the decoder reads by a wrong unit
// fail whatever their bytes: 1-bit bitmaps and 1-, 2- and 4-bit pixel maps,
// and 16-bit rows padded beyond the width. A QuickTime JPEG is passed: its
// stream is the JPEG check's.
bool PictRowsUnpackAsDeclared(const uint8_t* data, size_t size);
