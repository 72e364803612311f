#pragma once
// Writes a before/after comparison into the after image (RGB48, w x h), in
// place: mode 1 shows the before image's left half beside the after image's
// right half with a two-pixel bright seam; mode 2 shows the middle half of
// each side by side with a one-pixel seam. Other modes, a null before image
// or a non-positive size change nothing.
#include <cstdint>

void MP_MT_VideoSplitView(const uint16_t* before, uint16_t* after, int w, int h, int mode);
