#pragma once
// The position picker's label image: a small picture of the current image or a
// plain background, overlaid with the picker's marker, line, tone curve or
// colour field, drawn in RGB48 in a grow-only buffer of its own and delivered
// as ARGB32 (W x H, stride W).

#include <cstdint>

// points: six (x, y) pairs of label fractions (the colour type keeps its red,
// green and blue 0..1 in points[2..4]). At most one type flag is set; the
// marker style is 0..3, the curve channel 0..7. Returns 0; -2 when the output
// or the points are null, the size is empty or the picture buffer cannot be had.
int MP_DrawPickerImage(int w, int h, const uint16_t* image, int W, int H, uint32_t* output, const float* points,
                       int backgroundRed, int backgroundGreen, int backgroundBlue, int fillBackground,
                       int drawImage, int typePosition, int typeLine, int typeLinePoint, int typeCurve,
                       int typeColor, int markerStyle, int curveChannel, int diagonal);
