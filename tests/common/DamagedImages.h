#pragma once
// Damaged and hostile image files, assembled byte by byte: headers that claim
// pictures their files cannot hold, records that overrun their declared size,
// and intact files cut short. Shared by the loading tests and the fuzz seeds.

#include <FreeImage.h>
#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace DamagedImages {
using Bytes = std::vector<uint8_t>;

inline void put32le(Bytes& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}
inline void put16le(Bytes& b, uint16_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
inline void put32be(Bytes& b, uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        b.push_back(uint8_t(v >> (8 * i)));
}
inline void putText(Bytes& b, const char* s)
{
    b.insert(b.end(), s, s + std::strlen(s) + 1);
}

// ---- OpenEXR ----------------------------------------------------------------

struct ExrShape
{
    int32_t xMin = 0, yMin = 0, xMax = 3, yMax = 1;
    // Declared size of the channel list; 0: its true size.
    int32_t channelListSize = 0;
    // Offsets and chunks written (a damaged file stops early); -1: all lines.
    int32_t linesWritten = -1;
};

inline void exrAttribute(Bytes& b, const char* name, const char* type, const Bytes& data, int32_t declared = -1)
{
    putText(b, name);
    putText(b, type);
    put32le(b, uint32_t(declared < 0 ? int32_t(data.size()) : declared));
    b.insert(b.end(), data.begin(), data.end());
}

// An uncompressed scan-line file with one half channel "Y" (and "R", "G", "B"
// so that the reader sees colour), one line per chunk, every sample 1.0.
inline Bytes exrFile(const ExrShape& s)
{
    Bytes b = {0x76, 0x2f, 0x31, 0x01, 2, 0, 0, 0};
    Bytes channels;
    for (const char* name : {"B", "G", "R"}) {
        putText(channels, name);
        put32le(channels, 1); // half
        put32le(channels, 0); // linear flag and reserved bytes
        put32le(channels, 1);
        put32le(channels, 1);
    }
    channels.push_back(0);
    exrAttribute(b, "channels", "chlist", channels, s.channelListSize ? s.channelListSize : -1);
    exrAttribute(b, "compression", "compression", Bytes{0});
    Bytes box;
    for (int32_t v : {s.xMin, s.yMin, s.xMax, s.yMax})
        put32le(box, uint32_t(v));
    exrAttribute(b, "dataWindow", "box2i", box);
    exrAttribute(b, "displayWindow", "box2i", box);
    exrAttribute(b, "lineOrder", "lineOrder", Bytes{0});
    Bytes one;
    const float f1 = 1.0f;
    uint32_t bits = 0;
    std::memcpy(&bits, &f1, 4);
    put32le(one, bits);
    exrAttribute(b, "pixelAspectRatio", "float", one);
    exrAttribute(b, "screenWindowCenter", "v2f", Bytes(8, 0));
    exrAttribute(b, "screenWindowWidth", "float", one);
    b.push_back(0);
    const int64_t lines = int64_t(s.yMax) - s.yMin + 1;
    const int64_t width = int64_t(s.xMax) - s.xMin + 1;
    const int64_t written = s.linesWritten < 0 ? lines : s.linesWritten;
    const size_t lineBytes = size_t(width > 0 ? width : 0) * 3 * 2;
    uint64_t offset = b.size() + uint64_t(written) * 8;
    for (int64_t y = 0; y < written; ++y) {
        put32le(b, uint32_t(offset));
        put32le(b, uint32_t(offset >> 32));
        offset += 8 + lineBytes;
    }
    for (int64_t y = 0; y < written; ++y) {
        put32le(b, uint32_t(s.yMin + y));
        put32le(b, uint32_t(lineBytes));
        for (size_t i = 0; i < lineBytes / 2; ++i)
            put16le(b, 0x3c00); // 1.0 as half
    }
    return b;
}

// ---- TIFF -------------------------------------------------------------------

// An uncompressed 8-bit grey TIFF header declaring width x height, padded to
// fileSize bytes: the strip it names lies far beyond the end.
inline Bytes tiffDeclaring(uint32_t width, uint32_t height, size_t fileSize)
{
    Bytes b = {'I', 'I', 42, 0};
    put32le(b, 8);
    struct Entry { uint16_t tag, type; uint32_t value; };
    const Entry entries[] = {{256, 4, width}, {257, 4, height}, {258, 3, 8},   {259, 3, 1},
                             {262, 3, 1},     {273, 4, 200},    {277, 3, 1},   {278, 4, height},
                             {279, 4, width * height}};
    put16le(b, uint16_t(std::size(entries)));
    for (const Entry& e : entries) {
        put16le(b, e.tag);
        put16le(b, e.type);
        put32le(b, 1);
        if (e.type == 3) {
            put16le(b, uint16_t(e.value));
            put16le(b, 0);
        } else {
            put32le(b, e.value);
        }
    }
    put32le(b, 0);
    b.resize(std::max(b.size(), fileSize), 0);
    return b;
}

// ---- PNG --------------------------------------------------------------------

inline uint32_t crc32(const uint8_t* p, size_t n)
{
    uint32_t c = 0xffffffffu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return c ^ 0xffffffffu;
}

inline void pngChunk(Bytes& b, const char* type, const Bytes& data)
{
    put32be(b, uint32_t(data.size()));
    const size_t start = b.size();
    b.insert(b.end(), type, type + 4);
    b.insert(b.end(), data.begin(), data.end());
    put32be(b, crc32(b.data() + start, b.size() - start));
}

// An 8-bit RGB PNG declaring width x height whose only data chunk holds a few
// hundred zero bytes.
inline Bytes pngDeclaring(uint32_t width, uint32_t height)
{
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes ihdr;
    put32be(ihdr, width);
    put32be(ihdr, height);
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    pngChunk(b, "IHDR", ihdr);
    const QByteArray z = qCompress(QByteArray(400, '\0')).mid(4); // a zlib stream
    pngChunk(b, "IDAT", Bytes(z.begin(), z.end()));
    pngChunk(b, "IEND", Bytes());
    return b;
}

// ---- pictures saved by FreeImage ---------------------------------------------

inline Bytes savedBytes(FIBITMAP* bitmap, FREE_IMAGE_FORMAT format, int flags)
{
    Bytes out;
    FIMEMORY* m = FreeImage_OpenMemory();
    if (FreeImage_SaveToMemory(format, bitmap, m, flags)) {
        BYTE* data = nullptr;
        DWORD size = 0;
        FreeImage_AcquireMemory(m, &data, &size);
        out.assign(data, data + size);
    }
    FreeImage_CloseMemory(m);
    return out;
}

// A w x h photo-like picture (noise over a gradient, so it does not
// compress away and a cut lies in its picture data) saved in the format.
inline Bytes photoSaved(int w, int h, FREE_IMAGE_FORMAT format, int flags, uint32_t seed)
{
    FIBITMAP* b = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(b, y);
        for (int x = 0; x < w * 3; ++x) {
            seed = seed * 1664525u + 1013904223u;
            line[x] = uint8_t((x + y) / 3 + (seed >> 27));
        }
    }
    Bytes out = savedBytes(b, format, flags);
    FreeImage_Unload(b);
    return out;
}

