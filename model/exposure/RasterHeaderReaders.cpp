#include "RasterHeaderReaders.h"

#include "HeaderBytes.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace rasterheaders {
// Uncompressed rasters hold their pixels as they are: a file cannot declare
// more raw bits than twice its own (16-bit pixels decode to 24 bits).
constexpr int64_t uncompressed = 2;

bool declare(DeclaredPicture* out, int64_t width, int64_t height, int bits, int64_t maxCompression)
{
    if (width < 1 || height < 1)
        return false;
    out->width = width;
    out->height = height;
    out->bitsPerPixel = bits;
    out->maxCompression = maxCompression;
    return true;
}

// WBMP's numbers: seven bits a byte, the high bit set on all but the last.
// False at the end of the file, where FreeImage's reader goes on with what it has.
bool multiByte(HeaderCursor& c, uint64_t* value)
{
    uint64_t v = 0;
    for (;;) {
        if (!c.has(1))
            return false;
        const uint8_t b = c.byte();
        v = ((v << 7) | (b & 0x7f)) & 0xffffffffu;
        if (!(b & 0x80))
            break;
    }
    *value = v;
    return true;
}

// One line as FreeImage's XBM reader takes it: up to and with the newline.
struct XbmLine
{
    const char* text;
    size_t length; // without the newline
};

bool nextXbmLine(const uint8_t* data, size_t size, size_t* at, XbmLine* line)
{
    if (*at >= size)
        return false;
    const auto* start = reinterpret_cast<const char*>(data + *at);
    const void* newline = std::memchr(start, '\n', size - *at);
    const size_t length = newline ? size_t(static_cast<const char*>(newline) - start) : size - *at;
    *line = {start, length};
    *at += length + (newline ? 1 : 0);
    return true;
}

bool startsWith(const XbmLine& line, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    return line.length >= n && std::memcmp(line.text, prefix, n) == 0;
}

// "#define <name> <number>": the part of the name after its last '_' and the number.
bool xbmDefine(const XbmLine& line, std::string* suffix, int64_t* value)
{
    if (!startsWith(line, "#define"))
        return false;
    const std::string text(line.text, line.length);
    size_t i = 7;
    const auto skipSpace = [&] {
        while (i < text.size() && std::isspace((unsigned char)(text[i])))
            ++i;
    };
    skipSpace();
    const size_t nameStart = i;
    while (i < text.size() && !std::isspace((unsigned char)(text[i])))
        ++i;
    const std::string name = text.substr(nameStart, i - nameStart);
    skipSpace();
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    const size_t digits = i;
    int64_t v = 0;
    while (i < text.size() && std::isdigit((unsigned char)(text[i])) && i - digits < 12)
        v = v * 10 + (text[i++] - '0');
    if (name.empty() || i == digits)
        return false;
    const size_t underscore = name.rfind('_');
    *suffix = underscore == std::string::npos ? name : name.substr(underscore + 1);
    *value = negative ? -v : v;
    return true;
}
} // namespace rasterheaders

using namespace rasterheaders;

bool ReadKoalaDeclared(const uint8_t* data, size_t size, DeclaredPicture* out)
{
    // FreeImage reads 10001 bytes, after the load address 0x6000 when present.
    const bool loadAddress = size >= 2 && data[0] == 0x00 && data[1] == 0x60;
    if (!data || size < (loadAddress ? 10003u : 10001u))
        return false;
    // Two bits a pixel and colour tables in the file, four bits a pixel decoded.
    return declare(out, 320, 200, 4, 4);
}

bool ReadWbmpDeclared(const uint8_t* data, size_t size, DeclaredPicture* out)
{
    HeaderCursor c(data, size);
    uint64_t type = 0, width = 0, height = 0;
    if (!multiByte(c, &type) || (type & 0xffff) != 0 || !c.has(1))
        return false;
    // Extension headers follow while their high bit is set; FreeImage's reader
    // would wait for a clear bit past the end of the file for ever.
    if (c.byte() & 0x80) {
        uint8_t ext = 0x80;
        while (ext & 0x80) {
            if (!c.has(1))
                return false;
            ext = c.byte();
            uint64_t ignored = 0;
            if ((ext & 0x60) == 0x00 && !multiByte(c, &ignored))
                return false;
            if ((ext & 0x60) == 0x60 && !c.skip(((ext & 0x70) >> 4) + (ext & 0x0f)))
                return false;
        }
    }
    if (!multiByte(c, &width) || !multiByte(c, &height))
        return false;
    width &= 0xffff; // the decoder keeps 16 bits of each
    height &= 0xffff;
    if (!c.has((width + 7) / 8 * height))
        return false;
    return declare(out, int64_t(width), int64_t(height), 1, uncompressed);
}

