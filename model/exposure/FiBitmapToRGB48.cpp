/*
 * Converts a FreeImage bitmap of one of seven image types into a top-down buffer of three 16-bit
 * samples per pixel. FiBitmapToRGB48 looks the type up in a table and fills a Conversion from it.
 * Bitmaps without one byte per channel are first converted to a 24-bit copy. The pixels then go
 * either to one of the engine's banded converters (only with multiThreaded and a type that has
 * one) or row by row through convertRow. Float data gets its minimum, range and exponent from
 * prepareNormalisation before any row is converted, because these depend on the whole image.
 */
#include "FiBitmapToRGB48.h"

#include "engine/pixels/MP_FreeImageBuffers.h"
#include "engine/core/MP_State.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// Selects the loop in convertRow; Grey16 and single-channel Float write the same value into all
// three output channels.
enum class Kind { Bitmap8, Grey16, Rgb16, Float, RgbfSaturate };

struct Conversion
{
    FIBITMAP* bitmap = nullptr;
    uint16_t* out = nullptr;
    int width = 0;
    int height = 0;
    Kind kind = Kind::Bitmap8;
    unsigned step = 0; // samples (or bytes) from one pixel to the next
    unsigned colourChannels = 3;
    // minimum and range are read only by Float; exponent is also read by RgbfSaturate.
    float minimum = 0.0f;
    float range = 1.0f;
    float exponent = 1.0f;
};

// Raises a unit value to the exponent and scales it to 16 bits, clamping at both ends; NaN fails
// the v > 0 test and gives 0. Example: unit 0.5 with exponent 1 gives 32767.5, stored as 32767.
inline uint16_t toSample(float unit, float exponent)
{
    const float v = std::pow(unit, exponent) * 65535.0f;
    if (!(v > 0.0f))
        return 0;
    return v >= 65535.0f ? uint16_t(65535) : uint16_t(v);
}

void convertRow(const Conversion& c, int y)
{
    const BYTE* line = FreeImage_GetScanLine(c.bitmap, c.height - 1 - y);
    uint16_t* o = c.out + size_t(y) * size_t(c.width) * 3;
    switch (c.kind) {
    case Kind::Bitmap8:
        for (int x = 0; x < c.width; ++x, line += c.step, o += 3) {
            // The FI_RGBA_* indices select the channel bytes in FreeImage's byte order; the shift
            // maps 255 to 65280, not 65535.
            o[0] = uint16_t(line[FI_RGBA_RED] << 8);
            o[1] = uint16_t(line[FI_RGBA_GREEN] << 8);
            o[2] = uint16_t(line[FI_RGBA_BLUE] << 8);
        }
        break;
    case Kind::Grey16: {
        const auto* s = reinterpret_cast<const uint16_t*>(line);
        for (int x = 0; x < c.width; ++x, o += 3)
            o[0] = o[1] = o[2] = s[x];
        break;
    }
    case Kind::Rgb16: {
        const auto* s = reinterpret_cast<const uint16_t*>(line);
        for (int x = 0; x < c.width; ++x, s += c.step, o += 3) {
            o[0] = s[0];
            o[1] = s[1];
            o[2] = s[2];
        }
        break;
    }
    case Kind::Float: {
        const auto* s = reinterpret_cast<const float*>(line);
        for (int x = 0; x < c.width; ++x, s += c.step, o += 3) {
            if (c.colourChannels == 1) {
                o[0] = o[1] = o[2] = toSample((s[0] - c.minimum) / c.range, c.exponent);
            } else {
                for (int k = 0; k < 3; ++k)
                    o[k] = toSample((s[k] - c.minimum) / c.range, c.exponent);
            }
        }
        break;
    }
    case Kind::RgbfSaturate: {
        const auto* s = reinterpret_cast<const float*>(line);
        for (int x = 0; x < c.width; ++x, s += 3, o += 3)
            for (int k = 0; k < 3; ++k)
                o[k] = s[k] > 0.0f ? toSample(s[k], c.exponent) : uint16_t(0);
        break;
    }
    }
}

