#include "PictWalk.h"

#include "HeaderBytes.h"

#include <algorithm>
#include <cstring>

namespace {
// Operand lengths of the opcodes below 0xa2 that FreeImage's table skips by
// length: -1 a 16-bit length follows; opcodes read by hand are 0 here.
constexpr int8_t pictWordLength = -1;
constexpr int8_t pictOperandBytes[0xa2] = {
    0,  0,  8,  2,  1,  2,  4,  4,  2,  8,  8,  4,  4,  2,  4,  4,  // 0x00
    8,  1,  0,  0,  0,  2,  2,  0,  0,  0,  6,  6,  0,  6,  0,  6,  // 0x10
    8,  4,  6,  2,  -1, -1, -1, -1, 0,  0,  0,  0,  -1, -1, -1, -1, // 0x20
    8,  8,  8,  8,  8,  8,  8,  8,  0,  0,  0,  0,  0,  0,  0,  0,  // 0x30
    8,  8,  8,  8,  8,  8,  8,  8,  0,  0,  0,  0,  0,  0,  0,  0,  // 0x40
    8,  8,  8,  8,  8,  8,  8,  8,  0,  0,  0,  0,  0,  0,  0,  0,  // 0x50
    12, 12, 12, 12, 12, 12, 12, 12, 4,  4,  4,  4,  4,  4,  4,  4,  // 0x60
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  // 0x70
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  // 0x80
    0,  0,  -1, -1, -1, -1, -1, -1, 0,  0,  0,  -1, -1, -1, -1, -1, // 0x90
    2,  0};

// A rectangle's corners as the decoder takes them: 16-bit values whose
// differences it keeps as signed numbers.
struct PictRect
{
    int64_t width = 0, height = 0;
};

PictRect readPictRect(HeaderCursor& c)
{
    const auto top = int64_t(c.be(2)), left = int64_t(c.be(2)), bottom = int64_t(c.be(2)), right = int64_t(c.be(2));
    return {right - left, bottom - top};
}

constexpr int pictPixmapBytes = 36;
constexpr int pictPixelSizeAt = 18; // within the pixmap record, the component count after it

// A pattern's rows, skipped as the decoder skips them.
bool skipPictBits(HeaderCursor& c, const PictRect& bounds, uint64_t rowBytes, int pixelSize)
{
    if (pixelSize <= 8)
        rowBytes &= 0x7fff;
    uint64_t pixelWidth = uint64_t(bounds.width) & 0xffff;
    if (pixelSize == 16)
        pixelWidth = (pixelWidth * 2) & 0xffff;
    if (rowBytes == 0)
        rowBytes = pixelWidth;
    if (bounds.height < 0)
        return rowBytes >= 8; // the decoder would seek backwards
    if (rowBytes < 8)
        return c.skip(rowBytes * uint64_t(bounds.height));
    for (int64_t i = 0; i < bounds.height; ++i)
        if (!c.skip(rowBytes > 250 ? c.be(2) : c.byte()))
            return false;
    return true;
}

// A colour table: the decoder keeps 256 entries on its stack and writes each
// at the index the entry names.
bool skipColourTable(HeaderCursor& c)
{
    c.skip(4); // seed
    const uint64_t flags = c.be(2);
    const uint64_t colours = (c.be(2) + 1) & 0xffff;
    if (!c.ok() || colours > 256)
        return false;
    for (uint64_t i = 0; i < colours; ++i) {
        const uint64_t index = c.be(2);
        // The decoder refuses an index past the table, except in a device table.
        if ((flags & 0x8000) == 0 && index >= colours)
            return false;
        c.skip(6);
    }
    return c.ok();
}

bool skipPictPattern(HeaderCursor& c)
{
    const uint64_t type = c.be(2);
    if (type == 2)
        return c.skip(13);
    if (type != 1 || !c.skip(8))
        return false;
    const uint64_t rowBytes = c.be(2);
    const PictRect bounds = readPictRect(c);
    if (!c.has(pictPixmapBytes))
        return false;
    HeaderCursor pixmap(c.here(), pictPixmapBytes, pictPixelSizeAt);
    const int pixelSize = int(pixmap.be(2));
    c.skip(pictPixmapBytes);
    return skipColourTable(c) && skipPictBits(c, bounds, rowBytes, pixelSize);
}

// A polygon or region record: its 16-bit length counts itself.
bool skipPolyOrRegion(HeaderCursor& c) { return c.skip((c.be(2) - 2) & 0xffff); }

// One opcode: false ends the walk without a picture; `out->kind` is set at
// the opcode whose picture the decoder reads.
bool pictOpcode(HeaderCursor& c, int version, PictStart* out)
{
    uint64_t opcode = 0;
    if (version == 1 || c.at() % 2 != 0)
        opcode = c.byte();
    if (version == 2)
        opcode = c.be(2);
    if (opcode == 0xff || opcode == 0xffff)
        return false; // a picture of vectors only
    if (opcode < 0xa2) {
        switch (opcode) {
        case 0x01: {
            const uint64_t length = c.be(2);
            return length >= 2 && c.skip(length == 0x0a ? 8 : length - 2);
        }
        case 0x12:
        case 0x13:
        case 0x14: return skipPictPattern(c);
        case 0x70:
        case 0x71:
        case 0x72:
        case 0x73:
        case 0x74:
        case 0x75:
        case 0x76:
        case 0x77: return skipPolyOrRegion(c);
        case 0x90:
        case 0x91:
        case 0x98:
        case 0x99:
            out->rowBytes = c.be(2);
            out->region = opcode == 0x91 || opcode == 0x99;
            out->kind = (out->rowBytes & 0x8000) ? PictPicture::pixmap : PictPicture::bitmap;
            return c.ok();
        case 0x9a:
            out->kind = PictPicture::directBits;
            return c.skip(6); // a stand-in length and row bytes the decoder ignores
        case 0xa1:
            c.skip(2);
            return c.skip(c.be(2));
        default:
            if (pictOperandBytes[opcode] == pictWordLength)
                return c.skip(c.be(2));
            return c.skip(uint64_t(pictOperandBytes[opcode]));
        }
    }
    if (opcode == 0x0c00)
        return c.skip(24);
    if (opcode == 0x8200) {
        // QuickTime: the JPEG starts somewhere within the operand.
        const uint64_t length = c.be(4);
        const size_t from = c.at();
        const size_t end = size_t(std::min<uint64_t>(c.size(), from + length + 1));
        for (size_t at = from; at + 1 < end; ++at)
            if (c.here()[at - from] == 0xff && c.here()[at - from + 1] == 0xd8) {
                out->kind = PictPicture::jpeg;
                return c.seek(at);
            }
        return false;
    }
    if (opcode >= 0xa2 && opcode <= 0xaf)
        return c.skip(c.be(2));
    if ((opcode >= 0xb0 && opcode <= 0xcf) || (opcode >= 0x8000 && opcode <= 0x80ff))
        return c.ok();
    // 8100 is decimal in the decoder too.
    if ((opcode >= 0xd0 && opcode <= 0xfe) || opcode >= 8100) {
        const auto length = int64_t(int32_t(uint32_t(c.be(4))));
        return length >= 0 && c.skip(uint64_t(length));
    }
    if (opcode >= 0x100 && opcode <= 0x7fff)
        return c.skip((opcode >> 7) & 255);
    return false;
}

// The picture's rows as the decoder reads them. Only counts are kept: bytes
// read from the file, bytes or pixels each row unpacks to.
struct RowShape
{
    int64_t width = 0, height = 0;
    int pixelSize = 0;
    int components = 0;
    // As the decoder gets them: a pixmap's with its flag bit, 0 for direct bits.
    uint64_t rowBytes = 0;
};

// One PackBits row of `lineLength` bytes, in units of `unit` bytes (2 for
// 16-bit pixels, 1 otherwise): the units it unpacks to, or -1 when its runs
// leave the file or do not end with its length.
int64_t unpackedUnits(HeaderCursor& c, uint64_t lineLength, int unit)
{
    uint64_t used = 0;
    int64_t units = 0;
    while (used < lineLength) {
        const uint8_t flag = c.byte();
        if (flag == 0x80) {
            used += 1; // a run of nothing
        } else if (flag & 0x80) {
            c.skip(uint64_t(unit));
            units += 257 - flag;
            used += 1 + uint64_t(unit);
        } else {
            c.skip(uint64_t(flag + 1) * uint64_t(unit));
            units += flag + 1;
            used += 1 + uint64_t(flag + 1) * uint64_t(unit);
        }
        if (!c.ok())
            return -1;
    }
    return used == lineLength ? units : -1;
}

// The length before a packed row: one byte for short rows, two for long ones.
uint64_t lineLength(HeaderCursor& c, uint64_t rowBytes) { return rowBytes > 250 ? c.be(2) : c.byte(); }

// 8-bit rows: each unpacks into the decoder's 8-bit row (four-byte aligned).
bool rows8(HeaderCursor& c, const RowShape& s)
{
    uint64_t rowBytes = s.rowBytes & 0x7fff;
    if (rowBytes == 0)
        rowBytes = uint64_t(s.width) & 0xffff;
    const uint64_t pitch = (uint64_t(s.width) + 3) / 4 * 4;
    if (rowBytes < uint64_t(s.width) || rowBytes > pitch)
        return false;
    for (int64_t y = 0; y < s.height; ++y) {
        const uint64_t length = lineLength(c, rowBytes);
        // Short rows are stored as they are, after a length the decoder reads anyway.
        if (rowBytes < 8 ? !c.skip(rowBytes) : unpackedUnits(c, length, 1) != int64_t(rowBytes))
            return false;
    }
    return c.ok();
}

// 16-bit rows: pixels of two bytes each, unpacked into 32-bit pixels of a
// row as wide as the picture.
bool rows16(HeaderCursor& c, const RowShape& s)
{
    uint64_t rowBytes = s.rowBytes; // the flag bit stays, as in the decoder
    if (rowBytes == 0)
        rowBytes = (uint64_t(s.width) * 2) & 0xffff;
    if ((rowBytes & 0x7fff) != uint64_t(s.width) * 2)
        return false;
    for (int64_t y = 0; y < s.height; ++y) {
        // Short rows are stored as they are, without a length.
        if (rowBytes < 8 ? !c.skip(uint64_t(s.width) * 2) : unpackedUnits(c, lineLength(c, rowBytes), 2) != s.width)
            return false;
    }
    return c.ok();
}

// 32-bit rows: one plane per component unpacked into a buffer of the row
// bytes, from which the decoder takes three planes (four unless there are
// three components) of the width.
bool rows32(HeaderCursor& c, const RowShape& s)
{
    if (s.components != 3 && s.components != 4)
        return false;
    uint64_t buffer = s.rowBytes; // the flag bit stays, as in the decoder
    if (buffer == 0)
        buffer = (uint64_t(s.width) * 4) & 0xffff;
    const uint64_t planes = uint64_t(s.width) * uint64_t(s.components);
    if (planes > buffer)
        return false;
    for (int64_t y = 0; y < s.height; ++y) {
        const uint64_t length = lineLength(c, buffer);
        if (buffer < 8 ? !c.skip(buffer) : unpackedUnits(c, length, 1) != int64_t(planes))
            return false;
    }
    return c.ok();
}
} // namespace

