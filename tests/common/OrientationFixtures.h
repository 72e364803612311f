#pragma once
// Photos whose EXIF orientation (1..8) says how their stored pixels are to be
// shown: an upright 192 x 128 picture, blue with a red mark in its top-left
// corner, is stored turned or mirrored as each orientation undoes, so a test
// sees which way up loaded or saved pixels are. Written as JPEG with the
// orientation in its EXIF block, or as a 16-bit TIFF with the baseline tag.
#include "tests/common/ExifFixtures.h"

#include <FreeImage.h>
#include <QPoint>
#include <QSize>

#include <cstdint>
#include <vector>

namespace OrientationFixtures {
constexpr int kUprightWidth = 192;
constexpr int kUprightHeight = 128;

inline bool MarkedInUpright(int x, int y) { return x < kUprightWidth / 4 && y < kUprightHeight / 4; }

// Where the stored pixel (x, y) appears when shown with the orientation.
inline QPoint UprightOf(int orientation, int x, int y)
{
    const int w = kUprightWidth;
    const int h = kUprightHeight;
    switch (orientation) {
    case 2: return {w - 1 - x, y};
    case 3: return {w - 1 - x, h - 1 - y};
    case 4: return {x, h - 1 - y};
    case 5: return {y, x};
    case 6: return {w - 1 - y, x};
    case 7: return {w - 1 - y, h - 1 - x};
    case 8: return {y, h - 1 - x};
    default: return {x, y};
    }
}

inline QSize StoredSize(int orientation)
{
    return orientation >= 5 ? QSize(kUprightHeight, kUprightWidth) : QSize(kUprightWidth, kUprightHeight);
}

inline bool MarkedInStored(int orientation, int x, int y)
{
    const QPoint p = UprightOf(orientation, x, y);
    return MarkedInUpright(p.x(), p.y());
}

// The stored pixels as an 8-bit bitmap (the caller unloads it).
inline FIBITMAP* StoredPicture(int orientation)
{
    const QSize size = StoredSize(orientation);
    FIBITMAP* bitmap = FreeImage_Allocate(size.width(), size.height(), 24);
    for (int y = 0; y < size.height(); ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, size.height() - 1 - y);
        for (int x = 0; x < size.width(); ++x, line += 3) {
            const bool mark = MarkedInStored(orientation, x, y);
            line[FI_RGBA_RED] = mark ? 230 : 20;
            line[FI_RGBA_GREEN] = 40;
            line[FI_RGBA_BLUE] = mark ? 20 : 230;
        }
    }
    return bitmap;
}

inline std::vector<uint8_t> OrientedJpeg(int orientation)
{
    FIBITMAP* stored = StoredPicture(orientation);
    std::vector<uint8_t> bytes = jpegWithExif(stored, exifOrientationBlock(uint16_t(orientation)));
    FreeImage_Unload(stored);
    return bytes;
}

// An uncompressed 16-bit RGB TIFF of the stored pixels with the orientation tag.
inline std::vector<uint8_t> OrientedTiff16(int orientation)
{
    using namespace ExifFixtures;
    const QSize size = StoredSize(orientation);
    std::vector<uint8_t> t = {'I', 'I', 42, 0};
    const uint32_t bytes = uint32_t(size.width() * size.height() * 6);
    put32(t, 8 + bytes);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const bool mark = MarkedInStored(orientation, x, y);
            put16(t, mark ? 60000 : 5000);
            put16(t, 10000);
            put16(t, mark ? 5000 : 60000);
        }
    writeIfd(t, {longEntry(256, {uint32_t(size.width())}), longEntry(257, {uint32_t(size.height())}),
                 shortEntry(258, {16, 16, 16}), shortEntry(259, {1}), shortEntry(262, {2}), longEntry(273, {8}),
                 shortEntry(274, {uint16_t(orientation)}), shortEntry(277, {3}),
                 longEntry(278, {uint32_t(size.height())}), longEntry(279, {bytes}), shortEntry(284, {1})});
    return t;
}

// Which corners of a top-down picture are red rather than blue (red above
// blue in the corner's centre), as a mask: 1 top left, 2 top right, 4 bottom
// left, 8 bottom right. `rgb(x, y, out)` gives one pixel's red and blue.
template <typename PixelAt>
int RedCorners(int width, int height, PixelAt rgb)
{
    const int dx = width / 8;
    const int dy = height / 8;
    const QPoint corners[] = {{dx, dy}, {width - 1 - dx, dy}, {dx, height - 1 - dy}, {width - 1 - dx, height - 1 - dy}};
    int mask = 0;
    for (int i = 0; i < 4; ++i) {
        double red = 0.0;
        double blue = 0.0;
        rgb(corners[i].x(), corners[i].y(), &red, &blue);
        if (red > blue)
            mask |= 1 << i;
    }
    return mask;
}

// The red corners of an RGB48 picture (top row first).
inline int RedCornersRGB48(const uint16_t* pixels, int width, int height)
{
    return RedCorners(width, height, [&](int x, int y, double* red, double* blue) {
        const uint16_t* p = pixels + (size_t(y) * size_t(width) + size_t(x)) * 3;
        *red = p[0];
        *blue = p[2];
    });
}

// The red corners of a FreeImage bitmap (bottom row first) of any colour type
// FreeImage converts to 24 bits.
inline int RedCornersBitmap(FIBITMAP* bitmap)
{
    FIBITMAP* rgb = FreeImage_ConvertTo24Bits(bitmap);
    if (!rgb)
        return -1;
    const int width = int(FreeImage_GetWidth(rgb));
    const int height = int(FreeImage_GetHeight(rgb));
    const int mask = RedCorners(width, height, [&](int x, int y, double* red, double* blue) {
        RGBQUAD colour{};
        FreeImage_GetPixelColor(rgb, unsigned(x), unsigned(height - 1 - y), &colour);
        *red = colour.rgbRed;
        *blue = colour.rgbBlue;
    });
    FreeImage_Unload(rgb);
    return mask;
}
} // namespace OrientationFixtures
