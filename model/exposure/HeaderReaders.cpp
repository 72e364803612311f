/*
 * Reads the width, height and bits per pixel that a PNG's IHDR, a TIFF's first IFD or an icon's
 * first image declares, without decoding any pixels. Each reader checks offsets against size by
 * hand before it calls readUnsigned, which does no checking of its own. The icon reader hands an
 * embedded PNG to the PNG reader. The PNG reader fills out before it checks the bit count.
 */
#include "HeaderReaders.h"

#include <cstring>

namespace {
// Byte i goes to shift 8*(bytes-1-i) for big-endian, and the index is reversed for little-endian;
// bytes {0x01, 0x02} read 0x0102 big and 0x0201 little.
uint64_t readUnsigned(const uint8_t* p, int bytes, bool big)
{
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= uint64_t(p[big ? i : bytes - 1 - i]) << (8 * (bytes - 1 - i));
    return v;
}
} // namespace

// Colour type 2 at depth 16 gives 48 bits.
int PngBitsPerPixel(int colourType, int depth)
{
    switch (colourType) {
    case 0: return depth;          // grey
    case 2: return 3 * depth;      // RGB
    case 3: return depth;          // palette
    case 4: return 2 * depth;      // grey and alpha
    case 6: return 4 * depth;      // RGBA
    default: return 0;
    }
}

bool ReadPngDeclared(const uint8_t* data, size_t size, DeclaredPicture* out)
{
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 29 bytes hold the signature (8), the chunk length (4), the type (4) and the 13 bytes of IHDR
    // data: the width at 16, the height at 20, the depth at 24 and the colour type at 25.
    if (!data || size < 29 || std::memcmp(data, signature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0 ||
        readUnsigned(data + 8, 4, true) < 13)
        return false;
    out->width = int64_t(readUnsigned(data + 16, 4, true));
    out->height = int64_t(readUnsigned(data + 20, 4, true));
    out->bitsPerPixel = PngBitsPerPixel(data[25], data[24]);
    return out->bitsPerPixel > 0;
}

bool ReadTiffDeclared(const uint8_t* data, size_t size, DeclaredPicture* out)
{
    if (!data || size < 8)
        return false;
    bool big = false;
    if (data[0] == 'M' && data[1] == 'M')
        big = true;
    else if (!(data[0] == 'I' && data[1] == 'I'))
        return false;
    const uint64_t version = readUnsigned(data + 2, 2, big);
    const bool bigTiff = version == 43;
    // A big TIFF needs 16 bytes because its first IFD offset is 8 bytes long and starts at offset
    // 8.
    if (version != 42 && !(bigTiff && size >= 16))
        return false;
    // Classic: 16-bit entry count, 12-byte entries, 4-byte counts and values;
    // big: 64-bit count, 20-byte entries, 8-byte counts and values.
    const int countBytes = bigTiff ? 8 : 2, fieldBytes = bigTiff ? 8 : 4, entryBytes = bigTiff ? 20 : 12;
    const uint64_t ifd = bigTiff ? readUnsigned(data + 8, 8, big) : readUnsigned(data + 4, 4, big);
    if (ifd > size || size - ifd < uint64_t(countBytes))
        return false;
    const uint64_t entries = readUnsigned(data + ifd, countBytes, big);
    // The division keeps this bound from overflowing and makes sure every entry lies inside data.
    if (entries > (size - ifd - uint64_t(countBytes)) / uint64_t(entryBytes))
        return false;
    // Width and height stay -1 and fail the check below when their tags are missing; bits and
    // samples default to 1.
    int64_t width = -1, height = -1, bits = 1, samples = 1;
    for (uint64_t i = 0; i < entries; ++i) {
        const uint8_t* e = data + ifd + uint64_t(countBytes) + i * uint64_t(entryBytes);
        const uint64_t tag = readUnsigned(e, 2, big);
        const uint64_t type = readUnsigned(e + 2, 2, big);
        const uint64_t count = readUnsigned(e + 4, fieldBytes, big);
        const uint8_t* field = e + 4 + fieldBytes;
        // The first SHORT, LONG or LONG8 value: in the value field when all
        // values fit there, else where the field points.
        const int valueBytes = type == 3 ? 2 : type == 4 ? 4 : type == 16 ? 8 : 0;
        if (valueBytes == 0 || count == 0)
            continue;
        // For a classic SHORT with count 3, the two values that fit in 4 bytes are too few, so the
        // field holds an offset; an out-of-range offset skips the entry.
        if (count > uint64_t(fieldBytes / valueBytes)) {
            const uint64_t at = readUnsigned(field, fieldBytes, big);
            if (at > size || size - at < uint64_t(valueBytes))
                continue;
            field = data + at;
        }
        // The top bit is masked off so a 64-bit value never turns negative.
        const int64_t value = int64_t(readUnsigned(field, valueBytes, big) & 0x7fffffffffffffffull);
        switch (tag) {
        case 256: width = value; break;
        case 257: height = value; break;
        case 258: bits = value; break;  // the first sample's bits stand for all
        case 277: samples = value; break;
        default: break;
        }
    }
    if (width < 0 || height < 0 || bits < 1 || bits > 64 || samples < 1 || samples > 64)
        return false;
    out->width = width;
    out->height = height;
    out->bitsPerPixel = int(bits * samples);
    return true;
}

bool ReadIcoDeclared(const uint8_t* data, size_t size, DeclaredPicture* out)
{
    // After the 6-byte header comes the first 16-byte directory entry; the image offset is at byte
    // 12 of that entry.
    if (!data || size < 6 + 16 || readUnsigned(data, 2, false) != 0 || readUnsigned(data + 4, 2, false) == 0)
        return false;
    const uint64_t type = readUnsigned(data + 2, 2, false);
    if (type != 1 && type != 2)
        return false;
    const uint64_t offset = readUnsigned(data + 6 + 12, 4, false);
    if (offset >= size)
        return false;
    const uint8_t* image = data + offset;
    const size_t left = size - size_t(offset);
    // Only two signature bytes are checked here; ReadPngDeclared checks all eight.
    if (left >= 8 && image[0] == 0x89 && image[1] == 'P')
        return ReadPngDeclared(image, left, out);
    // A bitmap header of at least 16 bytes covers the signed width at 4, the signed height at 8
    // and the bit count at 14.
    if (left < 16 || readUnsigned(image, 4, false) < 16)
        return false;
    const auto width = int32_t(uint32_t(readUnsigned(image + 4, 4, false)));
    const auto height = int32_t(uint32_t(readUnsigned(image + 8, 4, false)));
    out->width = width < 0 ? -int64_t(width) : int64_t(width);
    out->height = (height < 0 ? -int64_t(height) : int64_t(height)) / 2;
    out->bitsPerPixel = int(readUnsigned(image + 14, 2, false));
    return true;
}