inline Bytes jpegPhoto(int w, int h, int flags = JPEG_QUALITYGOOD) { return photoSaved(w, h, FIF_JPEG, flags, 12345); }
inline Bytes pngPhoto(int w, int h) { return photoSaved(w, h, FIF_PNG, 0, 777); }

// A small JPEG whose frame header declares width x height.
inline Bytes jpegDeclaring(uint16_t width, uint16_t height, int flags = JPEG_QUALITYGOOD)
{
    Bytes b = jpegPhoto(16, 16, flags);
    for (size_t i = 0; i + 8 < b.size(); ++i) {
        if (b[i] == 0xff && (b[i + 1] == 0xc0 || b[i + 1] == 0xc2)) {
            b[i + 5] = uint8_t(height >> 8);
            b[i + 6] = uint8_t(height);
            b[i + 7] = uint8_t(width >> 8);
            b[i + 8] = uint8_t(width);
            break;
        }
    }
    return b;
}

// A 16-bit binary PPM of w x h.
inline Bytes ppm16(int w, int h)
{
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, w, h);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b, y));
        for (int x = 0; x < w; ++x)
            line[x] = FIRGB16{WORD(x * 1000), WORD(y * 1000), 30000};
    }
    Bytes out = savedBytes(b, FIF_PPM, PNM_SAVE_RAW);
    FreeImage_Unload(b);
    return out;
}

inline Bytes cut(Bytes b, size_t keep)
{
    b.resize(std::min(b.size(), keep));
    return b;
}

// Pictures a decoder still returns although their data is cut or damaged,
// named with their extension: each opens with the damage told.
inline std::vector<std::pair<std::string, Bytes>> damagedButDecodable()
{
    const Bytes progressive = jpegPhoto(256, 192, JPEG_PROGRESSIVE | JPEG_QUALITYGOOD);
    const Bytes png = pngPhoto(256, 192);
    const Bytes baseline = jpegPhoto(256, 192);
    return {{"cut-progressive.jpg", cut(progressive, progressive.size() * 6 / 10)},
            {"cut.png", cut(png, png.size() * 6 / 10)},
            {"cut-baseline.jpg", cut(baseline, baseline.size() * 6 / 10)},
            // The one strip of 64 bytes named at offset 200, past the end.
            {"strip-past-the-end.tif", tiffDeclaring(16, 4, 120)}};
}

// The table of damaged files: a name (with the extension the file would
// carry) and its bytes. Every load refuses them, but those whose decoder
// survives the damage (`decodable`): they open, with a warning.
struct Damaged
{
    std::string name;
    Bytes bytes;
    bool decodable = false;
};

inline std::vector<Damaged> damagedFiles()
{
    std::vector<Damaged> out;
    ExrShape overrun;
    overrun.channelListSize = 19;
    out.push_back({"channel-list-overrun.exr", exrFile(overrun)});
    ExrShape tall;
    tall.xMax = 0;
    tall.yMax = 599999999;
    tall.linesWritten = 60;
    out.push_back({"600-million-lines.exr", exrFile(tall)});
    ExrShape inverted;
    inverted.yMin = 5;
    inverted.yMax = 0;
    inverted.linesWritten = 2;
    out.push_back({"min-above-max.exr", exrFile(inverted)});
    const Bytes exr = exrFile(ExrShape{});
    out.push_back({"cut-in-pixels.exr", cut(exr, exr.size() - 10)});
    out.push_back({"537-megapixels.tif", tiffDeclaring(67108876u, 8u, 238)});
    out.push_back({"40000-square.png", pngDeclaring(40000, 40000)});
    out.push_back({"40000-square.jpg", jpegDeclaring(40000, 40000)});
    // A progressive frame header of 2.9 gigapixels in some 600 bytes.
    out.push_back({"45594x63952-progressive.jpg", jpegDeclaring(45594, 63952, JPEG_PROGRESSIVE | JPEG_QUALITYNORMAL)});
    const Bytes photo = jpegPhoto(256, 192);
    for (int percent : {25, 50, 90})
        out.push_back({"cut-" + std::to_string(percent) + ".jpg", cut(photo, photo.size() * size_t(percent) / 100), true});
    out.push_back({"cut-64-bytes.ppm", cut(ppm16(32, 32), 64)});
    return out;
}
} // namespace DamagedImages
