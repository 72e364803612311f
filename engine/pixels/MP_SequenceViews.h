#pragma once
// The sequence player's frame view and film strip, and the post-processing
// dock's radar thumbnail (the source and the result around the view centre),
// in the view renderers' conventions (MP_ViewRender.h).
#include <cstdint>

// Two frames of W x H blended into a w x h view (nearest), optionally
// brightened by their weights: blend 0..1 (snapped to 0 or 1 unless smooth),
// weight display 0..1. Display mode 1 is the only one. Returns MP_SUCCESS;
// MP_ZEROPOINTER for a missing buffer or a size not positive.
int MP_RenderSequenceView(int W, int H, const uint16_t* image1, const uint16_t* weights1, const int16_t* ghosts1,
                          const uint16_t* image2, const uint16_t* weights2, const int16_t* ghosts2, int w, int h,
                          uint32_t* output, float blend, float weightDisplay, int displayMode, int smoothBlend);

// A W x H film strip of n frames of w x h (thumbnails side by side at the
// strip's height, perforated at the top and bottom), optionally cross-faded
// between neighbouring frames. Returns MP_SUCCESS (a strip without room for a
// frame, or without frames, is drawn grey with its perforation),
// MP_OUTOFMEMORY when a scratch buffer cannot be had, MP_ZEROPOINTER for a
// missing output, frame list or frame, or a strip size not positive.
int MP_DrawFilmStrip(int w, int h, int W, int H, int n, const uint16_t* const* frames, uint32_t* output,
                     int crossFade);

// The radar before there is an image: the background with the centre column
// mixed with the accent colour. MP_ZEROPOINTER on a null output.
int MP_DrawRadarPlaceholder(uint32_t* output, int width, int height, int stride);

// The radar: the source (left half) and the result (right half) around the
// view centre (cx, cy) of a w x h image, split at the middle (mode 0) or side
// by side (mode 1), framed, with the accent-coloured centre column and, with
// highlight, a dashed border. A thumbnail below 2 x 2 draws nothing.
// MP_ZEROPOINTER for a null output, source or result.
int MP_DrawRadarThumbnail(uint32_t* output, int W, int H, int stride, float cx, float cy, int w, int h,
                          const uint16_t* source, const uint16_t* result, int mode, int highlight);
