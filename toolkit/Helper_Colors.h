#pragma once
// Colour arithmetic of the overlays and pickers, grey conversion and the HSV
// colour wheel of the colour pickers.
#include <QColor>
#include <QImage>

#include <utility>

namespace Helper {
// Per channel (red, green, blue, alpha) round(from + (to - from) * t), kept between the two.
QColor BlendColors(const QColor& from, const QColor& to, float t);
// Per channel from the first colour to the second by t = 0.5 and back by t = 1.
QColor PulseColor(const QColor& from, const QColor& to, float t);
// Sum of the absolute red, green and blue differences, 0 to 765.
int ColorDistance(const QColor& a, const QColor& b);
// An RGB colour scaled so that its largest channel is full; others unchanged.
QColor MaximizeColor(const QColor& colour);
// Every pixel becomes grey (11 r + 16 g + 5 b) >> 5 with its alpha kept.
// False for a null image or one that is not 32 bits per pixel.
bool ConvertToGrey(QImage& image);

// Saturation at the outer edge (first) and at the inner edge (second).
using SaturationRange = std::pair<float, float>;
// Paints an HSV wheel (or ring for innerRadius > 0) centred in the image with
// outer radius round(min(width, height) / 2) - margin. False, with the image
// untouched, for a null image, one that is not 32 bits per pixel, an outer
// radius <= 0 or an inner radius beyond the outer one. An inner radius equal
// to the outer one gives a one-pixel ring at the outer saturation.
bool DrawColorWheel(QImage& image, float margin, float innerRadius, SaturationRange saturation, float value,
                    bool fill, bool opaque);
} // namespace Helper
