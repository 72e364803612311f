#pragma once
// Small sound files of the formats FreeImage reads without a header-only load
// (KOALA, IFF, MNG, WBMP, XBM, DDS, SGI, J2K, JP2, PICT), written by FreeImage
// where it can write the format and assembled byte by byte where it cannot,
// and their hostile twins: under 1 kB, declaring the largest picture the
// format can name (more than 100 000 x 100 000 pixels where its fields allow).
// Shared by the loading tests and the fuzz seeds.

#include "DamagedImages.h"

#include <string>
#include <utility>
#include <vector>

namespace RareFormatImages {
using DamagedImages::Bytes;
using DamagedImages::put16le;
using DamagedImages::put32be;
using DamagedImages::put32le;

inline void put16be(Bytes& b, uint16_t v)
{
    b.push_back(uint8_t(v >> 8));
    b.push_back(uint8_t(v));
}
inline void putChars(Bytes& b, const char* s) { b.insert(b.end(), s, s + std::strlen(s)); }

// A grey ramp of w x h in 8 bits, as FreeImage would save it.
inline FIBITMAP* rampBitmap(int w, int h, int bpp)
{
    FIBITMAP* b = FreeImage_Allocate(w, h, bpp);
    for (int y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(b, y);
        for (unsigned x = 0; x < FreeImage_GetLine(b); ++x)
            line[x] = uint8_t(x * 7 + y * 29);
    }
    if (bpp <= 8) {
        RGBQUAD* pal = FreeImage_GetPalette(b);
        for (unsigned i = 0; i < FreeImage_GetColorsUsed(b); ++i)
            pal[i].rgbRed = pal[i].rgbGreen = pal[i].rgbBlue = uint8_t(i * 255 / (FreeImage_GetColorsUsed(b) - 1));
    }
    return b;
}

inline Bytes saved(FREE_IMAGE_FORMAT format, int w, int h, int bpp)
{
    FIBITMAP* b = rampBitmap(w, h, bpp);
    Bytes out = DamagedImages::savedBytes(b, format, 0);
    FreeImage_Unload(b);
    return out;
}

// ---- KOALA: a C64 picture of 320 x 200, always ------------------------------

inline Bytes koala()
{
    Bytes b = {0x00, 0x60}; // the load address
    for (int i = 0; i < 10001; ++i)
        b.push_back(uint8_t(i * 13));
    return b;
}

// ---- IFF --------------------------------------------------------------------

inline Bytes iff(uint16_t w, uint16_t h, uint8_t planes, size_t bodyBytes)
{
    Bytes chunks;
    putChars(chunks, "ILBM");
    putChars(chunks, "BMHD");
    put32be(chunks, 20);
    put16be(chunks, w);
    put16be(chunks, h);
    put32be(chunks, 0);                                   // position
    chunks.insert(chunks.end(), {planes, 0, 0, 0});       // planes, masking, compression, pad
    chunks.insert(chunks.end(), {0, 0, 1, 1});            // transparent colour, aspect
    put16be(chunks, w);
    put16be(chunks, h);
    if (planes <= 8) {
        putChars(chunks, "CMAP");
        put32be(chunks, 3 * (1u << planes));
        for (unsigned i = 0; i < (1u << planes); ++i)
            chunks.insert(chunks.end(), 3, uint8_t(i * 255 / ((1u << planes) - 1)));
    }
    putChars(chunks, "BODY");
    put32be(chunks, uint32_t(bodyBytes));
    for (size_t i = 0; i < bodyBytes; ++i)
        chunks.push_back(uint8_t(i * 37));
    Bytes b;
    putChars(b, "FORM");
    put32be(b, uint32_t(chunks.size()));
    b.insert(b.end(), chunks.begin(), chunks.end());
    return b;
}

// 8 x 4 pixels of 8 planes: each row holds 8 planes of 16 bits.
inline Bytes iffSound() { return iff(8, 4, 8, 4 * 8 * 2); }

// ---- MNG: one embedded PNG ----------------------------------------------------

inline Bytes mngAround(const Bytes& png, uint32_t frameWidth, uint32_t frameHeight)
{
    Bytes b = {0x8a, 'M', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes mhdr;
    for (uint32_t v : {frameWidth, frameHeight, 1u, 0u, 0u, 0u, 1u})
        put32be(mhdr, v);
    DamagedImages::pngChunk(b, "MHDR", mhdr);
    b.insert(b.end(), png.begin() + 8, png.end()); // the PNG's chunks without its signature
    DamagedImages::pngChunk(b, "MEND", Bytes());
    return b;
}

inline Bytes mngSound() { return mngAround(saved(FIF_PNG, 16, 12, 24), 16, 12); }

// ---- WBMP: no signature, found by its name ----------------------------------

inline Bytes wbmpSound() { return saved(FIF_WBMP, 16, 8, 1); }

inline Bytes wbmpDeclaring(uint32_t w, uint32_t h)
{
    Bytes b = {0, 0}; // type 0, no extension headers
    for (uint32_t v : {w, h}) {
        Bytes digits;
        do {
            digits.insert(digits.begin(), uint8_t((v & 0x7f) | (digits.empty() ? 0 : 0x80)));
            v >>= 7;
        } while (v);
        b.insert(b.end(), digits.begin(), digits.end());
    }
    b.resize(b.size() + 200, 0x55);
    return b;
}

// ---- XBM: C source text -------------------------------------------------------

inline Bytes xbm(int w, int h, int values)
{
    std::string s = "#define test_width " + std::to_string(w) + "\n#define test_height " + std::to_string(h) +
                    "\nstatic char test_bits[] = {\n";
    for (int i = 0; i < values; ++i)
        s += "0x" + std::string(1, "0123456789abcdef"[(i * 5) & 15]) + "f" + (i + 1 < values ? ", " : "};\n");
    return Bytes(s.begin(), s.end());
}

inline Bytes xbmSound() { return xbm(16, 4, 8); }

// ---- DDS ----------------------------------------------------------------------

inline Bytes ddsHeader(uint32_t w, uint32_t h, bool dxt1)
{
    Bytes b;
    putChars(b, "DDS ");
    put32le(b, 124);
    put32le(b, 0x1007); // caps, height, width, pixel format
    put32le(b, h);
    put32le(b, w);
    for (int i = 0; i < 14; ++i) // pitch, depth, mip maps, reserved
        put32le(b, 0);
    put32le(b, 32);
    if (dxt1) {
        put32le(b, 0x4);
        putChars(b, "DXT1");
        for (int i = 0; i < 5; ++i)
            put32le(b, 0);
    } else {
        put32le(b, 0x40 | 0x1); // RGB with alpha
        put32le(b, 0);
        for (uint32_t v : {32u, 0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0xff000000u})
            put32le(b, v);
    }
    put32le(b, 0x1000); // a texture
    for (int i = 0; i < 4; ++i)
        put32le(b, 0);
    return b;
}

inline Bytes ddsSound()
{
    Bytes b = ddsHeader(4, 4, false);
    for (int i = 0; i < 4 * 4 * 4; ++i)
        b.push_back(uint8_t(i * 9));
    return b;
}

inline Bytes ddsDeclaring(uint32_t w, uint32_t h)
{
    Bytes b = ddsHeader(w, h, true);
    b.resize(b.size() + 256, 0x33);
    return b;
}

// ---- SGI ----------------------------------------------------------------------

inline Bytes sgi(uint16_t w, uint16_t h, uint16_t channels, size_t pixelBytes)
{
    Bytes b;
    put16be(b, 474);
    b.insert(b.end(), {0, 1}); // uncompressed, one byte a channel
    put16be(b, 3);
    put16be(b, w);
    put16be(b, h);
    put16be(b, channels);
    put32be(b, 0);
    put32be(b, 255);
    b.resize(512, 0); // the name, the colour map field (0: plain) and padding
    for (size_t i = 0; i < pixelBytes; ++i)
        b.push_back(uint8_t(i * 11));
    return b;
}

inline Bytes sgiSound() { return sgi(8, 4, 3, 8 * 4 * 3); }

// ---- JPEG 2000: assembled, as this FreeImage build writes neither form ----------

// A code stream of w x h in three 8-bit components, one tile, no wavelet
// levels, whose three packets are empty: it decodes to a flat mid-grey.
inline Bytes j2kStream(uint32_t w, uint32_t h)
{
    Bytes b = {0xff, 0x4f, 0xff, 0x51};
    put16be(b, 38 + 3 * 3);
    put16be(b, 0); // capabilities
    for (uint32_t v : {w, h, 0u, 0u, w, h, 0u, 0u}) // size, origin, tile size, tile origin
        put32be(b, v);
    put16be(b, 3);
    for (int c = 0; c < 3; ++c)
        b.insert(b.end(), {7, 1, 1}); // 8 bits unsigned, no subsampling
    b.insert(b.end(), {0xff, 0x52, 0, 12, 0, 0, 0, 1, 0, 0, 4, 4, 0, 1}); // COD: LRCP, 1 layer, 5/3
    b.insert(b.end(), {0xff, 0x5c, 0, 4, 0x40, 0x40});                   // QCD: no quantisation
    b.insert(b.end(), {0xff, 0x90, 0, 10, 0, 0});                        // SOT of tile 0
    put32be(b, 12 + 2 + 3);
    b.insert(b.end(), {0, 1, 0xff, 0x93, 0, 0, 0, 0xff, 0xd9}); // SOD, three empty packets, EOC
    return b;
}

inline Bytes jp2Around(const Bytes& stream, uint32_t w, uint32_t h)
{
    Bytes b = {0, 0, 0, 12, 'j', 'P', ' ', ' ', '\r', '\n', 0x87, '\n'};
    put32be(b, 20);
    putChars(b, "ftypjp2 ");
    put32be(b, 0);
    putChars(b, "jp2 ");
    put32be(b, 8 + 8 + 14 + 8 + 7);
    putChars(b, "jp2h");
    put32be(b, 8 + 14);
    putChars(b, "ihdr");
    put32be(b, h);
    put32be(b, w);
    put16be(b, 3);
    b.insert(b.end(), {7, 7, 0, 0}); // 8 bits, JPEG 2000 coded
    put32be(b, 8 + 7);
    putChars(b, "colr");
    b.insert(b.end(), {1, 0, 0});
    put32be(b, 16); // sRGB
    put32be(b, uint32_t(8 + stream.size()));
    putChars(b, "jp2c");
    b.insert(b.end(), stream.begin(), stream.end());
    return b;
}

inline Bytes j2kSound() { return j2kStream(16, 12); }
inline Bytes jp2Sound() { return jp2Around(j2kStream(16, 12), 16, 12); }

// The SIZ segment of the code stream set to w x h in one tile.
inline Bytes withJ2kSize(Bytes b, uint32_t w, uint32_t h)
{
    for (size_t i = 0; i + 40 < b.size(); ++i) {
        if (b[i] == 0xff && b[i + 1] == 0x4f && b[i + 2] == 0xff && b[i + 3] == 0x51) {
            const uint32_t values[] = {w, h, 0, 0, w, h, 0, 0}; // size, origin, tile size, tile origin
            for (int k = 0; k < 8; ++k)
                for (int j = 0; j < 4; ++j)
                    b[i + 8 + size_t(4 * k + j)] = uint8_t(values[k] >> (24 - 8 * j));
            break;
        }
    }
    return b;
}

// ---- PICT: version 2 ---------------------------------------------------------------

// The file header, the picture's size and frame, the version and the
// version 2 header, up to the first opcode of the picture.
inline Bytes pictStart(uint16_t w, uint16_t h)
{
    Bytes b(512, 0);
    put16be(b, 0);
    for (uint16_t v : {uint16_t(0), uint16_t(0), h, w})
        put16be(b, v);
    b.insert(b.end(), {0x00, 0x11, 0x02, 0xff, 0x0c, 0x00});
    put16be(b, 0xfffe);
    put16be(b, 0);
    put32be(b, 0x00480000);
    put32be(b, 0x00480000);
    for (uint16_t v : {uint16_t(0), uint16_t(0), h, w})
        put16be(b, v);
    put32be(b, 0);
    return b;
}

// One 1-bit bitmap, which FreeImage cannot decode soundly.
inline Bytes pict(uint16_t w, uint16_t h, bool withRows)
{
    Bytes b = pictStart(w, h);
    put16be(b, 0x0090); // BitsRect
    const uint16_t rowBytes = uint16_t((w + 7) / 8);
    put16be(b, rowBytes);
    for (int rect = 0; rect < 3; ++rect) // bounds, source, destination
        for (uint16_t v : {uint16_t(0), uint16_t(0), h, w})
            put16be(b, v);
    put16be(b, 0); // transfer mode
    if (withRows)
        for (int i = 0; i < rowBytes * h; ++i)
            b.push_back(uint8_t(i & 1 ? 0x0f : 0xf0));
    put16be(b, 0x00ff); // the end of the picture
    return b;
}

// A pixel map record after its row bytes and bounds.
inline void pictPixmap(Bytes& b, uint16_t packType, uint16_t pixelType, uint16_t pixelSize, uint16_t components)
{
    put16be(b, 0); // version
    put16be(b, packType);
    put32be(b, 0); // packed size
    put32be(b, 0x00480000);
    put32be(b, 0x00480000);
    put16be(b, pixelType);
    put16be(b, pixelSize);
    put16be(b, components);
    put16be(b, 8); // bits per component
    put32be(b, 0); // plane bytes
    put32be(b, 0); // colour table handle
    put32be(b, 0);
}

// One row packed as literal runs of at most 128 bytes, after its length.
inline void pictPackedRow(Bytes& b, const Bytes& row)
{
    Bytes packed;
    for (size_t at = 0; at < row.size(); at += 128) {
        const size_t n = std::min<size_t>(128, row.size() - at);
        packed.push_back(uint8_t(n - 1));
        packed.insert(packed.end(), row.begin() + std::ptrdiff_t(at), row.begin() + std::ptrdiff_t(at + n));
    }
    b.push_back(uint8_t(packed.size()));
    b.insert(b.end(), packed.begin(), packed.end());
}

inline void pictEnd(Bytes& b)
{
    if (b.size() % 2 != 0)
        b.push_back(0);
    put16be(b, 0x00ff);
}

// The colour of pixel (x, y) in the PICT fixtures: four colours in stripes.
struct PictColour
{
    uint8_t r, g, b;
};
inline PictColour pictColour(int x, int y)
{
    static constexpr PictColour colours[4] = {{200, 30, 30}, {30, 200, 30}, {30, 30, 200}, {240, 240, 240}};
    return colours[(x / 4 + y) % 4];
}

// An 8-bit picture with a colour table of four entries, rows packed
// (PackBitsRect). The width must be at least 8 so that the rows are packed.
inline Bytes pictIndexed(uint16_t w, uint16_t h)
{
    Bytes b = pictStart(w, h);
    put16be(b, 0x0098);
    put16be(b, uint16_t(0x8000 | w)); // row bytes, with the pixel map flag
    for (uint16_t v : {uint16_t(0), uint16_t(0), h, w})
        put16be(b, v);
    pictPixmap(b, 0, 0, 8, 1);
    put32be(b, 0); // colour table seed
    put16be(b, 0); // flags
    put16be(b, 3); // entries - 1
    for (int i = 0; i < 4; ++i) {
        const PictColour c = pictColour(4 * i, 0);
        put16be(b, uint16_t(i));
        for (uint8_t v : {c.r, c.g, c.b})
            put16be(b, uint16_t(v * 257));
    }
    for (int rect = 0; rect < 2; ++rect) // source, destination
        for (uint16_t v : {uint16_t(0), uint16_t(0), h, w})
            put16be(b, v);
    put16be(b, 0); // transfer mode: copy
    for (int y = 0; y < h; ++y) {
        Bytes row;
        for (int x = 0; x < w; ++x)
            row.push_back(uint8_t((x / 4 + y) % 4));
        pictPackedRow(b, row);
    }
    pictEnd(b);
    return b;
}

// A 32-bit direct colour picture (DirectBitsRect), each row packed per
// component: the red, green and blue bytes of the row one after the other.
inline Bytes pictDirect(uint16_t w, uint16_t h)
{
    Bytes b = pictStart(w, h);
    put16be(b, 0x009a);
    put32be(b, 0x000000ff); // base address
    put16be(b, uint16_t(0x8000 | (4 * w)));
    for (uint16_t v : {uint16_t(0), uint16_t(0), h, w})
        put16be(b, v);
    pictPixmap(b, 4, 16, 32, 3);
    for (int rect = 0; rect < 2; ++rect)
        for (uint16_t v : {uint16_t(0), uint16_t(0), h, w})
            put16be(b, v);
    put16be(b, 0);
    for (int y = 0; y < h; ++y) {
        Bytes row;
        for (int component = 0; component < 3; ++component)
            for (int x = 0; x < w; ++x) {
                const PictColour c = pictColour(x, y);
                row.push_back(component == 0 ? c.r : component == 1 ? c.g : c.b);
            }
        pictPackedRow(b, row);
    }
    pictEnd(b);
    return b;
}

// A 16-bit direct colour picture (DirectBitsRect, five bits a component),
// each row packed by pixels of two bytes as literal runs.
inline Bytes pictDirect16(uint16_t w, uint16_t h)
{
    Bytes b = pictStart(w, h);
    put16be(b, 0x009a);
    put32be(b, 0x000000ff); // base address
    put16be(b, uint16_t(0x8000 | (2 * w)));
    for (uint16_t v : {uint16_t(0), uint16_t(0), h, w})
        put16be(b, v);
    pictPixmap(b, 3, 16, 16, 3);
    for (int rect = 0; rect < 2; ++rect)
        for (uint16_t v : {uint16_t(0), uint16_t(0), h, w})
            put16be(b, v);
    put16be(b, 0);
    for (int y = 0; y < h; ++y) {
        Bytes packed;
        for (int at = 0; at < w; at += 128) {
            const int n = std::min(128, w - at);
            packed.push_back(uint8_t(n - 1));
            for (int x = at; x < at + n; ++x) {
                const PictColour c = pictColour(x, y);
                put16be(packed, uint16_t((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3)));
            }
        }
        b.push_back(uint8_t(packed.size()));
        b.insert(b.end(), packed.begin(), packed.end());
    }
    pictEnd(b);
    return b;
}

// Damaged copies of the indexed picture whose rows FreeImage unpacks past
// its buffers: one bit flipped in the first row's run (a literal run of 16
// bytes becomes one of 80, written past the picture's last row), and the last
// row's packed length running past the end of the file.
inline std::vector<std::pair<std::string, Bytes>> damagedPicts()
{
    Bytes flipped = pictIndexed(16, 8);
    flipped.at(659) ^= 0x40; // the run's flag: 0x0f becomes 0x4f
    Bytes pastTheEnd = pictIndexed(16, 8);
    pastTheEnd.at(pastTheEnd.size() - 2 - 18) = 0xff; // before the end opcode: the last row, 17 bytes long
    return {{"pict-literal-run-of-80.pct", flipped}, {"pict-row-past-the-end.pct", pastTheEnd}};
}

// ---- the table ------------------------------------------------------------------

struct RareFormat
{
    std::string name;       // with the extension the file would carry
    FREE_IMAGE_FORMAT format;
    Bytes sound;
    int width, height;      // of the sound file's picture
    Bytes hostile;          // under 1 kB
    int64_t hostileWidth, hostileHeight; // what the hostile file declares; 0: nothing (KOALA)
};

inline std::vector<RareFormat> rareFormats()
{
    std::vector<RareFormat> out;
    const Bytes k = koala();
    out.push_back({"picture.koa", FIF_KOALA, k, 320, 200, DamagedImages::cut(k, 600), 0, 0});
    out.push_back({"picture.iff", FIF_IFF, iffSound(), 8, 4, iff(65535, 65535, 24, 16), 65535, 65535});
    out.push_back({"picture.mng", FIF_MNG, mngSound(), 16, 12,
                   mngAround(DamagedImages::pngDeclaring(200000, 200000), 16, 12), 200000, 200000});
    out.push_back({"picture.wbmp", FIF_WBMP, wbmpSound(), 16, 8, wbmpDeclaring(65535, 65535), 65535, 65535});
    out.push_back({"picture.xbm", FIF_XBM, xbmSound(), 16, 4, xbm(200000, 200000, 40), 200000, 200000});
    out.push_back({"picture.dds", FIF_DDS, ddsSound(), 4, 4, ddsDeclaring(200000, 200000), 200000, 200000});
    out.push_back({"picture.sgi", FIF_SGI, sgiSound(), 8, 4, sgi(65535, 65535, 4, 200), 65535, 65535});
    const Bytes j2k = j2kSound(), jp2 = jp2Sound();
    out.push_back({"picture.j2k", FIF_J2K, j2k, 16, 12, withJ2kSize(j2k, 200000, 200000), 200000, 200000});
    out.push_back({"picture.jp2", FIF_JP2, jp2, 16, 12, withJ2kSize(jp2, 200000, 200000), 200000, 200000});
    out.push_back({"picture.pct", FIF_PICT, pictIndexed(16, 8), 16, 8, pict(65535, 65535, false), 65535, 65535});
    return out;
}
} // namespace RareFormatImages
