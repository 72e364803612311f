#pragma once
// The colour-map step: per pixel, how much each channel contributes to the
// pixel's colour, as three 15-bit weights summing to at most 32767, optionally
// smoothed by box blurs that keep detailed regions sharper than flat ones.
// Variant, blur size and detail strength come from the engine option word.

#include <cstdint>

// Computes the colour map (W x H RGB48, allocated by the caller) of source
// with the strength x (the driver's first slider). The two trailing ints are
// not used.
void MP_TMcalcColmap(float x, const uint16_t* source, uint16_t* colorMap, int width, int height, int, int);
// Frees the step's grow-only buffers.
void MP_free_TMcalcColmap();

// n separable passes over an RGB48 image with radius r = R / n, each window
// 2r samples wide (x - r + 1 .. x + r) and normalised by 65536 / (2r); r is
// limited to width - 1. Pass 0 reads the source, later passes the destination,
// which may be the source. Returns MP_SUCCESS; the target becomes a copy of
// the source when r is 0; -99 for n < 1; MP_OUTOFMEMORY when the temporary
// image (W x H RGB48) is null or the column sums cannot be allocated (target
// unchanged); MP_ABORTED when the abort flag stopped it.
int MP_MT_BoxBlurPasses(int R, int n, int width, int height, const uint16_t* source, uint16_t* destination,
                        uint16_t* tmp);