// Scans the colour channels for their range (negative and non-finite samples
// become 0 in the bitmap) and sets the normalisation of the conversion.
void prepareNormalisation(Conversion& c)
{
    // Every sample is made non-negative below, so maximum can start at 0; minimum starts high and
    // falls to the smallest sample.
    float minimum = 1e8f;
    float maximum = 0.0f;
    for (int y = 0; y < c.height; ++y) {
        auto* s = reinterpret_cast<float*>(FreeImage_GetScanLine(c.bitmap, y));
        for (int x = 0; x < c.width; ++x, s += c.step) {
            for (unsigned k = 0; k < c.colourChannels; ++k) {
                if (!(s[k] >= 0.0f) || !std::isfinite(s[k]))
                    s[k] = 0.0f;
                minimum = std::min(minimum, s[k]);
                maximum = std::max(maximum, s[k]);
            }
        }
    }
    // A flat or empty image gets a range of 0.001, so the division in convertRow never divides by
    // zero.
    if (c.height <= 0 || minimum >= maximum)
        maximum = minimum + 0.001f;
    const float range = maximum - minimum;
    // Wider ranges lower the exponent and so lift dark values: a range of 100 gives ln(ln 100 + 1)
    // = ln 5.605 ≈ 1.72.
    const float add = range > 1.0f ? std::log(std::log(range) + 1.0f) : 0.0f;
    std::printf("Min: %f | Max: %f -> add: %f\r\n", double(minimum), double(maximum), double(add));
    c.minimum = minimum;
    c.range = range;
    c.exponent = 1.0f / (MP_UI_GetGamma() + add);
}
} // namespace

bool FiBitmapToRGB48(FIBITMAP* bitmap, uint16_t* out, bool multiThreaded)
{
    if (!bitmap || !out || !FreeImage_HasPixels(bitmap))
        return false;
    // Per image type: how the samples are read, and whether the engine has
    // a banded converter for it (8-bit, RGB16, float RGB).
    struct Layout
    {
        FREE_IMAGE_TYPE type;
        Kind kind;
        unsigned step;
        unsigned colourChannels;
        bool hasBandedForm;
    };
    // FIT_BITMAP's step of 0 is replaced from the bit depth below; the RGBA types step 4 values
    // per pixel and skip the alpha.
    static const Layout layouts[] = {
        {FIT_BITMAP, Kind::Bitmap8, 0, 3, true},  {FIT_UINT16, Kind::Grey16, 1, 1, false},
        {FIT_RGB16, Kind::Rgb16, 3, 3, true},     {FIT_RGBA16, Kind::Rgb16, 4, 3, false},
        {FIT_FLOAT, Kind::Float, 1, 1, false},    {FIT_RGBF, Kind::RgbfSaturate, 3, 3, true},
        {FIT_RGBAF, Kind::Float, 4, 3, false},
    };
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    const Layout* layout = nullptr;
    // There is no break, so the last match wins; each type appears once in the table.
    for (const Layout& l : layouts)
        if (l.type == type)
            layout = &l;
    if (!layout)
        return false;
    Conversion c;
    c.kind = layout->kind;
    c.step = layout->step;
    c.colourChannels = layout->colourChannels;
    // On one thread float RGB saturates; the banded form normalises.
    const bool banded = multiThreaded && layout->hasBandedForm;
    FIBITMAP* copy24 = nullptr;
    if (type == FIT_BITMAP) {
        const FREE_IMAGE_COLOR_TYPE colour = FreeImage_GetColorType(bitmap);
        // 16-bit 5-5-5 and 5-6-5 bitmaps report FIC_RGB but do not hold one
        // byte per channel.
        if ((colour != FIC_RGB && colour != FIC_RGBALPHA) || FreeImage_GetBPP(bitmap) < 24) {
            copy24 = FreeImage_ConvertTo24Bits(bitmap);
            if (!copy24)
                return false;
        }
        // Bytes per pixel from the bit depth: the line pitch is padded.
        c.step = FreeImage_GetBPP(copy24 ? copy24 : bitmap) / 8;
    }
    c.bitmap = copy24 ? copy24 : bitmap;
    c.out = out;
    c.width = int(FreeImage_GetWidth(c.bitmap));
    c.height = int(FreeImage_GetHeight(c.bitmap));
    // The banded converters take the pitch and read the bitmap themselves; Conversion's kind only
    // chooses which converter is called.
    if (banded) {
        const int pitch = int(FreeImage_GetPitch(c.bitmap));
        if (c.kind == Kind::Bitmap8)
            MP_MT_ConvertFIBitmapToRGB48(c.width, c.height, c.bitmap, pitch, out);
        else if (c.kind == Kind::Rgb16)
            MP_MT_ConvertFIRGB16ToRGB48(c.width, c.height, c.bitmap, pitch, out);
        else
            MP_MT_ConvertFIRGBFToRGB48(c.width, c.height, c.bitmap, pitch, out);
    } else {
        if (c.kind == Kind::Float)
            prepareNormalisation(c);
        else if (c.kind == Kind::RgbfSaturate)
            c.exponent = 1.0f / MP_UI_GetGamma();
        for (int y = 0; y < c.height; ++y)
            convertRow(c, y);
    }
    // Only the copy is freed; the caller still owns the bitmap it passed in.
    if (copy24)
        FreeImage_Unload(copy24);
    return true;
}
