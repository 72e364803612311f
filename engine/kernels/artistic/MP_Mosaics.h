#pragma once
// The tile maker of the photo and theme mosaics, callable on its own: a
// section of an image scaled to one tile and appended to the tile store in
// its tonal (and mirrored) variants.

#include <cstdint>

namespace mp_artistic::mosaic {

// Scales the section (x0, y0)..(x1, y1) of an sw x sh RGB48 image into `one`
// (tw x th) and appends, for the gammas 0.25, 0.5, 1, 2 and 4 in turn, the
// unchanged, top-to-bottom flipped, left-to-right flipped and 180° turned
// copies (mirrored) or only the unchanged one, each sample v mapped to
// trunc((v / 65535)^gamma x 65535). Returns the new tile count.
int makeTiles(int count, int tw, int th, const uint16_t* image, int sw, int sh, float x0, float y0, float x1,
              float y1, uint16_t* one, uint16_t* store, bool mirrored);

} // namespace mp_artistic::mosaic