bool ReadXbmDeclared(const uint8_t* data, size_t size, DeclaredPicture* out)
{
    // FreeImage's line buffer holds 511 characters and its terminator: a
    // longer line before the array would be written past it.
    constexpr size_t longestLine = 510;
    if (!data)
        return false;
    size_t at = 0;
    XbmLine line{};
    int64_t width = -1, height = -1;
    int version = 0;
    while (version == 0 && nextXbmLine(data, size, &at, &line)) {
        if (line.length > longestLine)
            return false;
        std::string suffix;
        int64_t value = 0;
        if (xbmDefine(line, &suffix, &value)) {
            if (suffix == "width")
                width = value;
            else if (suffix == "height")
                height = value;
        } else if (startsWith(line, "static short ")) {
            version = 10;
        } else if (startsWith(line, "static char ") || startsWith(line, "static unsigned char ")) {
            version = 11;
        }
    }
    if (version == 0 || width < 1 || height < 1 || width > INT32_MAX || height > INT32_MAX)
        return false;
    const int64_t padding = version == 10 && width % 16 >= 1 && width % 16 <= 8 ? 1 : 0;
    const int64_t rasterBytes = ((width + 7) / 8 + padding) * height;
    if (rasterBytes > INT32_MAX)
        return false;
    // Each value is an 'x' and its hex digits (two a byte, four a short). The
    // decoder looks for the next 'x' without ever stopping at the end of the
    // file, so every value must be there.
    const int64_t values = version == 10 ? (rasterBytes + 1) / 2 : rasterBytes;
    const size_t digits = version == 10 ? 4 : 2;
    for (int64_t i = 0; i < values; ++i) {
        const void* x = at < size ? std::memchr(data + at, 'x', size - at) : nullptr;
        if (!x)
            return false;
        at = size_t(static_cast<const uint8_t*>(x) - data) + 1 + digits;
        if (at > size)
            return false;
    }
    return declare(out, width, height, 1, uncompressed);
}

bool ReadDdsDeclared(const uint8_t* data, size_t size, DeclaredPicture* out)
{
    constexpr size_t headerBytes = 128; // the magic and the surface description
    HeaderCursor c(data, size);
    if (!c.has(headerBytes) || std::memcmp(data, "DDS ", 4) != 0)
        return false;
    c.skip(4);
    const uint64_t descSize = c.le(4), flags = c.le(4), height = c.le(4), width = c.le(4), pitch = c.le(4);
    c.seek(76);
    const uint64_t formatSize = c.le(4), formatFlags = c.le(4), fourCC = c.le(4), bits = c.le(4);
    if (descSize != 124 || formatSize != 32)
        return false;
    // The decoder takes the sizes as signed numbers.
    const auto w = int64_t(int32_t(uint32_t(width))), h = int64_t(int32_t(uint32_t(height)));
    constexpr uint64_t rgbFlag = 0x40, fourCCFlag = 0x4, pitchFlag = 0x8;
    if (formatFlags & rgbFlag) {
        if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
            return false;
        const int64_t line = (w * int64_t(bits) + 7) / 8;
        const int64_t filePitch = (flags & pitchFlag) ? int64_t(int32_t(uint32_t(pitch))) : line;
        if (w < 1 || h < 1 || !c.seek(headerBytes) || !c.has(uint64_t((h - 1) * std::max<int64_t>(filePitch, 0) + line)))
            return false;
        return declare(out, w, h, bits == 16 ? 24 : int(bits), uncompressed);
    }
    if (!(formatFlags & fourCCFlag))
        return false;
    const bool dxt1 = fourCC == 0x31545844, dxt3 = fourCC == 0x33545844, dxt5 = fourCC == 0x35545844;
    if (!dxt1 && !dxt3 && !dxt5)
        return false;
    // Blocks of 4 x 4 pixels in 8 (DXT1) or 16 bytes, decoded to 32 bits.
    const int64_t bw = (w & ~int64_t(3)) / 4, bh = (h & ~int64_t(3)) / 4;
    if (bw < 1 || bh < 1 || !c.seek(headerBytes) || !c.has(uint64_t(bw * bh * (dxt1 ? 8 : 16))))
        return false;
    return declare(out, bw * 4, bh * 4, 32, 8);
}

