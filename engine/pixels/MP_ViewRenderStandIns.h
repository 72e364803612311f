#pragma once
// The view renderers that the exposures' pixmaps are drawn with, in plain
// single-threaded forms. They stand in until the engine's view-rendering
// family arrives, which replaces this file.

#include <cstdint>

// Nearest sampling of a source rectangle into an ARGB32 target; with the
// gamma flag the view gamma (1 / 2.2) is applied.
void MP_RenderRGB48ToDisplay(int tw, int th, int tpitch, int spitch, float x0, float y0, float x1, float y1,
                             const uint16_t* src, uint32_t* dst, int gamma);
// The weight map plus twice the ghost value as a grey image.
void MP_RenderWeightMapsToDisplay(int tw, int th, int tpitch, int spitch, float x0, float y0, float x1, float y1,
                                  const uint16_t* weights, const uint16_t* ghosts, uint32_t* dst);
// R, G and B histograms of the source into the target on the dark background;
// -2 on a null buffer. The switches are not read by this form.
int MP_DrawHistogram(const uint16_t* src, uint32_t* dst, int pitch, int sw, int sh, int tw, int th, bool s1,
                     bool s2, bool s3, bool s4, bool s5, int one);