bool FindPictPicture(const uint8_t* data, size_t size, PictStart* out)
{
    // The file's own 512-byte header is skipped; the version 2 opcode and
    // header follow the picture's size and frame, as the format's recognition
    // requires.
    static const uint8_t version2[6] = {0x00, 0x11, 0x02, 0xff, 0x0c, 0x00};
    HeaderCursor c(data, size, 522);
    if (!c.has(6) || std::memcmp(data + 522, version2, 6) != 0)
        return false;
    while (c.has(1) && c.here()[0] == 0)
        c.skip(1);
    if (c.byte() != 0x11)
        return false;
    const int version = c.byte();
    if ((version != 1 && version != 2) || (version == 2 && c.byte() != 0xff))
        return false;
    *out = PictStart{};
    while (out->kind == PictPicture::none) {
        const size_t before = c.at();
        // The decoder ends at a walk that stops moving; one that moves back could loop.
        if (!pictOpcode(c, version, out) || !c.ok() || c.at() <= before)
            return false;
    }
    out->at = c.at();
    return true;
}

bool PictRowsUnpackAsDeclared(const uint8_t* data, size_t size)
{
    PictStart start;
    if (!FindPictPicture(data, size, &start))
        return false;
    if (start.kind == PictPicture::jpeg)
        return true;
    // A 1-bit bitmap is expanded by bytes where it means pixels.
    if (start.kind != PictPicture::pixmap && start.kind != PictPicture::directBits)
        return false;
    HeaderCursor c(data, size, start.at);
    const PictRect bounds = readPictRect(c);
    if (!c.has(pictPixmapBytes))
        return false;
    RowShape shape{bounds.width, bounds.height, 0, 0, start.kind == PictPicture::pixmap ? start.rowBytes : 0};
    HeaderCursor pixmap(c.here(), pictPixmapBytes, pictPixelSizeAt);
    shape.pixelSize = int(pixmap.be(2));
    shape.components = int(pixmap.be(2));
    c.skip(pictPixmapBytes);
    // A pixmap brings its colour table; then the source and destination
    // rectangles, the transfer mode and the clipping region.
    if (start.kind == PictPicture::pixmap && !skipColourTable(c))
        return false;
    c.skip(8 + 8 + 2);
    if (start.region && !skipPolyOrRegion(c))
        return false;
    // The decoder's rows are as wide and as many as the bounds say.
    if (!c.ok() || shape.width < 1 || shape.height < 1)
        return false;
    switch (shape.pixelSize) {
    case 8: return rows8(c, shape);
    case 16: return rows16(c, shape);
    case 32: return rows32(c, shape);
    default: return false; // 1, 2 and 4 bits are expanded by bytes where they mean pixels
    }
}
