#pragma once
// The records of the posterize, pop-art, psychedelic, under-water,
// black-and-white, solarize, Sin City and border kernels at their catalogue
// defaults, and the hue of a colour for the hue-turning kernels.

#include "ArtisticCellRecords.h"

#include "engine/core/MP_Params.h"

#include <algorithm>
#include <cmath>

namespace art_tone {

inline RecordBuilder withWeights(RecordBuilder b)
{
    b.lumWeights(0.299f, 0.587f, 0.114f);
    b.record().previewscalingfactor = 1.0f;
    b.record().unit_kernel_multiplier = 1.0f;
    return b;
}

// Six curve points (0.2 i, y0 + i (y5 - y0) / 5), written straight into the
// slot.
inline RecordBuilder& lineCurve(RecordBuilder& b, int k, float y0, float y5)
{
    float* p = b.record().p[k];
    for (int i = 0; i < 6; ++i) {
        p[2 * i] = 0.2f * float(i);
        p[2 * i + 1] = y0 + float(i) * (y5 - y0) / 5.0f;
    }
    return b;
}

// A curve flat at y.
inline RecordBuilder& flatCurve(RecordBuilder& b, int k, float y) { return lineCurve(b, k, y, y); }

inline RecordBuilder& identityCurve(RecordBuilder& b, int k) { return lineCurve(b, k, 0.0f, 1.0f); }

inline RecordBuilder posterizeRecord(float steps = 0.48f)
{
    RecordBuilder b;
    b.slider(0, steps).combo(1, 0.0f, 100.0f);
    return withWeights(std::move(b));
}

inline RecordBuilder popartRecord(float count = 0.12f, float hue = 0.5f, float saturation = 0.5f,
                                  float distance = 0.0f, float steps = 1.0f)
{
    RecordBuilder b;
    b.slider(0, count).slider(1, hue).slider(2, saturation).slider(3, distance).slider(4, steps).combo(5, 0.0f, 100.0f);
    return withWeights(std::move(b));
}

inline RecordBuilder psychoRecord(float hue = 0.5f, float saturation = 0.5f, float distance = 0.25f, float mask = 1.0f)
{
    RecordBuilder b;
    b.slider(0, hue).slider(1, saturation).slider(2, distance).combo(4, 0.0f, 100.0f);
    flatCurve(b, 3, mask);
    return withWeights(std::move(b));
}

inline RecordBuilder underWaterRecord(float depth = 0.3f)
{
    RecordBuilder b;
    b.slider(0, depth).combo(1, 0.0f, 100.0f);
    return withWeights(std::move(b));
}

// Radius slider, white point, flat masking curve; quality step q from
// loopstep (the divisor is large, so q = loopstep) and a round footprint.
inline RecordBuilder blackWhiteRecord(float radius = 0.5f, float whitePoint = 0.5f, float mask = 1.0f, int q = 1)
{
    RecordBuilder b;
    b.slider(0, radius).slider(1, whitePoint).combo(3, 0.0f, 100.0f);
    flatCurve(b, 2, mask);
    b = withWeights(std::move(b));
    MP_Params& p = b.record();
    p.loopstep = q;
    p.cpu_loopstep_mulitplier = 100000.0f;
    p.kernel_exponent = 2.0f;
    MP_calcKernelWidths(std::min(500, int(radius * 500.0f)), &p);
    return b;
}

inline RecordBuilder solarizeRecord(float strength = 0.2f)
{
    RecordBuilder b;
    b.slider(0, strength).combo(1, 0.0f, 100.0f);
    return withWeights(std::move(b));
}

inline RecordBuilder sinCityRecord(float r = 0.43f, float g = 0.2f, float bl = 0.2f)
{
    RecordBuilder b;
    identityCurve(b, 0);
    b.colour(1, r, g, bl).combo(2, 0.0f, 100.0f);
    return withWeights(std::move(b));
}

inline RecordBuilder borderRecord(float rounding = 0.4f, float width = 0.05f, float r = 1.0f, float g = 1.0f,
                                  float bl = 1.0f)
{
    RecordBuilder b;
    b.slider(0, rounding).slider(1, width).colour(2, r, g, bl).combo(3, 0.0f, 100.0f);
    return withWeights(std::move(b));
}

// The HSV hue in degrees of a 16-bit colour (0 for a grey).
inline float hueOf(const uint16_t* c)
{
    const float r = c[0], g = c[1], b = c[2];
    const float mx = std::max(r, std::max(g, b)), mn = std::min(r, std::min(g, b));
    const float d = mx - mn;
    if (d <= 0.0f)
        return 0.0f;
    float h = mx == r ? (g - b) / d : (mx == g ? (b - r) / d + 2.0f : (r - g) / d + 4.0f);
    h *= 60.0f;
    return h < 0.0f ? h + 360.0f : h;
}

// The distance of two angles in degrees on the circle.
inline float angleDistance(float a, float b)
{
    const float d = std::fabs(std::fmod(a - b + 720.0f, 360.0f));
    return std::min(d, 360.0f - d);
}

} // namespace art_tone
