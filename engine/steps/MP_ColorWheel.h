#pragma once
// The round colour field on which colours are picked: hue by the angle around
// the centre (red at the top, clockwise on screen), saturation by the distance
// r from the centre and value 1 - r. White at the centre, black at the rim and
// outside the inscribed circle.

// The colour (0..1 per channel) at (x, y) of the unit square.
void MP_ColorWheelToRGB(float x, float y, float* red, float* green, float* blue);
// The point of the wheel whose colour is nearest to (red, green, blue) by
// squared distance, found on a 1/256 grid (coarse, then around the best);
// the first of equal minima wins.
void MP_ColorWheelFromRGB(float red, float green, float blue, float* x, float* y);
