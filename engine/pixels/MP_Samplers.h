#pragma once
// Samplers: read an interleaved three-channel image at fractional coordinates.
//
// Every sampler takes the coordinate (x, y) in pixels, the image width and
// height and the image, and blends the four pixels of the cell in 14-bit
// integer arithmetic (down the two columns first, then across). Addressing:
//  - clamp:  neighbours outside the image repeat the edge pixels;
//  - clip:   (row samplers) output columns whose cell lies outside are skipped;
//  - wrap:   (seamless) coordinates wrap round both edges.
// 16-bit sources are RGB48; 8-bit sources hold three bytes per pixel and give
// results on the 16-bit scale (an 8-bit 255 reads as 65280). Float results
// are the 16-bit value / 65535. The "Table" members take their weights from
// MP_ZoomTable instead of the raw fraction.
//
// All samplers are pure functions of their arguments and MP_ZoomTable, safe
// to call from band workers. The samplers that transforms call once per
// output pixel are defined inline here; MP_SamplerSpan.h samples whole runs.

#include "MP_SamplerCore.h"

#include <cstdint>

// One output column of a row sampler: sample offsets (3 x column) of the left
// and right source pixel, the table weight of the right pixel, and whether the
// column lies inside the source row. The first three fields are written only
// for valid columns.
struct MP_RowSampleIndex
{
    int left;
    int right;
    int weight;
    int valid;
};

// ---- RGB48, clamped ------------------------------------------------------------
inline void MP_sampleNearestRGB16(float x, float y, int width, int height, const uint16_t* src, int* r, int* g,
                                  int* b)
{
    const mp_sampler::Axis ax = mp_sampler::clampAxis(x, width);
    const mp_sampler::Axis ay = mp_sampler::clampAxis(y, height);
    const uint16_t* p = src + (size_t(ay.i0) * size_t(width) + size_t(ax.i0)) * 3;
    *r = p[0];
    *g = p[1];
    *b = p[2];
}
void MP_sampleBilinearRGB16(float x, float y, int width, int height, const uint16_t* src, int* r, int* g, int* b);
// Weights from MP_ZoomTable; writes one RGB48 pixel.
void MP_sampleBilinearRGB16Table(float x, float y, int width, int height, const uint16_t* src, uint16_t* out);
inline void MP_sampleBilinearRGB16Float(float x, float y, int width, int height, const uint16_t* src, float* r,
                                        float* g, float* b)
{
    mp_sampler::bilinearUnit3(x, y, width, height, src, r, g, b);
}
float MP_sampleBilinearRed16(float x, float y, int width, int height, const uint16_t* src);
float MP_sampleBilinearGreen16(float x, float y, int width, int height, const uint16_t* src);
float MP_sampleBilinearBlue16(float x, float y, int width, int height, const uint16_t* src);
void MP_sampleBilinearRGB16ToInt(float x, float y, int width, int height, const uint16_t* src, int* r, int* g,
                                 int* b);
// Adds the sample to the three sums.
void MP_sampleBilinearRGB16Accumulate(float x, float y, int width, int height, const uint16_t* src, int* r, int* g,
                                      int* b);
// Writes three 16-bit values.
inline void MP_sampleBilinearRGB16ToShort(float x, float y, int width, int height, const uint16_t* src,
                                          uint16_t* out)
{
    const mp_sampler::Cell c = mp_sampler::clampedCell(x, y, width, height);
    out[0] = uint16_t(mp_sampler::blend16(src, c, 0));
    out[1] = uint16_t(mp_sampler::blend16(src, c, 1));
    out[2] = uint16_t(mp_sampler::blend16(src, c, 2));
}
// Writes red and green.
void MP_sampleBilinearRG16(float x, float y, int width, int height, const uint16_t* src, uint16_t* out);
int MP_sampleBilinearGreen16Int(float x, float y, int width, int height, const uint16_t* src);

// ---- RGB48 rows (weights from MP_ZoomTable) ---------------------------------------
// Output column i (0..width-1) samples (x0 + i * dx, y).
void MP_sampleRowBilinearRGB16Table(float x0, float dx, float y, int width, int height, const uint16_t* src,
                                    uint16_t* row);
// As above, but output columns whose cell lies outside the source are left untouched.
void MP_sampleRowBilinearRGB16TableClip(float x0, float dx, float y, int width, int height, const uint16_t* src,
                                        uint16_t* row);
// Columns from a table made by MP_calcRowSampleIndex; every entry must be valid.
void MP_sampleRowBilinearRGB16Indexed(float y, int width, int height, const uint16_t* src, uint16_t* row,
                                      const MP_RowSampleIndex* index);
// Invalid columns of the table are left untouched.
void MP_sampleRowBilinearRGB16IndexedClip(float y, int width, int height, const uint16_t* src, uint16_t* row,
                                          const MP_RowSampleIndex* index);
// Fills width entries for the columns x0 + i * dx.
void MP_calcRowSampleIndex(float x0, float dx, int width, MP_RowSampleIndex* index);

// ---- RGB48, wrapped -----------------------------------------------------------------
void MP_sampleBilinearRGB16SeamlessFloat(float x, float y, int width, int height, const uint16_t* src, float* r,
                                         float* g, float* b);
void MP_sampleBilinearRGB16SeamlessToInt(float x, float y, int width, int height, const uint16_t* src, int* r,
                                         int* g, int* b);
float MP_sampleBilinearGreen16Seamless(float x, float y, int width, int height, const uint16_t* src);

// ---- 8-bit textures ---------------------------------------------------------------------
void MP_sampleBilinearRGB8(float x, float y, int width, int height, const uint8_t* src, float* r, float* g, float* b);
// Red and green as floats.
void MP_sampleBilinearRGB8Float(float x, float y, int width, int height, const uint8_t* src, float* r, float* g);
int MP_sampleBilinearGreen8Int(float x, float y, int width, int height, const uint8_t* src);
void MP_sampleBilinearRGB8Seamless(float x, float y, int width, int height, const uint8_t* src, float* r, float* g,
                                   float* b);
float MP_sampleBilinearGreen8Seamless(float x, float y, int width, int height, const uint8_t* src);
int MP_sampleBilinearGreen8SeamlessInt(float x, float y, int width, int height, const uint8_t* src);
// Samples two textures of the same size at one coordinate and adds the first
// one's channels 0, 1, 2 and the second one's channels 0 and 2 to sums[0..4].
void MP_sampleSeamlessRGB8Accumulate(float x, float y, int width, int height, const uint8_t* first,
                                     const uint8_t* second, int* sums);
