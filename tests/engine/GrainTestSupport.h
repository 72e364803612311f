#pragma once
// Records of the grain kernels and dithering as the runner fills them, and a
// mid-grey test image.
#include "BlurTestSupport.h"

// "Körnung hinzufügen": grain, smoothing, a flat masking spline at `mask`.
inline std::unique_ptr<MP_Params> addGrainRecord(float grain = 0.5f, float smoothing = 0.1f, float mask = 1.0f)
{
    auto p = runnerRecord(1.0f);
    p->p[0][0] = grain;
    p->p[1][0] = smoothing;
    flatCurve(*p, 2, mask);
    p->p[3][1] = 100.0f;
    return p;
}

// "Fraktales_Korn" and its forms: ISO, randomness, iterations.
inline std::unique_ptr<MP_Params> fractalGrainRecord(float iso = 0.125f, float chance = 0.5f, float iterations = 0.5125f,
                                                     float mask = 1.0f)
{
    auto p = runnerRecord(1.0f);
    p->p[0][0] = iso;
    p->p[1][0] = chance;
    p->p[2][0] = iterations;
    flatCurve(*p, 3, mask);
    p->p[4][1] = 100.0f;
    return p;
}

// "Analoges_Korn" and its forms: type, ISO, size, randomness, tint.
inline std::unique_ptr<MP_Params> analogGrainRecord(float type = 0.0f, float iso = 0.125f, float size = 0.251f,
                                                    float chance = 0.5f, float r = 1.0f, float g = 1.0f,
                                                    float b = 1.0f)
{
    auto p = runnerRecord(1.0f);
    p->p[0][0] = type;
    p->p[1][0] = iso;
    p->p[2][0] = size;
    p->p[3][0] = chance;
    flatCurve(*p, 4, 1.0f);
    p->p[5][2] = r;
    p->p[5][3] = g;
    p->p[5][4] = b;
    p->p[6][1] = 100.0f;
    return p;
}

// "Dither (Floyd Steinberg)": intensity.
inline std::unique_ptr<MP_Params> ditherRecord(float intensity = 0.5f)
{
    auto p = runnerRecord(1.0f);
    p->p[0][0] = intensity;
    p->p[1][1] = 100.0f;
    return p;
}
