#pragma once
// The picker's colour wheel: x, y in 0..1; white at the centre, black outside.
void MP_ColorWheelToRGB(float x, float y, float* red, float* green, float* blue);
