#pragma once
// Colour fields on which users pick colours and the small pictograms of the
// options and RAW windows, drawn as ARGB32 (alpha 255) into a caller's buffer
// of W x H pixels whose rows are S pixels apart. A null output returns -2; an
// empty size or a stride below W draws nothing.

#include <cstdint>

// The colour wheel (MP_ColorWheelToRGB) at (j / W, i / H).
int MP_DrawColorWheel(uint32_t* output, int W, int H, int S);
// The colour wheel as grey r * wr + g * wg + b * wb.
int MP_DrawColorWheelLuminance(uint32_t* output, int W, int H, int S, float wr, float wg, float wb);
// A white superellipse of exponent p on the dark background with a cross.
int MP_DrawQualityPictogram(uint32_t* output, int W, int H, int S, float p);
// The area under b^p (b = x / W), shaded from black to white.
int MP_DrawOptimizePictogram(uint32_t* output, int W, int H, int S, float p);
// The colours of temperatures t0..t1 across, with a marker at m (0..1).
// Returns the temperature at the marker, t0 + (t1 - t0) * m; -2 on a null output.
float MP_DrawColorTemperatureScale(uint32_t* output, int W, int H, int S, float t0, float t1, float m);
// The style window's colour field with a marker at (x, y) (fractions).
// Returns the field colour under the marker as 0xRRGGBB; 0x5F5F5F when the
// output is null or the marker lies outside.
int MP_DrawStyleColorField(uint32_t* output, int W, int H, int S, float x, float y, int bright);
// The point (fractions) of a W x H style field whose colour is nearest to
// 0xRRGGBB; nothing when an output is null.
void MP_StyleColorFieldFromRGB(int W, int H, int rgb, int bright, float* x, float* y);
