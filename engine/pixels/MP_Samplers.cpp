/*
 * Defines the out-of-line samplers declared in MP_Samplers.h. Each one builds a clamped or wrapped
 * cell with the MP_SamplerCore helpers, then blends it per channel. The samplers differ only in
 * which channels they return and in what form. Row samplers resolve the vertical axis once per row
 * through tableRows. They then blend each output column with blendRowPixel, taking the column pair
 * either from the coordinate or from a table filled beforehand by MP_calcRowSampleIndex.
 */
#include "MP_Samplers.h"

#include "MP_SamplerCore.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {
using namespace mp_sampler;

// Vertical part of a row sampler: the two source rows and the table weight.
struct RowPair
{
    const uint16_t* top;
    const uint16_t* bottom;
    // Weight of the bottom row, from tableWeight; the top row gets ONE - wy.
    int wy;
};

RowPair tableRows(float y, int width, int height, const uint16_t* src)
{
    const Axis ay = clampAxis(y, height);
    // Row starts are computed in size_t, so row x width x 3 does not overflow int before the
    // pointer add.
    return {src + size_t(ay.i0) * size_t(width) * 3, src + size_t(ay.i1) * size_t(width) * 3, tableWeight(ay.frac)};
}

void blendRowPixel(const RowPair& rows, int left, int right, int wx, uint16_t* out)
{
    for (int ch = 0; ch < 3; ++ch) {
        // Each column is blended down with wy first, then the two results across with wx, each
        // step shifting out 14 bits; top 1000 and bottom 2000 with wy at half of ONE give 1500.
        const int c0 = (int(rows.top[left + ch]) * (ONE - rows.wy) + int(rows.bottom[left + ch]) * rows.wy) >> 14;
        const int c1 = (int(rows.top[right + ch]) * (ONE - rows.wy) + int(rows.bottom[right + ch]) * rows.wy) >> 14;
        out[ch] = uint16_t((c0 * (ONE - wx) + c1 * wx) >> 14);
    }
}
} // namespace

// ---- RGB48, clamped ------------------------------------------------------------

void MP_sampleBilinearRGB16(float x, float y, int width, int height, const uint16_t* src, int* r, int* g, int* b)
{
    blendInt3(src, clampedCell(x, y, width, height), r, g, b);
}

void MP_sampleBilinearRGB16Table(float x, float y, int width, int height, const uint16_t* src, uint16_t* out)
{
    const Axis ax = clampAxis(x, width);
    const Axis ay = clampAxis(y, height);
    // Both weights go through tableWeight, so results follow MP_ZoomTable rather than the raw
    // fraction that clampedCell uses.
    const Cell c = makeCell(ax, ay, width, tableWeight(ax.frac), tableWeight(ay.frac));
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = uint16_t(blend16(src, c, ch));
}

float MP_sampleBilinearRed16(float x, float y, int width, int height, const uint16_t* src)
{
    return toUnit(blend16(src, clampedCell(x, y, width, height), 0));
}

float MP_sampleBilinearGreen16(float x, float y, int width, int height, const uint16_t* src)
{
    return toUnit(blend16(src, clampedCell(x, y, width, height), 1));
}

float MP_sampleBilinearBlue16(float x, float y, int width, int height, const uint16_t* src)
{
    return toUnit(blend16(src, clampedCell(x, y, width, height), 2));
}

void MP_sampleBilinearRGB16ToInt(float x, float y, int width, int height, const uint16_t* src, int* r, int* g,
                                 int* b)
{
    MP_sampleBilinearRGB16(x, y, width, height, src, r, g, b);
}

void MP_sampleBilinearRGB16Accumulate(float x, float y, int width, int height, const uint16_t* src, int* r, int* g,
                                      int* b)
{
    // One cell serves all three channels; the blends are added to the caller's sums, which must
    // already hold their starting values.
    const Cell c = clampedCell(x, y, width, height);
    *r += blend16(src, c, 0);
    *g += blend16(src, c, 1);
    *b += blend16(src, c, 2);
}

void MP_sampleBilinearRG16(float x, float y, int width, int height, const uint16_t* src, uint16_t* out)
{
    const Cell c = clampedCell(x, y, width, height);
    // Only channels 0 and 1 are written; out[2] is left as it was.
    out[0] = uint16_t(blend16(src, c, 0));
    out[1] = uint16_t(blend16(src, c, 1));
}

int MP_sampleBilinearGreen16Int(float x, float y, int width, int height, const uint16_t* src)
{
    return blend16(src, clampedCell(x, y, width, height), 1);
}

// ---- RGB48 rows -------------------------------------------------------------------

void MP_sampleRowBilinearRGB16Table(float x0, float dx, float y, int width, int height, const uint16_t* src,
                                    uint16_t* row)
{
    const RowPair rows = tableRows(y, width, height, src);
    for (int i = 0; i < width; ++i) {
        // Each column is clamped on its own, so columns beyond either side repeat the edge pixels;
        // the row pair is shared by the whole row, and the output holds width pixels, as many as
        // the source row.
        const Axis ax = clampAxis(x0 + float(i) * dx, width);
        blendRowPixel(rows, ax.i0 * 3, ax.i1 * 3, tableWeight(ax.frac), row + size_t(i) * 3);
    }
}

