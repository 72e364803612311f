/*
 * Maps elapsed milliseconds to a phase and writes that phase's animated values into the parameter
 * record. Timed phases 1 to 5 last 5000 ms each, and each picks a kernel and a panel. After 25000
 * ms the untimed phase drives two kernels with slow sine and cosine motion and a swinging scroll
 * position. A caller gets the phase from PhaseAt, reads its kernel and panel, and calls the
 * matching writer, while ScrollTowards eases the view once per frame.
 */
#include "BenchmarkPhases.h"

#include <cmath>

namespace Benchmark {
namespace {
// The Part's rule for the animated values: the argument is the double
// product of t and the constant, converted to float; the rest is float.
float SinAt(double t, double c)
{
    return std::sin(float(t * c));
}
float CosAt(double t, double c)
{
    return std::cos(float(t * c));
}

void SetBlend(MP_Params& params, int slot)
{
    params.p[slot][0] = 0.0f;   // layer blend mode: normal
    params.p[slot][1] = 100.0f; // opacity in percent
}

// Six spline points at x = 0, 0.2, ..., 1 with the given heights.
void SetSpline(MP_Params& params, int slot, const float (&y)[6])
{
    const float x[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int k = 0; k < 6; ++k) {
        // The x and y values are interleaved in one slot, so the spline fills p[slot][0] to
        // p[slot][11].
        params.p[slot][2 * k] = x[k];
        params.p[slot][2 * k + 1] = y[k];
    }
}
} // namespace

int PhaseAt(double t)
{
    // Example: t = 7500 passes 5000 < t < 10000 and gives phase 2; t = 5000 fails both
    // neighbouring tests.
    for (int phase = 1; phase <= 5; ++phase)
        if (t > 5000.0 * (phase - 1) && t < 5000.0 * phase)
            return phase;
    // Exactly 25000 still returns 0, and only later times give the untimed phase.
    return t > 25000.0 ? kUntimedPhase : 0;
}

const char* PhaseKernel(int phase)
{
    // The nullptr at index 0 lets the phase number index the table directly.
    static const char* const kernels[] = {nullptr,
                                          "MP_calcPixelPlastics",
                                          "MP_calcPixelRotate",
                                          "MP_calcPixelLocalContrast",
                                          "MP_calcPixelHueShift",
                                          "MP_calcPixelPencilPaint"};
    return phase >= 1 && phase <= 5 ? kernels[phase] : nullptr;
}

float PhasePanel(int phase)
{
    // Left edges step by 768: phase 1 gives 0, phase 3 gives 1536 and phase 5 gives 3072.
    return phase >= 1 && phase <= 5 ? 768.0f * float(phase - 1) : 0.0f;
}

void SetPhaseParameters(int phase, double t, MP_Params& params)
{
    switch (phase) {
    case 1: // "Details", "Transparenz", "Position"
        params.p[0][0] = 0.6f;
        params.p[1][0] = 0.85f + 0.15f * SinAt(t, 0.0017);
        params.p[2][0] = 0.5f + 0.5f * SinAt(t, 0.0009);
        params.p[2][1] = 0.5f + 0.5f * CosAt(t, 0.0009);
        SetBlend(params, 3);
        break;
    case 2: // "Winkel", "Twist", "Zoom", "Zentrum"
        params.p[0][0] = 0.5f + 0.05f * SinAt(t, 0.0017);
        params.p[1][0] = 0.5f + 0.15f * SinAt(t, 0.0025);
        params.p[2][0] = 0.2f + 0.1f * SinAt(t, 0.0011);
        params.p[3][0] = 0.5f;
        params.p[3][1] = 0.5f;
        SetBlend(params, 4);
        break;
    case 3: // "Radius", "Stärke" (0.26 to 1.0), "Maskierung"
        params.p[0][0] = 0.1f;
        params.p[1][0] = 0.37f * SinAt(t, 0.0037) + 0.26f + 0.37f;
        SetSpline(params, 2, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
        SetBlend(params, 3);
        break;
    case 4: { // "Rot", "Gelb", "Grün", "Cyan", "Blau", "Violett"
        // Each hue slot has its own speed, so the six values drift apart while staying between
        // 0.15 and 0.85.
        const double speeds[6] = {0.0011, 0.0012, 0.0013, 0.0014, 0.0015, 0.0016};
        for (int slot = 0; slot < 6; ++slot)
            params.p[slot][0] = 0.5f + 0.35f * SinAt(t, speeds[slot]);
        SetBlend(params, 6);
        break;
    }
    case 5: { // "Linienstärke", "Linienhärte", "Maskierung"
        params.p[0][0] = 0.75f;
        params.p[1][0] = 0.5f + 0.25f * SinAt(t, 0.0027);
        const double speeds[6] = {0.0011, 0.0013, 0.0015, 0.0017, 0.0019, 0.0021};
        float y[6];
        for (int k = 0; k < 6; ++k)
            y[k] = 0.5f + 0.5f * SinAt(t, speeds[k]);
        SetSpline(params, 2, y);
        SetBlend(params, 3);
        break;
    }
    default:
        break;
    }
}

void SetUntimedRotateParameters(double t, MP_Params& params)
{
    params.p[0][0] = 0.5f;
    params.p[1][0] = 0.5f + 0.05f * SinAt(t, 0.00031);
    // Stays between 0.2 and 0.4.
    params.p[2][0] = 0.1f * SinAt(t, 0.00043) + 0.2f + 0.1f;
    params.p[3][0] = 0.5f;
    params.p[3][1] = 0.5f;
    SetBlend(params, 4);
}

void SetUntimedWarpParameters(double t, MP_Params& params)
{
    params.p[0][0] = 0.4f; // "Länge"
    params.p[1][0] = 0.9f; // "Leuchten"
    params.p[2][0] = 0.5f + 0.35f * SinAt(t, 0.00051);
    params.p[2][1] = 0.5f + 0.35f * CosAt(t, 0.00063);
    SetSpline(params, 3, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    SetBlend(params, 4);
}

float UntimedScrollX(double t)
{
    // Time is counted from the untimed phase's start, so at 25000 ms cos 0 = 1 and x starts at
    // 3071, reaching 0 about 55000 ms later.
    return 3071.0f * (0.5f + 0.5f * CosAt(t - 25000.0, 0.000057));
}

float ScrollTowards(float x, float target, float e)
{
    // The step is 0.5 percent of the distance per millisecond of frame time. Example: x 0, target
    // 768, e 16 gives h = 61.44. A distance of 10 with e 16 gives 0.8, which is raised to 1.
    float h = (target - x) * 0.005f * e;
    if (h > 0.0f) {
        if (h < 1.0f)
            h = 1.0f;
        x += h;
        // Because of the one-pixel minimum, a step can exceed the remaining distance (for example
        // 0.4), so x is clamped to the target.
        if (x > target)
            x = target;
    } else if (h < 0.0f) {
        if (h > -1.0f)
            h = -1.0f;
        x += h;
        if (x < target)
            x = target;
    }
    return x;
}
} // namespace Benchmark
