#include "MP_ColorWheel.h"

#include "engine/core/MP_Maths.h"

#include <cmath>

void MP_ColorWheelToRGB(float x, float y, float* red, float* green, float* blue)
{
    const float dx = 2.0f * x - 1.0f;
    const float dy = 2.0f * y - 1.0f;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d > 1.0f) {
        *red = *green = *blue = 0.0f;
        return;
    }
    float hue = std::atan2(dy, dx) * 180.0f / 3.1415927f + 90.0f;
    if (hue < 0.0f)
        hue += 360.0f;
    MP_HSVtoRGB(hue / 360.0f, d, 1.0f - d, red, green, blue);
}