void MP_sampleRowBilinearRGB16TableClip(float x0, float dx, float y, int width, int height, const uint16_t* src,
                                        uint16_t* row)
{
    const RowPair rows = tableRows(y, width, height, src);
    for (int i = 0; i < width; ++i) {
        const float x = x0 + float(i) * dx;
        const float cell = std::floor(x);
        // Written as a negated test so a NaN coordinate, for which both comparisons are false, is
        // skipped along with cells below 0 or at or past width; skipped pixels keep what row held.
        if (!(cell >= 0.0f && cell < float(width)))
            continue;
        const int left = int(cell);
        // The last column pairs with itself: x = width - 0.5 gives left = right = width - 1, so
        // the weight has no effect there.
        const int right = std::min(left + 1, width - 1);
        // Offsets are in samples (3 x column): x = 4.25 gives left 12, right 15 and
        // tableWeight(0.25).
        blendRowPixel(rows, left * 3, right * 3, tableWeight(x - cell), row + size_t(i) * 3);
    }
}

void MP_sampleRowBilinearRGB16Indexed(float y, int width, int height, const uint16_t* src, uint16_t* row,
                                      const MP_RowSampleIndex* index)
{
    const RowPair rows = tableRows(y, width, height, src);
    // left, right and weight are read for every column without checking valid, so each entry must
    // be one MP_calcRowSampleIndex marked valid.
    for (int i = 0; i < width; ++i)
        blendRowPixel(rows, index[i].left, index[i].right, index[i].weight, row + size_t(i) * 3);
}

void MP_sampleRowBilinearRGB16IndexedClip(float y, int width, int height, const uint16_t* src, uint16_t* row,
                                          const MP_RowSampleIndex* index)
{
    const RowPair rows = tableRows(y, width, height, src);
    for (int i = 0; i < width; ++i)
        if (index[i].valid)
            blendRowPixel(rows, index[i].left, index[i].right, index[i].weight, row + size_t(i) * 3);
}

void MP_calcRowSampleIndex(float x0, float dx, int width, MP_RowSampleIndex* index)
{
    for (int i = 0; i < width; ++i) {
        const float x = x0 + float(i) * dx;
        const float cell = std::floor(x);
        // Same test as the clip sampler, so an entry is valid exactly when
        // MP_sampleRowBilinearRGB16TableClip would draw that column; invalid entries keep their
        // other fields unchanged.
        if (!(cell >= 0.0f && cell < float(width))) {
            index[i].valid = 0;
            continue;
        }
        const int left = int(cell);
        index[i].left = 3 * left;
        index[i].right = 3 * std::min(left + 1, width - 1);
        index[i].weight = tableWeight(x - cell);
        index[i].valid = 1;
    }
}

// ---- RGB48, wrapped -----------------------------------------------------------------

void MP_sampleBilinearRGB16SeamlessFloat(float x, float y, int width, int height, const uint16_t* src, float* r,
                                         float* g, float* b)
{
    seamlessUnit3(x, y, width, height, src, r, g, b);
}

void MP_sampleBilinearRGB16SeamlessToInt(float x, float y, int width, int height, const uint16_t* src, int* r,
                                         int* g, int* b)
{
    // Same blend as MP_sampleBilinearRGB16, but over a cell whose neighbours wrap round the edges
    // instead of repeating them.
    blendInt3(src, wrappedCell(x, y, width, height), r, g, b);
}

float MP_sampleBilinearGreen16Seamless(float x, float y, int width, int height, const uint16_t* src)
{
    return toUnit(blend16(src, wrappedCell(x, y, width, height), 1));
}

// ---- 8-bit textures ---------------------------------------------------------------------

void MP_sampleBilinearRGB8(float x, float y, int width, int height, const uint8_t* src, float* r, float* g, float* b)
{
    blendUnit3<6>(src, clampedCell(x, y, width, height), r, g, b);
}

void MP_sampleBilinearRGB8Float(float x, float y, int width, int height, const uint8_t* src, float* r, float* g)
{
    const Cell c = clampedCell(x, y, width, height);
    *r = toUnit(blend8(src, c, 0));
    *g = toUnit(blend8(src, c, 1));
}

int MP_sampleBilinearGreen8Int(float x, float y, int width, int height, const uint8_t* src)
{
    return blend8(src, clampedCell(x, y, width, height), 1);
}

void MP_sampleBilinearRGB8Seamless(float x, float y, int width, int height, const uint8_t* src, float* r, float* g,
                                   float* b)
{
    blendUnit3<6>(src, wrappedCell(x, y, width, height), r, g, b);
}

float MP_sampleBilinearGreen8Seamless(float x, float y, int width, int height, const uint8_t* src)
{
    return toUnit(blend8(src, wrappedCell(x, y, width, height), 1));
}

int MP_sampleBilinearGreen8SeamlessInt(float x, float y, int width, int height, const uint8_t* src)
{
    return blend8(src, wrappedCell(x, y, width, height), 1);
}

void MP_sampleSeamlessRGB8Accumulate(float x, float y, int width, int height, const uint8_t* first,
                                     const uint8_t* second, int* sums)
{
    // One wrapped cell built from the shared width and height addresses both textures, so both
    // must have that size.
    const Cell c = wrappedCell(x, y, width, height);
    sums[0] += blend8(first, c, 0);
    sums[1] += blend8(first, c, 1);
    sums[2] += blend8(first, c, 2);
    sums[3] += blend8(second, c, 0);
    // The second texture adds only channels 0 and 2, into sums[3] and sums[4]; its channel 1 is
    // never read.
    sums[4] += blend8(second, c, 2);
}
