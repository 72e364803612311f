#include "ContainerHeaderReaders.h"

#include "HeaderBytes.h"
#include "HeaderReaders.h"
#include "JpegMetadataCheck.h"
#include "PictWalk.h"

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

bool ReadPictDeclared(const uint8_t* data, size_t size, DeclaredPicture* out)
{
    PictStart start;
    if (!FindPictPicture(data, size, &start))
        return false;
    HeaderCursor c(data, size, start.at);
    if (start.kind == PictPicture::jpeg)
        return embeddedJpeg(c.here(), c.left(), out);
    // FreeImage decodes a 1-bit bitmap into rows it then writes past (a
    // corrupted heap with a sound file): such pictures are refused.
    if (start.kind == PictPicture::bitmap)
        return false;
    const auto top = int64_t(c.be(2)), left = int64_t(c.be(2)), bottom = int64_t(c.be(2)), right = int64_t(c.be(2));
    constexpr int pixmapBytes = 36, pixelSizeAt = 18;
    if (!c.has(pixmapBytes))
        return false;
    HeaderCursor pixmap(c.here(), pixmapBytes, pixelSizeAt);
    const uint64_t pixelSize = pixmap.be(2);
    return declare(out, std::abs(right - left), std::abs(bottom - top), pixelSize > 8 ? 32 : 8);
}