bool ReadSgiDeclared(const uint8_t* data, size_t size, DeclaredPicture* out)
{
    constexpr size_t headerBytes = 512;
    HeaderCursor c(data, size);
    if (!c.has(headerBytes) || c.be(2) != 474)
        return false;
    const uint8_t storage = c.byte(), bytesPerChannel = c.byte();
    const uint64_t dimension = c.be(2), xsize = c.be(2), ysize = c.be(2), zsize = c.be(2);
    c.seek(104);
    const uint64_t colourMap = c.be(4);
    if (bytesPerChannel != 1 || colourMap != 0)
        return false;
    const int64_t channels = dimension < 3 ? 1 : int64_t(zsize);
    const int64_t width = int64_t(xsize), height = dimension < 2 ? 1 : int64_t(ysize);
    if (channels < 1 || channels > 4)
        return false;
    c.seek(headerBytes);
    if (storage == 1) {
        // Run lengths: the tables of row starts and row lengths, then the rows,
        // which may share their runs, so only the general bound holds.
        if (!c.has(uint64_t(8 * height * channels)))
            return false;
        return declare(out, width, height, channels == 3 ? 24 : channels == 1 ? 8 : 32, ZR_MAX_COMPRESSION);
    }
    if (!c.has(uint64_t(width * height * channels)))
        return false;
    return declare(out, width, height, channels == 3 ? 24 : channels == 1 ? 8 : 32, uncompressed);
}

namespace rasterheaders {
// A run-length PBM body as FreeImage decodes it: every row must end exactly
// at its width, or the decoder writes past the row (and at the end of the
// file it may wait for a run for ever).
bool pbmRunsFillTheirRows(HeaderCursor c, int64_t rows, int64_t line)
{
    for (int64_t y = 0; y < rows; ++y) {
        int64_t written = 0;
        while (written < line) {
            if (!c.has(1))
                return false;
            const int count = c.byte();
            if (count < 128) {
                written += count + 1;
                if (!c.skip(uint64_t(count + 1)))
                    return false;
            } else if (count > 128) {
                written += 257 - count;
                if (!c.skip(1))
                    return false;
            }
            if (written > line)
                return false;
        }
    }
    return true;
}
} // namespace rasterheaders

bool ReadIffDeclared(const uint8_t* data, size_t size, DeclaredPicture* out)
{
    HeaderCursor c(data, size);
    if (!c.has(12) || c.be(4) != 0x464f524d) // "FORM"
        return false;
    uint64_t left = c.be(4);
    const uint64_t type = c.be(4);
    const bool pbm = type == 0x50424d20; // "PBM "
    if (type != 0x494c424d && !pbm)       // "ILBM"
        return false;
    left = (left - 4) & 0xffffffffu;
    int64_t width = 0, height = 0, depth = 0, compression = 0;
    bool header = false;
    while (left) {
        if (!c.has(8))
            return false;
        const uint64_t chunk = c.be(4);
        uint64_t chunkSize = c.be(4);
        const size_t start = c.at();
        if (chunk == 0x424d4844) { // "BMHD": every one of them has the decoder allocate
            if (header || !c.has(20))
                return false;
            header = true;
            width = int64_t(c.be(2));
            height = int64_t(c.be(2));
            c.skip(4);
            int64_t planes = c.byte();
            const uint8_t masking = c.byte();
            compression = c.byte();
            if (masking & 1)
                ++planes;
            if (planes > 8 && planes != 24)
                return false;
            depth = planes > 8 ? 24 : 8;
        } else if (chunk == 0x424f4459) { // "BODY": the decoder reads it and ends
            if (!header || !declare(out, width, height, int(depth), ZR_MAX_COMPRESSION))
                return false;
            const int64_t line = ((width * depth + 7) / 8 + 1) & ~int64_t(1);
            return !(pbm && compression == 1) || pbmRunsFillTheirRows(c, height, line);
        } else if (chunk == 0x434d4150 && !header) { // "CMAP" before a header ends the decoder
            return false;
        }
        if (chunkSize & 1)
            ++chunkSize;
        if (!c.seek(start + chunkSize))
            return false;
        left = (left - (chunkSize + 8)) & 0xffffffffu;
    }
    return false;
}
