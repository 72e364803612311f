#include "ContainerHeaderReaders.h"

#include "HeaderBytes.h"
#include "HeaderReaders.h"
#include "JpegMetadataCheck.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace containerheaders {
bool declare(DeclaredPicture* out, int64_t width, int64_t height, int bits)
{
    if (width < 1 || height < 1)
        return false;
    out->width = width;
    out->height = height;
    out->bitsPerPixel = bits;
    return true;
}

// A JPEG handed on to FreeImage's JPEG decoder from inside another file: its
// frame, and only when its metadata blocks are sound (nothing cuts them out
// there).
bool embeddedJpeg(const uint8_t* data, size_t size, DeclaredPicture* out)
{
    JpegScan scan;
    if (!ScanJpeg(data, size, &scan) || !scan.hasFrame || !scan.damagedSegments.empty())
        return false;
    return declare(out, scan.width, scan.height, 8 * std::max(scan.components, 1));
}

uint32_t fourCC(const char* s)
{
    return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 | uint32_t(uint8_t(s[2])) << 8 | uint8_t(s[3]);
}
} // namespace containerheaders

using namespace containerheaders;

bool ReadMngDeclared(const uint8_t* data, size_t size, DeclaredPicture* out)
{
    static const uint8_t signature[8] = {0x8a, 'M', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    HeaderCursor c(data, size);
    if (!c.has(8) || std::memcmp(data, signature, 8) != 0)
        return false;
    c.skip(8);
    int64_t jngWidth = 0, jngHeight = 0;
    std::vector<uint8_t> jpeg; // the JDAT chunks, which the decoder joins
    while (c.has(12)) {
        const uint64_t length = c.be(4);
        const uint32_t name = uint32_t(c.be(4));
        const uint8_t* chunk = c.here();
        if (!c.skip(length) || !c.skip(4)) // the data and its CRC
            return false;
        if (name == fourCC("IHDR")) {
            // The first PNG is decoded and the walk ends.
            if (length < 13)
                return false;
            HeaderCursor ihdr(chunk, size_t(length));
            const int64_t width = int64_t(ihdr.be(4)), height = int64_t(ihdr.be(4));
            const int depth = ihdr.byte(), colourType = ihdr.byte();
            const int bits = PngBitsPerPixel(colourType, depth);
            return bits > 0 && declare(out, width, height, bits);
        }
        if (name == fourCC("JHDR")) {
            if (length != 16)
                return false;
            HeaderCursor jhdr(chunk, 16);
            jngWidth = int64_t(jhdr.be(4));
            jngHeight = int64_t(jhdr.be(4));
        } else if (name == fourCC("JDAT")) {
            jpeg.insert(jpeg.end(), chunk, chunk + length);
        } else if (name == fourCC("IEND")) {
            // The JPEG is decoded, and an alpha channel of the JHDR's size.
            if (jpeg.empty() || !embeddedJpeg(jpeg.data(), jpeg.size(), out))
                return false;
            const DeclaredPicture picture = *out;
            return declare(out, std::max(picture.width, jngWidth), std::max(picture.height, jngHeight), 32);
        } else if (name == fourCC("MEND")) {
            return false;
        }
    }
    return false;
}

bool ReadJ2kDeclared(const uint8_t* data, size_t size, DeclaredPicture* out)
{
    HeaderCursor c(data, size);
    if (c.be(2) != 0xff4f || c.be(2) != 0xff51 || !c.has(38))
        return false;
    c.skip(4); // Lsiz, Rsiz
    const int64_t xsiz = int64_t(c.be(4)), ysiz = int64_t(c.be(4)), xosiz = int64_t(c.be(4)),
                  yosiz = int64_t(c.be(4)), xtsiz = int64_t(c.be(4)), ytsiz = int64_t(c.be(4)),
                  xtosiz = int64_t(c.be(4)), ytosiz = int64_t(c.be(4));
    const int64_t components = int64_t(c.be(2));
    if (xsiz <= xosiz || ysiz <= yosiz || xtsiz < 1 || ytsiz < 1 || xtosiz > xosiz || ytosiz > yosiz ||
        components < 1 || components > 16384 || !c.has(uint64_t(3 * components)))
        return false;
    // The standard numbers tiles with 16 bits.
    const int64_t tiles = ((xsiz - xtosiz + xtsiz - 1) / xtsiz) * ((ysiz - ytosiz + ytsiz - 1) / ytsiz);
    if (tiles > 65535)
        return false;
    const int precision = (c.byte() & 0x7f) + 1;
    // FreeImage keeps one grey channel, or RGB, or RGBA, of 8 or 16 bits.
    const int kept = components == 3 || components == 4 ? int(components) : 1;
    if (precision > 16 || !declare(out, xsiz - xosiz, ysiz - yosiz, kept * (precision > 8 ? 16 : 8)))
        return false;
    out->maxCompression = 0;
    // The decoded components, and the tile's copy of them, as 32-bit samples.
    out->decoderBytesPerPixel = int(8 * components);
    return true;
}

bool ReadJp2Declared(const uint8_t* data, size_t size, DeclaredPicture* out)
{
    static const uint8_t signature[12] = {0, 0, 0, 12, 'j', 'P', ' ', ' ', '\r', '\n', 0x87, '\n'};
    HeaderCursor c(data, size);
    if (!c.has(12) || std::memcmp(data, signature, 12) != 0)
        return false;
    while (c.has(8)) {
        const size_t start = c.at();
        uint64_t length = c.be(4);
        const uint32_t type = uint32_t(c.be(4));
        if (length == 1)
            length = c.be(8);
        else if (length == 0)
            length = size - start; // the last box runs to the end of the file
        const size_t header = c.at() - start;
        if (!c.ok() || length < header || length > size - start)
            return false;
        if (type == fourCC("jp2c"))
            return ReadJ2kDeclared(c.here(), size_t(length - header), out);
        c.seek(start + length);
    }
    return false;
}

namespace containerheaders {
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

struct PictRect
{
    int64_t width = 0, height = 0; // signed differences of the 16-bit corners
};

PictRect readPictRect(HeaderCursor& c)
{
    const auto top = int64_t(c.be(2)), left = int64_t(c.be(2)), bottom = int64_t(c.be(2)), right = int64_t(c.be(2));
    return {right - left, bottom - top};
}

constexpr int pictPixmapBytes = 36;
constexpr int pictPixelSizeAt = 18; // within the pixmap record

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
    c.skip(pictPixmapBytes + 6);
    // The decoder's colour table has 256 places.
    const uint64_t colours = (c.be(2) + 1) & 0xffff;
    if (colours > 256 || !c.skip(8 * colours))
        return false;
    return skipPictBits(c, bounds, rowBytes, pixelSize);
}

enum class PictPicture { none, bitmap, pixmap, directBits, jpeg };

// One opcode: false ends the walk without a picture; `found` is set at the
// opcode whose picture the decoder reads.
bool pictOpcode(HeaderCursor& c, int version, PictPicture* found, uint64_t* rowBytes)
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
        case 0x77: return c.skip((c.be(2) - 2) & 0xffff);
        case 0x90:
        case 0x91:
        case 0x98:
        case 0x99:
            *rowBytes = c.be(2);
            *found = (*rowBytes & 0x8000) ? PictPicture::pixmap : PictPicture::bitmap;
            return c.ok();
        case 0x9a:
            *found = PictPicture::directBits;
            return c.skip(6);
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
                *found = PictPicture::jpeg;
                return c.seek(at);
            }
        return false;
    }
    if (opcode >= 0xa2 && opcode <= 0xaf)
        return c.skip(c.be(2));
    if ((opcode >= 0xb0 && opcode <= 0xcf) || (opcode >= 0x8000 && opcode <= 0x80ff))
        return c.ok();
    if ((opcode >= 0xd0 && opcode <= 0xfe) || opcode >= 8100) {
        const auto length = int64_t(int32_t(uint32_t(c.be(4))));
        return length >= 0 && c.skip(uint64_t(length));
    }
    if (opcode >= 0x100 && opcode <= 0x7fff)
        return c.skip((opcode >> 7) & 255);
    return false;
}
} // namespace containerheaders

bool ReadPictDeclared(const uint8_t* data, size_t size, DeclaredPicture* out)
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
    PictPicture found = PictPicture::none;
    uint64_t rowBytes = 0;
    while (found == PictPicture::none) {
        const size_t before = c.at();
        // The decoder ends at a walk that stops moving; one that moves back could loop.
        if (!pictOpcode(c, version, &found, &rowBytes) || !c.ok() || c.at() <= before)
            return false;
    }
    if (found == PictPicture::jpeg)
        return embeddedJpeg(c.here(), c.left(), out);
    PictRect bounds = readPictRect(c);
    // FreeImage decodes a 1-bit bitmap into rows it then writes past (a
    // corrupted heap with a sound file): such pictures are refused.
    if (found == PictPicture::bitmap)
        return false;
    if (!c.has(pictPixmapBytes))
        return false;
    HeaderCursor pixmap(c.here(), pictPixmapBytes, pictPixelSizeAt);
    const uint64_t pixelSize = pixmap.be(2);
    return declare(out, std::abs(bounds.width), std::abs(bounds.height), pixelSize > 8 ? 32 : 8);
}
