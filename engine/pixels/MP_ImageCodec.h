#pragma once
// The codec that readies an RGB48 image for zlib before it goes into a
// project's side file: row differences (bit 2), byte planes (bit 1), an 8x8
// DCT of planar channels (bit 4) and the same with the coefficients grouped
// by frequency (bit 8). Encoding applies the bits in the order 2, 1, 4, 8,
// decoding undoes them in the order 8, 4, 1, 2; both work in place.

#include <cstddef>
#include <cstdint>

// The steps that give every sample back exactly: the byte planes alone (the
// row differences drop each sample's lowest bit, the DCT steps round).
constexpr int MP_CODEC_LOSSLESS_STEPS = 1;

// Bytes of scratch the codec needs for an image and mode (0 when no step of
// the mode needs one, or for an empty image).
size_t MP_CodecScratchBytes(int width, int height, int mode);

// Transforms the image in place. The scratch buffer (at least
// MP_CodecScratchBytes bytes) may be given by the caller; without one the
// codec allocates it before its first step. False when the scratch cannot be
// had or the image is missing: the image is then untouched. `group` is the
// band runner's task group the rows run in (-1: on this thread alone).
bool MP_EncodeRGB48(uint16_t* image, int width, int height, int mode, int group = 0, void* scratch = nullptr);
bool MP_DecodeRGB48(uint16_t* image, int width, int height, int mode, int group = 0, void* scratch = nullptr);

// Every full 8x8 block of a 16-bit plane from the source into the same place
// of the destination; the other destination values are left as they are.
void MP_ForwardDCT8x8(const uint16_t* source, uint16_t* destination, int width, int height, int group = 0);
void MP_InverseDCT8x8(const uint16_t* source, uint16_t* destination, int width, int height, int group = 0);
