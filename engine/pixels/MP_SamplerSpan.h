#pragma once
// The clamped bilinear sampler over a run of output pixels: pixel i of the run
// is the sample at (sx[i], sy[i]) where that position lies inside the image
// (0 <= sx < width, 0 <= sy < height), black elsewhere (a NaN position is
// outside). The result of every pixel is MP_sampleBilinearRGB16ToShort's, bit
// for bit; an AVX2 form takes eight pixels at a time where the processor has
// it, chosen at run time.

#include <cstdint>

namespace mp_sampler {
// Off only for comparisons with the scalar span.
inline bool spanLanesEnabled = true;
// Whether the span takes its AVX2 lanes.
bool spanLanes();
// The scalar span (the reference of the vector one).
void bilinearSpanScalar(const float* sx, const float* sy, int n, int width, int height, const uint16_t* src,
                        uint16_t* dst);
} // namespace mp_sampler

// n pixels into dst (RGB48). Every source offset must fit a 32-bit int:
// width x height x 3 below 2^31.
void MP_sampleBilinearSpanRGB16(const float* sx, const float* sy, int n, int width, int height, const uint16_t* src,
                                uint16_t* dst);

// The first step of the samplers' blend along a whole row pair: out[k] =
// (top[k] (16384 - wy) + bottom[k] wy) >> 14 for n samples, with AVX2 where
// the processor has it (the same integers either way).
void MP_blendSourceRows(const uint16_t* top, const uint16_t* bottom, int n, int wy, int32_t* out);

// The second blend step across a blended row pair (MP_blendSourceRows' out):
// pixel i of dst (RGB48) is (rows[left + c] (16384 - wx) + rows[right + c] wx)
// >> 14 for its channels c, with the column pair and weight of cols[i]. rows
// must hold one int beyond the last pixel's three. AVX2 where the processor
// has it (the same integers either way).
struct MP_ColumnPair
{
    int left;  // sample offset of the left column in the row
    int right; // and of the right one
    int wx;    // the weight of the right column, 0 .. 16384
};
void MP_blendAcrossRGB16(const int32_t* rows, const MP_ColumnPair* cols, int n, uint16_t* dst);
