#pragma once
// Drawing primitives on RGB48 buffers (16-bit red, green, blue per pixel) for
// the picker image and other small engine drawings. Coordinates outside the
// buffer are skipped; routines with a result return 0, or -2 on a null buffer.
// Without a stride argument the rows are W pixels apart.

#include <cstdint>

// One-pixel line: L = sqrt(dx^2 + dy^2) (1 when not positive) steps, step s at
// (x0 + dx / L * (s + 0.5), y0 + dy / L * (s + 0.5)) truncated.
int MP_DrawLineRGB48(uint16_t* buffer, int W, int H, float x0, float y0, float x1, float y1, int red, int green,
                     int blue);
// The same pixels become c * (1 - opacity) + colour * opacity.
int MP_BlendLineRGB48(uint16_t* buffer, int W, int H, float x0, float y0, float x1, float y1, int red, int green,
                      int blue, float opacity);
// The same steps, each setting the 3 x 3 block around its pixel.
int MP_DrawThickLineRGB48(uint16_t* buffer, int W, int H, float x0, float y0, float x1, float y1, int red,
                          int green, int blue);
// A square point handle of half-size d, its centre kept 1 pixel inside the
// buffer: border 0x3FFF, inside 0xFFFF, the four corner pixels left out.
int MP_DrawHandleRGB48(float x, float y, int W, int H, int stride, int d, uint16_t* buffer);
// The same square blended: c = (a * v + c * (256 - a)) >> 8, a = opacity * 256.
int MP_BlendHandleRGB48(float x, float y, int W, int H, int stride, int d, uint16_t* buffer, float opacity);
// An n x n grid dotted on every second pixel: the outer lines 0xBFFF, the
// inner ones half way from the pixel to 0xBFFF.
int MP_DrawGridRGB48(uint16_t* buffer, int W, int H, int stride, int n);
// The curve through six (x, y) points (y = 0 at the bottom) on a 5 x 5 grid,
// drawn 3 pixels high in light grey, in the clip colours where it leaves 0..1,
// tinted for curve channels 1..3 and 5..7, with a half-opaque handle per point.
int MP_DrawSplineCurveRGB48(uint16_t* buffer, int W, int H, int stride, const float* points, int channel);
