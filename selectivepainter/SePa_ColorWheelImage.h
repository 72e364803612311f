#pragma once
// The pictures of the painter's colour wheel: hue around the centre (red
// straight above it, blue at 210 and green at 330 degrees with the y axis
// upward), whiteness growing towards the centre, smooth or in steps of 0.2
// whiteness and 12 degrees (the grating). Pixels outside the circle stay 0.
#include <QImage>
#include <QPoint>

#include <cstdint>

// The colour of image pixel (x, y) of a wheel of the radius around the centre;
// false outside the circle.
bool SePa_ColorWheelColor(int x, int y, const QPoint& centre, int radius, bool grating, QRgb& colour);
// Writes the s x s ARGB32 pixels directly, rows banded over the thread pool;
// pixels outside the circle are left as they are.
void SePa_DrawColorWheelPixels(uint32_t* pixels, int s, const QPoint& centre, int radius, bool grating);
// The same picture drawn point by point with a painter (the plain form the
// direct one is measured against).
void SePa_DrawColorWheelPoints(QImage& image, const QPoint& centre, int radius, bool grating);
